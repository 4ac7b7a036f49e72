/*
 * Lets the user edit a private copy of the output settings. Loading copies the given settings into
 * the fields; confirming checks the size text and only then writes the fields back to the copy and
 * accepts the dialog. Cancelling or a failed check leaves the copy as it was loaded, so callers
 * read the settings after an accepted dialog.
 */
#include "mechanics/formula/editor/output_settings_dialog.h"

#include "common/ui/colour_swatch.h"
#include "common/ui/prompts.h"
#include "common/ui/qt_conversions.h"

#include <algorithm>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

namespace mechanics::formula {

namespace {

constexpr int largest_font_size = 200; // points; a formula larger than that fills no classroom screen

// The 'g' format drops trailing zeros: 16.0 becomes "16", which passes the digits check on
// confirming, while 12.5 stays "12.5" and does not.
QString shortest_decimal(double value) { return QString::number(value, 'g', 15); }

} // namespace

bool only_digits(const QString& text) {
    // The comparison takes ASCII digits alone; QChar's own digit test would also accept digits of
    // other scripts.
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

OutputSettingsDialog::OutputSettingsDialog(ui::Prompts& prompts, QWidget* parent) : QDialog(parent), prompts_(prompts) {
    setWindowTitle(QStringLiteral("输出设置"));
    auto* group = new QGroupBox(QStringLiteral("字体大小"), this);
    auto* form = new QFormLayout(group);
    size_edit_ = new QLineEdit(QStringLiteral("16"), group);
    form->addRow(QStringLiteral("字体大小：       "), size_edit_);
    face_list_ = new QComboBox(group);
    face_list_->setEditable(false);
    face_list_->addItems(QFontDatabase::families());
    // An absent face gives index -1, which leaves the list without a selection.
    face_list_->setCurrentIndex(static_cast<int>(face_list_->findText(settings_.font_name)));
    face_label_ = new QLabel(QStringLiteral("字体：  "), group);
    form->addRow(face_label_, face_list_);
    swatch_ = new ui::ColourSwatch(group);
    swatch_->setFixedSize(98, 26);
    swatch_->setAccessibleName(QStringLiteral("颜色"));
    form->addRow(QStringLiteral("颜色： "), swatch_);
    auto* buttons = new QDialogButtonBox(this);
    auto* ok = buttons->addButton(QStringLiteral("确定"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("取消"), QDialogButtonBox::RejectRole);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(swatch_, &QToolButton::clicked, this, &OutputSettingsDialog::choose_colour);
    // The button runs the checks instead of accepting directly, so a refused size keeps the dialog
    // open.
    connect(ok, &QPushButton::clicked, this, &OutputSettingsDialog::confirm);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The label beside the list serves as a sample, redrawn in the face just chosen.
    connect(face_list_, &QComboBox::currentTextChanged, this, [this](const QString& face) {
        QFont sample = face_label_->font();
        sample.setFamilies(QStringList{face});
        face_label_->setFont(sample);
    });
    swatch_->set_colour(ui::to_colour(settings_.colour));
}

void OutputSettingsDialog::load(const OutputSettings& settings) {
    settings_ = settings;
    swatch_->set_colour(ui::to_colour(settings.colour));
    size_edit_->setText(shortest_decimal(settings.font_size));
    // A face that is not installed here selects nothing, and confirming then stores no face.
    face_list_->setCurrentIndex(static_cast<int>(face_list_->findText(settings.font_name)));
}

// Tests for an empty text first because the digits check lets it pass. Nothing is stored until
// both checks have succeeded.
bool OutputSettingsDialog::confirm() {
    const QString size = size_edit_->text();
    if (size.isEmpty()) {
        prompts_.message(this, QStringLiteral("请输入输出的字体大小，不能为空！"));
        return false;
    }
    bool whole = false;
    const int points = size.toInt(&whole);
    // Both tests are needed: toInt accepts a sign such as "+5", which the digits check refuses,
    // and a run of digits too long for an int passes the digits check but clears `whole`. What
    // remains is 0 to 200.
    if (!only_digits(size) || !whole || points > largest_font_size) {
        prompts_.message(this, QStringLiteral("输入有误"));
        return false;
    }
    settings_.colour = ui::to_qcolor(swatch_->colour());
    settings_.font_size = points;
    settings_.font_name = face_list_->currentText();
    accept();
    return true;
}

void OutputSettingsDialog::choose_colour() {
    // The new colour goes to the swatch alone and reaches the settings on confirming; a cancelled
    // choice changes nothing.
    if (const auto chosen = prompts_.choose_colour(this, swatch_->colour())) swatch_->set_colour(*chosen);
}

} // namespace mechanics::formula
