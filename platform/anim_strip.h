#pragma once

#include <QPixmap>
#include <QTimer>
#include <QWidget>

namespace platform {

// A frame-strip animation: one picture holding the frames side by side, shown one frame at a
// time at an interval. It loops or stops at the last frame, reports every frame change, and
// runs backwards when the frame width is negative.
class AnimStrip : public QWidget {
    Q_OBJECT
public:
    explicit AnimStrip(QWidget* parent = nullptr);

    void setStrip(const QPixmap& strip);
    const QPixmap& strip() const { return strip_; }
    // Width of one frame in logical pixels; negative runs the strip from its last frame to its
    // first.
    void setFrameWidth(int width);
    int frameWidth() const { return frameWidth_; }
    int frameCount() const;
    void setInterval(int milliseconds);
    int interval() const { return interval_; }
    void setLoop(bool loop) { loop_ = loop; }
    bool loops() const { return loop_; }
    // Stretch the frame to the widget (otherwise drawn at its own size, top left).
    void setStretch(bool stretch) {
        stretch_ = stretch;
        update();
    }

    // The frame number (0 is the first frame in the direction of play).
    void setFrame(int frame);
    int frame() const { return frame_; }

    void start();
    void stop();
    // Back to the first frame and start.
    void restart();
    bool isRunning() const { return timer_.isActive(); }
    // The part of the strip the widget shows now, drawn at its top left.
    QRect sourceRect() const;

signals:
    void frameChanged(int frame);
    // The last frame was reached on a strip that does not loop.
    void finished();
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void step();

    QPixmap strip_;
    int frameWidth_ = 0;
    int interval_ = 100;
    bool loop_ = true;
    bool stretch_ = false;
    int frame_ = 0;
    QTimer timer_;
};

} // namespace platform
