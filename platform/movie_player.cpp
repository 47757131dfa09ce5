#include "movie_player.h"

#include "memory.h"
#include "video_frame_image.h"

#include <QAudioOutput>
#include <QEventLoop>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QVideoFrame>
#include <QVideoSink>

namespace platform {

MoviePanel::MoviePanel(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void MoviePanel::setFrame(const QImage& frame) {
    frame_ = frame;
    update();
}

void MoviePanel::clear() {
    frame_ = QImage();
    update();
}

void MoviePanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    if (!frame_.isNull()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(rect(), frame_);
    }
}

void MoviePanel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        emit clicked();
    }
    QWidget::mousePressEvent(event);
}

MoviePlayer::MoviePlayer(QObject* parent) : QObject(parent) {}

MoviePlayer::~MoviePlayer() {
    stop();
}

void MoviePlayer::setPanel(MoviePanel* panel) {
    panel_ = panel;
}

void MoviePlayer::setMuted(bool muted) {
    if (audio_ != nullptr) {
        audio_->setMuted(muted);
    }
}

bool MoviePlayer::open(const QString& fileName, QString* error) {
    stop();
    fileName_ = fileName;
    framesShown_ = 0;
    lastFrameSize_ = QSize();
    auto fail = [&](const QString& why) {
        if (error != nullptr) {
            *error = why;
        }
        return false;
    };
    if (!QFileInfo(fileName).isFile()) {
        return fail(QStringLiteral("no such movie: ") + fileName);
    }
    if (player_ == nullptr) {
        player_ = new QMediaPlayer(this);
        audio_ = new QAudioOutput(this);
        sink_ = new QVideoSink(this);
        player_->setAudioOutput(audio_);
        player_->setVideoSink(sink_);
        connect(sink_, &QVideoSink::videoFrameChanged, this, &MoviePlayer::onFrame);
        connect(player_, &QMediaPlayer::mediaStatusChanged, this,
                [this](QMediaPlayer::MediaStatus status) {
                    if (status == QMediaPlayer::EndOfMedia && started_) {
                        started_ = false;
                        emit ended();
                    }
                });
        connect(player_, &QMediaPlayer::errorOccurred, this,
                [this](QMediaPlayer::Error, const QString& text) {
                    if (started_) {
                        started_ = false;
                        emit failed(text);
                    }
                });
    }
    player_->setSource(QUrl::fromLocalFile(fileName));
    // Wait (briefly, taking messages) until the file is understood or refused.
    QEventLoop loop;
    QTimer guard;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, &loop, &QEventLoop::quit);
    auto settled = [this] {
        const auto status = player_->mediaStatus();
        return status == QMediaPlayer::LoadedMedia || status == QMediaPlayer::InvalidMedia ||
               player_->error() != QMediaPlayer::NoError;
    };
    QMetaObject::Connection c1 = connect(player_, &QMediaPlayer::mediaStatusChanged, &loop, [&] {
        if (settled()) {
            loop.quit();
        }
    });
    QMetaObject::Connection c2 =
        connect(player_, &QMediaPlayer::errorOccurred, &loop, &QEventLoop::quit);
    if (!settled()) {
        guard.start(5000);
        loop.exec();
    }
    disconnect(c1);
    disconnect(c2);
    if (player_->error() != QMediaPlayer::NoError ||
        player_->mediaStatus() == QMediaPlayer::InvalidMedia) {
        const QString why = player_->errorString().isEmpty()
                                ? QStringLiteral("the movie cannot be decoded")
                                : player_->errorString();
        player_->setSource(QUrl());
        return fail(why);
    }
    if (player_->mediaStatus() != QMediaPlayer::LoadedMedia) {
        player_->setSource(QUrl());
        return fail(QStringLiteral("the movie did not open in time"));
    }
    return true;
}

void MoviePlayer::play() {
    if (player_ == nullptr || player_->source().isEmpty()) {
        return;
    }
    started_ = true;
    player_->play();
}

void MoviePlayer::stop() {
    started_ = false;
    if (player_ != nullptr) {
        player_->stop();
        // Frees the decoder pipeline, so an idle screen costs nothing.
        player_->setSource(QUrl());
        // The decoder threads leave their memory with the allocator; give it back.
        releaseFreedMemorySoon();
    }
    if (panel_ != nullptr) {
        panel_->clear();
    }
}

bool MoviePlayer::isPlaying() const {
    return player_ != nullptr && player_->playbackState() == QMediaPlayer::PlayingState;
}

void MoviePlayer::onFrame(const QVideoFrame& frame) {
    if (panel_ == nullptr || !frame.isValid()) {
        return;
    }
    panel_->setFrame(imageFromVideoFrame(frame));
    ++framesShown_;
    lastFrameSize_ = frame.size();
}

bool MoviePlayer::hasAudio() const {
    return player_ != nullptr && player_->hasAudio();
}

} // namespace platform
