#pragma once
// The creation palette "创建模板": one button for every tool of the palette, docked at the right edge
// of the lab page so that it never covers the canvas, and never taking the keyboard focus from it.

#include "mechanics/model/tools.h"

#include <QDockWidget>
#include <functional>
#include <vector>

class QButtonGroup;
class QScrollArea;
class QToolButton;

namespace mechanics {

class CreationPalette : public QDockWidget {
    Q_OBJECT
public:
    /// `armed` runs when a button arms its tool (nullptr for the select button).
    explicit CreationPalette(std::function<void(const ToolEntry*)> armed, QWidget* parent = nullptr);

    /// Shows `tool` pressed (the select button for nullptr); a tool that has no button of its own
    /// releases them all.
    void show_tool(const ToolEntry* tool);
    /// The button of `tool`, null when the palette has none.
    QToolButton* button_of(const ToolEntry& tool) const;
    QToolButton* select_button() const { return select_; }
    const std::vector<QToolButton*>& buttons() const { return buttons_; }

    /// The palette's own close box was used (the window then clears its "器件箱" tick).
    std::function<void()> closed_by_user;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QButtonGroup* group_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QToolButton* select_ = nullptr;
    std::vector<QToolButton*> buttons_;
    std::vector<const ToolEntry*> entries_;
};

} // namespace mechanics
