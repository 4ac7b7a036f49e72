/*
 * Draws the brightness strip and builds the dialog of preset bulbs. The strip paints and hit-tests
 * through the same cell rectangles, so a release picks the picture seen there, and the caller
 * reads the pick after the dialog closes. The preset dialog turns each table row into a button
 * whose click writes straight into the experiment's component, with no draft or check between.
 */
#include "circuit/dialogs/components/lamp_pickers.h"

#include "circuit/dialogs/frame/component_form.h"

#include "common/paint/artwork.h"
#include "common/ui/qt_conversions.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

namespace circuit {

QImage bulb_level_picture(DialogServices& services, int level) {
    if (level < 0 || level > 10) return {};
    // Level 0 is raised to 1, so both unlit levels share the picture "level1"; level 7 asks for
    // "level7".
    return kind_picture(services, Kind::bulb, "level" + std::to_string(std::max(level, 1)));
}

BrightnessPicker::BrightnessPicker(DialogServices& services, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), services_(services) {
    setWindowTitle(QStringLiteral("额定功率的视觉亮度"));
    setFixedSize(347, 63);
    setCursor(Qt::PointingHandCursor);
}

// Class 3 starts at x = 6 and class 10 at 6 + 42 * 7 = 300, ending just inside the white panel.
// Neighbouring cells touch without overlapping, so a point lies in one class at most.
QRect BrightnessPicker::picture_rect(int brightness_class) {
    // The strip's white panel starts at (2, 2); the pictures stand 42 px apart, 4 px in.
    return {2 + 4 + 42 * (brightness_class - first_class), 2 + 4, 42, 45};
}

void BrightnessPicker::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(128, 0, 0));
    painter.fillRect(QRect(2, 2, 343, 60), Qt::white);
    for (int level = first_class; level <= last_class; ++level) {
        const QRect place = picture_rect(level);
        const QImage picture = bulb_level_picture(services_, level);
        // Centring needs the logical size: on a high-density picture the raw pixel size would
        // shift it up and left.
        const QSizeF size = picture.deviceIndependentSize();
        painter.drawImage(
            QPointF(place.x() + (place.width() - size.width()) / 2, place.y() + (place.height() - size.height()) / 2),
            picture);
    }
    painter.fillRect(QRect(2 + 4, 2 + 53, 333, 2), QColor(0, 0, 128));
}

void BrightnessPicker::mouseReleaseEvent(QMouseEvent* event) {
    // A release outside the cells falls through the loop and leaves the strip open with nothing
    // chosen.
    for (int level = first_class; level <= last_class; ++level) {
        if (picture_rect(level).contains(event->position().toPoint())) {
            chosen_ = level;
            accept();
            return;
        }
    }
}

namespace {

// The resistances follow from the captions, as 220 * 220 / 40 = 1210 ohm, and the last column is
// about twice the rated current: 2 * 40 / 220 gives 0.36 A. Laboratory rows must stay ahead of
// lighting rows, because the dialog adds its buttons in that order and finds them by table index.
constexpr BulbPreset presets[] = {
    {"2.5V   0.3A   0.75W", false, 8.3, 0.75, 3, 8.3, 0.6}, {"3.8V   0.3A   1.14W", false, 12.7, 1.14, 7, 12.7, 0.6},
    {"6.3V  0.15A  0.95W", false, 42, 0.95, 4, 42, 0.3},    {"220V   40W", true, 1210, 40, 3, 1210, 0.36},
    {"220V   60W", true, 806.7, 60, 6, 806.7, 0.54},        {"220V  100W", true, 484, 100, 8, 484, 0.9},
};

} // namespace

std::span<const BulbPreset> bulb_presets() { return presets; }

// Each row gives the same figure for resistance and rated resistance. The bulb's name is left as
// it is.
void apply_bulb_preset(Component& bulb, const BulbPreset& preset) {
    bulb.resistance = preset.resistance;
    bulb.rated_power() = preset.rated_power;
    bulb.brightness_class() = preset.brightness_class;
    bulb.rated_resistance() = preset.rated_resistance;
    bulb.max_current() = preset.max_current;
}

BulbPresetPicker::BulbPresetPicker(DialogServices& services, int slot, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setWindowTitle(QStringLiteral("选择常用的灯泡"));
    auto* layout = new QHBoxLayout(this);
    QFont caption_font(QStringLiteral("Arial"));
    caption_font.setPointSize(9);
    for (const bool lighting : {false, true}) {
        auto* group = new QGroupBox(lighting ? QStringLiteral("照明常用灯泡") : QStringLiteral("实验室常用灯泡"), this);
        auto* column = new QVBoxLayout(group);
        const QImage picture = dialog_picture(services, lighting ? "bulb_preset_lighting" : "bulb_preset_lab");
        for (const BulbPreset& preset : presets) {
            if (preset.lighting != lighting) continue;
            auto* button = new QToolButton(group);
            button->setText(ui::to_qstring(preset.caption));
            button->setFont(caption_font);
            button->setIcon(QIcon(QPixmap::fromImage(picture)));
            button->setIconSize(picture.deviceIndependentSize().toSize());
            button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
            button->setAutoRaise(true);
            button->setFixedSize(145, 53);
            const auto index = static_cast<std::size_t>(slot);
            // Capturing the preset by reference is sound because it refers to an element of the
            // static table, not to a loop local that ends with the constructor.
            connect(button, &QToolButton::clicked, this, [this, &services, index, &preset] {
                apply_bulb_preset(services.experiment.components[index], preset);
                accept();
            });
            column->addWidget(button);
            buttons_.push_back(button);
        }
        layout->addWidget(group);
    }
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QAbstractButton* BulbPresetPicker::preset_button(int index) const {
    // An index out of range, negative ones included once converted, throws std::out_of_range.
    return buttons_.at(static_cast<std::size_t>(index));
}

} // namespace circuit
