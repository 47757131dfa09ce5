// The platform services that make timing, dates, chance and keys testable.
#include "common/date_time.h"
#include "platform/clock.h"
#include "platform/cpu_speed.h"
#include "platform/random.h"
#include "platform/timing.h"
#include "platform/virtual_keys.h"

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

// The tests reach Clock and Random through static calls, so what one test sets there would still
// hold in the next. Hence cleanup() puts the clock back, and the random test releases the seed it
// holds.
class TestPlatformServices : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void waitsRunEventsAndFollowTheSpeed();
    void busyWaitDropsInput();
    void clockCanBeSetAndAdvanced();
    void clockRunsAtTheTimingSpeed();
    void randomIsRepeatableForASeed();
    void virtualKeys_data();
    void virtualKeys();
    void cpuSpeedRule();
};

// Qt Test calls this slot by its name after a test function or data row, also when a check in it
// failed.
void TestPlatformServices::cleanup() {
    // The clock service back to real time and the system clock.
    platform::Timing().setSpeed(1.0);
    platform::Clock::reset();
}

void TestPlatformServices::waitsRunEventsAndFollowTheSpeed() {
    platform::Timing timing(100.0);
    bool fired = false;
    // A zero timer fires only once events are processed, so the flag shows that the wait runs
    // them.
    QTimer::singleShot(0, [&] { fired = true; });
    QElapsedTimer timer;
    timer.start();
    timing.waitSeconds(3.0); // 30 ms of real time
    QVERIFY(fired);
    // Well under the 3000 ms that an unscaled wait would take, with room for a slow machine.
    QVERIFY(timer.elapsed() < 2000);
    QCOMPARE(timing.realMilliseconds(3000), 30);
    QCOMPARE(timing.realMilliseconds(0.2), 1); // never below 1 ms
    timing.setSpeed(0);                        // a nonsense speed falls back to real time
    QCOMPARE(timing.speed(), 1.0);
    QCOMPARE(platform::Timing(-5).speed(), 1.0);
}

void TestPlatformServices::busyWaitDropsInput() {
    QLineEdit edit;
    edit.show();
    // The wait below lasts 1.0 s / 50 = 20 ms of real time, so the key press falls due inside it.
    QTimer::singleShot(1, [&] { QTest::keyClick(&edit, Qt::Key_A); });
    const platform::Timing timing(50.0);
    timing.busyWaitSeconds(1.0);
    QCOMPARE(edit.text(), QString());
    // Input counts again once the wait is over; without Shift the key types a small letter.
    QTest::keyClick(&edit, Qt::Key_B);
    QCOMPARE(edit.text(), QStringLiteral("b"));
}

void TestPlatformServices::clockCanBeSetAndAdvanced() {
    const double start = common::toDays(QDateTime(QDate(2026, 1, 5), QTime(8, 0)));
    platform::Clock::setNow(start);
    QVERIFY(platform::Clock::now() >= start);
    // Setting the clock does not freeze it: it may have moved on a little, so a range is checked,
    // not equality.
    QVERIFY(platform::Clock::now() < start + common::secondsToDays(5));
    platform::Clock::advanceSeconds(3600);
    const double later = platform::Clock::now();
    QVERIFY(later >= start + common::secondsToDays(3600));
    QVERIFY(later < start + common::secondsToDays(3605));
    platform::Clock::reset();
    const double system = common::toDays(QDateTime::currentDateTime());
    QVERIFY(std::abs(platform::Clock::now() - system) < common::secondsToDays(5));
}

void TestPlatformServices::clockRunsAtTheTimingSpeed() {
    platform::Clock::setNow(1000.0);
    // The clock is not handed this object, yet it has to show the object's scaled time as passed.
    const platform::Timing timing(1000.0);
    timing.waitMilliseconds(20000); // 20 ms real, 20 s of game time
    const double passed = common::daysToSeconds(platform::Clock::now() - 1000.0);
    // The upper bound leaves room for a late wake-up: at speed 1000, 120 s of game time are 120 ms
    // of real time.
    QVERIFY2(passed >= 19.0 && passed < 120.0, qPrintable(QString::number(passed)));
}

void TestPlatformServices::randomIsRepeatableForASeed() {
    QList<int> first;
    QList<int> second;
    platform::Random::seed(42);
    for (int i = 0; i < 50; ++i) {
        first.append(platform::Random::below(100));
    }
    platform::Random::seed(42);
    for (int i = 0; i < 50; ++i) {
        second.append(platform::Random::below(100));
    }
    QCOMPARE(first, second);
    for (int v : first) {
        QVERIFY(v >= 0 && v < 100);
    }
    // An empty range yields 0.
    QCOMPARE(platform::Random::below(0), 0);
    for (int i = 0; i < 200; ++i) {
        // Both ends belong to the range here, while below(100) stops at 99.
        const int v = platform::Random::between(-3, 3);
        QVERIFY(v >= -3 && v <= 3);
    }
    // A held seed makes a reseed from the clock repeat the held seed's draws, until released.
    platform::Random::holdSeed(42);
    platform::Random::randomize();
    const int held = platform::Random::below(1000000);
    platform::Random::randomize();
    // With a million possible values, two equal draws are hardly chance.
    QCOMPARE(platform::Random::below(1000000), held);
    platform::Random::seed(42);
    QCOMPARE(platform::Random::below(1000000), held);
    platform::Random::releaseSeed();
    QList<int> clocked;
    for (int i = 0; i < 5; ++i) {
        platform::Random::randomize();
        clocked.append(platform::Random::below(1000000));
        QTest::qWait(2);
    }
    // One draw may equal the held value by chance; five out of five would mean that the seed is
    // still held.
    QVERIFY(clocked.count(held) < 5);
}

// Fills the table for virtualKeys(), which runs once per row. The values streamed in must have
// exactly the column types, hence the int casts and 0u.
void TestPlatformServices::virtualKeys_data() {
    QTest::addColumn<int>("qtKey");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("code");
    QTest::addColumn<unsigned>("shift");
    QTest::newRow("enter") << int(Qt::Key_Return) << 0 << 13 << 0u;
    QTest::newRow("keypad enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << 13 << 0u;
    // Pressing Alt reports the Alt bit although the event carries no modifiers.
    QTest::newRow("alt key itself") << int(Qt::Key_Alt) << 0 << 18 << unsigned(platform::AltKey);
    QTest::newRow("up") << int(Qt::Key_Up) << 0 << 38 << 0u;
    QTest::newRow("down") << int(Qt::Key_Down) << 0 << 40 << 0u;
    QTest::newRow("digit 7") << int(Qt::Key_7) << 0 << 55 << 0u;
    // The keypad flag alone tells this 7 from the one above: 103 instead of 55.
    QTest::newRow("keypad 7") << int(Qt::Key_7) << int(Qt::KeypadModifier) << 103 << 0u;
    QTest::newRow("letter w with alt")
        << int(Qt::Key_W) << int(Qt::AltModifier) << 87 << unsigned(platform::AltKey);
    QTest::newRow("F1") << int(Qt::Key_F1) << 0 << 112 << 0u;
    QTest::newRow("F12 shifted") << int(Qt::Key_F12) << int(Qt::ShiftModifier) << 123
                                 << unsigned(platform::ShiftKey);
    QTest::newRow("backspace") << int(Qt::Key_Backspace) << 0 << 8 << 0u;
    // Punctuation does not use its character code: minus is 45 in ASCII but 189 here.
    QTest::newRow("minus") << int(Qt::Key_Minus) << 0 << 189 << 0u;
    QTest::newRow("comma") << int(Qt::Key_Comma) << 0 << 188 << 0u;
    QTest::newRow("ctrl escape") << int(Qt::Key_Escape) << int(Qt::ControlModifier) << 27
                                 << unsigned(platform::CtrlKey);
    // A key without a counterpart gives code 0.
    QTest::newRow("no code") << int(Qt::Key_Launch0) << 0 << 0 << 0u;
}

void TestPlatformServices::virtualKeys() {
    QFETCH(int, qtKey);
    QFETCH(int, modifiers);
    QFETCH(int, code);
    QFETCH(unsigned, shift);
    const QKeyEvent event(QEvent::KeyPress, qtKey, Qt::KeyboardModifiers::fromInt(modifiers));
    const platform::VirtualKey key = platform::toVirtualKey(event);
    QCOMPARE(key.code, code);
    QCOMPARE(key.shift, shift);
}

void TestPlatformServices::cpuSpeedRule() {
    // One unit stands for 500,000 counts: 1,500,000,000 / 500,000 = 3000.
    QCOMPARE(platform::cpuSpeedFromCounts(1000, 1000 + 1'500'000'000ull), 3000.0);
    // The difference is taken as an unsigned 32-bit number.
    QCOMPARE(platform::cpuSpeedFromCounts(0xffffffffull, 0x1'0000'0000ull + 499'999ull), 1.0);
    // The difference is 2^32 + 1,000,000; its low 32 bits are 1,000,000, which gives 2.0.
    QCOMPARE(platform::cpuSpeedFromCounts(0, 0x1'0000'0000ull + 1'000'000ull), 2.0);
}

QTEST_MAIN(TestPlatformServices)
#include "test_platform_services.moc"
