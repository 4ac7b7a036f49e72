/*
 * Embeds Qt's font dialog above a colour swatch and its own pair of buttons, and reads the choice
 * back from these widgets on request. The initial record is kept throughout, because font_record()
 * takes from it what the widgets cannot express, including a face name this machine lacks.
 */
#include "common/ui/font_colour_dialog.h"

#include "common/ui/colour_swatch.h"
#include "common/ui/prompts.h"
#include "common/ui/qt_conversions.h"

#include <QDialogButtonBox>
#include <QFontDialog>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace ui {

FontColourDialog::FontColourDialog(const base::FontRecord& initial, Prompts& prompts, QWidget* parent)
    : QDialog(parent), initial_(initial), prompts_(prompts) {
    setWindowTitle(QStringLiteral("字体"));

    // A stored face this machine lacks (宋体) is shown as the face it resolves to here, and is kept
    // as stored unless another face is chosen.
    QFont shown = to_qfont(initial);
    // QFontInfo reports the family really used, which font_record() later compares with the
    // selection.
    shown_family_ = QFontInfo(shown).family();
    shown.setFamily(shown_family_);

    // Qt's font dialog embedded as a plain widget, without its own buttons.
    fonts_ = new QFontDialog(shown, this);
    // A native dialog could not be embedded, so Qt's own widget version is required.
    fonts_->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
    fonts_->setWindowFlags(Qt::Widget);
    fonts_->setSizeGripEnabled(false);

    colour_ = new ColourSwatch(this);
    colour_->set_colour(initial.colour);
    connect(colour_, &QToolButton::clicked, this, [this] {
        // An empty result leaves the swatch as it was. The prompts are held by reference and must
        // outlive the dialog.
        if (const auto chosen = prompts_.choose_colour(this, colour_->colour())) colour_->set_colour(*chosen);
    });

    auto* colour_row = new QHBoxLayout;
    colour_row->addWidget(new QLabel(QStringLiteral("颜色："), this));
    colour_row->addWidget(colour_);
    colour_row->addStretch();

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(QStringLiteral("确定"), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(QStringLiteral("取消"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fonts_);
    layout->addLayout(colour_row);
    layout->addWidget(buttons);
}

base::FontRecord FontColourDialog::font_record() const {
    base::FontRecord record = to_font_record(fonts_->currentFont(), colour_->colour(), initial_);
    // If 宋体 is shown as Noto Sans CJK SC and only the size changes, the record still says 宋体.
    // Choosing another face stores that face's name.
    if (fonts_->currentFont().family() == shown_family_) record.name = initial_.name;
    return record;
}

} // namespace ui
