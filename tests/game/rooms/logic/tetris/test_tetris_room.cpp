// The falling-blocks room as a pupil plays it: keys move the piece, the timers let it fall fast,
// the go-on button decides the way out and the ladder, and however the room is left the button
// panel and the play clock come back as they were.
#include "platform/virtual_keys.h"
#include "room_fixture.h"
#include "rooms/kit/answer_box.h"
#include "rooms/logic/tetris/tetris_room.h"
#include "rooms/logic/tetris/tetris_widget.h"
#include "shell/panels.h"
#include "shell/play_panels.h"

#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimer>

using namespace game;

namespace {

struct Room {
    testsupport::RoomFixture f;
    QPointer<TFTetris> room;

    explicit Room(int pointsNeeded = 100, int interval = 1000) {
        f.state.RoomNumber = pointsNeeded == 100 ? 15 : 63;
        f.state.ClockRunning = true;
        f.shell->panels().clock()->show();
        room = TFTetris::open(f.services(), RoomEntry{RoomKind::Tetris,
                                                      QStringLiteral("RTtetris"),
                                                      {pointsNeeded, 5, interval},
                                                      false});
    }
    bool closed() const { return room.isNull() || !room->isOpen(); }
    void key(Qt::Key k) { QTest::keyClick(room->EKeysensor, k); }
};

} // namespace

class TestTetrisRoom : public QObject {
    Q_OBJECT

private slots:
    void opensAGameWithThePanelsBlocked() {
        Room r;
        QVERIFY(r.room);
        QCOMPARE(r.room->LRumsNamn->text(), QString("Title of RTtetris"));
        QVERIFY(r.room->KTetris->running());
        QCOMPARE(r.room->LnKrav->text(), QString("100"));
        QCOMPARE(r.room->LnTrials->text(), QString("5"));
        QVERIFY(r.f.shell->panels().clock()->isVisible()); // the play clock stays in view
        QVERIFY(!r.f.shell->panels().panelButton()->isEnabled());
        QCOMPARE(r.f.state.ExitDirection, Exit::down);
    }

    void keysMoveTurnAndDropThePiece_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("keypad");
        QTest::addColumn<int>("dx");
        QTest::newRow("left") << int(Qt::Key_Left) << false << -1;
        QTest::newRow("right") << int(Qt::Key_Right) << false << 1;
        QTest::newRow("pad 4") << int(Qt::Key_4) << true << -1;
        QTest::newRow("pad 6") << int(Qt::Key_6) << true << 1;
    }
    void keysMoveTurnAndDropThePiece() {
        QFETCH(int, key);
        QFETCH(bool, keypad);
        QFETCH(int, dx);
        Room r;
        auto& well = r.room->KTetris->well();
        well.bringPiece(1); // the 2 x 2 block turns into itself
        well.placeFalling(5, 5);
        QTest::keyClick(r.room->EKeysensor, Qt::Key(key),
                        keypad ? Qt::KeypadModifier : Qt::NoModifier);
        QCOMPARE(well.x(), 5 + dx);
        // Letters are not typed into the key box.
        QTest::keyClicks(r.room->EKeysensor, "ab");
        QVERIFY(r.room->EKeysensor->text().isEmpty());
    }

    void turnAndDropByKeys() {
        Room r;
        auto& well = r.room->KTetris->well();
        well.bringPiece(0); // the stick: upright
        well.placeFalling(5, 5);
        r.key(Qt::Key_Up);
        QCOMPARE(well.fallingCells().first().row, well.fallingCells().last().row); // lying
        r.key(Qt::Key_End);
        QVERIFY(well.fallingCells().first().column == well.fallingCells().last().column);
        r.key(Qt::Key_Space); // dropped: it rests on the floor and the next piece comes
        QVERIFY(well.cell(6, 19) != 0);
    }

    // The fall timer steps the piece down and the game ends when the well is full; the points
    // of its rows are counted before the end.
    void theTimersPlayAGameToItsEnd() {
        Room r;
        QTRY_VERIFY_WITH_TIMEOUT(r.room->round().gamesLeft() == 4, 20000);
        // The game-over message, padded with blanks (the fixture has no pictures: their
        // messages come first).
        QVERIFY(r.f.messages.texts.last().startsWith(QString(9, u' ')));
        QVERIFY(r.f.messages.texts.last().endsWith(QString(8, u' ')));
        QVERIFY(!r.room->PTetris->isVisible());
        QVERIFY(r.room->BStart->isVisible());
        // A new game from the button.
        QTest::mouseClick(r.room->BStart, Qt::LeftButton);
        QVERIFY(r.room->KTetris->running());
        QVERIFY(r.room->PTetris->isVisible());
        QCOMPARE(r.room->LnTrials->text(), QString("4"));
    }

    void goOnDecidesTheWayAndTheLadder_data() {
        QTest::addColumn<int>("needed");
        QTest::addColumn<int>("fours"); // times four rows are removed in the well's empty top
        QTest::addColumn<bool>("newGameAfter");
        QTest::addColumn<QString>("exit");
        QTest::addColumn<int>("ladders");
        QTest::newRow("nothing") << 100 << 0 << false << "down" << 0;
        QTest::newRow("100 reached") << 100 << 3 << false << "up" << 0;
        QTest::newRow("200 in room 15: a ladder") << 100 << 6 << false << "up" << 1;
        QTest::newRow("200, then a new game: no ladder") << 100 << 6 << true << "up" << 0;
        QTest::newRow("room 63: 228 is not 400") << 200 << 6 << false << "up" << 0;
    }
    void goOnDecidesTheWayAndTheLadder() {
        QFETCH(int, needed);
        QFETCH(int, fours);
        QFETCH(bool, newGameAfter);
        QFETCH(QString, exit);
        QFETCH(int, ladders);
        Room r(needed, needed == 100 ? 1000 : 800);
        const int skipsBefore = r.f.state.PupilRecord.skipsLeft();
        for (int i = 0; i < fours; ++i) {
            r.room->KTetrisLineFull(4); // 19 + 19 each, the well being empty on top
        }
        if (newGameAfter) {
            r.room->KTetris->Stop();
            r.room->KTetrisGameEnd();
            QTest::mouseClick(r.room->BStart, Qt::LeftButton);
        }
        // The rope-ladder screen is closed with a key once it has shown its award.
        QTimer closer;
        bool awarding = false;
        QObject::connect(&closer, &QTimer::timeout, [&] {
            for (platform::Form* form : r.f.screen.openForms()) {
                if (form->objectName() != QLatin1String("FRep")) {
                    continue;
                }
                awarding = awarding || !form->isEnabled();
                if (awarding && form->isEnabled()) {
                    QTest::keyClick(form, Qt::Key_Space);
                }
            }
        });
        closer.start(10);
        QTest::mouseClick(r.room->BGoOn, Qt::LeftButton);
        QTRY_VERIFY(r.closed());
        QCOMPARE(exitWord(r.f.state.ExitDirection), exit);
        QCOMPARE(r.f.state.PupilRecord.skipsLeft() - skipsBefore, ladders);
        QVERIFY(r.f.shell->panels().panelButton()->isEnabled());
    }

    // However the room closes, the panel button takes clicks again and the clock is back.
    void everyWayOutGivesThePanelsBack_data() {
        QTest::addColumn<QString>("way");
        QTest::newRow("go on") << "go on";
        QTest::newRow("Alt+W in test mode") << "alt+w";
        QTest::newRow("closed from outside (ladder, fetch, hourglass)") << "outside";
        QTest::newRow("at the game-over message") << "message";
    }
    void everyWayOutGivesThePanelsBack() {
        QFETCH(QString, way);
        Room r;
        r.f.state.Settings.setTestMode(true);
        QVERIFY(r.f.shell->panels().clock()->isVisible()); // the play clock stays in view
        if (way == "go on") {
            QTest::mouseClick(r.room->BGoOn, Qt::LeftButton);
        } else if (way == "alt+w") {
            QTest::keyClick(r.room->EKeysensor, Qt::Key_W, Qt::AltModifier);
        } else if (way == "outside") {
            r.room->close();
        } else {
            r.f.messages.onInformation = [&] { r.room->close(); };
            r.room->KTetris->Stop();
            r.room->KTetrisGameEnd();
        }
        QTRY_VERIFY(r.closed());
        QVERIFY(r.f.shell->panels().clock()->isVisible());
        QVERIFY(r.f.shell->panels().panelButton()->isEnabled());
    }
};

QTEST_MAIN(TestTetrisRoom)
#include "test_tetris_room.moc"
