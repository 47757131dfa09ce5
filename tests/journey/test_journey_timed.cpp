// The timed rooms as a pupil plays them, each from a position fetched at it.
#include "journey/corridor_screen.h"
#include "journey/movie_screen.h"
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

class TestJourneyTimed : public testsupport::JourneyTestCase {
    Q_OBJECT

private Q_SLOTS:
    void timedRoomsToSuccessAndFailure();
};

// The timed rooms, each from a position fetched at it: played by its pupil once to success and
// once to failure, and the journey's next room checked after each.
void TestJourneyTimed::timedRoomsToSuccessAndFailure() {
    PlayedGame played;
    const int rooms[] = {15, 26, 30, 37, 44, 63};
    for (const int room : rooms) {
        writeSavedPosition(played.file(qPrintable(QStringLiteral("ROOM%1").arg(room))), room, 30);
    }
    QVERIFY(played.start());
    JourneyPlayer& pupil = played.pupil;
    Steps& steps = played.steps;
    game::GameState& s = played.session.state();
    QString message;

    steps.intoTheFirstRoom();
    for (const int room : rooms) {
        const QString name = QStringLiteral("ROOM%1").arg(room);
        const testsupport::RoomPupil* own = testsupport::pupilForRoom(room);
        QVERIFY2(own != nullptr, qPrintable(QStringLiteral("no pupil for room %1").arg(room)));
        for (const bool succeed : {true, false}) {
            steps.toFetch();
            steps.dialog(name, QStringLiteral("ZV"), &message);
            steps.results();
            steps.intoRoom(room);
            own->play(pupil, succeed);
            pupil.thenWaitFor(QStringLiteral("FResult"), 120000);
            const game::Exit way = succeed ? game::Exit::up : game::Exit::down;
            pupil.then(QStringLiteral("room %1 left %2").arg(room).arg(game::exitWord(way)),
                       [&pupil, &s, way, room] {
                           if (s.ExitDirection != way) {
                               pupil.stop(
                                   QStringLiteral("room %1 left %2, not %3")
                                       .arg(room)
                                       .arg(game::exitWord(s.ExitDirection), game::exitWord(way)));
                           }
                           return true;
                       });
            // "1": the first way where the results screen shows a fork (room 16 after room 15,
            // room 43 after a failed room 44), and a key like any other elsewhere.
            // The screen takes a key once its walker has arrived; the pupil presses until then.
            auto presses = std::make_shared<int>(0);
            pupil.then(QStringLiteral("results after room %1 closed").arg(room), [&pupil, presses] {
                if (pupil.frontName() != QLatin1String("FResult")) {
                    return true;
                }
                if ((*presses)++ % 40 == 0) {
                    pupil.press(Qt::Key_1);
                }
                return false;
            });
            const int next = succeed ? room + 1 : room - 1;
            pupil.thenCheck(QStringLiteral("after room %1: room %2").arg(room).arg(next),
                            [&s, next] { return s.RoomNumber == next; });
        }
    }
    steps.settle();

    pupil.start();
    QTRY_VERIFY_WITH_TIMEOUT(pupil.finished(), 280000);
    QVERIFY2(pupil.error().isEmpty(), qPrintable(pupil.error()));
}

QTEST_MAIN(TestJourneyTimed)
#include "test_journey_timed.moc"
