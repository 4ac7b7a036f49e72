#pragma once
#include "common/script/expression_host.h"

#include <string>
#include <string_view>

namespace script {

/// The toolbar commands a program may give: 暂停, 停止, 重新运行.
enum class RunCommand { pause, stop, restart };

/// What a running program asks of its lab. The interpreter has already vetted every path and
/// address it hands over: documents and sounds lie inside the base folder, addresses are http,
/// https or mailto, and nothing is ever passed to a command shell.
class ProgramHost : public ExpressionHost {
public:
    /// The folder that sounds and documents are taken from, with either separator; empty when
    /// there is none (a mechanics experiment that was never saved).
    virtual std::string base_folder() const = 0;

    /// 简单发声: the desktop's default beep.
    virtual void beep() = 0;
    /// 播放声音: starts the sound file and returns at once; a file that cannot play is ignored.
    virtual void play_sound(const std::string& path) = 0;
    /// 暂停, 停止, 重新运行, as the toolbar buttons. A Stop or Run that runs program 0 again finds
    /// the interpreter busy and the nested run is skipped.
    virtual void control_run(RunCommand command) = 0;
    /// 打开 of an http, https or mailto address: hand it to the desktop's browser or mail program.
    virtual void open_address(const std::string& url) = 0;
    /// 打开 of a document inside the base folder: open it with the desktop's viewer for its type.
    virtual void open_document(const std::string& path) = 0;
    /// A short notice to the user in the lab's message box.
    virtual void show_message(std::string_view text) = 0;
    /// 退出: close the lab's main window the ordinary way (asking to save as a close does).
    virtual void request_exit() = 0;

    /// 闪照 (mechanics only): photograph the moving object of that name at once.
    virtual void strobe_photograph(std::string_view body_name) { (void)body_name; }
    /// 打开 of an experiment file (mechanics only): stop the run and load it as the Open command
    /// does. The program that asked ends right after, since the tables it ran on are replaced.
    virtual void open_experiment(const std::string& path) { (void)path; }
};

} // namespace script
