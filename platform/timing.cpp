/*
 * Turns nominal times into real ones by dividing them by a speed factor, and waits that long. The
 * scaled waits share one helper, which runs a nested event loop, or sleeps the thread when there
 * is no application object. The busy wait also puts a filter on the application that drops input
 * until the loop ends; the real sleep bypasses the factor.
 */
#include "timing.h"

#include "clock.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Swallows user input while a busy wait runs.
class InputBlocker : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::ShortcutOverride:
            return true;
        default:
            return QObject::eventFilter(watched, event);
        }
    }
};

void runLoopFor(int realMs) {
    if (QCoreApplication::instance() == nullptr) {
        QThread::msleep(static_cast<unsigned long>(realMs));
        return;
    }
    QEventLoop loop;
    QTimer::singleShot(realMs, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

Timing::Timing(double speed) {
    // The clock follows a timing made at another speed than real time.
    if (speed != speed_) {
        setSpeed(speed);
    }
}

void Timing::setSpeed(double factor) {
    // NaN fails this test too and becomes 1, so speed_ stays positive and realMilliseconds can
    // divide by it.
    const double speed = factor > 0 ? factor : 1.0;
    // Called while speed_ still holds the old value.
    Clock::beforeSpeedChange(speed);
    speed_ = speed;
}

int Timing::realMilliseconds(double nominalMilliseconds) const {
    const double real = nominalMilliseconds / speed_;
    // At speed 1000 a 3-second wait gives 3 ms; 0.2 ms rounds to 0 and is raised to 1.
    return std::max(1, static_cast<int>(std::lround(real)));
}

void Timing::waitSeconds(double seconds) const {
    runLoopFor(realMilliseconds(seconds * 1000.0));
}

void Timing::waitMilliseconds(int milliseconds) const {
    runLoopFor(realMilliseconds(milliseconds));
}

void Timing::busyWaitSeconds(double seconds) const {
    InputBlocker blocker;
    if (QCoreApplication::instance() != nullptr) {
        QCoreApplication::instance()->installEventFilter(&blocker);
    }
    runLoopFor(realMilliseconds(seconds * 1000.0));
    if (QCoreApplication::instance() != nullptr) {
        QCoreApplication::instance()->removeEventFilter(&blocker);
    }
}

void Timing::sleepRealMilliseconds(int milliseconds) {
    // Clamped before the cast, which would turn a negative number into a huge unsigned one.
    QThread::msleep(static_cast<unsigned long>(std::max(0, milliseconds)));
}

} // namespace platform
