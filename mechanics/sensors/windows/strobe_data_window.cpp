#include "mechanics/sensors/windows/strobe_data_window.h"

#include "common/base/files.h"
#include "common/base/gb18030.h"
#include "mechanics/sensors/windows/window_texts.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QVBoxLayout>

namespace mechanics::sensors {

StrobeDataWindow::StrobeDataWindow(ui::Prompts& prompts, QWidget* parent) : QDialog(parent), prompts_(prompts) {
    setWindowTitle(QStringLiteral("实验闪照数据输出"));
    memo_ = new QPlainTextEdit;
    memo_->setReadOnly(true);
    memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo_->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont font(QStringLiteral("Noto Serif CJK SC"));
    font.setPixelSize(15);
    memo_->setFont(font);
    QPalette palette = memo_->palette();
    palette.setColor(QPalette::Text, QColor(0, 0, 128));
    memo_->setPalette(palette);
    save_ = new QPushButton(QStringLiteral("另存为"));
    close_ = new QPushButton(QStringLiteral("确定"));
    auto* buttons = button_row({save_, close_});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("闪照时刻数据：")));
    layout->addWidget(memo_, 1);
    layout->addLayout(buttons);
    resize(420, 460);
    connect(save_, &QPushButton::clicked, this, &StrobeDataWindow::save_as);
    connect(close_, &QPushButton::clicked, this, &QDialog::accept);
}

void StrobeDataWindow::append_line(std::string_view line) { memo_->appendPlainText(qtext(line)); }

void StrobeDataWindow::clear_lines() { memo_->clear(); }

QStringList StrobeDataWindow::lines() const {
    QStringList lines;
    if (memo_->document()->isEmpty()) return lines;
    for (QTextBlock block = memo_->document()->begin(); block.isValid(); block = block.next()) lines << block.text();
    return lines;
}

bool StrobeDataWindow::save_as() {
    ui::FileRequest request;
    request.filters = ui::FileFilter::list_from(QStringLiteral("文本文件|*.txt"));
    request.default_suffix = QStringLiteral("txt");
    const auto choice = prompts_.save_file(this, request);
    if (!choice) return false;
    std::string bytes;
    for (const QString& line : lines()) bytes += base::to_gb18030(utf8(line)) + "\r\n";
    const base::FileWritten written = base::write_file_atomically(utf8(choice->path), bytes);
    if (!written) {
        prompts_.message(this, qtext(written.error));
        return false;
    }
    return true;
}

} // namespace mechanics::sensors
