#include "common/ui/picture_export.h"

#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>

namespace ui {

QList<FileFilter> picture_filters() {
    return FileFilter::list_from(QStringLiteral("图片文件 (*.bmp)|*.bmp|图片文件(*.jpg)|*.jpg"));
}

QString picture_file_name(const QString& chosen, int filter) {
    const QString lower = chosen.toLower();
    for (const char* ending : {".bmp", ".jpg", ".jpeg"})
        if (lower.endsWith(QLatin1String(ending))) return chosen;
    return chosen + (filter == 1 ? QStringLiteral(".jpg") : QStringLiteral(".bmp"));
}

PictureFormat picture_format(const QString& name) {
    return name.toLower().endsWith(QLatin1String(".bmp")) ? PictureFormat::bmp : PictureFormat::jpeg;
}

bool write_picture(const QImage& picture, const QString& path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    const bool bmp = picture_format(path) == PictureFormat::bmp;
    QImageWriter writer(&file, bmp ? "bmp" : "jpg");
    // JPEG has no alpha; a transparent canvas would turn black, so it is laid on white.
    QImage opaque = picture.convertToFormat(QImage::Format_RGB32);
    if (picture.hasAlphaChannel()) {
        opaque.fill(Qt::white);
        QPainter(&opaque).drawImage(0, 0, picture);
    }
    if (!writer.write(opaque)) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool save_picture(const QImage& picture, Prompts& prompts, QWidget* parent) {
    FileRequest request;
    request.title = QStringLiteral("保存为图片");
    request.filters = picture_filters();
    const std::optional<FileChoice> choice = prompts.save_file(parent, request);
    if (!choice) return false;
    const QString path = picture_file_name(choice->path, choice->filter);
    if (write_picture(picture, path)) return true;
    prompts.message(parent, save_failed_message);
    return false;
}

} // namespace ui
