// The flash-number and clock rooms as a pupil plays them: numbers read while they flash and
// typed back, the clock's questions, the stopwatch measured across a minute, and the panels
// given back however the room is left.
#include "platform/analog_clock.h"
#include "platform/clock.h"
#include "platform/picture_button.h"
#include "platform/timing.h"
#include "room_fixture.h"
#include "rooms/kit/answer_box.h"
#include "rooms/logic/flash_numbers/flash_numbers_room.h"
#include "shell/panels.h"
#include "shell/play_panels.h"

#include <QLabel>
#include <QPointer>
#include <QTest>

using namespace game;

namespace {

struct Room {
    testsupport::RoomFixture f;
    QPointer<TFMinnas> room;
    QList<int> seen; // the numbers the pupil saw flash in the current task

    explicit Room(const QString& key, int number) {
        f.state.RoomNumber = number;
        f.state.ClockRunning = true;
        f.shell->panels().clock()->show();
        room = TFMinnas::open(f.services(), RoomEntry{RoomKind::Minnas, key, {}, false});
    }
    bool closed() const { return room.isNull() || !room->isOpen(); }

    // Watches the screen until the question shows, noting every number that flashed.
    bool readFlashes() {
        seen.clear();
        QLabel* last = nullptr;
        for (int i = 0; i < 4000 && !closed() && room->flashing(); ++i) {
            for (QLabel* l : room->LTal) {
                if (l->isVisible() && l != last) {
                    seen.append(l->text().toInt());
                    last = l;
                }
            }
            QTest::qWait(1);
        }
        return !closed() && !room->flashing();
    }
    // The pupil's answer to the question shown, from the numbers seen.
    QString answer() const {
        const QString q = room->LQuest2->text();
        const int p = seen.value(0);
        const int qn = seen.value(1);
        const bool three = seen.size() == 3;
        const int r = seen.value(2);
        if (q.contains("minus")) {
            return QString::number(p - qn);
        }
        if (q.contains("divided")) {
            return QString::number(p / qn);
        }
        if (q.contains("multiplied")) {
            return QString::number(three ? p * qn * r : p * qn);
        }
        return QString::number(three ? p + qn + r : p + qn);
    }
    void type(const QString& text) {
        QTest::keyClicks(room->ESvar, text);
        QTest::keyClick(room->ESvar, Qt::Key_Return);
    }
};

} // namespace

class TestFlashNumbersRoom : public QObject {
    Q_OBJECT

private slots:
    void init() { platform::Clock::reset(); }

    // Texts of the real installation, so the question says which operation to do.
    void flashRoomsPlayedFromTheScreen_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("wrong");
        QTest::addColumn<QString>("exit");
        QTest::newRow("two numbers, all right") << "RTminnas2" << 30 << 0 << "up";
        QTest::newRow("two numbers, one wrong") << "RTminnas2" << 30 << 1 << "left";
        QTest::newRow("three numbers, all right") << "RTminnas3" << 44 << 0 << "up";
        QTest::newRow("three numbers, two wrong") << "RTminnas3" << 44 << 2 << "down";
    }
    void flashRoomsPlayedFromTheScreen() {
        QFETCH(QString, key);
        QFETCH(int, number);
        QFETCH(int, wrong);
        QFETCH(QString, exit);
        Room r(key, number);
        // Slow enough that every flash stays on the screen for a few polls of the pupil's eye.
        r.f.timing.setSpeed(50);
        r.f.state.ResourceRoot = QStringLiteral(ZORVATH_DIST_DIR "/");
        r.f.texts.LoadTextStore();
        // The room fetched its entry before the texts were loaded: take it again.
        r.room->close();
        QTRY_VERIFY(r.closed());
        r.room = TFMinnas::open(r.f.services(), RoomEntry{RoomKind::Minnas, key, {}, false});
        for (int task = 1; task <= 6; ++task) {
            QVERIFY(r.readFlashes());
            QCOMPARE(r.seen.size(), key == "RTminnas2" ? 2 : 3);
            QVERIFY2(!r.room->LQuest2->text().isEmpty(), "the question shows");
            const QString right = r.answer();
            QCOMPARE(right, r.room->round().flashTask().expected);
            r.type(task <= wrong ? right + "1" : right);
            if (task <= wrong) {
                QVERIFY(r.room->LForsok->text().endsWith(" = " + right));
            }
            if (task < 6) {
                QTest::keyClick(r.room->EReturn, Qt::Key_Space);
            }
        }
        QTRY_VERIFY_WITH_TIMEOUT(r.closed(), 10000);
        QCOMPARE(exitWord(r.f.state.ExitDirection), exit);
        QVERIFY(r.f.shell->panels().clock()->isVisible());
        QVERIFY(r.f.shell->panels().panelButton()->isEnabled());
    }

    // The stopwatch measures the time passed, across a minute's turn and beyond a minute; the
    // seconds of the time of day would make 70 seconds 10 and 58 to 08 negative.
    void stopwatchAcrossAMinute_data() {
        QTest::addColumn<int>("startSecond");
        QTest::addColumn<int>("elapsed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("exit");
        QTest::newRow("58 s to 08 s: 10") << 58 << 10 << "10 sek"
                                          << "up";
        QTest::newRow("00 s to 70 s later: not 10") << 0 << 70 << "70 sek"
                                                    << "left";
    }
    void stopwatchAcrossAMinute() {
        QFETCH(int, startSecond);
        QFETCH(int, elapsed);
        QFETCH(QString, shown);
        QFETCH(QString, exit);
        Room r(QStringLiteral("RTklockan"), 37);
        for (const char* a : {"60", "3600", "135", "90", "108"}) {
            r.type(QString::fromLatin1(a));
            QTest::keyClick(r.room->EReturn, Qt::Key_Space);
        }
        QVERIFY(r.room->round().stopwatchTask());
        QVERIFY(!r.room->AMClock1->isVisible());
        r.type(QStringLiteral("60")); // the box judges nothing in the stopwatch task
        QCOMPARE(r.room->round().tally().rightAnswers, 5);
        // ... and takes nothing: no digits stand under the instruction.
        QVERIFY(r.room->ESvar->text().isEmpty());
        QVERIFY(r.room->LSvar->text().isEmpty());
        const double day = 46000.0;
        // The clock runs on from each time set, at the timing service's speed: at the fixture's
        // speed a few milliseconds of a busy machine between setting it and the click would be
        // seconds on the watch.
        const double speed = r.f.timing.speed();
        r.f.timing.setSpeed(1);
        platform::Clock::setNow(day + (10 * 3600 + 12 * 60 + startSecond) / 86400.0);
        QTest::mouseClick(r.room->B1, Qt::LeftButton);
        QVERIFY(
            !r.f.shell->panels().clock()->isVisible()); // the play clock is hidden while it runs
        platform::Clock::setNow(day + (10 * 3600 + 12 * 60 + startSecond + elapsed) / 86400.0);
        QTest::mouseClick(r.room->B2, Qt::LeftButton);
        r.f.timing.setSpeed(speed);
        QCOMPARE(r.room->LStopTid->text(), shown);
        QVERIFY(r.f.shell->panels().clock()->isVisible());
        if (exit == "up") {
            QTRY_VERIFY(r.closed());
        } else {
            // Four more misses end the room: five right and a missed watch is one short.
            for (int i = 0; i < 4; ++i) {
                QTest::mouseClick(r.room->B1, Qt::LeftButton);
                QTest::mouseClick(r.room->B2, Qt::LeftButton);
            }
            QTRY_VERIFY(r.closed());
        }
        QCOMPARE(exitWord(r.f.state.ExitDirection), exit);
        QVERIFY(r.f.shell->panels().clock()->isVisible());
        QVERIFY(r.f.shell->panels().panelButton()->isEnabled());
    }

    // The question and the answer stand centred on the panel, under the centred numbers.
    void questionAndAnswerAreCentred() {
        Room r(QStringLiteral("RTklockan"), 37);
        for (QLabel* l : {r.room->LQuest2, r.room->LQuest, r.room->LSvar}) {
            QVERIFY2(std::abs(l->geometry().center().x() - 320) <= 1, qPrintable(l->objectName()));
        }
    }

    void clockRoomTakesDigitsOnly() {
        Room r(QStringLiteral("RTklockan"), 37);
        QTest::keyClicks(r.room->ESvar, "6a,0-.");
        QCOMPARE(r.room->ESvar->text(), QString("60"));
        QTest::keyClick(r.room->ESvar, Qt::Key_Backspace);
        QVERIFY(r.room->ESvar->text().isEmpty());
    }

    void everyWayOutGivesThePanelsBack_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("way");
        QTest::newRow("flashing, closed from outside") << "RTminnas2"
                                                       << "outside";
        QTest::newRow("flashing, Alt+W") << "RTminnas3"
                                         << "alt+w";
        QTest::newRow("stopwatch running, closed from outside") << "RTklockan"
                                                                << "watch";
    }
    void everyWayOutGivesThePanelsBack() {
        QFETCH(QString, key);
        QFETCH(QString, way);
        Room r(key, 30);
        r.f.state.Settings.setTestMode(true);
        if (way == "watch") {
            for (const char* a : {"60", "3600", "135", "90", "108"}) {
                r.type(QString::fromLatin1(a));
                QTest::keyClick(r.room->EReturn, Qt::Key_Space);
            }
            QTest::mouseClick(r.room->B1, Qt::LeftButton);
        } else {
            QVERIFY(r.room->flashing());
        }
        QVERIFY(!r.f.shell->panels().clock()->isVisible());
        if (way == "alt+w") {
            QTest::keyClick(r.room->ESvar, Qt::Key_W, Qt::AltModifier);
        } else {
            r.room->close();
        }
        QTRY_VERIFY(r.closed());
        QVERIFY(r.f.shell->panels().clock()->isVisible());
        QVERIFY(r.f.shell->panels().panelButton()->isEnabled());
        QVERIFY(r.f.state.LettersAllowed);
    }
};

QTEST_MAIN(TestFlashNumbersRoom)
#include "test_flash_numbers_room.moc"
