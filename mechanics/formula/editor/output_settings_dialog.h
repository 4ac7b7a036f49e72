#pragma once
#include "common/ui/prompts.h"
#include <QColor>
#include <QDialog>
#include <QString>

class QComboBox;
class QLabel;
class QLineEdit;

namespace ui {
class ColourSwatch;
}

namespace mechanics::formula {

/// The face, size and colour in which the editor typesets: the preview and both kinds of export.
struct OutputSettings {
    double font_size = 16.0; // points; set from whole numbers only, used truncated
    QString font_name = QStringLiteral("Times New Roman");
    QColor colour = Qt::black;
};

/// "输出设置": edits the output settings of the formula editor.
class OutputSettingsDialog : public QDialog {
    Q_OBJECT
public:
    explicit OutputSettingsDialog(ui::Prompts& prompts, QWidget* parent = nullptr);

    /// Fills the fields from the editor's settings.
    void load(const OutputSettings& settings);
    /// The checks of "确定" in order; on success the settings are stored and the dialog closes.
    bool confirm();
    const OutputSettings& settings() const { return settings_; }

    QLineEdit* size_edit() const { return size_edit_; }

private:
    void choose_colour();

    ui::Prompts& prompts_;
    OutputSettings settings_;
    QLineEdit* size_edit_;
    QComboBox* face_list_;
    QLabel* face_label_;
    ui::ColourSwatch* swatch_;
};

/// The digits check of the editor's dialogs: every character a digit 0 to 9 (an empty text passes).
bool only_digits(const QString& text);

} // namespace mechanics::formula
