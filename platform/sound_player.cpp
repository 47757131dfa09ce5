#include "sound_player.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QUrl>

namespace platform {

SoundPlayer::SoundPlayer(QObject* parent) : QObject(parent) {}

SoundPlayer::~SoundPlayer() = default;

void SoundPlayer::play(const QString& fileName, bool loop) {
    if (fileName.isEmpty()) {
        stop();
        return;
    }
    if (player_ == nullptr) {
        // Created at the first request: a program that never plays a sound opens no audio device.
        // A media player rather than a sound effect: it decodes in the background and a damaged
        // file only ends in an error, never in a wait.
        player_ = new QMediaPlayer(this);
        output_ = new QAudioOutput(this);
        player_->setAudioOutput(output_);
    }
    player_->stop();
    fileName_ = fileName;
    loop_ = loop;
    player_->setLoops(loop ? QMediaPlayer::Infinite : 1);
    player_->setSource(QUrl::fromLocalFile(fileName));
    player_->play();
}

void SoundPlayer::stop() {
    fileName_.clear();
    loop_ = false;
    if (player_ != nullptr) {
        player_->stop();
    }
}

bool SoundPlayer::isPlaying() const {
    return player_ != nullptr && !fileName_.isEmpty() &&
           player_->playbackState() == QMediaPlayer::PlayingState;
}

} // namespace platform
