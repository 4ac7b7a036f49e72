#pragma once
#include <QImage>
#include <QString>

class QWidget;

namespace ui {

class AboutBox;

/// Shows the about box as the start-up splash over `parent` and returns at once, so the lab goes on
/// starting beneath it. The splash blocks input to the lab's windows while it stands, closes itself
/// after two seconds whatever is clicked, and deletes itself; its `finished` signal says when.
AboutBox* show_splash(const QString& caption, const QImage& picture, QWidget* parent);

} // namespace ui
