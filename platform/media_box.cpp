/*
 * Paints one of two pictures over the whole widget and animates the change to the other.
 * `startTransition` swaps the two indexes and runs an animation whose value, from 0 to 1, lands in
 * `progress_` and asks for a repaint. `paintEvent` then draws either the shown picture alone or,
 * while progress is below 1, a mix of both made by `paintStep`. The end of the run is told by
 * `transitionFinished`.
 */
#include "media_box.h"

#include "timing.h"
#include "virtual_screen.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>
#include <algorithm>
#include <cmath>

namespace platform {

MediaBox::MediaBox(QWidget* parent) : QWidget(parent) {
    animation_ = new QVariantAnimation(this);
    animation_->setStartValue(0.0);
    animation_->setEndValue(1.0);
    connect(animation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        progress_ = value.toDouble();
        update();
    });
    // Qt emits this only when the animation reaches its end, so a transition cut short by `stop`
    // sends no `transitionFinished`.
    connect(animation_, &QVariantAnimation::finished, this, [this] {
        progress_ = 1.0;
        update();
        emit transitionFinished();
    });
}

// Letters match by exact case; when none does, `*transition` keeps the value it had.
bool MediaBox::transitionForLetter(QChar letter, Transition* transition) {
    static const struct {
        char16_t letter;
        Transition transition;
    } table[] = {{u'-', Transition::Flash},       {u'd', Transition::DropIn},
                 {u'f', Transition::Fade},        {u'h', Transition::HorizontalFromCentre},
                 {u'r', Transition::RoundIn},     {u'v', Transition::VerticalFromCentre},
                 {u'w', Transition::WipeDown},    {u'z', Transition::ZoomIn},
                 {u'\u00e5', Transition::ZoomOut}};
    for (const auto& row : table) {
        if (letter.unicode() == row.letter) {
            *transition = row.transition;
            return true;
        }
    }
    return false;
}

void MediaBox::setPicture(int index, const QPixmap& picture) {
    // Any index but 2 means picture 1. A picture replaced during a transition appears with the
    // next repaint, as painting looks it up by index.
    pictures_[index == 2 ? 1 : 0] = picture;
    update();
}

const QPixmap& MediaBox::picture(int index) const {
    return pictures_[index == 2 ? 1 : 0];
}

bool MediaBox::isRunning() const {
    return animation_->state() == QAbstractAnimation::Running;
}

void MediaBox::showPicture(int index) {
    animation_->stop();
    imageIndex_ = index == 2 ? 2 : 1;
    // Equal indexes make `paintEvent` draw this picture alone.
    fromIndex_ = imageIndex_;
    progress_ = 1.0;
    update();
}

void MediaBox::startTransition() {
    animation_->stop();
    // Called in mid-transition from 1 to 2, this makes 2 the start and 1 the goal, so the view
    // jumps to picture 2 first.
    fromIndex_ = imageIndex_;
    imageIndex_ = imageIndex_ == 1 ? 2 : 1;
    if (speed_ == 0) {
        progress_ = 1.0;
        update();
        // With speed 0 the signal goes out before this call returns.
        emit transitionFinished();
        return;
    }
    progress_ = 0.0;
    // The speed is read once per run, so a change during a transition counts from the next one;
    // the transition kind is read at every repaint.
    animation_->setDuration(timingOf(this).realMilliseconds(speed_));
    animation_->start();
}

void MediaBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPixmap& to = picture(imageIndex_);
    if (progress_ >= 1.0 || fromIndex_ == imageIndex_) {
        if (!to.isNull()) {
            painter.drawPixmap(rect(), to);
        }
        return;
    }
    paintStep(painter, picture(fromIndex_), to, progress_);
}

void MediaBox::paintStep(QPainter& painter, const QPixmap& from, const QPixmap& to, double t) {
    const QRectF r = rect();
    auto drawFrom = [&] {
        if (!from.isNull()) {
            painter.drawPixmap(r, from, QRectF(from.rect()));
        }
    };
    auto drawTo = [&](const QRectF& target) {
        if (!to.isNull()) {
            painter.drawPixmap(target, to, QRectF(to.rect()));
        }
    };
    const QPointF centre = r.center();
    switch (transition_) {
    case Transition::Flash: {
        // Bright flash: the old picture burns out to white, the new one comes out of it.
        if (t < 0.5) {
            drawFrom();
            // The white reaches full strength at t = 0.5, which hides the swap: alpha is 127 at t
            // = 0.25 and 255 at 0.5, then falls back to 0.
            painter.fillRect(r, QColor(255, 255, 255, int(255 * t * 2)));
        } else {
            drawTo(r);
            painter.fillRect(r, QColor(255, 255, 255, int(255 * (1 - t) * 2)));
        }
        break;
    }
    case Transition::DropIn:
        drawFrom();
        // Starts one full height above the box; 200 high at t = 0.25, it is still 150 up.
        drawTo(r.translated(0, -r.height() * (1 - t)));
        break;
    case Transition::Fade:
        drawFrom();
        painter.setOpacity(t);
        drawTo(r);
        painter.setOpacity(1);
        break;
    case Transition::HorizontalFromCentre: {
        drawFrom();
        // The clip widens while the picture keeps its place and size: 400 wide at t = 0.25 shows
        // the strip from 150 to 250.
        const double w = r.width() * t;
        painter.setClipRect(QRectF(centre.x() - w / 2, r.top(), w, r.height()));
        drawTo(r);
        break;
    }
    case Transition::VerticalFromCentre: {
        drawFrom();
        const double h = r.height() * t;
        painter.setClipRect(QRectF(r.left(), centre.y() - h / 2, r.width(), h));
        drawTo(r);
        break;
    }
    case Transition::RoundIn: {
        drawFrom();
        // Half the diagonal, so that the circle reaches the corners at t = 1; a 300 x 400 box ends
        // with radius 250.
        const double radius = std::hypot(r.width(), r.height()) / 2 * t;
        QPainterPath circle;
        circle.addEllipse(centre, radius, radius);
        painter.setClipPath(circle);
        drawTo(r);
        break;
    }
    case Transition::WipeDown:
        drawFrom();
        painter.setClipRect(QRectF(r.left(), r.top(), r.width(), r.height() * t));
        drawTo(r);
        break;
    case Transition::ZoomIn: {
        drawFrom();
        // The lower bound keeps the target from being empty at t = 0.
        const QSizeF size = r.size() * std::max(t, 0.001);
        drawTo(QRectF(centre.x() - size.width() / 2, centre.y() - size.height() / 2, size.width(),
                      size.height()));
        break;
    }
    case Transition::ZoomOut: {
        // The other way round from the rest: the new picture lies below and the old one shrinks on
        // top of it.
        drawTo(r);
        const QSizeF size = r.size() * std::max(1 - t, 0.0);
        if (!from.isNull() && !size.isEmpty()) {
            painter.drawPixmap(QRectF(centre.x() - size.width() / 2, centre.y() - size.height() / 2,
                                      size.width(), size.height()),
                               from, QRectF(from.rect()));
        }
        break;
    }
    }
}

void MediaBox::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        // Sent on the press, not the release.
        emit clicked();
    }
    QWidget::mousePressEvent(event);
}

void MediaBox::enterEvent(QEnterEvent* event) {
    emit hovered();
    QWidget::enterEvent(event);
}

} // namespace platform
