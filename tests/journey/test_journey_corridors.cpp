// The journey between the rooms as a pupil plays it: the start screen, the first rooms, the
// corridors, saving, fetching and changing the room, failing, repeating and choosing the way.
#include "common/date_time.h"
#include "common/record_files.h"
#include "journey/corridor_screen.h"
#include "journey/movie_screen.h"
#include "journey_fixture.h"
#include "platform/clock.h"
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

class TestJourneyCorridors : public testsupport::JourneyTestCase {
    Q_OBJECT

private Q_SLOTS:
    void fromTheStartScreenThroughTheFirstRooms();
    void corridorsWithSavingFetchingAndChangingRoom();
    void failingRepeatingAndChoosingTheWay();
};

void TestJourneyCorridors::fromTheStartScreenThroughTheFirstRooms() {
    PlayedGame played;
    QVERIFY(played.start());
    game::GameSession& session = played.session;
    JourneyPlayer& pupil = played.pupil;

    // The logo, then the start screen; a key starts the journey in room 1.
    pupil.thenWaitFor(QStringLiteral("FStart"), 30000);
    pupil.thenPress(Qt::Key_Space);

    // Room 1: the rules card first, then the ten sums.
    pupil.thenWaitFor(QStringLiteral("FRules"));
    pupil.thenPress(Qt::Key_Space);
    pupil.thenWaitFor(QStringLiteral("FHead"));
    pupil.thenCheck(QStringLiteral("room 1 is addition"),
                    [&] { return pupil.screenShows(QStringLiteral("Addition")); });
    // A wrong answer first: the room moves on and that row has to be done again.
    pupil.then(QStringLiteral("wrong answer in row 1"), [&] { return pupil.answerRow(false); });
    for (int row = 2; row <= 10; ++row) {
        pupil.then(QStringLiteral("row %1").arg(row), [&] { return pupil.answerRow(true); });
    }
    pupil.thenCheck(QStringLiteral("nine right keep the room"),
                    [&] { return pupil.frontName() == QLatin1String("FHead"); });
    // Back in row 1 the wrong answer is still in its box; what the pupil types replaces it.
    pupil.then(QStringLiteral("row 1 again"), [&] { return pupil.answerRow(true); });

    // The results screen sends the pupil up, to room 2.
    pupil.thenWaitFor(QStringLiteral("FResult"));
    pupil.thenPress(Qt::Key_Space);
    pupil.thenWaitFor(QStringLiteral("FRules"));
    pupil.thenPress(Qt::Key_Space);
    pupil.thenWaitFor(QStringLiteral("FHead"));
    pupil.thenCheck(QStringLiteral("room 2 is subtraction"), [&] {
        return pupil.screenShows(QStringLiteral("Subtraktion")) ||
               pupil.screenShows(QStringLiteral("Subtraction"));
    });
    // A click on the tablet and on a problem leaves the keyboard with the answer box: the
    // typing that follows is understood, and so are the keys of the game.
    pupil.then(QStringLiteral("click the tablet and a problem"), [&] {
        platform::Form* room = pupil.front();
        QLabel* problem = pupil.labelShowing(pupil.problemBesideFocus());
        if (room == nullptr || problem == nullptr) {
            return false;
        }
        pupil.clickOn(room->PBack, QPoint(320, 300));
        pupil.clickOn(problem);
        return true;
    });
    for (int row = 1; row <= 10; ++row) {
        pupil.then(QStringLiteral("room 2 row %1").arg(row), [&] { return pupil.answerRow(true); });
    }
    pupil.thenWaitFor(QStringLiteral("FResult"));
    pupil.thenPress(Qt::Key_Space);
    pupil.then(QStringLiteral("results closed"),
               [&] { return pupil.frontName() != QLatin1String("FResult"); });

    // Room 3, the tower of Hanoi with three discs, in the fewest moves: a rope ladder more.
    played.steps.solveRoom(3);
    played.steps.results();
    played.steps.intoRoom(4);
    pupil.thenCheck(QStringLiteral("on to room 4 with two rope ladders"), [&] {
        return session.state().RoomNumber == 4 && session.state().PupilRecord.skipsLeft() == 2;
    });

    pupil.start();
    QTRY_VERIFY_WITH_TIMEOUT(pupil.finished(), 180000);
    QVERIFY2(pupil.error().isEmpty(), qPrintable(pupil.error()));
    QCOMPARE(session.state().RoomNumber, 4);
}

void TestJourneyCorridors::corridorsWithSavingFetchingAndChangingRoom() {
    PlayedGame played;
    // Two positions saved on an earlier day, in rooms 4 and 12 (rooms 3 and 5..11 are not built).
    writeSavedPosition(played.file("TOMAS"), 4, 20);
    writeSavedPosition(played.file("LISA"), 12, 75);
    QVERIFY(played.start());
    JourneyPlayer& pupil = played.pupil;
    Steps& steps = played.steps;
    game::GameState& s = played.session.state();
    QString message;
    const auto playedMinutes = [&s] {
        return qRound(common::daysToSeconds(platform::Clock::now() - s.StartTime) / 60);
    };

    steps.intoTheFirstRoom();

    // Room 1: F9 fetches Tomas's position, and the journey goes on in room 4 with his clock.
    steps.fetch(QStringLiteral("TOMAS"), &message);
    pupil.thenCheck(QStringLiteral("fetched into room 4"), [&] {
        return s.RoomNumber == 4 && message.contains(QStringLiteral("\nRum 4\n")) &&
               playedMinutes() >= 20 && playedMinutes() < 25;
    });
    steps.results();
    steps.solveRoom(4);

    // The corridor after room 4: a wrong answer sends the pupil back to room 4, and the
    // corridor comes again when room 4 is passed.
    steps.corridor("RTland", 4, QStringLiteral("ROMA"));
    steps.results();
    steps.solveRoom(4);
    pupil.thenCheck(QStringLiteral("a failed corridor records no failure"),
                    [&] { return s.PupilRecord.roomResult(4).failures == 0; });
    steps.corridor("RTland", 4, QStringLiteral("EGYPTEN"));
    steps.results();
    pupil.thenCheck(QStringLiteral("room 5 after the corridor"), [&] { return s.RoomNumber == 5; });

    // In room 5 the pupil saves (room 4 is stored), then fetches Lisa's position.
    steps.intoRoom(5);
    steps.pressLater(Qt::Key_F8);
    steps.dialog(QStringLiteral("TOMAS"), QStringLiteral("ZV"), &message);
    pupil.thenCheck(QStringLiteral("saved in room 5 stores room 4"), [&] {
        common::PupilRecord saved;
        return common::ReadPupilFile(played.file("TOMAS"), saved) && saved.room() == 4 &&
               s.RoomNumber == 5;
    });
    steps.fetch(QStringLiteral("LISA"), &message);
    steps.results();
    pupil.thenCheck(QStringLiteral("Lisa's clock"),
                    [&] { return playedMinutes() >= 75 && playedMinutes() < 80; });
    steps.solveRoom(12);

    // The corridor after room 12: "A" shows the hint over the small pyramid and fails.
    steps.corridor("RTpyrams", 12, QStringLiteral("A"));
    pupil.then(QStringLiteral("the hint"), [&] {
        auto* korr = qobject_cast<game::TFKorr*>(pupil.front());
        return korr != nullptr && korr->Memo1->isVisible() &&
               korr->Memo1->toPlainText() == QLatin1String("Mykerinos Doviduv");
    });
    steps.results();
    steps.solveRoom(12);
    steps.corridor("RTpyrams", 12, QStringLiteral("B"));
    // Passed: the movie of the pyramids, which a click sends away.
    pupil.thenWaitFor(QStringLiteral("FCinema"));
    pupil.then(QStringLiteral("click the movie away"), [&] {
        auto* cinema = qobject_cast<game::TFCinema*>(pupil.front());
        if (cinema == nullptr) {
            return false;
        }
        QTimer::singleShot(0, [cinema] {
            QTest::mouseClick(reinterpret_cast<QWidget*>(cinema->PDuk), Qt::LeftButton);
        });
        return true;
    });
    steps.results();
    pupil.thenCheck(QStringLiteral("room 13 after the corridor"),
                    [&] { return s.RoomNumber == 13; });
    steps.intoRoom(13);

    // From the code breaker back to room 10 (only back is allowed), save there (room 9 is
    // stored), fetch it again.
    steps.pressLater(Qt::Key_F10);
    steps.changeRoom(QStringLiteral("14"), &message);
    pupil.thenCheck(QStringLiteral("no way forward"), [&] {
        return s.RoomNumber == 13 && pupil.frontName() == QLatin1String("FFil");
    });
    pupil.thenPress(Qt::Key_Escape);
    pupil.then(QStringLiteral("the dialog closed"),
               [&] { return pupil.frontName() == QLatin1String("FMast"); });
    steps.pressLater(Qt::Key_F10);
    steps.changeRoom(QStringLiteral("10"), &message);
    steps.results();
    steps.intoRoom(10);
    steps.pressLater(Qt::Key_F8);
    steps.dialog(QStringLiteral("TOMAS"), QStringLiteral("ZV"), &message);
    pupil.thenCheck(QStringLiteral("saved in room 10 stores room 9"), [&] {
        common::PupilRecord saved;
        return common::ReadPupilFile(played.file("TOMAS"), saved) && saved.room() == 9 &&
               pupil.frontName() == QLatin1String("FHead");
    });
    steps.fetch(QStringLiteral("TOMAS"), &message);
    steps.results();
    pupil.thenCheck(QStringLiteral("fetched into room 9"), [&] { return s.RoomNumber == 9; });
    steps.intoRoom(9);

    pupil.start();
    QTRY_VERIFY_WITH_TIMEOUT(pupil.finished(), 300000);
    QVERIFY2(pupil.error().isEmpty(), qPrintable(pupil.error()));
    QCOMPARE(s.RoomNumber, 9);
    QVERIFY2(played.messages.texts.isEmpty(),
             qPrintable(played.messages.texts.join(QLatin1Char('|'))));
}

void TestJourneyCorridors::failingRepeatingAndChoosingTheWay() {
    PlayedGame played;
    // Positions saved on an earlier day: before the single-pass room 46, and at the fork of 43.
    writeSavedPosition(played.file("NILS"), 46, 200);
    writeSavedPosition(played.file("SARA"), 43, 180);
    QVERIFY(played.start());
    JourneyPlayer& pupil = played.pupil;
    Steps& steps = played.steps;
    game::GameState& s = played.session.state();
    QString message;

    steps.fetchAtTheStart(QStringLiteral("NILS"), &message);
    steps.results();

    // Room 46 takes each answer once. Nine right and one wrong: the same room again.
    steps.intoRoom(46);
    pupil.thenCheck(QStringLiteral("room 46 says it takes each answer once"), [&] {
        return pupil.screenShows(QStringLiteral("bara en chans")) ||
               pupil.screenShows(QStringLiteral("only one chance"));
    });
    for (int row = 1; row <= 10; ++row) {
        pupil.then(QStringLiteral("room 46 row %1").arg(row),
                   [&pupil, row] { return pupil.answerRow(row != 7); });
    }
    steps.results();
    pupil.thenCheck(QStringLiteral("one wrong: room 46 again, nothing recorded"), [&] {
        return s.RoomNumber == 46 && s.PupilRecord.roomResult(46).failures == 0;
    });
    // Ten wrong: the room is failed, recorded, and the pupil goes one room down.
    steps.intoRoom(46);
    for (int row = 1; row <= 10; ++row) {
        pupil.then(QStringLiteral("room 46 wrong row %1").arg(row),
                   [&pupil] { return pupil.answerRow(false); });
    }
    steps.results();
    pupil.thenCheck(QStringLiteral("failed: room 45, one failure of room 46"), [&] {
        return s.RoomNumber == 45 && s.PupilRecord.roomResult(46).failures == 1 &&
               !s.PupilRecord.roomResult(46).title.isEmpty();
    });

    // In room 45, the solids, the pupil fetches Sara's journey at the fork of room 43.
    steps.intoRoom(45);
    steps.fetch(QStringLiteral("SARA"), &message);
    pupil.thenWaitFor(QStringLiteral("FResult"));
    pupil.thenPress(Qt::Key_Space);
    // At a fork the results screen asks for the way; "2" takes the right-hand one.
    pupil.thenCheck(QStringLiteral("the fork is shown"),
                    [&] { return pupil.frontName() == QLatin1String("FResult"); });
    pupil.thenPress(Qt::Key_2);
    pupil.then(QStringLiteral("results closed"),
               [&] { return pupil.frontName() != QLatin1String("FResult"); });
    steps.intoRoom(43);
    pupil.thenCheck(QStringLiteral("the second way of room 43 is subtraction"), [&] {
        return pupil.screenShows(QStringLiteral("Subtraktion")) ||
               pupil.screenShows(QStringLiteral("Subtraction"));
    });
    for (int row = 1; row <= 10; ++row) {
        pupil.then(QStringLiteral("room 43 row %1").arg(row),
                   [&pupil] { return pupil.answerRow(true); });
    }
    steps.results();
    pupil.thenCheck(QStringLiteral("up to room 44"), [&] { return s.RoomNumber == 44; });
    // Room 44: three numbers flash; remembered and added or multiplied, the room is passed.
    steps.solveRoom(44);
    steps.results();
    pupil.thenCheck(QStringLiteral("up to room 45"), [&] { return s.RoomNumber == 45; });
    steps.settle();

    pupil.start();
    QTRY_VERIFY_WITH_TIMEOUT(pupil.finished(), 180000);
    QVERIFY2(pupil.error().isEmpty(), qPrintable(pupil.error()));
}

QTEST_MAIN(TestJourneyCorridors)
#include "test_journey_corridors.moc"
