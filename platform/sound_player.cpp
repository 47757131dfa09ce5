#include "sound_player.h"

#include <QSoundEffect>
#include <QUrl>

namespace platform {

SoundPlayer::SoundPlayer(QObject* parent) : QObject(parent) {}

SoundPlayer::~SoundPlayer() = default;

void SoundPlayer::play(const QString& fileName, bool loop) {
    if (fileName.isEmpty()) {
        stop();
        return;
    }
    if (effect_ == nullptr) {
        // Created at the first request: a program that never plays a sound opens no audio device.
        effect_ = new QSoundEffect(this);
    }
    effect_->stop();
    fileName_ = fileName;
    loop_ = loop;
    effect_->setLoopCount(loop ? QSoundEffect::Infinite : 1);
    const QUrl url = QUrl::fromLocalFile(fileName);
    if (effect_->source() == url && effect_->status() == QSoundEffect::Ready) {
        effect_->play();
        return;
    }
    effect_->setSource(url);
    // QSoundEffect plays as soon as the file is loaded when asked before.
    effect_->play();
}

void SoundPlayer::stop() {
    fileName_.clear();
    loop_ = false;
    if (effect_ != nullptr) {
        effect_->stop();
    }
}

bool SoundPlayer::isPlaying() const {
    if (fileName_.isEmpty()) {
        return false;
    }
    if (effect_ == nullptr) {
        return false;
    }
    // A sound still loading counts as playing: it was asked for and will start.
    return effect_->isPlaying() || effect_->status() == QSoundEffect::Loading || loop_;
}

} // namespace platform
