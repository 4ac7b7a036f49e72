/*
 * Routes what the labs ask of the user through a few virtual functions. The shorthand members fill
 * a Message or Question with fixed captions, buttons and icons and pass it to show_message, ask or
 * ask_with_cancel, so an implementation overriding those also changes every shorthand.
 * DialogPrompts answers with Qt dialogs that exist only for the length of one call, and no state
 * is kept between calls. Abandoned file, colour and font choices come back as an empty optional,
 * which callers must tell apart from a value.
 */
#include "common/ui/prompts.h"

#include "common/ui/application.h"
#include "common/ui/font_colour_dialog.h"
#include "common/ui/qt_conversions.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace ui {

// Walks the parts two at a time. "A|*.x;*.y|B|*.z" splits into four parts and gives A with two
// patterns and B with one. A last caption without patterns is dropped by the i + 1 bound, and an
// empty string, which splits into a single part, gives an empty list.
QList<FileFilter> FileFilter::list_from(const QString& pairs) {
    QList<FileFilter> filters;
    const QStringList parts = pairs.split(QLatin1Char('|'));
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        filters.push_back({parts[i], parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)});
    return filters;
}

void Prompts::message(QWidget* parent, const QString& text) {
    show_message(parent, {text, lab_title(), MessageButtons::ok, MessageIcon::none});
}

void Prompts::tip(QWidget* parent, const QString& text) {
    show_message(parent, {text, tip_title, MessageButtons::ok_cancel, MessageIcon::none});
}

bool Prompts::ask_yes_no(QWidget* parent, const QString& text) {
    return ask(parent, {text, tip_title, QuestionButtons::yes_no, MessageIcon::warning});
}

// With only a bool to go on, this version cannot return Answer::cancel; an implementation whose
// windows have a Cancel button must override it.
Answer Prompts::ask_with_cancel(QWidget* parent, const Question& question) {
    return ask(parent, question) ? Answer::yes : Answer::no;
}

Answer Prompts::ask_yes_no_cancel(QWidget* parent, const QString& text) {
    return ask_with_cancel(parent, {text, tip_title, QuestionButtons::yes_no_cancel, MessageIcon::warning});
}

bool Prompts::ask_ok_cancel(QWidget* parent, const QString& text, const QString& title) {
    return ask(parent, {text, title, QuestionButtons::ok_cancel, MessageIcon::none});
}

// Calls save only on Yes and passes its result on, so save must return false both when writing
// fails and when the user backs out of it. Otherwise the caller goes on to drop unsaved work.
bool Prompts::offer_save(QWidget* parent, const QString& question, const std::function<bool()>& save) {
    switch (ask_yes_no_cancel(parent, question)) {
    case Answer::yes: return save();
    case Answer::no: return true;
    case Answer::cancel: return false;
    }
    return false;
}

namespace {

QMessageBox::Icon box_icon(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::none: return QMessageBox::NoIcon;
    case MessageIcon::information: return QMessageBox::Information;
    case MessageIcon::warning: return QMessageBox::Warning;
    case MessageIcon::critical: return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

// Builds the form Qt parses for name filters: caption "Data" with patterns *.a and *.b becomes
// "Data (*.a *.b)".
QString qt_filter(const FileFilter& filter) {
    return filter.caption + QStringLiteral(" (") + filter.patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
}

std::optional<FileChoice> run_file_dialog(QWidget* parent, const FileRequest& request, QFileDialog::AcceptMode mode) {
    QFileDialog dialog(parent, request.title, request.folder);
    // Qt's own dialog, so its texts follow our translations and the type list shows our captions as
    // written (HideNameFilterDetails strips the pattern list that Qt needs behind each caption).
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::HideNameFilterDetails);
    dialog.setAcceptMode(mode);
    // Opening accepts only a file that exists, while saving must also accept a name that does not
    // exist yet.
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    QStringList filters;
    for (const FileFilter& filter : request.filters) filters.push_back(qt_filter(filter));
    if (!filters.isEmpty()) dialog.setNameFilters(filters);
    if (!request.default_suffix.isEmpty()) dialog.setDefaultSuffix(request.default_suffix);
    if (!request.file_name.isEmpty()) dialog.selectFile(request.file_name);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    FileChoice choice{dialog.selectedFiles().front(), 0};
    // The position in filters equals the position in request.filters because both lists were built
    // in the same order. indexOf gives -1 when nothing matches, as with a request without filters,
    // and max turns that into 0; a caller must therefore not index an empty filter list with it.
    choice.filter = std::max<int>(0, static_cast<int>(filters.indexOf(dialog.selectedNameFilter())));
    return choice;
}

} // namespace

void DialogPrompts::show_message(QWidget* parent, const Message& message) {
    QMessageBox box(box_icon(message.icon), message.title, message.text, QMessageBox::NoButton, parent);
    box.addButton(QMessageBox::Ok);
    if (message.buttons == MessageButtons::ok_cancel) box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::Ok);
    box.exec();
}

bool DialogPrompts::ask(QWidget* parent, const Question& question) {
    QMessageBox box(box_icon(question.icon), question.title, question.text, QMessageBox::NoButton, parent);
    // Any buttons value other than yes_no gets OK and Cancel here, so a question with three
    // buttons has to go through ask_with_cancel.
    const bool yes_no = question.buttons == QuestionButtons::yes_no;
    QAbstractButton* yes = box.addButton(yes_no ? QMessageBox::Yes : QMessageBox::Ok);
    box.addButton(yes_no ? QMessageBox::No : QMessageBox::Cancel);
    box.setDefaultButton(static_cast<QPushButton*>(yes));
    box.exec();
    // Compares with the affirmative button itself, so No, Cancel and a dismissed box all give
    // false.
    return box.clickedButton() == yes;
}

Answer DialogPrompts::ask_with_cancel(QWidget* parent, const Question& question) {
    QMessageBox box(box_icon(question.icon), question.title, question.text, QMessageBox::NoButton, parent);
    QAbstractButton* yes = box.addButton(QMessageBox::Yes);
    QAbstractButton* no = box.addButton(QMessageBox::No);
    QAbstractButton* cancel = box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(static_cast<QPushButton*>(yes));
    // Names Cancel as the button that Esc and the close box stand for, which keeps dismissing the
    // box distinct from answering No.
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == yes) return Answer::yes;
    return box.clickedButton() == no ? Answer::no : Answer::cancel;
}

std::optional<FileChoice> DialogPrompts::open_file(QWidget* parent, const FileRequest& request) {
    return run_file_dialog(parent, request, QFileDialog::AcceptOpen);
}

std::optional<FileChoice> DialogPrompts::save_file(QWidget* parent, const FileRequest& request) {
    return run_file_dialog(parent, request, QFileDialog::AcceptSave);
}

std::optional<base::Colour> DialogPrompts::choose_colour(QWidget* parent, base::Colour initial) {
    const QColor chosen =
        QColorDialog::getColor(to_qcolor(initial), parent, QString(), QColorDialog::DontUseNativeDialog);
    // getColor reports a cancelled dialog as an invalid colour; without this test it would be
    // converted and returned as if chosen.
    if (!chosen.isValid()) return std::nullopt;
    return to_colour(chosen);
}

std::optional<base::FontRecord> DialogPrompts::choose_font(QWidget* parent, const base::FontRecord& initial) {
    // Hands this same object on as the dialog's Prompts. The dialog starts from initial, and its
    // record is read only after it was accepted.
    FontColourDialog dialog(initial, *this, parent);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.font_record();
}

} // namespace ui
