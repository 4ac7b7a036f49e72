/*
 * Asks which way a meter's terminals face, through a modal dialog with two captioned buttons. The
 * answer starts as reverse and changes only when a button is clicked, which also closes the
 * dialog. The caller can therefore read it after closing without asking whether the dialog was
 * accepted.
 */
#include "circuit/dialogs/components/polarity_picker.h"

#include "circuit/dialogs/frame/component_form.h"
#include "circuit/model/component.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace circuit {
namespace {

/// The picture of a meter kind's face, or empty for a kind the picker does not know.
std::string_view face_of(Kind kind) {
    switch (kind) {
    case Kind::pointer_voltmeter: return "polarity_voltmeter";
    case Kind::pointer_ammeter: return "polarity_ammeter";
    case Kind::galvanometer: return "polarity_galvanometer";
    case Kind::digital_voltmeter: return "polarity_digital_voltmeter";
    case Kind::digital_ammeter: return "polarity_digital_ammeter";
    // An empty name makes the constructor skip the icons; the buttons and captions still appear
    // and work.
    default: return {};
    }
}

} // namespace

PolarityPicker::PolarityPicker(DialogServices& services, Kind meter_kind, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      polarity_(polarity::reverse) {
    setWindowTitle(QStringLiteral("选择表盘类型"));
    const bool digital = meter_kind == Kind::digital_voltmeter || meter_kind == Kind::digital_ammeter;
    const QSize button_size = digital ? QSize(80, 70) : QSize(130, 120);
    const std::string_view face = face_of(meter_kind);

    auto* layout = new QVBoxLayout(this);
    auto* group = new QGroupBox(QStringLiteral("类型"), this);
    auto* grid = new QGridLayout(group);
    // This helper captures the constructor's locals by reference and so may run only inside it.
    // The click handler it connects outlives the constructor and therefore copies its result
    // value.
    const auto add_choice = [&](int column, const char* caption, std::string_view variant, std::int32_t result) {
        auto* button = new QToolButton(group);
        button->setFixedSize(button_size);
        button->setAutoRaise(true);
        if (!face.empty()) {
            const QImage picture = dialog_picture(services, face, variant);
            button->setIcon(QIcon(QPixmap::fromImage(picture)));
            button->setIconSize(picture.deviceIndependentSize().toSize());
        }
        connect(button, &QToolButton::clicked, this, [this, result] {
            polarity_ = result;
            accept();
        });
        grid->addWidget(button, 0, column, Qt::AlignHCenter);
        grid->addWidget(new QLabel(QString::fromUtf8(caption), group), 1, column, Qt::AlignHCenter);
        return button;
    };
    forward_ = add_choice(0, "接线柱正向", "forward", polarity::forward);
    reverse_ = add_choice(1, "接线柱反向", "", polarity::reverse);
    layout->addWidget(group);
    // Ties the window to its layout's size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

std::int32_t pick_polarity(DialogServices& services, Kind meter_kind, QWidget* parent) {
    PolarityPicker picker(services, meter_kind, parent);
    // The call blocks until the dialog closes, and the answer is copied out before the picker, a
    // local, is destroyed. Its result code can be ignored because cancelling leaves the default in
    // place.
    picker.exec();
    return picker.polarity();
}

} // namespace circuit
