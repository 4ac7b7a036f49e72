#pragma once
#include <QImage>
#include <QRect>
#include <QSize>
#include <memory>

class QPainter;
class QPrinter;
class QWidget;

namespace ui {

class Prompts;

inline const QString print_failed_message = QStringLiteral("打印失败。请检查打印机是否可用。");

/// Where a picture of `picture` size lies on a page whose printable area is `page`, in the page's
/// units: from the top-left corner across the whole width, keeping its proportions (height = width ×
/// picture height ÷ picture width, truncated); a picture that would then be taller than the page is
/// fitted to the page's height instead.
QRect print_rectangle(QSize picture, QSize page);

/// Paints `picture` into the rectangle of `print_rectangle` on a page of `page` size.
void paint_printout(QPainter& painter, QSize page, const QImage& picture);

/// Prints `picture` on one page of `printer`, as a job titled "Pellinor". False when the printer could
/// not start the job.
bool print_picture(QPrinter& printer, const QImage& picture);

/// The printer of the commands "打印设置" and "打印": what is chosen in either dialog serves the later
/// prints of the run.
class PicturePrinter {
public:
    PicturePrinter();
    ~PicturePrinter();

    /// "打印设置": the page set-up dialog.
    void set_up(QWidget* parent);
    /// "打印": the print dialog, then one page. A failed print is reported; true when printed.
    bool print(const QImage& picture, Prompts& prompts, QWidget* parent);

    QPrinter& printer() { return *printer_; }

private:
    std::unique_ptr<QPrinter> printer_;
};

} // namespace ui
