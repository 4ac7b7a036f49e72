#include "common/ui/sound.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>

namespace ui {

namespace {

/// Distinct sounds kept loaded; the bell rings at every tick while its current lasts.
constexpr std::size_t kept_sounds = 8;

} // namespace

DeviceSound::DeviceSound() = default;

DeviceSound::~DeviceSound() { qDeleteAll(effects_); }

void DeviceSound::beep() { play(QUrl(QStringLiteral("qrc:/ui/sounds/beep.wav")), Overlap::replace); }

void DeviceSound::play_file(const QString& path, Overlap overlap) { play(QUrl::fromLocalFile(path), overlap); }

void DeviceSound::play_clip(const QString& resource, Overlap overlap) {
    QString path = resource;
    if (path.startsWith(QLatin1Char(':'))) path.remove(0, 1);
    play(QUrl(QStringLiteral("qrc:") + path), overlap);
}

void DeviceSound::stop() {
    if (current_) current_->stop();
}

bool DeviceSound::playing() const {
    return current_ && (current_->isPlaying() || current_->status() == QSoundEffect::Loading);
}

void DeviceSound::play(const QUrl& source, Overlap overlap) {
    if (!set_up_) {
        set_up_ = true;
        has_device_ = !QMediaDevices::defaultAudioOutput().isNull();
    }
    if (!has_device_) return;
    if (overlap == Overlap::keep_playing && playing()) return;
    QSoundEffect* effect = effect_for(source);
    if (current_ && current_ != effect) current_->stop();
    current_ = effect;
    if (effect->isPlaying()) effect->stop();
    // Loading runs in the background; a sound asked for while it loads plays once it has.
    effect->play();
}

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
