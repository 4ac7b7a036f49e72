#pragma once
// "器件箱": the cabinet of components along the canvas's left edge, one button per kind in seven
// groups. A button arms its kind for the next press on the canvas; the select button at the top
// arms nothing. The box is docked beside the canvas, never over it, and never takes the keyboard
// focus from it.
#include <QDockWidget>
#include <QHash>
#include <cstdint>

class QAbstractButton;
class QButtonGroup;
class QToolBox;

namespace paint {
class ArtworkCache;
}

namespace circuit {

class ComponentBox : public QDockWidget {
    Q_OBJECT
public:
    ComponentBox(paint::ArtworkCache& artwork, double pixel_ratio, QWidget* parent = nullptr);

    /// Shows the armed tool: the select button for 0, the kind's button when the box has one; a
    /// tool the box has no button for leaves it as it is.
    void show_tool(std::int32_t code);
    /// The code of the button that is down (0 for the select button).
    std::int32_t shown_tool() const;

    /// The button of kind `code`, 0 for the select button; nullptr when the box has none.
    QAbstractButton* button(std::int32_t code) const;
    QToolBox* groups() const { return groups_; }

signals:
    /// A button was clicked: arm `code` (0: select).
    void tool_chosen(std::int32_t code);
    /// The user closed the box.
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* make_group_page(int group, paint::ArtworkCache& artwork, double pixel_ratio);
    void add_button(QAbstractButton* button, std::int32_t code);

    QButtonGroup* buttons_ = nullptr;
    QToolBox* groups_ = nullptr;
    QHash<std::int32_t, QAbstractButton*> by_code_;
};

} // namespace circuit
