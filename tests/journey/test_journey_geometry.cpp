// The geometry and measurement rooms as a pupil plays them, each from a position fetched at it.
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

class TestJourneyGeometry : public testsupport::JourneyTestCase {
    Q_OBJECT

private Q_SLOTS:
    void theGeometryRoomsToFailureAndSuccess();
    void percentAnglesShapesAndSolidsRooms_data();
    void percentAnglesShapesAndSolidsRooms();
};

void TestJourneyGeometry::theGeometryRoomsToFailureAndSuccess() {
    PlayedGame played;
    // A position saved at each geometry room.
    const int rooms[] = {5, 14, 22, 31, 67, 6, 62, 38};
    for (const int room : rooms)
        writeSavedPosition(played.file(qPrintable(QStringLiteral("ROOM%1").arg(room))), room, 30);
    QVERIFY(played.start());
    JourneyPlayer& pupil = played.pupil;
    Steps& steps = played.steps;
    game::GameSession& session = played.session;
    game::GameState& s = session.state();
    QString message;

    // F9 from wherever the journey stands: a room, a rules card (closed first), or no screen.
    const auto fetch = [&](int room) {
        pupil.then(QStringLiteral("F9 towards room %1").arg(room), [&] {
            const QString front = pupil.frontName();
            if (front == QLatin1String("FRules")) {
                pupil.press(Qt::Key_Space);
                return false;
            }
            if (front == QLatin1String("FResult") || front == QLatin1String("FFil"))
                return false;
            const bool onMain = pupil.front() == nullptr;
            QTimer::singleShot(0, [&, onMain] {
                if (onMain)
                    QTest::keyClick(&session.main(), Qt::Key_F9);
                else
                    pupil.press(Qt::Key_F9);
            });
            return true;
        });
        steps.dialog(QStringLiteral("ROOM%1").arg(room), QStringLiteral("ZV"), &message);
        steps.results();
    };

    steps.intoTheFirstRoom();
    for (const int room : rooms) {
        // Every task wrong: the room is failed and the pupil goes one down.
        fetch(room);
        steps.intoRoom(room);
        testsupport::pupilForRoom(room)->play(pupil, false);
        steps.results();
        pupil.thenCheck(QStringLiteral("room %1 failed: one down").arg(room), [&, room] {
            return s.RoomNumber == room - 1 && s.PupilRecord.roomResult(room).failures == 1;
        });
        // Every task right: one room up (for the areas rooms, after the fuse has burnt to the
        // bomb and the wall has opened; for the market, after its movie).
        fetch(room);
        steps.intoRoom(room);
        testsupport::pupilForRoom(room)->play(pupil, true);
        if (room == 38) {
            pupil.thenWaitFor(QStringLiteral("FKorr")); // the corridor after room 38
            pupil.thenCheck(QStringLiteral("room 38 solved: its corridor"),
                            [&] { return s.RoomNumber == 38 && s.CorridorNext; });
        } else {
            steps.results();
            pupil.thenCheck(QStringLiteral("room %1 solved: one up").arg(room),
                            [&, room] { return s.RoomNumber == room + 1; });
        }
    }

    pupil.start();
    QTRY_VERIFY_WITH_TIMEOUT(pupil.finished(), 240000);
    QVERIFY2(pupil.error().isEmpty(), qPrintable(pupil.error()));
    QVERIFY2(played.messages.texts.isEmpty(),
             qPrintable(played.messages.texts.join(QLatin1Char('|'))));
}

void TestJourneyGeometry::percentAnglesShapesAndSolidsRooms_data() {
    QTest::addColumn<int>("room");
    QTest::addColumn<int>("way");
    QTest::addColumn<bool>("succeed");
    QTest::addColumn<int>("nextRoom"); // after the results screen; 0: a corridor comes first
    struct Row {
        int room, way;
        bool succeed;
        int next;
    };
    const Row rows[] = {
        {11, 1, true, 12}, {11, 1, false, 10}, {33, 1, true, 34}, {33, 1, false, 32},
        {19, 1, true, 0},  {19, 1, false, 18}, {50, 1, true, 0},  {50, 1, false, 49},
        {16, 2, true, 17}, {16, 2, false, 1},  {41, 1, true, 0},  {41, 1, false, 40},
        {45, 1, true, 0},  {45, 1, false, 13}, {70, 1, true, 0},  {70, 1, false, 69},
    };
    for (const Row& r : rows) {
        QTest::addRow("room %d way %d %s", r.room, r.way, r.succeed ? "solved" : "failed")
            << r.room << r.way << r.succeed << r.next;
    }
}

// A position fetched at the room, the room played by its family's pupil, and where the journey
// goes next: the corridor after a solved room that has one, else the results screen's room.
void TestJourneyGeometry::percentAnglesShapesAndSolidsRooms() {
    QFETCH(int, room);
    QFETCH(int, way);
    QFETCH(bool, succeed);
    QFETCH(int, nextRoom);
    PlayedGame played;
    writeSavedPosition(played.file("ELSA"), room, 100);
    QVERIFY(played.start());
    JourneyPlayer& pupil = played.pupil;
    Steps& steps = played.steps;
    game::GameState& s = played.session.state();
    QString message;

    steps.fetchAtTheStart(QStringLiteral("ELSA"), &message);
    pupil.thenWaitFor(QStringLiteral("FResult"));
    pupil.thenPress(Qt::Key_Space);
    if (game::isForkRoom(room)) {
        // A fork: the results screen asks for the way.
        pupil.thenCheck(QStringLiteral("the fork is shown"),
                        [&] { return pupil.frontName() == QLatin1String("FResult"); });
        pupil.thenPress(way == 2 ? Qt::Key_2 : Qt::Key_1);
    }
    pupil.then(QStringLiteral("results closed"),
               [&] { return pupil.frontName() != QLatin1String("FResult"); });
    steps.intoRoom(room, way);
    const testsupport::RoomPupil* own = testsupport::pupilForRoom(room, way);
    QVERIFY(own != nullptr);
    own->play(pupil, succeed);
    if (nextRoom == 0) {
        pupil.thenWaitFor(QStringLiteral("FKorr"));
        // Only a solved room goes on to its corridor, before the results screen.
        pupil.thenCheck(QStringLiteral("the corridor after the solved room"), [&] {
            return s.RoomNumber == room && s.PupilRecord.roomResult(room).failures == 0;
        });
    } else {
        steps.results();
        pupil.thenCheck(QStringLiteral("on to the next room"), [&] {
            const int failures = s.PupilRecord.roomResult(room).failures;
            return s.RoomNumber == nextRoom && failures == (succeed ? 0 : 1);
        });
        // The next room's rules card, if that room is built, is put away: its loop would
        // outlast the test.
        auto ticks = std::make_shared<int>(0);
        pupil.then(QStringLiteral("the next room's rules card"), [&pupil, ticks] {
            if (pupil.frontName() == QLatin1String("FRules")) {
                pupil.press(Qt::Key_Space);
                return true;
            }
            return ++*ticks > 100;
        });
    }
    pupil.start();
    QTRY_VERIFY_WITH_TIMEOUT(pupil.finished(), 120000);
    QVERIFY2(pupil.error().isEmpty(), qPrintable(pupil.error()));
}

QTEST_MAIN(TestJourneyGeometry)
#include "test_journey_geometry.moc"
