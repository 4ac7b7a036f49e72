#pragma once
// What the mechanics lab's event programs ask of the window and the run: the main window fills
// these in. Every hook does nothing by default, so programs run without a window.
#include "common/script/program_host.h"
#include "mechanics/model/experiment.h"

#include <string>
#include <string_view>

namespace mechanics {

class ScriptHooks {
public:
    virtual ~ScriptHooks() = default;

    /// The folder of the experiment file, which sounds and documents are taken from; empty while
    /// the experiment was never saved.
    virtual std::string experiment_folder() const { return {}; }
    /// clock(): seconds since Run, 0 while no run advances.
    virtual double run_clock_seconds() { return 0; }
    /// geta(channel, kind): the data collector's channel converted for the sensor kind.
    virtual double read_collector_channel(int /*channel*/, std::string_view /*sensor_kind*/) { return 0; }

    /// 简单发声.
    virtual void beep() {}
    /// 播放声音 of a checked file inside the experiment's folder; returns at once.
    virtual void play_sound(const std::string& /*path*/) {}
    /// 暂停, 停止, 重新运行, as the toolbar buttons.
    virtual void control_run(script::RunCommand /*command*/) {}
    /// 打开 of an http, https or mailto address.
    virtual void open_address(const std::string& /*url*/) {}
    /// 打开 of a checked document inside the experiment's folder.
    virtual void open_document(const std::string& /*path*/) {}
    /// 打开 of an experiment file: stop the run and open it as the Open command does.
    virtual void open_experiment(const std::string& /*path*/) {}
    /// 闪照, with whatever name the program gave: a strobe photograph at once of the bodies named `name`,
    /// and of the hanging strings so named; a name of none photographs nothing.
    virtual void strobe_photograph(Experiment& /*experiment*/, std::string_view /*name*/) {}
    /// The frames begin (true) or end (false) skipping program 0, halted since it failed.
    virtual void frame_program_skipped(bool /*skipped*/) {}
    /// A notice in the lab's message box ("请先保存当前的实验。").
    virtual void show_message(std::string_view /*text*/) {}
    /// 退出: close the main window the ordinary way.
    virtual void request_exit() {}
};

/// The program host of the mechanics lab over one experiment: what needs only the model is done
/// here (finding the body a 闪照 names), everything else goes to the hooks.
class MechanicsProgramHost final : public script::ProgramHost {
public:
    explicit MechanicsProgramHost(ScriptHooks& hooks) : hooks_(hooks) {}

    /// The experiment the running program belongs to.
    void set_experiment(Experiment* experiment) { experiment_ = experiment; }
    Experiment* experiment() const { return experiment_; }
    ScriptHooks& hooks() const { return hooks_; }

    std::string base_folder() const override { return hooks_.experiment_folder(); }
    double run_clock_seconds() override { return hooks_.run_clock_seconds(); }
    double read_collector_channel(int channel, std::string_view sensor_kind) override {
        return hooks_.read_collector_channel(channel, sensor_kind);
    }
    void beep() override { hooks_.beep(); }
    void play_sound(const std::string& path) override { hooks_.play_sound(path); }
    void control_run(script::RunCommand command) override { hooks_.control_run(command); }
    void open_address(const std::string& url) override { hooks_.open_address(url); }
    void open_document(const std::string& path) override { hooks_.open_document(path); }
    void show_message(std::string_view text) override { hooks_.show_message(text); }
    void request_exit() override { hooks_.request_exit(); }
    void open_experiment(const std::string& path) override { hooks_.open_experiment(path); }
    /// A name that is no body or hanging string in use photographs nothing.
    void strobe_photograph(std::string_view name) override;

private:
    ScriptHooks& hooks_;
    Experiment* experiment_ = nullptr;
};

} // namespace mechanics
