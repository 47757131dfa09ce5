#pragma once

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <memory>

class QTimer;

namespace platform {

struct Playbin;

// A panel that paints the frames of a movie, so the movie scales with the virtual screen.
class MoviePanel : public QWidget {
    Q_OBJECT
public:
    explicit MoviePanel(QWidget* parent = nullptr);
    void setFrame(const QImage& frame);
    void clear();
    const QImage& frame() const { return frame_; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QImage frame_;
};

// Plays a movie file (AVI of VP8, MPEG-4 or Motion JPEG with PCM sound, through GStreamer) into a
// panel, reports its end, can be stopped.
class MoviePlayer : public QObject {
    Q_OBJECT
public:
    explicit MoviePlayer(QObject* parent = nullptr);
    ~MoviePlayer() override;

    void setPanel(MoviePanel* panel);
    // Opens the file; false (with `error`) when it does not exist or cannot be decoded.
    bool open(const QString& fileName, QString* error = nullptr);
    void play();
    void stop();
    bool isPlaying() const;
    QString fileName() const { return fileName_; }
    void setMuted(bool muted);
    // What the last movie brought: its frames shown in the panel, their size, and its sound.
    int framesShown() const { return framesShown_; }
    QSize lastFrameSize() const { return lastFrameSize_; }
    bool hasAudio() const;

signals:
    void ended();
    void failed(const QString& error);

private:
    bool ensurePipeline();
    void showNewestFrame();
    void readBus();
    QString takeError();

    std::unique_ptr<Playbin> playbin_;
    bool tried_ = false; // the playbin was made, or could not be
    QTimer* poll_ = nullptr;
    QPointer<MoviePanel> panel_;
    QString fileName_;
    bool opened_ = false;
    bool started_ = false;
    bool muted_ = false;
    bool hasAudio_ = false;
    int framesShown_ = 0;
    QSize lastFrameSize_;
};

} // namespace platform
