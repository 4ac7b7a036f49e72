/*
 * Saves a picture as a BMP or JPEG file. `save_picture` asks for a path and completes its
 * extension from the chosen filter, then `write_picture` derives the format from the finished
 * name. The picture is encoded in memory before the file is written.
 */
#include "common/ui/picture_export.h"

#include "common/base/files.h"
#include "common/paint/picture_export.h"

namespace ui {

QList<FileFilter> picture_filters() {
    return FileFilter::list_from(QStringLiteral("图片文件 (*.bmp)|*.bmp|图片文件(*.jpg)|*.jpg"));
}

QString picture_file_name(const QString& chosen, int filter) {
    const QString lower = chosen.toLower();
    for (const char* ending : {".bmp", ".jpg", ".jpeg"})
        if (lower.endsWith(QLatin1String(ending))) return chosen;
    // Any filter other than 1 gives `.bmp`.
    return chosen + (filter == 1 ? QStringLiteral(".jpg") : QStringLiteral(".bmp"));
}

PictureFormat picture_format(const QString& name) {
    return name.toLower().endsWith(QLatin1String(".bmp")) ? PictureFormat::bmp : PictureFormat::jpeg;
}

bool write_picture(const QImage& picture, const QString& path) {
    const bool bmp = picture_format(path) == PictureFormat::bmp;
    const paint::EncodedPicture encoded =
        paint::encode_picture(picture, bmp ? paint::SaveFormat::bmp : paint::SaveFormat::jpeg);
    // A picture that fails to encode leaves an existing file untouched.
    if (!encoded.ok()) return false;
    const std::string_view bytes(encoded.bytes.constData(), static_cast<std::size_t>(encoded.bytes.size()));
    return base::write_file_atomically(path.toStdString(), bytes).ok();
}

bool save_picture(const QImage& picture, Prompts& prompts, QWidget* parent) {
    FileRequest request;
    request.title = QStringLiteral("保存为图片");
    request.filters = picture_filters();
    const std::optional<FileChoice> choice = prompts.save_file(parent, request);
    // Cancelling is silent, unlike a failed write.
    if (!choice) return false;
    const QString path = picture_file_name(choice->path, choice->filter);
    if (write_picture(picture, path)) return true;
    prompts.message(parent, save_failed_message);
    return false;
}

} // namespace ui
