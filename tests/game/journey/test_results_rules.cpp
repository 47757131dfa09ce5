// The results screen's rules: where the journey goes after each outcome, the map marker, the
// fork and the time left.
#include "journey/results_rules.h"
#include "shell/game_state.h"

#include <QTest>
#include <cmath>
#include <limits>

using namespace game;

// Checks the rules that decide the next room, its message and the map marker by calling them
// directly on plain values, with no window. Qt Test fills a table from a slot whose name ends in
// _data, then runs its namesake once per row, which reads the columns by name and type through
// QFETCH. The outcome tests build a GameState, let handleOutcome change it in place, and compare
// both the returned outcome and the state and pupil record left behind. No state passes from one
// slot to another.
class TestResultsRules : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void outcome_data();
    void outcome();
    void failuresAreCountedPerRoom();
    void aSetBackRoomKeepsItsFailure();
    void markerPlaces();
    void markerPositions_data();
    void markerPositions();
    void forkChoice();
    void timeLeft_data();
    void timeLeft();
    void timeLeftOfTimesNoJourneyHas_data();
    void timeLeftOfTimesNoJourneyHas();
};

void TestResultsRules::outcome_data() {
    QTest::addColumn<int>("room");
    QTest::addColumn<bool>("corridor");
    QTest::addColumn<QString>("exit");
    QTest::addColumn<int>("nextRoom");
    QTest::addColumn<QString>("sound");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("y");
    QTest::addColumn<bool>("map");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<int>("failuresRecorded");

    // In this table the map is expected exactly in the rows with picture zor211a, whose message
    // sits at y 20.
    QTest::newRow("room up") << 5 << false << "up" << 6 << "mysko1"
                             << "zor211a" << 0 << 20 << true << true << 0;
    // Going up from 70 still gives the sound, picture and map, but room 71 lies past the last one,
    // so the screen is not shown.
    QTest::newRow("room 70 up ends the results") << 70 << false << "up" << 71 << "mysko1"
                                                 << "zor211a" << 0 << 20 << true << false << 0;
    QTest::newRow("room down") << 5 << false << "down" << 4 << "zorv1a"
                               << "zor211a" << 2 << 20 << true << true << 1;
    // Room 1 is the floor: the number does not drop to 0, yet the failure is still counted.
    QTest::newRow("room 1 down stays at 1") << 1 << false << "down" << 1 << "zorv1a"
                                            << "zor211a" << 2 << 20 << true << true << 1;
    QTest::newRow("room left") << 5 << false << "left" << 5 << "footstep"
                               << "" << 3 << 190 << false << true << 0;
    QTest::newRow("fetched") << 9 << false << "hemtat" << 9 << "git"
                             << "zor211a" << 4 << 20 << true << true << 0;
    QTest::newRow("changed room") << 9 << false << "bytt" << 9 << "ojojoj"
                                  << "" << 5 << 200 << false << true << 0;
    // Line -1 with y 0 and empty names stands for no message at all. SubChoice is still expected
    // to be cleared.
    QTest::newRow("none does nothing") << 9 << false << "none" << 9 << ""
                                       << "" << -1 << 0 << false << true << 0;
    // Corridor pictures depend on how far the journey has come: the rows give zor352a for 4 to 5,
    // zor353 for 12 and for 19 to 20, and zor354 for 39 to 40.
    QTest::newRow("corridor up, low") << 4 << true << "up" << 5 << "zorv5b"
                                      << "zor352a" << 1 << 355 << false << true << 0;
    QTest::newRow("corridor up to 20") << 19 << true << "up" << 20 << "zorv5b"
                                       << "zor353" << 1 << 355 << false << true << 0;
    QTest::newRow("corridor up to 40") << 39 << true << "up" << 40 << "zorv5b"
                                       << "zor354" << 1 << 355 << false << true << 0;
    QTest::newRow("corridor up past 70") << 70 << true << "up" << 71 << ""
                                         << "" << -1 << 0 << false << false << 0;
    // Unlike a failed room, a failed corridor keeps the room number and adds no failure to the
    // record.
    QTest::newRow("corridor down replays the room") << 12 << true << "down" << 12 << "femman"
                                                    << "zor353" << 2 << 410 << false << true << 0;
}

void TestResultsRules::outcome() {
    QFETCH(int, room);
    QFETCH(bool, corridor);
    QFETCH(QString, exit);
    QFETCH(int, nextRoom);
    QFETCH(QString, sound);
    QFETCH(QString, picture);
    QFETCH(int, line);
    QFETCH(int, y);
    QFETCH(bool, map);
    QFETCH(bool, shown);
    QFETCH(int, failuresRecorded);

    GameState s;
    s.RoomNumber = room;
    s.CorridorPassed = corridor;
    // The result is dereferenced directly, so each exit word in the table has to be one that
    // exitFromWord knows.
    s.ExitDirection = *exitFromWord(exit);
    // Starts at a value other than 0 so that the reset checked below can be seen.
    s.SubChoice = 2;
    s.RoomTitle = QStringLiteral("A room title that is longer than thirty characters");
    const ResultOutcome out = handleOutcome(s);
    QCOMPARE(s.RoomNumber, nextRoom);
    QCOMPARE(out.sound, sound);
    QCOMPARE(out.picture, picture);
    QCOMPARE(out.messageLine, line);
    QCOMPARE(out.messageY, y);
    QCOMPARE(out.showMap, map);
    QCOMPARE(out.screenShown, shown);
    QCOMPARE(s.SubChoice, std::uint8_t(0));
    // Looks under the room the row started with, because handleOutcome has already moved
    // RoomNumber on: a failure in room 5 is filed under 5 while the journey stands at 4.
    QCOMPARE(s.PupilRecord.roomResult(room).failures, failuresRecorded);
    if (failuresRecorded > 0) {
        QCOMPARE(s.PupilRecord.roomResult(room).title, s.RoomTitle.left(30));
    }
    // The corridor flag has to be cleared once the corridor is dealt with. An exit of none and a
    // journey past 70 are left out of this check.
    if (corridor && exit != QLatin1String("none") && nextRoom <= 70) {
        QVERIFY(!s.CorridorPassed);
    }
}

void TestResultsRules::failuresAreCountedPerRoom() {
    GameState s;
    for (int i = 0; i < 3; ++i) {
        // The state is set up again on each pass because handleOutcome moves the room down to 6;
        // without this the failures would spread over rooms 7, 6 and 5.
        s.RoomNumber = 7;
        s.CorridorPassed = false;
        s.ExitDirection = Exit::down;
        s.RoomTitle = QStringLiteral("Addition %1").arg(i);
        handleOutcome(s);
    }
    QCOMPARE(s.PupilRecord.roomResult(7).failures, 3);
    // The title of the latest failure replaces the earlier ones.
    QCOMPARE(s.PupilRecord.roomResult(7).title, QStringLiteral("Addition 2"));
    // A corridor failed records nothing; rooms above 70 have no entry.
    s.RoomNumber = 8;
    s.CorridorPassed = true;
    handleOutcome(s);
    QCOMPARE(s.PupilRecord.roomResult(8).failures, 0);
    // Numbers just outside 1 to 70 on either side; the calls only have to return, as no result is
    // compared.
    recordFailure(s, 71);
    recordFailure(s, 0);

    // A count at the largest the file holds stays there: it never turns negative and drops
    // out of the instructor's most-failed columns.
    s.PupilRecord.setRoomFailures(9, std::numeric_limits<std::int32_t>::max());
    recordFailure(s, 9);
    QCOMPARE(s.PupilRecord.roomResult(9).failures, std::numeric_limits<std::int32_t>::max());
}

// A room that set the room number back before it closed (16 to 2, 45 to 14, when nothing was
// right) has its failure recorded for itself, and the journey goes down from the set-back.
void TestResultsRules::aSetBackRoomKeepsItsFailure() {
    GameState s;
    // Room 2 gets a title of its own first, so that a failure wrongly filed there would show as an
    // overwritten title.
    s.PupilRecord.setRoomTitle(2, QStringLiteral("Subtraction"));
    s.RoomNumber = 2;
    s.FailedRoom = 16;
    s.CorridorPassed = false;
    s.ExitDirection = Exit::down;
    s.RoomTitle = QStringLiteral("Plane shapes");
    handleOutcome(s);
    QCOMPARE(s.RoomNumber, 1);
    QCOMPARE(s.PupilRecord.roomResult(16).failures, 1);
    QCOMPARE(s.PupilRecord.roomResult(16).title, QStringLiteral("Plane shapes"));
    QCOMPARE(s.PupilRecord.roomResult(2).failures, 0);
    QCOMPARE(s.PupilRecord.roomResult(2).title, QStringLiteral("Subtraction"));
    // Back to 0, meaning no set-back is pending. If 16 stayed here, the next failure, in room 5,
    // would be filed under 16 as well.
    QCOMPARE(s.FailedRoom, 0);
    // The next failure is the room's own again.
    s.RoomNumber = 5;
    s.ExitDirection = Exit::down;
    handleOutcome(s);
    QCOMPARE(s.PupilRecord.roomResult(5).failures, 1);
    QCOMPARE(s.PupilRecord.roomResult(16).failures, 1);
}

void TestResultsRules::markerPlaces() {
    int previous = 0;
    for (int room = 1; room <= 72; ++room) {
        const int p = markerPlace(room);
        // From one room to the next the marker stays or moves one place: it never goes back and
        // never skips.
        QVERIFY(p == previous || p == previous + 1);
        previous = p;
    }
    QCOMPARE(markerPlace(1), 1);
    QCOMPARE(markerPlace(8), 8);
    // Rooms 8 and 9 share a place, so later places lag behind the room numbers: by one at 14, two
    // at 15, three at 26 and six at 72.
    QCOMPARE(markerPlace(9), 8);
    QCOMPARE(markerPlace(14), 13);
    QCOMPARE(markerPlace(15), 13);
    QCOMPARE(markerPlace(26), 23);
    QCOMPARE(markerPlace(72), 66);
}

void TestResultsRules::markerPositions_data() {
    QTest::addColumn<int>("place");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    // Higher places lie higher on the map, with y falling from 400 to 32. The spacing is not even,
    // so x cannot be worked out from one step: places 1 to 5 average 46, but 50 + 11 * 46 gives
    // 556, not the 566 of place 12.
    QTest::newRow("1") << 1 << 50 << 400;
    QTest::newRow("5") << 5 << 234 << 400;
    QTest::newRow("12") << 12 << 566 << 400;
    QTest::newRow("13") << 13 << 70 << 355;
    QTest::newRow("20") << 20 << 402 << 355;
    QTest::newRow("25") << 25 << 106 << 310;
    QTest::newRow("32") << 32 << 453 << 310;
    QTest::newRow("35") << 35 << 142 << 265;
    QTest::newRow("42") << 42 << 450 << 265;
    QTest::newRow("43") << 43 << 171 << 225;
    QTest::newRow("48") << 48 << 366 << 225;
    QTest::newRow("51") << 51 << 211 << 185;
    QTest::newRow("56") << 56 << 391 << 185;
    QTest::newRow("57") << 57 << 273 << 140;
    QTest::newRow("62") << 62 << 305 << 100;
    QTest::newRow("64") << 64 << 290 << 60;
    QTest::newRow("65") << 65 << 300 << 32;
}

void TestResultsRules::markerPositions() {
    QFETCH(int, place);
    QFETCH(int, x);
    QFETCH(int, y);
    QPoint at;
    QVERIFY(mapMarkerPosition(place, &at));
    QCOMPARE(at, QPoint(x, y));
}

void TestResultsRules::forkChoice() {
    for (int room : {16, 24, 43, 53, 58}) {
        QVERIFY(isForkRoom(room));
    }
    QVERIFY(!isForkRoom(17));
    // The points sit on the edges of the two areas: 221 is the first x of way 1, y has to stay
    // below 300, and x 420 is already outside way 2. The gap between them, such as x 320, gives 0
    // for no choice.
    QCOMPARE(wayFromFork(QPoint(221, 10)), 1);
    QCOMPARE(wayFromFork(QPoint(220, 10)), 0);
    QCOMPARE(wayFromFork(QPoint(309, 299)), 1);
    QCOMPARE(wayFromFork(QPoint(309, 300)), 0);
    QCOMPARE(wayFromFork(QPoint(331, 100)), 2);
    QCOMPARE(wayFromFork(QPoint(420, 100)), 0);
    QCOMPARE(wayFromFork(QPoint(320, 100)), 0);
    QCOMPARE(wayFromKey(Qt::Key_Left), 1);
    QCOMPARE(wayFromKey(Qt::Key_1), 1);
    QCOMPARE(wayFromKey(Qt::Key_Right), 2);
    QCOMPARE(wayFromKey(Qt::Key_2), 2);
    QCOMPARE(wayFromKey(Qt::Key_3), 0);
    // Place 66, which markerPlace gives for room 72, has no position. The answer has to be false
    // without writing through the pointer, which is null here.
    QVERIFY(!mapMarkerPosition(66, nullptr));
}

void TestResultsRules::timeLeft_data() {
    QTest::addColumn<int>("hours");
    QTest::addColumn<int>("usedSeconds");
    QTest::addColumn<bool>("twoDigits");
    QTest::addColumn<QString>("expected");
    // 6 hours are 21600 seconds; less 4800 leaves 16800, which is 4 hours 40 minutes.
    QTest::newRow("6 h less 1 h 20 min") << 6 << 4800 << false << "4.40.00";
    QTest::newRow("two-digit hours") << 6 << 4800 << true << "04.40.00";
    QTest::newRow("nothing used") << 9 << 0 << false << "9.00.00";
    QTest::newRow("seconds") << 1 << 59 << false << "0.59.01";
    // 4000 seconds used of 3600 would leave minus 400, so the text stops at zero.
    QTest::newRow("past the maximum") << 1 << 4000 << false << "0.00.00";
}

void TestResultsRules::timeLeft() {
    QFETCH(int, hours);
    QFETCH(int, usedSeconds);
    QFETCH(bool, twoDigits);
    QFETCH(QString, expected);
    // The rule takes the used time in days, hence the division by the 86400 seconds of a day.
    QCOMPARE(timeLeftText(hours, usedSeconds / 86400.0, twoDigits), expected);
}

void TestResultsRules::timeLeftOfTimesNoJourneyHas_data() {
    QTest::addColumn<double>("usedDays");
    QTest::addColumn<QString>("expected");
    // Not a number fails every ordered comparison, so a plain limit check can let it through, and
    // converting it, an infinity or 1e300 to an integer is undefined in C++. Such values have to
    // be caught before the conversion.
    QTest::newRow("not a number") << std::nan("") << "0.00.00";
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << "0.00.00";
    QTest::newRow("1e300 days") << 1e300 << "0.00.00";
    // Here the expected text is eight digits without dots, not the usual hours, minutes and
    // seconds.
    QTest::newRow("minus infinity") << -std::numeric_limits<double>::infinity() << "27777778";
}

void TestResultsRules::timeLeftOfTimesNoJourneyHas() {
    QFETCH(double, usedDays);
    QFETCH(QString, expected);
    QCOMPARE(timeLeftText(6, usedDays, false), expected);
}

// The guiless main starts only a core application, so the tests need no display. The moc file is
// included below because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TestResultsRules)
#include "test_results_rules.moc"
