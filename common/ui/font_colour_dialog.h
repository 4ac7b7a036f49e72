#pragma once
#include "common/base/font_record.h"

#include <QDialog>

class QFontDialog;

namespace ui {

class ColourSwatch;
class Prompts;

/// The font dialog of the labs' note and label fonts: face, style, size and effects as Qt's font
/// dialog offers them, and the text colour, which Qt's dialog lacks.
class FontColourDialog : public QDialog {
    Q_OBJECT
public:
    FontColourDialog(const base::FontRecord& initial, Prompts& prompts, QWidget* parent = nullptr);

    /// The chosen font, with the initial record's charset and pitch.
    base::FontRecord font_record() const;

private:
    base::FontRecord initial_;
    QString shown_family_;
    Prompts& prompts_;
    QFontDialog* fonts_;
    ColourSwatch* colour_;
};

} // namespace ui
