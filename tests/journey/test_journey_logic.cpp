// The logic rooms as a pupil plays them, each from a position fetched at it, and where the
// journey goes after each.
#include "journey/corridor_rules.h"
#include "journey/corridor_screen.h"
#include "journey/movie_screen.h"
#include "journey/results_rules.h"
#include "journey_fixture.h"
#include "platform/form.h"
#include "room_pupils.h"
#include "shell/game_state.h"
#include "shell/main_form.h"
#include "shell/room_table.h"
#include "shell/save_dialog.h"
#include "shell/shell.h"

#include <QApplication>
#include <QTest>
#include <memory>

using testsupport::JourneyPlayer;
using testsupport::PlayedGame;
using testsupport::Steps;
using testsupport::writeSavedPosition;

class TestJourneyLogic : public testsupport::JourneyTestCase {
    Q_OBJECT

private Q_SLOTS:
    void logicRoomsFromAFetchedPosition_data();
    void logicRoomsFromAFetchedPosition();
};

void TestJourneyLogic::logicRoomsFromAFetchedPosition_data() {
    QTest::addColumn<int>("room");
    QTest::addColumn<bool>("succeed");
    QTest::addColumn<int>("next");         // the room the results screen moves to
    QTest::addColumn<int>("ladders");      // rope ladders held after the room (a new game has 1)
    QTest::addColumn<QString>("corridor"); // the riddle's answer when a corridor follows,
                                           // "chests" for the chests' riddle
    QTest::newRow("room 3, fewest moves") << 3 << true << 4 << 2 << QString();
    QTest::newRow("room 3, one move more") << 3 << false << 4 << 1 << QString();
    QTest::newRow("room 29, fewest moves") << 29 << true << 30 << 2 << QString();
    QTest::newRow("room 29, one move more") << 29 << false << 30 << 1 << QString();
    QTest::newRow("room 8, the pupil takes the last") << 8 << true << 9 << 1 << "MUMM";
    QTest::newRow("room 8, the computer takes the last") << 8 << false << 7 << 1 << QString();
    QTest::newRow("room 42, the pupil takes the last") << 42 << true << 43 << 1 << QString();
    QTest::newRow("room 42, the computer takes the last") << 42 << false << 41 << 1 << QString();
    QTest::newRow("room 20, three in a row or three draws") << 20 << true << 21 << 1 << QString();
    QTest::newRow("room 20, the computer's three in a row") << 20 << false << 19 << 1 << QString();
    QTest::newRow("room 56, three in a row or three draws") << 56 << true << 57 << 1 << QString();
    QTest::newRow("room 56, the computer's three in a row") << 56 << false << 55 << 1 << QString();
    QTest::newRow("room 13, the code found") << 13 << true << 14 << 1 << QString();
    QTest::newRow("room 13, fifteen misses") << 13 << false << 12 << 1 << QString();
    QTest::newRow("room 60, the code found") << 60 << true << 61 << 1 << "chests";
    QTest::newRow("room 60, fifteen misses") << 60 << false << 59 << 1 << QString();
    QTest::newRow("room 36, the square made") << 36 << true << 37 << 1 << QString();
    QTest::newRow("room 36, left by a rope ladder") << 36 << false << 37 << 0 << QString();
}

// Each logic room from a position fetched at it, played as a pupil to its success and to its
// failure (or its other way out), and where the journey goes next.
void TestJourneyLogic::logicRoomsFromAFetchedPosition() {
    QFETCH(int, room);
    QFETCH(bool, succeed);
    QFETCH(int, next);
    QFETCH(int, ladders);
    QFETCH(QString, corridor);
    PlayedGame played;
    writeSavedPosition(played.file("EMMA"), room, 30);
    QVERIFY(played.start());
    JourneyPlayer& pupil = played.pupil;
    Steps& steps = played.steps;
    game::GameState& s = played.session.state();
    QString message;
    const testsupport::RoomPupil* own = testsupport::pupilForRoom(room);
    QVERIFY(own != nullptr);

    steps.fetchAtTheStart(QStringLiteral("EMMA"), &message);
    steps.results();
    steps.intoRoom(room);
    pupil.thenCheck(QStringLiteral("the room's title from its rules card"), [&] {
        return !s.RoomTitle.isEmpty() && pupil.labelShowing(s.RoomTitle) != nullptr;
    });
    own->play(pupil, succeed);
    const QByteArray corridorKey = game::corridorKeyFor(room).toLatin1();
    if (corridor == QLatin1String("chests")) {
        steps.chestCorridor(room);
    } else if (!corridor.isEmpty()) {
        steps.corridor(corridorKey.constData(), room, corridor);
    }
    if (!corridor.isEmpty()) {
        // A corridor may show a movie when passed; a click sends it away.
        steps.movieAfterCorridor();
    }
    // Room 43 is a fork: the results screen asks for the way, and "1" takes the first.
    const int way = next == 43 ? 1 : 0;
    if (way != 0) {
        pupil.thenWaitFor(QStringLiteral("FResult"));
        pupil.thenPress(Qt::Key_Space);
        pupil.thenPress(Qt::Key_1);
        pupil.then(QStringLiteral("results closed"),
                   [&pupil] { return pupil.frontName() != QLatin1String("FResult"); });
    } else {
        steps.results();
    }
    // The next room opens when it is built (its rules card waits for the pupil).
    if (testsupport::pupilForRoom(next, std::max(way, 1)) != nullptr) {
        steps.intoRoom(next, std::max(way, 1));
    }
    pupil.thenCheck(QStringLiteral("the next room and the ladders"), [&, next, ladders] {
        return s.RoomNumber == next && s.PupilRecord.skipsLeft() == ladders;
    });

    pupil.start();
    QTRY_VERIFY_WITH_TIMEOUT(pupil.finished(), 180000);
    QVERIFY2(pupil.error().isEmpty(), qPrintable(pupil.error()));
}

QTEST_MAIN(TestJourneyLogic)
#include "test_journey_logic.moc"
