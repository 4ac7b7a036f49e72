/*
 * Answers the editor's questions with Qt's modal dialogs, each call blocking until the user closes
 * the window, and turns a cancelled file or colour dialog into an empty optional.
 */
#include "mechanics/formula/editor/formula_prompts.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QMessageBox>

namespace mechanics::formula {

void DialogFormulaPrompts::show_message(QWidget* parent, const QString& text) {
    QMessageBox::information(parent, QApplication::applicationDisplayName(), text);
}

std::optional<FormulaPrompts::SavedFile> DialogFormulaPrompts::save_picture(QWidget* parent,
                                                                            const QStringList& filters) {
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // AnyFile accepts the name of a file that does not exist yet.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(filters);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    // The index counts in the caller's own filter list, so its order decides what the number
    // means; it is -1 if the dialog's filter text is not in that list.
    return SavedFile{dialog.selectedFiles().front(), static_cast<int>(filters.indexOf(dialog.selectedNameFilter()))};
}

std::optional<QColor> DialogFormulaPrompts::choose_colour(QWidget* parent, const QColor& initial) {
    const QColor chosen = QColorDialog::getColor(initial, parent);
    // Qt reports a cancelled colour dialog as an invalid colour.
    if (!chosen.isValid()) return std::nullopt;
    return chosen;
}

} // namespace mechanics::formula
