#pragma once
// The export commands of the file menu, which another part of the lab provides. Each member may be
// left empty; its menu item and button then stay disabled.

#include "mechanics/physics/run_control.h"

#include <functional>

class QImage;
class QWidget;

namespace mechanics {

struct Document;

/// What an export command works on.
struct ExportRequest {
    QWidget* parent;
    Document& document;
    const QImage& canvas;             // the picture on show
    TimingMode timing_mode;           // for the player, which drives its frames the same way
    const RunSnapshot* run = nullptr; // during a run, the scene as Run found it: that is what is exported
};

/// "保存为图片", "编译成可执行文件", "生成网络课件", "打印设置" and "打印".
struct ExportCommands {
    std::function<void(const ExportRequest&)> save_picture;
    std::function<void(const ExportRequest&)> build_player;
    std::function<void(const ExportRequest&)> build_courseware;
    std::function<void(QWidget* parent)> print_setup;
    std::function<void(const ExportRequest&)> print;
};

} // namespace mechanics
