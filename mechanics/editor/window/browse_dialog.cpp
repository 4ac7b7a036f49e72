/*
 * Runs a modal file dialog that hands each file the user highlights to a callback, before any
 * choice is confirmed. The call returns the accepted path, or nothing when the dialog is
 * cancelled.
 */
#include "mechanics/editor/window/main_window.h"

#include <QFileDialog>
#include <QFileInfo>

namespace mechanics {

std::optional<QString> browse_with_preview(QWidget* parent, const ui::FileRequest& request,
                                           const std::function<void(const QString&)>& selected) {
    QFileDialog dialog(parent, request.title, request.folder);
    QStringList filters;
    // A caption Pictures with the patterns *.png and *.jpg becomes "Pictures (*.png *.jpg)", the
    // form Qt parses.
    for (const ui::FileFilter& filter : request.filters)
        filters << filter.caption + QStringLiteral(" (") + filter.patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    dialog.setNameFilters(filters);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setDefaultSuffix(request.default_suffix);
    // Qt's own dialog, which reports every selection; the platform's would not.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    QObject::connect(&dialog, &QFileDialog::currentChanged, &dialog, [&selected](const QString& path) {
        // Folders can be highlighted too, and they are not passed on.
        if (QFileInfo(path).isFile()) selected(path);
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().front();
}

} // namespace mechanics
