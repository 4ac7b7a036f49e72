#pragma once
#include <QHash>
#include <QString>
#include <QUrl>
#include <chrono>
#include <optional>
#include <vector>

class QSoundEffect;

namespace ui {

class Clock;

/// How long the PCM wave at `path` (a file or a ":/" resource) plays; nothing when it is no wave.
std::optional<std::chrono::milliseconds> wave_duration(const QString& path);

/// Sounds of the labs: the beep of "简单发声", sound files of the experiments and the built-in clips
/// (bell, fuse). Nothing here ever blocks the window: a sound plays while the lab goes on, a sound
/// that cannot be read plays as silence, and a machine without an audio device is silent.
class Sound {
public:
    /// What a new sound does to one that is still playing.
    enum class Overlap {
        replace,      ///< the new sound cuts the old one off
        keep_playing, ///< the new sound is dropped while another plays
    };

    virtual ~Sound() = default;
    virtual void beep() = 0;
    /// A WAV file on disk. The caller has checked that the path may be read.
    virtual void play_file(const QString& path, Overlap overlap = Overlap::replace) = 0;
    /// A WAV clip compiled into the program, by its resource path (":/sounds/bell.wav").
    virtual void play_clip(const QString& resource, Overlap overlap = Overlap::replace) = 0;
    virtual void stop() = 0;
    /// Whether a sound is playing or about to.
    virtual bool playing() const = 0;
};

/// Sound through Qt Multimedia, set up at the first sound so that starting a lab costs nothing.
class DeviceSound final : public Sound {
public:
    explicit DeviceSound(const Clock& clock);
    DeviceSound();
    ~DeviceSound() override;
    DeviceSound(const DeviceSound&) = delete;
    DeviceSound& operator=(const DeviceSound&) = delete;

    void beep() override;
    void play_file(const QString& path, Overlap overlap = Overlap::replace) override;
    void play_clip(const QString& resource, Overlap overlap = Overlap::replace) override;
    void stop() override;
    bool playing() const override;

    /// False once the first sound found no audio device; every sound is then silent.
    bool has_device() const { return has_device_; }

private:
    void play(const QString& path, const QUrl& source, Overlap overlap);
    QSoundEffect* effect_for(const QUrl& source);

    const Clock& clock_;
    // Whether a sound plays is judged from its length: the audio back end's own playing state can
    // stay set after a sound has ended.
    std::chrono::nanoseconds ends_{0};
    QHash<QString, std::chrono::milliseconds> durations_;
    bool set_up_ = false;
    bool has_device_ = true;
    QHash<QUrl, QSoundEffect*> effects_;
    std::vector<QUrl> order_; // least recently used first
    QSoundEffect* current_ = nullptr;
};

namespace testing {

/// Records what the lab asked to hear.
class RecordingSound final : public Sound {
public:
    struct Played {
        QString source; ///< "beep", a file path or a resource path
        Overlap overlap = Overlap::replace;
        friend bool operator==(const Played&, const Played&) = default;
    };

    void beep() override { played_.push_back({QStringLiteral("beep"), Overlap::replace}); }
    void play_file(const QString& path, Overlap overlap = Overlap::replace) override {
        played_.push_back({path, overlap});
    }
    void play_clip(const QString& resource, Overlap overlap = Overlap::replace) override {
        played_.push_back({resource, overlap});
    }
    void stop() override { ++stops_; }
    bool playing() const override { return playing_; }

    /// What `playing` answers, so tests can check the keep-playing rule of their callers.
    void set_playing(bool playing) { playing_ = playing; }
    const std::vector<Played>& played() const { return played_; }
    int stops() const { return stops_; }

private:
    std::vector<Played> played_;
    int stops_ = 0;
    bool playing_ = false;
};

} // namespace testing
} // namespace ui
