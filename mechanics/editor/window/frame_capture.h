#pragma once
// "输出动画": while it is on, every running frame of the canvas is saved as a numbered picture into a
// fresh folder under the user's pictures; at Stop the `ffmpeg` program, when it is installed, makes a
// video of them in the background.

#include "mechanics/physics/frame_hooks.h"
#include "mechanics/render/scene_renderer.h"

#include <QObject>
#include <QProcess>
#include <QString>
#include <functional>
#include <memory>

namespace mechanics {

class FrameFolderCapture final : public FrameCapture {
public:
    explicit FrameFolderCapture(const SceneRenderer& renderer) : renderer_(renderer) {}

    /// Frames go into `folder` from now on; it is made when it does not exist.
    void set_folder(QString folder) { folder_ = std::move(folder); }
    const QString& folder() const { return folder_; }
    /// Frames saved into the folder so far.
    int saved() const { return saved_; }

    bool save_frame(int frame_number) override;

    /// The name of frame `number` in the folder, and the pattern ffmpeg reads them by.
    static QString frame_name(int number);
    static QString frame_pattern();

private:
    const SceneRenderer& renderer_;
    QString folder_;
    int saved_ = 0;
};

/// A fresh folder for the frames of one capture: "Pellinor 动画/<date time>" under `root`, by default
/// the user's pictures (the home folder when there is none).
QString new_capture_folder(QString root = {});

/// Turns a folder of frames into "动画.mp4" beside them, without blocking. `finished` gets the
/// status-bar text: where the video is, or where the frames are when no video came of them.
class VideoMaker : public QObject {
    Q_OBJECT
public:
    using Report = std::function<void(const QString& status)>;

    /// `program` is the ffmpeg to run; empty looks it up on the search path.
    explicit VideoMaker(QString program = {}, QObject* parent = nullptr);

    /// Whether a frame-to-video program is installed.
    bool available() const { return !program_.isEmpty(); }
    /// Starts on `folder` at 64 frames a second; false (with the report made at once) when ffmpeg is
    /// missing or did not start.
    bool start(const QString& folder, Report finished);
    bool busy() const { return process_ != nullptr; }

    static QString video_name();
    static QString frames_kept_text(const QString& folder);

private:
    QString program_;
    std::unique_ptr<QProcess> process_;
};

} // namespace mechanics
