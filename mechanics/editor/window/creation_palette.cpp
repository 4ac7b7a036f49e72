/*
 * Builds a dock of checkable tool buttons from the tools() table and keeps the pressed button in
 * step with the tool in use. The constructor lays out the grid and ties each button to the armed
 * callback; show_tool goes the other way and presses a button without running that callback.
 * buttons_ and entries_ are filled together, so one index gives a button and its tool.
 */
#include "mechanics/editor/window/creation_palette.h"

#include "common/ui/qt_conversions.h"
#include "mechanics/editor/lab_artwork.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

namespace mechanics {

namespace {

// Three square buttons in a row keep all 23 pictures in sight on a 768 px screen.
constexpr int columns = 3;
constexpr int button_size = 56;  // px
constexpr int picture_size = 42; // px, its picture
constexpr int wheel_step = 25;   // px the palette scrolls per wheel notch

QToolButton* make_button(QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setCheckable(true);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

CreationPalette::CreationPalette(std::function<void(const ToolEntry*)> armed, QWidget* parent)
    : QDockWidget(QStringLiteral("创建模板"), parent) {
    setObjectName(QStringLiteral("creation_palette"));
    setFeatures(QDockWidget::DockWidgetClosable);
    setAllowedAreas(Qt::RightDockWidgetArea);
    setFocusPolicy(Qt::NoFocus);

    auto* content = new QWidget;
    content->setFocusPolicy(Qt::NoFocus);
    auto* grid = new QGridLayout(content);
    grid->setContentsMargins(4, 4, 4, 4);
    grid->setSpacing(2);
    group_ = new QButtonGroup(this);
    group_->setExclusive(true);

    int row = 0;
    int column = 0;
    for (const ToolEntry& tool : tools()) {
        if (!tool.on_palette) continue;
        if (tool.separator_before) {
            // A separator needs a row to itself. After four buttons row and column are both 1, so
            // the line goes to row 2 and the buttons go on in row 3; after three buttons the row
            // has already moved on.
            if (column != 0) ++row;
            auto* line = new QFrame(content);
            line->setFrameShape(QFrame::HLine);
            line->setFrameShadow(QFrame::Sunken);
            grid->addWidget(line, row++, 0, 1, columns);
            column = 0;
        }
        QToolButton* button = make_button(content);
        const bool select = tool.code == KindCode::none;
        if (select) {
            button->setText(QStringLiteral("选择"));
            button->setToolTip(QStringLiteral("选择、移动和修改对象"));
            button->setIcon(window_icon(tool.artwork, 22));
            button->setIconSize(QSize(22, 22));
            button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
            // As wide as a full row of tool buttons: 3 × 56 + 2 × 2 = 172 px.
            button->setFixedSize(columns * button_size + (columns - 1) * grid->spacing(), 30);
            grid->addWidget(button, row++, 0, 1, columns);
            select_ = button;
        } else {
            button->setToolTip(ui::to_qstring(tool.hint));
            button->setIcon(window_icon(tool.artwork, picture_size));
            button->setIconSize(QSize(picture_size, picture_size));
            button->setFixedSize(button_size, button_size);
            grid->addWidget(button, row, column);
            if (++column == columns) {
                column = 0;
                ++row;
            }
        }
        button->setAccessibleName(select ? button->text() : button->toolTip());
        group_->addButton(button);
        buttons_.push_back(button);
        // Keeps the address of the table's own entry, so the entries of tools() must stay in place
        // as long as the palette uses them.
        entries_.push_back(&tool);
        const ToolEntry* entry = select ? nullptr : &tool;
        // setChecked does not emit clicked, so show_tool cannot set off armed again.
        connect(button, &QToolButton::clicked, this, [armed, entry] { armed(entry); });
    }
    grid->setRowStretch(row + 1, 1);

    scroll_ = new QScrollArea(this);
    scroll_->setWidget(content);
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setFocusPolicy(Qt::NoFocus);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->verticalScrollBar()->setSingleStep(wheel_step);
    // The horizontal scroll bar is off, so room for the vertical one is added here; otherwise it
    // would take its width from the buttons.
    scroll_->setMinimumWidth(content->sizeHint().width() + scroll_->verticalScrollBar()->sizeHint().width());
    setWidget(scroll_);
    show_tool(nullptr);
}

void CreationPalette::show_tool(const ToolEntry* tool) {
    QToolButton* pressed = tool == nullptr ? select_ : button_of(*tool);
    if (pressed != nullptr) {
        pressed->setChecked(true);
        return;
    }
    // An exclusive group does not let its checked button be unchecked, so exclusivity is lifted
    // while all are released.
    group_->setExclusive(false);
    for (QToolButton* button : buttons_) button->setChecked(false);
    group_->setExclusive(true);
}

QToolButton* CreationPalette::button_of(const ToolEntry& tool) const {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        // Compared by code and body kind, not by address, so a copy of an entry finds its button
        // as well.
        const ToolEntry& entry = *entries_[i];
        if (entry.code == tool.code && entry.body_kind == tool.body_kind) return buttons_[i];
    }
    return nullptr;
}

void CreationPalette::closeEvent(QCloseEvent* event) {
    QDockWidget::closeEvent(event);
    // Runs only once the base class has let the close go through; the callback may be left unset.
    if (event->isAccepted() && closed_by_user) closed_by_user();
}

} // namespace mechanics
