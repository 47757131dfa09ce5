#include "sound_player.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QUrl>

namespace platform {

SoundPlayer::SoundPlayer(QObject* parent) : QObject(parent) {}

SoundPlayer::~SoundPlayer() = default;

bool SoundPlayer::loading() const {
    return player_ != nullptr && player_->mediaStatus() == QMediaPlayer::LoadingMedia;
}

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
        connect(player_, &QMediaPlayer::mediaStatusChanged, this, [this] {
            if (pending_ && !loading()) {
                applyRequest();
            }
        });
    }
    fileName_ = fileName;
    loop_ = loop;
    pending_ = true;
    if (!loading()) {
        applyRequest();
    }
}

void SoundPlayer::stop() {
    fileName_.clear();
    loop_ = false;
    if (player_ == nullptr) {
        return;
    }
    pending_ = true;
    if (!loading()) {
        applyRequest();
    }
}

// While a file is still being opened, its decoder's thread is wiring up the pipeline; stopping
// or changing the source then deadlocks the multimedia backend (the main thread flushes the
// pipeline while the decoder thread waits for a lock the flush holds). So a request made then
// waits until the file is understood or refused, and only the last one is carried out.
void SoundPlayer::applyRequest() {
    pending_ = false;
    player_->stop();
    if (fileName_.isEmpty()) {
        return;
    }
    player_->setLoops(loop_ ? QMediaPlayer::Infinite : 1);
    player_->setSource(QUrl::fromLocalFile(fileName_));
    player_->play();
}

bool SoundPlayer::isPlaying() const {
    if (player_ == nullptr || fileName_.isEmpty()) {
        return false;
    }
    return pending_ || loading() || player_->playbackState() == QMediaPlayer::PlayingState;
}

QString SoundPlayer::playerSource() const {
    return player_ != nullptr ? player_->source().toLocalFile() : QString();
}

} // namespace platform
