/*
 * Scales nominal durations by one global speed factor and waits them out. The waits run a nested
 * event loop, so timers and slots can fire, and even start another wait, before the call returns;
 * sleepRealMilliseconds() alone neither scales nor processes events.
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

double gSpeed = 1.0;

// Swallows user input while a busy wait runs.
class InputBlocker : public QObject {
public:
    // Returning true ends the event's delivery; timers, painting and mouse moves still pass.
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
    // Without an application there is no event loop to run, so the thread just sleeps.
    if (QCoreApplication::instance() == nullptr) {
        QThread::msleep(static_cast<unsigned long>(realMs));
        return;
    }
    QEventLoop loop;
    QTimer::singleShot(realMs, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

void Timing::setSpeed(double factor) {
    const double speed = factor > 0 ? factor : 1.0;
    // The clock is told while speed() still returns the old factor; the order matters.
    Clock::beforeSpeedChange(speed);
    gSpeed = speed;
}

double Timing::speed() {
    return gSpeed;
}

int Timing::realMilliseconds(double nominalMilliseconds) {
    const double real = nominalMilliseconds / gSpeed;
    // At speed 100, 3000 ms become 30; at 10000 they round to 0 and are raised to 1.
    return std::max(1, static_cast<int>(std::lround(real)));
}

void Timing::waitSeconds(double seconds) {
    runLoopFor(realMilliseconds(seconds * 1000.0));
}

void Timing::waitMilliseconds(int milliseconds) {
    runLoopFor(realMilliseconds(milliseconds));
}

void Timing::busyWaitSeconds(double seconds) {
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
    // A negative value would turn into a huge unsigned one.
    QThread::msleep(static_cast<unsigned long>(std::max(0, milliseconds)));
}

} // namespace platform
