/*
 * Paints the auxiliary windows from ready-made pictures and copied state, leaving the circuit
 * itself untouched. The warning and the magnifier hold their own text or image and repaint when
 * given a new one. The dial view instead keeps a reference to the experiment and remembers its
 * meter by connection id; each draw looks the meter up again, turns its potentials or current into
 * a reading and the reading into an angle, and the paint handler uses just that stored angle. A
 * view has to be visible before drawing has any effect.
 */
#include "circuit/dialogs/windows/auxiliary_windows.h"

#include "common/paint/artwork.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>
#include <numbers>

namespace circuit {

ShortCircuitWarning::ShortCircuitWarning(paint::ArtworkCache& artwork, double pixel_ratio, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      picture_(artwork.image("circuit-dialogs/short_circuit_warning", pixel_ratio)),
      message_(QString::fromUtf8(default_message)) {
    setWindowTitle(QStringLiteral("警告"));
    setFixedSize(245, 320);
    setModal(true);
}

void ShortCircuitWarning::set_message(const QString& text) {
    message_ = text;
    update();
}

void ShortCircuitWarning::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), picture_);
    // The families are tried in order, so a system without the first Chinese brush font falls back
    // to the next one it has.
    QFont font;
    font.setFamilies({QStringLiteral("楷体_GB2312"), QStringLiteral("KaiTi"), QStringLiteral("AR PL UKai CN"),
                      QStringLiteral("Noto Serif CJK SC"), QStringLiteral("Noto Sans CJK SC")});
    font.setPixelSize(16);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(255, 0, 0));
    // The text box is 237 pixels wide (245 - 8) and 80 high; longer messages wrap inside it.
    painter.drawText(QRect(4, 72, width() - 8, 80), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, message_);
}

void ShortCircuitWarning::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) accept();
}

std::unique_ptr<ui::AboutBox> make_about_box(paint::ArtworkCache& artwork, ui::AboutBox::Mode mode, double pixel_ratio,
                                             QWidget* parent) {
    return std::make_unique<ui::AboutBox>(
        ui::brenmoor_about_caption, ui::about_picture(artwork, "circuit-dialogs/about", pixel_ratio), mode, parent);
}

Magnifier::Magnifier(QWidget* parent) : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint) {
    setWindowTitle(QStringLiteral("放大显示"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(300, 300);
}

// Works in logical pixels first and then scales to device pixels, because QImage::copy counts
// device pixels. With the zoom point (100, 50) and a ratio of 1.5, the logical square starts at
// (30, -20) and the copy at (45, -30) with a side of 210, so its top 30 rows lie above the canvas.
void Magnifier::show_square(const QImage& canvas, QPoint zoom_point) {
    const qreal ratio = canvas.devicePixelRatio();
    const QRect logical(zoom_point - QPoint(square / 2, square / 2), QSize(square, square));
    const QRect device(
        QPoint(static_cast<int>(std::lround(logical.x() * ratio)), static_cast<int>(std::lround(logical.y() * ratio))),
        logical.size() * ratio);
    square_ = canvas.copy(device); // parts outside the canvas come out blank
    // Marks the copy with the canvas's ratio, so that it still measures 140 logical pixels a side.
    square_.setDevicePixelRatio(ratio);
    update();
}

int Magnifier::painted_side() const {
    const QRect outer = frameGeometry();
    return std::min(outer.width(), outer.height());
}

void Magnifier::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // WA_OpaquePaintEvent stops Qt from erasing the background, so the strip beside the square
    // must be filled here.
    painter.fillRect(rect(), Qt::white);
    if (square_.isNull()) return;
    const int side = painted_side();
    // Without smoothing, enlarged pixels stay sharp-edged.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(QRect(0, 0, side, side), square_);
}

double dial_needle_angle(Kind kind, double reading) {
    double angle = 150;
    if (kind == Kind::galvanometer)
        angle = 150 - reading / 6 * 10000 * 120 - 60;
    else
        angle = 150 - reading / 3 * 120;
    if (angle > 150) angle = 150;
    // Written as a negation because NaN fails both comparisons; a plain "angle < 30" would let it
    // through to the needle.
    if (!(angle >= 30)) angle = 30; // also a reading that is no number
    return angle;
}

// The experiment is held by reference and must outlive the view.
DialView::DialView(const Experiment& experiment, paint::ArtworkCache& artwork, double pixel_ratio, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::WindowStaysOnTopHint),
      experiment_(experiment), blank_(artwork.image("circuit-dialogs/dial_view", pixel_ratio)) {
    setWindowTitle(QStringLiteral("查看指针表盘"));
    setFixedSize(434, 273);
}

// Each refusal returns before a member is changed, so a failed call leaves the view on its
// previous meter.
bool DialView::open_on(Kind kind, int slot) {
    if (slot < 0) return false;
    const auto index = static_cast<std::size_t>(slot);
    switch (kind) {
    case Kind::pointer_voltmeter:
        if (index >= experiment_.voltmeters.size()) return false;
        meter_id_ = experiment_.voltmeters[index].section[0].id;
        labels_ = {{"0", "5", "10", "15"}, {"0", "1", "2", "3"}, {}, QStringLiteral("V")};
        break;
    case Kind::pointer_ammeter:
        if (index >= experiment_.ammeters.size()) return false;
        meter_id_ = experiment_.ammeters[index].section[0].id;
        labels_ = {{"0", "1", "2", "3"}, {"0", "0.2", "0.4", "0.6"}, {}, QStringLiteral("A")};
        break;
    case Kind::galvanometer:
        // The components table mixes kinds, so the kind is checked as well as the slot; the two
        // other meters have tables of their own.
        if (index >= experiment_.components.size() || experiment_.components[index].kind != kind) return false;
        meter_id_ = experiment_.components[index].branch_id;
        labels_ = {{"-", "", "", "+"}, {"-", "", "", "+"}, QStringLiteral("0"), QStringLiteral("G")};
        break;
    default: return false;
    }
    kind_ = kind;
    // The order matters: draw returns at once while the window is hidden.
    show();
    draw();
    return true;
}

// Searches by id on every call, since a slot number may come to hold another meter when the table
// changes.
std::optional<std::size_t> DialView::meter_slot() const {
    const auto find = [this](const std::vector<PointerMeter>& table) -> std::optional<std::size_t> {
        for (std::size_t i = 0; i < table.size(); ++i)
            if (table[i].section[0].id == meter_id_) return i;
        return std::nullopt;
    };
    switch (kind_) {
    case Kind::pointer_voltmeter: return find(experiment_.voltmeters);
    case Kind::pointer_ammeter: return find(experiment_.ammeters);
    default:
        for (std::size_t i = 0; i < experiment_.components.size(); ++i)
            if (experiment_.components[i].branch_id == meter_id_ && experiment_.components[i].kind == kind_) return i;
        return std::nullopt;
    }
}

void DialView::draw() {
    if (!isVisible()) return;
    const std::optional<std::size_t> slot = meter_slot();
    if (!slot) {
        close(); // the meter was deleted
        return;
    }
    double reading = 0;
    if (kind_ == Kind::pointer_voltmeter) {
        const BranchEnds& first = experiment_.voltmeters[*slot].section[0];
        reading = first.potential[1] - first.potential[0];
    } else if (kind_ == Kind::pointer_ammeter) {
        const PointerMeter& meter = experiment_.ammeters[*slot];
        reading = (meter.section[1].potential[1] - meter.section[0].potential[0]) / meter.section_resistance[0];
    } else {
        const Component& meter = experiment_.components[*slot];
        // The sign is turned round: a positive product gives a negative reading, and the needle
        // swings left of the middle.
        reading = -(meter.current * meter.range_factor());
    }
    angle_ = dial_needle_angle(kind_, reading);
    update();
}

// The needle is 230 pixels long and turns about (218, 273), the start of the line in paintEvent.
// The sine is subtracted because y grows downwards: 90 degrees gives the tip (218, 43).
QPoint DialView::needle_tip() const {
    const double radians = angle_ * std::numbers::pi / 180;
    return {218 + static_cast<int>(std::trunc(230 * std::cos(radians))),
            273 - static_cast<int>(std::trunc(230 * std::sin(radians)))};
}

void DialView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), blank_);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font(QStringLiteral("Arial"));
    font.setBold(true);
    font.setPixelSize(20);
    painter.setFont(font);
    painter.setPen(palette().color(QPalette::WindowText));
    const auto text_at = [&painter](QPoint top_left, int height, const QString& text) {
        painter.drawText(QRect(top_left, QSize(60, height)), Qt::AlignLeft | Qt::AlignVCenter, text);
    };
    // Positions run left to right in the same order as the label arrays, so index i pairs them; an
    // empty label simply draws nothing.
    static constexpr std::array<QPoint, 4> outer_at{{{19, 135}, {136, 38}, {289, 38}, {402, 135}}};
    static constexpr std::array<QPoint, 4> inner_at{{{67, 192}, {151, 120}, {251, 120}, {344, 192}}};
    for (std::size_t i = 0; i < 4; ++i) {
        text_at(outer_at.at(i), 24, labels_.outer.at(i));
        text_at(inner_at.at(i), 24, labels_.inner.at(i));
    }
    text_at({212, 27}, 24, labels_.top);
    font.setPixelSize(46);
    painter.setFont(font);
    text_at({200, 149}, 56, labels_.letter);
    // Drawn last, so that the needle lies over the labels.
    painter.setPen(QPen(QColor(255, 0, 0), 2));
    painter.drawLine(QPoint(218, 273), needle_tip());
}

} // namespace circuit
