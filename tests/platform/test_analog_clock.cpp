// The analogue clock: where its hands point for a time, that it follows the clock service at the
// timing service's pace, and that it stops moving while disabled.
#include "platform/analog_clock.h"
#include "platform/clock.h"
#include "platform/timing.h"
#include "platform/virtual_screen.h"

#include <QImage>
#include <QTest>

using platform::AnalogClock;

namespace {

// Days since 30 December 1899 for a time on some day.
double at(int h, int m, int s) {
    return 46000.0 + (h * 3600 + m * 60 + s) / 86400.0;
}

} // namespace

class TestAnalogClock : public QObject {
    Q_OBJECT

private slots:
    void cleanup() {
        platform::Timing().setSpeed(1); // the clock service back to real time
        platform::Clock::reset();
    }

    void angles_data() {
        QTest::addColumn<QTime>("time");
        QTest::addColumn<double>("hour");
        QTest::addColumn<double>("minute");
        QTest::addColumn<double>("second");
        QTest::newRow("midnight") << QTime(0, 0, 0) << 0.0 << 0.0 << 0.0;
        QTest::newRow("three o'clock") << QTime(15, 0, 0) << 90.0 << 0.0 << 0.0;
        QTest::newRow("half past six") << QTime(6, 30, 0) << 195.0 << 180.0 << 0.0;
        QTest::newRow("9.45 and 30 s") << QTime(9, 45, 30) << 292.75 << 273.0 << 180.0;
    }
    void angles() {
        QFETCH(QTime, time);
        QFETCH(double, hour);
        QFETCH(double, minute);
        QFETCH(double, second);
        QCOMPARE(AnalogClock::hourAngle(time), hour);
        QCOMPARE(AnalogClock::minuteAngle(time), minute);
        QCOMPARE(AnalogClock::secondAngle(time), second);
    }

    void followsTheClockServiceAndStopsWhenDisabled() {
        // On a screen whose timing runs twenty times real time.
        platform::Timing timing(20);
        platform::VirtualScreen screen(timing);
        platform::Clock::setNow(at(10, 12, 5));
        AnalogClock clock(screen.stage());
        clock.resize(220, 220);
        clock.show();
        QCOMPARE(clock.shownTime().second(), 5);
        // Twenty nominal seconds pass in one real second.
        QTRY_VERIFY_WITH_TIMEOUT(clock.shownTime() >= QTime(10, 12, 15), 3000);
        clock.setEnabled(false);
        const QTime stopped = clock.shownTime();
        timing.waitMilliseconds(3000); // three nominal seconds
        QCOMPARE(clock.shownTime(), stopped);
        clock.setEnabled(true);
        QTRY_VERIFY_WITH_TIMEOUT(clock.shownTime() > stopped, 2000);
    }

    // The hands are drawn: the second hand's red lies where the second points.
    void secondHandIsPainted_data() {
        QTest::addColumn<int>("second");
        QTest::addColumn<QPoint>("probe");
        QTest::newRow("15 s, to the right") << 15 << QPoint(180, 110);
        QTest::newRow("45 s, to the left") << 45 << QPoint(40, 110);
    }
    void secondHandIsPainted() {
        QFETCH(int, second);
        QFETCH(QPoint, probe);
        platform::Clock::setNow(at(6, 0, second)); // hours down, minutes up: clear of the probes
        AnalogClock clock;
        clock.resize(220, 220);
        clock.setHandColours(Qt::blue, Qt::blue, Qt::red);
        const QImage shot = clock.grab().toImage();
        const QColor c = shot.pixelColor(probe);
        QVERIFY2(c.red() > 150 && c.green() < 90 && c.blue() < 90, qPrintable(c.name()));
    }
};

QTEST_MAIN(TestAnalogClock)
#include "test_analog_clock.moc"
