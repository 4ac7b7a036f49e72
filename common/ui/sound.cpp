/*
 * Plays one wave at a time through QSoundEffect and reckons from the wave's length when it will
 * have ended. Beeps, files and clips all end in play, which looks up the duration, fetches a
 * loaded effect from a small cache and sets the expected end. A missing device or an unreadable
 * wave makes play return before it touches the sound already running.
 */
#include "common/ui/sound.h"

#include "common/ui/clock.h"

#include <QAudioDevice>
#include <QFile>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QtEndian>

namespace ui {

namespace {

/// Distinct sounds kept loaded; the bell rings at every tick while its current lasts.
constexpr std::size_t kept_sounds = 8;
/// What the audio output adds to a sound's length before it is heard to end.
constexpr std::chrono::milliseconds output_latency{60};

} // namespace

// Walks the RIFF chunks up to the data chunk, taking the byte rate from the fmt chunk on the way,
// so fmt has to come first. At 44100 bytes a second, 22050 bytes of data give 22050 * 1000 / 44100
// = 500 ms.
std::optional<std::chrono::milliseconds> wave_duration(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray head = file.read(12);
    if (head.size() != 12 || !head.startsWith("RIFF") || head.mid(8, 4) != "WAVE") return std::nullopt;
    quint32 bytes_per_second = 0;
    while (true) {
        const QByteArray chunk = file.read(8);
        if (chunk.size() != 8) return std::nullopt;
        const quint32 size = qFromLittleEndian<quint32>(chunk.constData() + 4);
        if (chunk.startsWith("fmt ")) {
            const QByteArray format = file.read(16);
            if (format.size() != 16) return std::nullopt;
            bytes_per_second = qFromLittleEndian<quint32>(format.constData() + 8);
            // Sixteen bytes are already read, so a chunk of 18 leaves 2 to skip; RIFF pads a chunk
            // of odd size with one more byte.
            if (!file.seek(file.pos() + size - 16 + (size & 1))) return std::nullopt;
        } else if (chunk.startsWith("data")) {
            if (bytes_per_second == 0) return std::nullopt;
            // The size in the header can exceed what a truncated file holds, so only bytes really
            // present count.
            const qint64 available = std::min<qint64>(size, file.size() - file.pos());
            return std::chrono::milliseconds(available * 1000 / bytes_per_second);
        } else if (!file.seek(file.pos() + size + (size & 1))) {
            return std::nullopt;
        }
    }
}

DeviceSound::DeviceSound(const Clock& clock) : clock_(clock) {}

DeviceSound::DeviceSound() : DeviceSound(steady_clock()) {}

// The effects are created without a parent, so they are deleted here.
DeviceSound::~DeviceSound() { qDeleteAll(effects_); }

void DeviceSound::beep() { play_clip(QStringLiteral(":/ui/sounds/beep.wav"), Overlap::replace); }

void DeviceSound::play_file(const QString& path, Overlap overlap) { play(path, QUrl::fromLocalFile(path), overlap); }

void DeviceSound::play_clip(const QString& resource, Overlap overlap) {
    QString path = resource;
    // Takes the path with or without its colon: QFile wants ":/a.wav", QSoundEffect wants
    // "qrc:/a.wav".
    if (path.startsWith(QLatin1Char(':'))) path.remove(0, 1);
    play(QLatin1Char(':') + path, QUrl(QStringLiteral("qrc:") + path), overlap);
}

void DeviceSound::stop() {
    if (current_) current_->stop();
    ends_ = {};
}

bool DeviceSound::playing() const {
    return current_ && current_->status() != QSoundEffect::Error && clock_.now() < ends_;
}

void DeviceSound::play(const QString& path, const QUrl& source, Overlap overlap) {
    if (!set_up_) {
        set_up_ = true;
        // Looked up once; the answer holds for the life of this object.
        has_device_ = !QMediaDevices::defaultAudioOutput().isNull();
    }
    if (!has_device_) return;
    if (overlap == Overlap::keep_playing && playing()) return;
    if (!durations_.contains(path)) {
        // Only successes are stored, so a file that could not be read is tried again at the next
        // call.
        const auto duration = wave_duration(path);
        if (!duration) return; // no wave: silence
        durations_.insert(path, *duration);
    }
    const std::chrono::milliseconds duration = durations_.value(path);
    QSoundEffect* effect = effect_for(source);
    // This must follow effect_for, which may delete the current effect and clear current_.
    if (current_ && current_ != effect) current_->stop();
    current_ = effect;
    if (effect->isPlaying()) effect->stop();
    // Loading runs in the background; a sound asked for while it loads plays once it has.
    effect->play();
    // A 500 ms sound started at 10 s counts as playing until 10.56 s.
    ends_ = clock_.now() + duration + output_latency;
}

// order_ and effects_ hold the same sources. A hit moves its source to the back; with eight
// loaded, a ninth evicts the front one.
QSoundEffect* DeviceSound::effect_for(const QUrl& source) {
    const auto found = std::find(order_.begin(), order_.end(), source);
    if (found != order_.end()) {
        order_.erase(found);
        order_.push_back(source);
        return effects_.value(source);
    }
    if (order_.size() >= kept_sounds) {
        const QUrl oldest = order_.front();
        order_.erase(order_.begin());
        QSoundEffect* dropped = effects_.take(oldest);
        // Without this, current_ would point to a deleted effect.
        if (dropped == current_) current_ = nullptr;
        delete dropped;
    }
    auto* effect = new QSoundEffect(QMediaDevices::defaultAudioOutput());
    effect->setSource(source);
    effects_.insert(source, effect);
    order_.push_back(source);
    return effect;
}

} // namespace ui
