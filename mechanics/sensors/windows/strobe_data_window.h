#pragma once
// "实验闪照数据输出": the data lines of every strobe photograph of the run, six per stamp, kept across
// openings until the next Run (or the real-time window's restart) empties them; "另存为" writes them as a
// text file.

#include "common/ui/prompts.h"
#include "mechanics/render/strobe.h"

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

namespace mechanics::sensors {

class StrobeDataWindow final : public QDialog, public StrobeLog {
    Q_OBJECT
public:
    explicit StrobeDataWindow(ui::Prompts& prompts, QWidget* parent = nullptr);

    void append_line(std::string_view line) override;
    void clear_lines();
    QStringList lines() const;

    /// "另存为": the lines in the Chinese code page, each ended by CR LF; false when cancelled or the file
    /// could not be written (which is reported).
    bool save_as();

    QPlainTextEdit& memo() const { return *memo_; }
    QPushButton& save_button() const { return *save_; }
    QPushButton& close_button() const { return *close_; }

private:
    ui::Prompts& prompts_;
    QPlainTextEdit* memo_;
    QPushButton* save_;
    QPushButton* close_;
};

} // namespace mechanics::sensors
