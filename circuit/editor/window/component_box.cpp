#include "circuit/editor/window/component_box.h"

#include "circuit/editor/window/lab_artwork.h"
#include "circuit/model/kinds.h"

#include "common/ui/qt_conversions.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <QToolBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace circuit {
namespace {

/// The box's inner width and the room a button's picture takes at most, in logical pixels; a
/// button adds its frame, and its caption when it shows one.
constexpr int box_width = 124;
constexpr QSize picture_room{96, 40};
constexpr int frame_room = 8;
constexpr int caption_room = 26;
/// Pictures shrink to fit a short screen, but not below this height.
constexpr int smallest_picture = 22;

/// One group's buttons, stacked from the top. Their pictures are as large as the room beside the
/// canvas lets them be, so that a group never needs a scroll bar on a classroom screen.
class GroupPage : public QWidget {
public:
    GroupPage() {
        column_ = new QVBoxLayout(this);
        column_->setContentsMargins(0, 2, 0, 2);
        column_->setSpacing(1);
        column_->addStretch(1);
    }

    void add(QToolButton* button, QSize picture, int extra) {
        // The layout may squeeze a button to its smallest picture; `fit` then gives it that picture.
        button->setMinimumHeight(smallest_picture + extra);
        column_->insertWidget(column_->count() - 1, button);
        buttons_.push_back({button, picture, extra});
        fit(height());
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        fit(event->size().height());
    }

private:
    struct Entry {
        QToolButton* button;
        QSize picture; // at full size
        int extra;     // frame and caption
    };

    void fit(int room) {
        if (buttons_.empty()) return;
        const QMargins margins = column_->contentsMargins();
        int pictures = 0, fixed = margins.top() + margins.bottom();
        for (const Entry& entry : buttons_) {
            pictures += entry.picture.height();
            fixed += entry.extra + column_->spacing();
        }
        const double scale = room <= 0 ? 1.0 : std::clamp(double(room - fixed) / pictures, 0.0, 1.0);
        for (const Entry& entry : buttons_) {
            const int height = std::max(smallest_picture, static_cast<int>(entry.picture.height() * scale));
            const QSize icon = entry.picture.scaled(entry.picture.width(), height, Qt::KeepAspectRatio);
            entry.button->setIconSize(icon);
        }
    }

    QVBoxLayout* column_;
    std::vector<Entry> buttons_;
};

/// A box button with its caption above its picture. The size is that of a button with the
/// caption under the picture; only the order differs.
class CaptionedButton : public QToolButton {
public:
    CaptionedButton() { setToolButtonStyle(Qt::ToolButtonTextUnderIcon); }

protected:
    void paintEvent(QPaintEvent*) override {
        QStylePainter painter(this);
        QStyleOptionToolButton option;
        initStyleOption(&option);
        const QString caption = option.text;
        option.text.clear();
        option.icon = QIcon();
        painter.drawComplexControl(QStyle::CC_ToolButton, option); // the frame alone

        const QRect room = rect().adjusted(2, 2, -2, -2);
        const int caption_height = fontMetrics().height();
        painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
        painter.drawText(QRect(room.left(), room.top(), room.width(), caption_height), Qt::AlignCenter, caption);
        const QRect below(room.left(), room.top() + caption_height, room.width(), room.height() - caption_height);
        QRect picture(QPoint(0, 0), iconSize());
        picture.moveCenter(below.center());
        icon().paint(&painter, picture, Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled);
    }
};

/// Kinds whose buttons show their name above the picture: the apparatus, whose pictures alone
/// say little at this size, and the lead-out wire.
bool shows_caption(const KindInfo& kind) { return kind.group == BoxGroup::induction || kind.kind == Kind::lead_wire; }

QToolButton* make_button(const QString& hint, bool captioned = false) {
    QToolButton* button = captioned ? new CaptionedButton : new QToolButton;
    if (captioned) button->setText(hint);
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
    auto* page = new GroupPage;
    for (const KindInfo& kind : all_kinds()) {
        if (static_cast<int>(kind.group) != group) continue;
        QToolButton* button = make_button(ui::to_qstring(kind.box_hint), shows_caption(kind));
        const QPixmap picture = box_picture(artwork, kind, picture_room, pixel_ratio);
        button->setIcon(QIcon(picture));
        add_button(button, code(kind.kind));
        page->add(button, picture.deviceIndependentSize().toSize(), shows_caption(kind) ? caption_room : frame_room);
    }
    return page;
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
