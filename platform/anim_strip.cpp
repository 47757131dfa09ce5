/*
 * Shows one frame of a side-by-side picture at a time and steps through the frames on a timer. The
 * stored frame number counts in the direction of play; sourceRect alone turns it into a place in
 * the picture, so a negative width reverses playback without touching the stepping. Intervals are
 * kept as given and converted by the timing service when the timer is started.
 */
#include "anim_strip.h"

#include "picture_size.h"
#include "timing.h"
#include "virtual_screen.h"

#include <QMouseEvent>
#include <QPainter>
#include <cstdlib>

namespace platform {

AnimStrip::AnimStrip(QWidget* parent) : QWidget(parent) {
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &AnimStrip::step);
}

void AnimStrip::setStrip(const QPixmap& strip) {
    strip_ = strip;
    if (frame_ >= frameCount()) {
        frame_ = 0;
    }
    update();
}

void AnimStrip::setFrameWidth(int width) {
    frameWidth_ = width;
    frame_ = 0;
    update();
}

int AnimStrip::frameCount() const {
    const int w = std::abs(frameWidth_);
    if (w == 0 || strip_.isNull()) {
        return strip_.isNull() ? 0 : 1;
    }
    // A partial frame at the right edge is dropped: a 330 pixel strip with 100 pixel frames counts
    // 3. A strip narrower than one frame still counts as 1.
    return std::max(1, pictureSize(strip_).width() / w);
}

void AnimStrip::setInterval(int milliseconds) {
    interval_ = std::max(1, milliseconds);
    // Restarting a running timer makes the new interval count in full from now.
    if (timer_.isActive()) {
        timer_.start(timingOf(this).realMilliseconds(interval_));
    }
}

void AnimStrip::setFrame(int frame) {
    const int count = frameCount();
    if (count == 0) {
        frame_ = 0;
        return;
    }
    // The second remainder brings negative numbers into range: with 5 frames, -1 becomes 4 and 7
    // becomes 2.
    frame_ = ((frame % count) + count) % count;
    update();
    emit frameChanged(frame_);
}

void AnimStrip::start() {
    // A single frame that loops has nothing to animate: no timer then.
    if (frameCount() > 1 || (frameCount() == 1 && !loop_)) {
        timer_.start(timingOf(this).realMilliseconds(interval_));
    }
}

void AnimStrip::stop() {
    timer_.stop();
}

void AnimStrip::restart() {
    setFrame(0);
    start();
}

void AnimStrip::step() {
    const int count = frameCount();
    if (count <= 1) {
        if (!loop_) {
            stop();
            emit finished();
        }
        return;
    }
    // The last frame has stayed up for one whole interval by now. The timer stops before the
    // signal goes out, so a slot that calls restart() is not undone.
    if (frame_ + 1 >= count) {
        if (!loop_) {
            stop();
            emit finished();
            return;
        }
        setFrame(0);
        return;
    }
    setFrame(frame_ + 1);
}

QRect AnimStrip::sourceRect() const {
    const int w = std::abs(frameWidth_);
    if (w == 0) {
        return QRect(QPoint(0, 0), pictureSize(strip_));
    }
    const int count = frameCount();
    // With 4 frames and a width of -50, frame 0 gives index 3, which starts at x 150.
    const int index = frameWidth_ < 0 ? count - 1 - frame_ : frame_;
    return QRect(index * w, 0, w, pictureSize(strip_).height());
}

void AnimStrip::paintEvent(QPaintEvent*) {
    if (strip_.isNull()) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRect source = sourceRect();
    const QRectF pixels = pictureSource(strip_, source);
    if (stretch_) {
        painter.drawPixmap(QRectF(rect()), strip_, pixels);
    } else {
        painter.drawPixmap(QRectF(QPointF(0, 0), QSizeF(source.size())), strip_, pixels);
    }
}

void AnimStrip::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        emit clicked();
    }
    QWidget::mousePressEvent(event);
}

} // namespace platform
