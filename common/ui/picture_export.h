#pragma once
#include "common/ui/prompts.h"

#include <QImage>
#include <QList>
#include <QString>

class QWidget;

namespace ui {

enum class PictureFormat { bmp, jpeg };

/// The message of a picture or file that could not be written.
inline const QString save_failed_message = QStringLiteral("保存失败。请检查文件是否为只读属性。");

/// The types of "保存为图片": "图片文件 (*.bmp)" and "图片文件(*.jpg)", in this order.
QList<FileFilter> picture_filters();

/// The name a picture is written under: `chosen` as it is when it ends in .bmp, .jpg or .jpeg in any
/// case, else with the extension of `filter` (0 .bmp, 1 .jpg) appended, so "a.png" with the JPEG type
/// becomes "a.png.jpg".
QString picture_file_name(const QString& chosen, int filter);

/// The format a picture name asks for: BMP for ".bmp", else JPEG.
PictureFormat picture_format(const QString& name);

/// Writes `picture` under `path` in the format its name asks for, atomically: an existing file is
/// replaced only by a complete picture. False when it could not be written.
bool write_picture(const QImage& picture, const QString& path);

/// The command "保存为图片": asks for a name, writes the picture and reports a failed write. True when
/// a picture was written, false when cancelled or failed.
bool save_picture(const QImage& picture, Prompts& prompts, QWidget* parent);

} // namespace ui
