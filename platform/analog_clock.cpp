#include "platform/analog_clock.h"

#include "platform/clock.h"
#include "platform/timing.h"
#include "platform/virtual_screen.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace platform {

namespace {

// Drops the whole days and turns the rest into milliseconds: 2.75 gives 64800000, which is 18:00.
// floor rounds downwards, so a negative count also leaves a fraction that is not negative.
QTime timeOfDay(double days) {
    const double fraction = days - std::floor(days);
    const int ms = int(std::llround(fraction * 86400000.0)); // days carry rounding errors
    // Rounding can reach 86400000, one past the last millisecond of the day, which would make an
    // invalid QTime; the clamp holds it at 23:59:59.999.
    return QTime::fromMSecsSinceStartOfDay(std::clamp(ms, 0, 86399999));
}

} // namespace

AnalogClock::AnalogClock(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TranslucentBackground);
    timer_.setTimerType(Qt::CoarseTimer);
    connect(&timer_, &QTimer::timeout, this, &AnalogClock::tick);
    shown_ = timeOfDay(Clock::now());
    resize(220, 220);
    timer_.start(timingOf(this).realMilliseconds(1000));
}

void AnalogClock::setFacePicture(const QPixmap& picture) {
    face_ = picture;
    update();
}

void AnalogClock::fitToPicture() {
    if (!face_.isNull()) {
        // The size counts in logical pixels: a picture 440 pixels wide with a device pixel ratio
        // of 2 makes the clock 220 wide.
        resize(face_.deviceIndependentSize().toSize());
    }
}

void AnalogClock::setHandColours(const QColor& hours, const QColor& minutes,
                                 const QColor& seconds) {
    hourColour_ = hours;
    minuteColour_ = minutes;
    secondColour_ = seconds;
    update();
}

void AnalogClock::setHandLengths(int hours, int minutes, int seconds) {
    hourLength_ = hours;
    minuteLength_ = minutes;
    secondLength_ = seconds;
    update();
}

// The hand creeps between the numerals: 15:30:00 gives 30 * 3 + 0.5 * 30 = 105 degrees, halfway
// from three to four.
double AnalogClock::hourAngle(const QTime& t) {
    return 30.0 * (t.hour() % 12) + 0.5 * t.minute() + t.second() / 120.0;
}

// The seconds carry the hand on between marks: 10:15:30 gives 90 + 3 = 93 degrees.
double AnalogClock::minuteAngle(const QTime& t) {
    return 6.0 * t.minute() + 0.1 * t.second();
}

double AnalogClock::secondAngle(const QTime& t) {
    return 6.0 * t.second();
}

void AnalogClock::changeEvent(QEvent* event) {
    if (event->type() == QEvent::EnabledChange) {
        if (isEnabled()) {
            tick();
            timer_.start(timingOf(this).realMilliseconds(1000));
        } else {
            timer_.stop();
        }
    }
    QWidget::changeEvent(event);
}

void AnalogClock::tick() {
    const QTime now = timeOfDay(Clock::now());
    // The hands move by whole seconds; nothing is drawn when the second has not changed.
    if (now.second() != shown_.second() || now.minute() != shown_.minute() ||
        now.hour() != shown_.hour()) {
        shown_ = now;
        update();
    }
    // Wake near the next whole second of the clock service, so the second hand keeps step.
    const int toNext = 1000 - now.msec();
    timer_.start(timingOf(this).realMilliseconds(std::clamp(toNext, 50, 1000)));
}

void AnalogClock::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!face_.isNull()) {
        // Only the round part of the picture: the clock stands on whatever is behind it.
        QPainterPath round;
        round.addEllipse(QRectF(rect()).adjusted(1, 1, -1, -1));
        p.save();
        p.setClipPath(round);
        p.drawPixmap(rect(), face_);
        p.restore();
    }
    const QPointF c(width() / 2.0, height() / 2.0);
    const double radius = std::min(width(), height()) / 2.0;
    const double dialRadius = radius * 0.86;

    // Minute marks, stronger at the hours, and the twelve numerals.
    for (int i = 0; i < 60; ++i) {
        const double a = i * 6.0 * M_PI / 180.0;
        const bool hour = i % 5 == 0;
        const double inner = dialRadius * (hour ? 0.88 : 0.94);
        p.setPen(QPen(QColor(60, 30, 10), hour ? radius * 0.03 : radius * 0.012, Qt::SolidLine,
                      Qt::RoundCap));
        p.drawLine(QPointF(c.x() + std::sin(a) * inner, c.y() - std::cos(a) * inner),
                   QPointF(c.x() + std::sin(a) * dialRadius, c.y() - std::cos(a) * dialRadius));
    }
    // The numerals in the widget's own face (the room gives it one), bold, sized to the dial.
    QFont f = font();
    f.setBold(true);
    f.setPixelSize(std::max(6, int(radius * 0.17)));
    p.setFont(f);
    p.setPen(QColor(60, 30, 10));
    for (int h = 1; h <= 12; ++h) {
        const double a = h * 30.0 * M_PI / 180.0;
        const double q = dialRadius * 0.72;
        const QPointF at(c.x() + std::sin(a) * q, c.y() - std::cos(a) * q);
        p.drawText(
            QRectF(at.x() - radius * 0.2, at.y() - radius * 0.12, radius * 0.4, radius * 0.24),
            Qt::AlignCenter, QString::number(h));
    }

    // Hands: lengths are given for a 220-pixel clock and follow its size.
    const double k = std::min(width(), height()) / 220.0;
    auto hand = [&](double degrees, double length, double widthPx, const QColor& colour) {
        p.save();
        p.translate(c);
        p.rotate(degrees);
        QPainterPath path;
        const double w = widthPx * k;
        path.moveTo(-w / 2, length * 0.15 * k);
        path.lineTo(-w / 3, -length * k);
        path.lineTo(w / 3, -length * k);
        path.lineTo(w / 2, length * 0.15 * k);
        path.closeSubpath();
        // The broad hands get a dark edge so gold reads on the light face; the thin second hand
        // is plain colour.
        if (widthPx > 4) {
            p.setPen(QPen(QColor(60, 30, 10), 1.0 * k));
        } else {
            p.setPen(Qt::NoPen);
        }
        p.setBrush(colour);
        p.drawPath(path);
        p.restore();
    };
    hand(hourAngle(shown_), hourLength_, 9, hourColour_);
    hand(minuteAngle(shown_), minuteLength_, 6, minuteColour_);
    hand(secondAngle(shown_), secondLength_, 2.5, secondColour_);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 30, 10));
    p.drawEllipse(c, 6 * k, 6 * k);
    p.setBrush(secondColour_);
    p.drawEllipse(c, 3 * k, 3 * k);
}

} // namespace platform
