// The rooms a pupil plays by clicking, the start screen and the fork, played by a pupil without a
// mouse.
#include "journey/corridor_screen.h"
#include "journey/movie_screen.h"
#include "journey/results_screen.h"
#include "journey/start_screen.h"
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
using testsupport::MouseWatch;
using testsupport::PlayedGame;
using testsupport::Steps;
using testsupport::writeSavedPosition;

class TestJourneyKeys : public testsupport::JourneyTestCase {
    Q_OBJECT

private Q_SLOTS:
    void theClickingRoomsByKeysAlone_data();
    void theClickingRoomsByKeysAlone();
    void theStartScreenAndTheForkByKeysAlone();
};

void TestJourneyKeys::theClickingRoomsByKeysAlone_data() {
    QTest::addColumn<int>("room");
    QTest::addColumn<int>("next");
    QTest::newRow("room 3, the tower of Hanoi") << 3 << 4;
    QTest::newRow("room 6, the market") << 6 << 7;
    QTest::newRow("room 9, pairs that make 100") << 9 << 10;
    QTest::newRow("room 14, placing coordinates") << 14 << 15;
    QTest::newRow("room 20, three in a row") << 20 << 21;
    QTest::newRow("room 36, the magic square") << 36 << 37;
    QTest::newRow("room 47, memory") << 47 << 48;
    QTest::newRow("room 68, units and the lottery") << 68 << 69;
}

// Each room a pupil plays by clicking, from a position fetched at it, played to its success by
// a pupil without a mouse: the gold frame moved by the arrows, Return or space to pick. Not one
// press of a mouse button reaches the game.
void TestJourneyKeys::theClickingRoomsByKeysAlone() {
    QFETCH(int, room);
    QFETCH(int, next);
    MouseWatch mouse;
    PlayedGame played;
    writeSavedPosition(played.file("EMMA"), room, 30);
    QVERIFY(played.start());
    JourneyPlayer& pupil = played.pupil;
    Steps& steps = played.steps;
    QString message;
    const testsupport::RoomPupil* own = testsupport::pupilForRoom(room);
    QVERIFY(own != nullptr);
    QVERIFY2(own->playByKeys, qPrintable(own->family));

    steps.fetchAtTheStart(QStringLiteral("EMMA"), &message);
    steps.results();
    steps.intoRoom(room);
    own->playByKeys(pupil);
    steps.results();
    steps.intoRoom(next);

    pupil.start();
    QTRY_VERIFY_WITH_TIMEOUT(pupil.finished(), 180000);
    QVERIFY2(pupil.error().isEmpty(), qPrintable(pupil.error()));
    QCOMPARE(mouse.presses, 0);
}

// The start screen and the fork without a mouse: the arrows move the gold frame between the two
// buttons and Return presses the framed one; at the fork the frame stands on the first door and
// Return takes that way.
void TestJourneyKeys::theStartScreenAndTheForkByKeysAlone() {
    MouseWatch mouse;
    PlayedGame played;
    // At room 16, where the way forks; the results screen asks for it.
    writeSavedPosition(played.file("EMMA"), 16, 30);
    QVERIFY(played.start());
    JourneyPlayer& pupil = played.pupil;
    Steps& steps = played.steps;
    game::GameState& s = played.session.state();
    QString message;

    pupil.thenWaitFor(QStringLiteral("FStart"), 30000);
    pupil.then(QStringLiteral("the frame on the button that starts room 1"), [&] {
        auto* start = qobject_cast<game::TFStart*>(pupil.front());
        return start != nullptr && pupil.keyCursorOn(start->MBFast);
    });
    pupil.thenPress(Qt::Key_Left);
    pupil.thenCheck(QStringLiteral("left: the frame on the story's button"), [&] {
        auto* start = qobject_cast<game::TFStart*>(pupil.front());
        return start != nullptr && pupil.keyCursorOn(start->MBStory) && s.RoomNumber == -1;
    });
    pupil.thenPress(Qt::Key_Right);
    pupil.thenCheck(QStringLiteral("right: back on room 1's button"), [&] {
        auto* start = qobject_cast<game::TFStart*>(pupil.front());
        return start != nullptr && pupil.keyCursorOn(start->MBFast);
    });
    pupil.thenPress(Qt::Key_Return);
    steps.intoRoom(1);
    steps.fetch(QStringLiteral("EMMA"), &message);
    // The results screen after the fetch: a key, and the fork shows with the frame on door 1.
    pupil.thenWaitFor(QStringLiteral("FResult"));
    pupil.thenPress(Qt::Key_Space);
    pupil.then(QStringLiteral("the fork with the frame on the first door"), [&] {
        auto* results = qobject_cast<game::TFResult*>(pupil.front());
        return results != nullptr && results->forkShown() && pupil.keyCursor() != nullptr;
    });
    pupil.thenCheck(QStringLiteral("the frame on the left door"), [&] {
        QWidget* frame = pupil.keyCursor();
        return frame != nullptr && frame->geometry().contains(QPoint(265, 200));
    });
    pupil.thenPress(Qt::Key_Return);
    pupil.then(QStringLiteral("results closed"),
               [&pupil] { return pupil.frontName() != QLatin1String("FResult"); });
    steps.intoRoom(16, 1);
    pupil.thenCheck(QStringLiteral("room 16 on the first way"),
                    [&] { return s.RoomNumber == 16 && s.RoomKey == QLatin1String("RTsub"); });

    pupil.start();
    QTRY_VERIFY_WITH_TIMEOUT(pupil.finished(), 180000);
    QVERIFY2(pupil.error().isEmpty(), qPrintable(pupil.error()));
    QCOMPARE(mouse.presses, 0);
}

QTEST_MAIN(TestJourneyKeys)
#include "test_journey_keys.moc"
