/*
 * Prints a picture scaled to the page, using one printer object for both dialogs and the print
 * job. `PicturePrinter` runs the dialogs, and `print_picture` opens the job and paints through
 * `paint_printout`.
 */
#include "common/ui/picture_printing.h"

#include "common/ui/prompts.h"

#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

namespace ui {

QRect print_rectangle(QSize picture, QSize page) {
    // An empty size would lead to a division by zero below.
    if (picture.isEmpty() || page.isEmpty()) return {};
    const qint64 width = page.width();
    const qint64 height = width * picture.height() / picture.width();
    if (height <= page.height()) return {0, 0, static_cast<int>(width), static_cast<int>(height)};
    // A 400 × 300 picture on a 1000 × 600 page would be 750 high, so it becomes 600 high and 600 ×
    // 400 / 300 = 800 wide.
    const qint64 fitted_width = qint64(page.height()) * picture.width() / picture.height();
    return {0, 0, static_cast<int>(fitted_width), page.height()};
}

void paint_printout(QPainter& painter, QSize page, const QImage& picture) {
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(print_rectangle(picture.size(), page), picture);
}

bool print_picture(QPrinter& printer, const QImage& picture) {
    printer.setDocName(QStringLiteral("Pellinor"));
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    paint_printout(painter, printer.pageRect(QPrinter::DevicePixel).size().toSize(), picture);
    return painter.end();
}

PicturePrinter::PicturePrinter() : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {}

// Defined here because destroying the `unique_ptr` needs the complete `QPrinter`, which the header
// only declares.
PicturePrinter::~PicturePrinter() = default;

void PicturePrinter::set_up(QWidget* parent) {
    QPageSetupDialog dialog(printer_.get(), parent);
    dialog.setWindowTitle(QStringLiteral("打印设置"));
    dialog.exec();
}

bool PicturePrinter::print(const QImage& picture, Prompts& prompts, QWidget* parent) {
    QPrintDialog dialog(printer_.get(), parent);
    dialog.setWindowTitle(QStringLiteral("打印"));
    // A printout is a single page, so no range is offered.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    if (dialog.exec() != QDialog::Accepted) return false;
    if (print_picture(*printer_, picture)) return true;
    prompts.message(parent, print_failed_message);
    return false;
}

} // namespace ui
