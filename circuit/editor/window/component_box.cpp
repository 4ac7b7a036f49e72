#include "circuit/editor/window/component_box.h"

#include "circuit/editor/window/lab_artwork.h"
#include "circuit/model/kinds.h"

#include "common/ui/qt_conversions.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace circuit {
namespace {

/// The box's inner width and the room a button's picture takes, in logical pixels.
constexpr int box_width = 124;
constexpr QSize picture_room{96, 40};

/// Kinds whose buttons show their name above the picture: the apparatus, whose pictures alone
/// say little at this size, and the lead-out wire.
bool shows_caption(const KindInfo& kind) { return kind.group == BoxGroup::induction || kind.kind == Kind::lead_wire; }

QToolButton* make_button(const QString& hint) {
    auto* button = new QToolButton;
    button->setCheckable(true);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setToolTip(hint);
    button->setCursor(Qt::PointingHandCursor);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return button;
}

} // namespace

ComponentBox::ComponentBox(paint::ArtworkCache& artwork, double pixel_ratio, QWidget* parent)
    : QDockWidget(QStringLiteral("器件箱"), parent) {
    setObjectName(QStringLiteral("component_box"));
    // Docked only: a floating box would cover the canvas.
    setFeatures(QDockWidget::DockWidgetClosable);
    setAllowedAreas(Qt::LeftDockWidgetArea);
    setFocusPolicy(Qt::NoFocus);

    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);

    buttons_ = new QButtonGroup(this);
    buttons_->setExclusive(true);

    QToolButton* select = make_button(QStringLiteral("选择"));
    select->setIcon(ui_icon(artwork, "select", QSize(24, 24), pixel_ratio));
    select->setIconSize(QSize(24, 24));
    select->setMinimumHeight(33);
    add_button(select, 0);
    layout->addWidget(select);

    groups_ = new QToolBox;
    groups_->setStyleSheet(QStringLiteral("QToolBox::tab { color: navy; }"));
    for (int group = static_cast<int>(BoxGroup::sources); group <= static_cast<int>(BoxGroup::others); ++group) {
        const QString caption = ui::to_qstring(box_group_caption(static_cast<BoxGroup>(group)));
        groups_->addItem(make_group_page(group, artwork, pixel_ratio), caption);
    }
    groups_->setCurrentIndex(0);
    layout->addWidget(groups_, 1);

    content->setFixedWidth(box_width);
    // On a short screen the seven group headers alone are taller than the room beside the canvas:
    // the box scrolls rather than stretch the window past the screen.
    auto* scroll = new QScrollArea;
    scroll->setWidget(content);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->setFixedWidth(box_width + scroll->verticalScrollBar()->sizeHint().width());
    setWidget(scroll);
    for (QWidget* child : findChildren<QWidget*>()) child->setFocusPolicy(Qt::NoFocus);
    select->setChecked(true);

    connect(buttons_, &QButtonGroup::idClicked, this, [this](int code) { emit tool_chosen(code); });
}

QWidget* ComponentBox::make_group_page(int group, paint::ArtworkCache& artwork, double pixel_ratio) {
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 2, 0, 2);
    column->setSpacing(1);
    for (const KindInfo& kind : all_kinds()) {
        if (static_cast<int>(kind.group) != group) continue;
        QToolButton* button = make_button(ui::to_qstring(kind.box_hint));
        const QPixmap picture = box_picture(artwork, kind, picture_room, pixel_ratio);
        button->setIcon(QIcon(picture));
        button->setIconSize(picture.deviceIndependentSize().toSize());
        if (shows_caption(kind)) {
            button->setText(ui::to_qstring(kind.box_hint));
            button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        }
        button->setMinimumHeight(picture_room.height() + (shows_caption(kind) ? 26 : 8));
        add_button(button, code(kind.kind));
        column->addWidget(button);
    }
    column->addStretch(1);

    auto* scroll = new QScrollArea;
    scroll->setWidget(page);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return scroll;
}

void ComponentBox::add_button(QAbstractButton* button, std::int32_t code) {
    buttons_->addButton(button, code);
    by_code_.insert(code, button);
}

void ComponentBox::show_tool(std::int32_t code) {
    if (QAbstractButton* down = button(code)) down->setChecked(true);
}

std::int32_t ComponentBox::shown_tool() const { return buttons_->checkedId(); }

QAbstractButton* ComponentBox::button(std::int32_t code) const { return by_code_.value(code, nullptr); }

void ComponentBox::closeEvent(QCloseEvent* event) {
    QDockWidget::closeEvent(event);
    if (event->isAccepted()) emit closed();
}

} // namespace circuit
