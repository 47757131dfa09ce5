// The rooms of numbers and data as a pupil plays them, each from a position fetched at it.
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

class TestJourneyNumbers : public testsupport::JourneyTestCase {
    Q_OBJECT

private Q_SLOTS:
    void numbersAndDataRooms_data();
    void numbersAndDataRooms();
};

void TestJourneyNumbers::numbersAndDataRooms_data() {
    QTest::addColumn<int>("room");
    QTest::addColumn<int>("way");
    QTest::addColumn<bool>("succeed");
    for (const int room : {17, 21, 23, 25, 34, 52, 53, 57, 69}) {
        QTest::addRow("room %d passed", room) << room << 1 << true;
        QTest::addRow("room %d failed", room) << room << 1 << false;
    }
}

// A room of numbers and data, from a position fetched at it, played by its family's pupil to
// its success or its failure; then where the journey goes: the corridor after a passed room
// that has one, else the results screen's way and the next room number.
void TestJourneyNumbers::numbersAndDataRooms() {
    QFETCH(int, room);
    QFETCH(int, way);
    QFETCH(bool, succeed);
    PlayedGame played;
    writeSavedPosition(played.file("ASTRID"), room, 30);
    QVERIFY(played.start());
    JourneyPlayer& pupil = played.pupil;
    Steps& steps = played.steps;
    game::GameState& s = played.session.state();
    QString message;
    const std::optional<game::RoomEntry> entry = game::roomFor(room, way);
    QVERIFY(entry.has_value());
    const testsupport::RoomPupil* own = testsupport::pupilForRoom(room, way);
    QVERIFY(own != nullptr);

    steps.fetchAtTheStart(QStringLiteral("ASTRID"), &message);
    pupil.thenWaitFor(QStringLiteral("FResult"));
    pupil.thenPress(Qt::Key_Space);
    if (game::roomFor(room, 2).has_value() && game::roomFor(room, 2)->key != entry->key) {
        // At a fork the results screen asks for the way.
        pupil.thenPress(way == 1 ? Qt::Key_1 : Qt::Key_2);
    }
    pupil.then(QStringLiteral("results closed"),
               [&] { return pupil.frontName() != QLatin1String("FResult"); });
    steps.intoRoom(room, way);
    own->play(pupil, succeed);
    if (succeed && entry->corridorAfter) {
        pupil.thenWaitFor(QStringLiteral("FKorr"), 30000);
        pupil.thenCheck(QStringLiteral("the corridor after the passed room"),
                        [&] { return s.RoomNumber == room; });
        // The journey goes no further here: the corridor is left without a next room to open.
        pupil.then(QStringLiteral("leave the corridor"), [&] {
            s.CorridorNext = false;
            s.RoomNumber = 99;
            pupil.front()->close();
            return true;
        });
        pupil.then(QStringLiteral("corridor closed"),
                   [&] { return pupil.frontName() != QLatin1String("FKorr"); });
    } else {
        pupil.thenWaitFor(QStringLiteral("FResult"), 30000);
        pupil.thenCheck(QStringLiteral("the room's way out and the next room"), [&] {
            return s.ExitDirection == (succeed ? game::Exit::up : game::Exit::down) &&
                   s.RoomNumber == (succeed ? room + 1 : room - 1) &&
                   pupil.screenShows(QString::number(s.RoomNumber));
        });
        // The journey goes no further here: a room number that opens nothing.
        pupil.then(QStringLiteral("no room after the results"), [&] {
            s.RoomNumber = 99;
            pupil.press(Qt::Key_Space);
            return true;
        });
        pupil.then(QStringLiteral("results closed"),
                   [&] { return pupil.frontName() != QLatin1String("FResult"); });
    }
    pupil.start();
    QTRY_VERIFY_WITH_TIMEOUT(pupil.finished(), 180000);
    QVERIFY2(pupil.error().isEmpty(), qPrintable(pupil.error()));
}

QTEST_MAIN(TestJourneyNumbers)
#include "test_journey_numbers.moc"
