/*
 * Saves canvas frames as numbered JPEG files and has ffmpeg join them into a video. save_frame
 * writes the files under the names of frame_name, and VideoMaker has them read back by
 * frame_pattern in a background process. A maker runs one process at a time: process_ is set from
 * the launch until the outcome is reported, and busy() reads it.
 */
#include "mechanics/editor/window/frame_capture.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace mechanics {

bool FrameFolderCapture::save_frame(int frame_number) {
    // mkpath also succeeds for a folder that already exists, so it can run for each frame.
    if (folder_.isEmpty() || !QDir().mkpath(folder_)) return false;
    // JPEG keeps pace with 64 frames a second where PNG would not; the canvas has no transparency.
    const QImage& image = renderer_.canvas().image();
    if (!image.save(QDir(folder_).filePath(frame_name(frame_number)), "JPG", 92)) return false;
    ++saved_;
    return true;
}

QString FrameFolderCapture::frame_name(int number) {
    // Zero-padded to five digits to match frame_pattern: 7 gives frame00007.jpg.
    return QStringLiteral("frame%1.jpg").arg(number, 5, 10, QLatin1Char('0'));
}

QString FrameFolderCapture::frame_pattern() { return QStringLiteral("frame%05d.jpg"); }

QString new_capture_folder(QString root) {
    QString pictures = root.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::PicturesLocation) : root;
    if (pictures.isEmpty()) pictures = QDir::homePath();
    // Dots part the time because Windows allows no colon in a file name.
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh.mm.ss"));
    return QDir(pictures).filePath(QStringLiteral("Pellinor 动画/") + stamp);
}

VideoMaker::VideoMaker(QString program, QObject* parent)
    : QObject(parent),
      program_(program.isEmpty() ? QStandardPaths::findExecutable(QStringLiteral("ffmpeg")) : std::move(program)) {}

QString VideoMaker::video_name() { return QStringLiteral("动画.mp4"); }

QString VideoMaker::frames_kept_text(const QString& folder) {
    return QStringLiteral("动画帧已保存在 %1").arg(QDir::toNativeSeparators(folder));
}

// A failed launch is reported through `finished`, not by the return value. The pad filter rounds
// an odd canvas size up to an even one, 801 to 802, because yuv420p stores colour at half the
// width and height.
bool VideoMaker::start(const QString& folder, Report finished) {
    if (program_.isEmpty() || busy()) {
        finished(frames_kept_text(folder));
        return false;
    }
    const QString video = QDir(folder).filePath(video_name());
    process_ = std::make_unique<QProcess>();
    process_->setWorkingDirectory(folder);
    process_->setProcessChannelMode(QProcess::MergedChannels);
    process_->setStandardOutputFile(QProcess::nullDevice());
    // The arguments go to the program as they are: no shell sees the folder's name.
    const QStringList arguments{QStringLiteral("-nostdin"),
                                QStringLiteral("-loglevel"),
                                QStringLiteral("error"),
                                QStringLiteral("-y"),
                                QStringLiteral("-framerate"),
                                QStringLiteral("64"),
                                QStringLiteral("-i"),
                                FrameFolderCapture::frame_pattern(),
                                QStringLiteral("-vf"),
                                QStringLiteral("pad=ceil(iw/2)*2:ceil(ih/2)*2"),
                                QStringLiteral("-pix_fmt"),
                                QStringLiteral("yuv420p"),
                                video};
    QProcess* process = process_.get();
    connect(process, &QProcess::finished, this, [this, folder, video, finished](int code, QProcess::ExitStatus status) {
        const bool made = status == QProcess::NormalExit && code == 0 && QFileInfo::exists(video);
        finished(made ? QStringLiteral("动画视频已保存到 %1").arg(QDir::toNativeSeparators(video))
                      : frames_kept_text(folder));
        // The process is still emitting this signal, so it is given up here and deleted later by
        // the event loop. busy() turns false only now, after the report has run.
        process_.release()->deleteLater();
    });
    connect(process, &QProcess::errorOccurred, this, [this, folder, finished](QProcess::ProcessError error) {
        // Other errors are left to the handler above, as a crash emits finished too. A failed
        // launch does not, so it is reported here.
        if (error != QProcess::FailedToStart) return;
        finished(frames_kept_text(folder));
        process_.release()->deleteLater();
    });
    process->start(program_, arguments);
    return true;
}

} // namespace mechanics
