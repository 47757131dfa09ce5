#include "platform/form.h"
#include "platform/movie_player.h"
#include "platform/virtual_keys.h"
#include "shell/logo_screen.h"
#include "shell/panels.h"
#include "shell/play_panels.h"
#include "shell/room_table.h"
#include "shell_fixture.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

using testsupport::ShellFixture;

namespace {

// A screen of the journey as the dispatcher sees it: shown without waiting, closed by the test.
class FakeScreen : public platform::Form {
public:
    // The object name serves twice: it is printed when the form closes, and leave() tells a
    // corridor from a room by it. The log is borrowed, so it must still exist when the form
    // closes.
    FakeScreen(QStringList& log, const QString& name) : log_(log) { setObjectName(name); }

protected:
    // Written during the close itself, so in the log this line comes before whatever the queued
    // activation opens.
    void FormClose() override { log_ << QStringLiteral("closing ") + objectName(); }

private:
    QStringList& log_;
};

// Every screen the dispatcher can open, writing what was opened into a log.
struct Journey {
    ShellFixture& f;
    QStringList log;
    // The room number that the start screen leaves behind: 1 goes to the first room, 0 to the
    // intro, and -1 leads nowhere, as if no choice had been made.
    int startRoom = 1;
    // Becomes null by itself when the form is deleted, so a test can ask whether the screen still
    // exists.
    QPointer<platform::Form> front;

    // The openers capture this object by address, so the journey must stay where it is and outlive
    // any activation that may call them.
    explicit Journey(ShellFixture& fixture) : f(fixture) {
        game::ScreenOpeners& o = f.shell->openers();
        // Opens no form: the choice is already in RoomNumber when the function returns, and the
        // activation goes on from there in the same call.
        o.startScreen = [this] {
            log << QStringLiteral("start");
            f.state.RoomNumber = startRoom;
        };
        o.intro = [this] {
            log << QStringLiteral("intro");
            open(QStringLiteral("FIntro"));
        };
        // Logs the room being left before changing the number. From room 4, up logs "results 4"
        // and gives 5, down gives 3, and left keeps 4, so the same room opens again.
        o.results = [this] {
            game::GameState& s = f.state;
            log << QStringLiteral("results %1").arg(s.RoomNumber);
            if (s.ExitDirection == game::Exit::up) {
                ++s.RoomNumber;
            } else if (s.ExitDirection == game::Exit::down) {
                // Room 1 is the lowest: going down from it gives max(1, 0) = 1.
                s.RoomNumber = std::max(1, s.RoomNumber - 1);
            }
        };
        // The logged number is still that of the room just left, because the results, which change
        // it, run only after the corridor.
        o.corridor = [this](const QString& key) {
            log << QStringLiteral("corridor %1 in %2").arg(key).arg(f.state.RoomNumber);
            open(QStringLiteral("FKorr"));
        };
        // Relies on the enum values from Arithmetic to GameEnd being consecutive. Having an entry
        // for the whole range lets a test take one kind out and see what the dispatcher does
        // without it.
        for (int k = int(game::RoomKind::Arithmetic); k <= int(game::RoomKind::GameEnd); ++k) {
            o.rooms[game::RoomKind(k)] = [this](const game::RoomEntry& entry) {
                QString line = QStringLiteral("room %1 %2").arg(f.state.RoomNumber).arg(entry.key);
                for (int n : entry.numbers) {
                    line += QStringLiteral(" %1").arg(n);
                }
                // An entry without key and numbers would end in a space; trimming makes it "room
                // 71".
                log << line.trimmed();
                open(QStringLiteral("FRoom"));
            };
        }
    }

    // Makes the form the current screen before showing it. showForm() returns while the form is
    // still open, so the caller carries on with the screen in front.
    void open(const QString& name) {
        auto* form = new FakeScreen(log, name);
        f.state.CurrentScreen = form;
        front = form;
        form->showForm();
    }

    // The screen in front is left the way a room leaves: direction set, then closed.
    void leave(const QString& direction) {
        // A failure here returns from leave() only, not from the calling test, though the test is
        // still marked as failed.
        QVERIFY(front);
        // The result is dereferenced unchecked, so the word must be one that exitFromWord knows;
        // the tests use "up", "down" and "left".
        f.state.ExitDirection = *game::exitFromWord(direction);
        // A corridor also has to record that it has been walked. With these flags set the next
        // activation goes on to the results instead of opening the corridor again.
        if (front->objectName() == QLatin1String("FKorr")) {
            f.state.CorridorNext = false;
            f.state.CorridorPassed = true;
        }
        // All state is in place before the close, since the close is what queues the activation
        // that reads it.
        f.state.SubChoice = 0;
        front->close();
    }
    // Empties the log as it reads it, so a comparison covers only what happened since the previous
    // take().
    QStringList take() {
        QStringList taken = log;
        log.clear();
        return taken;
    }
};

// Handling one event can post others, such as a close that queues an activation that opens a form,
// so several rounds are run. Deferred deletes are sent by hand because processEvents() leaves them
// waiting when no event loop is running.
void settle() {
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace

// The activation flow of the main form: which screen follows which.
class DispatcherTest : public QObject {
    Q_OBJECT
private slots:
    // A single FormActivate() passes the start screen and opens room 1 without settle(), because
    // the start screen here returns at once.
    void theJourneyStartsWithTheStartScreenAndTheFirstRoom() {
        ShellFixture f;
        game::TFMain& main = f.withMain();
        Journey j(f);
        QCOMPARE(f.state.RoomNumber, -1);
        main.FormActivate();
        QCOMPARE(j.take(), (QStringList{"start", "room 1 RTadd 12 12 1 0"}));
        QVERIFY(f.state.ClockRunning);
        QCOMPARE(f.state.SubChoice, 0);
        // Room 1 leaves the flag down on entry, whereas room 4 raises it in the corridor test.
        QVERIFY(!f.state.CorridorNext);
        QCOMPARE(f.shell->panels().roomNumber()->caption(), QStringLiteral("Room 1"));
        QVERIFY(f.shell->panels().clock()->isVisibleTo(f.screen.stage()));
    }

    // Room number 0 sends the activation to the intro instead of a room, and the clock stays at
    // rest while the story runs.
    void theStoryComesFirstWhenChosen() {
        ShellFixture f;
        game::TFMain& main = f.withMain();
        Journey j(f);
        j.startRoom = 0;
        main.FormActivate();
        QCOMPARE(j.take(), (QStringList{"start", "intro"}));
        QVERIFY(!f.state.ClockRunning);
        // The story ends by moving on to the first room.
        f.state.RoomNumber = 1;
        // The close must come after the new room number: the activation it queues would otherwise
        // still find 0.
        j.front->close();
        settle();
        QCOMPARE(j.take(), (QStringList{"closing FIntro", "room 1 RTadd 12 12 1 0"}));
    }

    // Follows one way up in three steps: leaving room 4 opens its corridor, leaving the corridor
    // runs the results, and only these raise the number from 4 to 5.
    void theCorridorComesBeforeTheResultsAfterUp() {
        ShellFixture f;
        f.withMain();
        Journey j(f);
        f.state.RoomNumber = 4;
        f.main->rummen();
        // Raised on entering the room, not on leaving it; the exit direction later decides whether
        // the corridor is used.
        QVERIFY(f.state.CorridorNext);
        QCOMPARE(j.take(), QStringList{"room 4 RTmult 8 10 1 0"});
        j.leave(QStringLiteral("up"));
        // The activation waits until the closing form is done.
        QCOMPARE(j.take(), QStringList{"closing FRoom"});
        settle();
        QCOMPARE(j.take(), QStringList{"corridor RTland in 4"});
        QCOMPARE(f.state.RoomNumber, 4);
        j.leave(QStringLiteral("up"));
        settle();
        QCOMPARE(j.take(), (QStringList{"closing FKorr", "results 4", "room 5 RTfyrkant"}));
    }

    // Both rows start in room 4, whose corridor is due, and show that only the direction cancels
    // it. Down turns 4 into 3, left keeps 4.
    void noCorridorAfterDownOrLeft_data() {
        QTest::addColumn<QString>("direction");
        QTest::addColumn<QString>("next");
        QTest::newRow("down") << "down"
                              << "room 3 RTtorn 3 0";
        QTest::newRow("left") << "left"
                              << "room 4 RTmult 8 10 1 0";
    }
    void noCorridorAfterDownOrLeft() {
        QFETCH(QString, direction);
        QFETCH(QString, next);
        ShellFixture f;
        f.withMain();
        Journey j(f);
        f.state.RoomNumber = 4;
        f.main->rummen();
        // Throws away the line for the opening of room 4, so the comparison starts at the close.
        j.take();
        j.leave(direction);
        settle();
        QCOMPARE(j.take(), (QStringList{"closing FRoom", "results 4", next}));
    }

    // The state looks just like that of a room left upwards, but no screen has closed. Losing and
    // regaining the focus must not be taken for a close, or the results would run and raise 7 to
    // 8.
    void regainingTheFocusDoesNothing() {
        ShellFixture f;
        f.withMain();
        Journey j(f);
        f.state.RoomNumber = 7;
        f.state.SubChoice = 0;
        f.state.ExitDirection = game::Exit::up;
        f.main->tabbad();
        f.main->applicationActivated();
        settle();
        QVERIFY(j.take().isEmpty());
        QCOMPARE(f.state.RoomNumber, 7);
    }

    // A room (or corridor) that has decided its way out and waits to close: the program losing
    // and regaining the focus meanwhile changes nothing of what follows.
    void aDecidedOutcomeSurvivesAFocusChange_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<bool>("regainedBeforeClosing");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("room, back before it closes")
            << "FRoom" << true << QStringList{"closing FRoom", "results 7", "room 8 RTnim 1"};
        QTest::newRow("room, back after it closed")
            << "FRoom" << false << QStringList{"closing FRoom", "results 7", "room 8 RTnim 1"};
        QTest::newRow("corridor") << "FKorr" << true
                                  << QStringList{"closing FKorr", "results 7", "room 8 RTnim 1"};
    }
    void aDecidedOutcomeSurvivesAFocusChange() {
        QFETCH(QString, screen);
        QFETCH(bool, regainedBeforeClosing);
        QFETCH(QStringList, after);
        ShellFixture f;
        f.withMain();
        Journey j(f);
        f.state.RoomNumber = 7;
        // Opened directly instead of through rummen(), so entering the room raises no corridor
        // flag and the results follow the close at once, for the corridor row too.
        j.open(screen);
        j.take();
        // The outcome is decided; the screen waits before it closes.
        f.state.ExitDirection = game::Exit::up;
        f.state.SubChoice = 0;
        f.main->tabbad();
        // Settling here gives an activation started by the focus the chance to show itself: its
        // lines would stand before "closing" in the log.
        if (regainedBeforeClosing) {
            f.main->applicationActivated();
            settle();
        }
        j.front->close();
        // Here the focus returns between the close and the activation it queued. The results must
        // still run exactly once: twice would turn 7 into 9, and not at all would leave the
        // journey standing.
        if (!regainedBeforeClosing) {
            f.main->applicationActivated();
        }
        settle();
        QCOMPARE(j.take(), after);
    }

    void aScreenClosingInFrontOfARoomDoesNotActivate() {
        ShellFixture f;
        f.withMain();
        Journey j(f);
        f.state.RoomNumber = 2;
        f.main->rummen();
        j.take();
        // A help card over the room, shown modally and closed.
        auto* help = new FakeScreen(j.log, QStringLiteral("FHelp"));
        // Has to be queued before showModal(), which does not return until the card is closed.
        QTimer::singleShot(0, help, &QWidget::close);
        help->showModal();
        settle();
        QCOMPARE(j.take(), QStringList{"closing FHelp"});
        // The room underneath was neither closed nor deleted.
        QVERIFY(j.front);
    }

    // Room 16 has two entries in the table, and SubChoice picks between them. With 0 no way has
    // been chosen and no screen opens.
    void theWayAtAForkChoosesTheRoom_data() {
        QTest::addColumn<int>("way");
        QTest::addColumn<QStringList>("opened");
        QTest::newRow("way 1") << 1 << QStringList{"room 16 RTsub 100 20 0 0"};
        QTest::newRow("way 2") << 2 << QStringList{"room 16 RTtwodim"};
        QTest::newRow("no way") << 0 << QStringList{};
    }
    void theWayAtAForkChoosesTheRoom() {
        QFETCH(int, way);
        QFETCH(QStringList, opened);
        ShellFixture f;
        f.withMain();
        Journey j(f);
        f.state.RoomNumber = 16;
        f.state.SubChoice = std::uint8_t(way);
        f.main->rummen();
        QCOMPARE(j.take(), opened);
        // The choice is used up by the opening, so it cannot steer a later fork; it is 0
        // afterwards in all three rows.
        QCOMPARE(f.state.SubChoice, 0);
    }

    // With no opener for its kind, room 4 is skipped quietly: no corridor becomes due, although
    // room 4 otherwise raises that flag.
    void aRoomWhoseScreenIsNotThereOpensNothing() {
        ShellFixture f;
        f.withMain();
        Journey j(f);
        f.shell->openers().rooms.erase(game::RoomKind::Arithmetic);
        f.state.RoomNumber = 4;
        f.main->rummen();
        QVERIFY(j.take().isEmpty());
        QVERIFY(!f.state.CorridorNext);
        QCOMPARE(f.state.SubChoice, 0);
        // The panels still stand around the empty play area.
        QCOMPARE(f.shell->panels().roomNumber()->caption(), QStringLiteral("Room 4"));
        // One past the last final, 72, there is nothing to open either.
        f.state.RoomNumber = 73;
        f.main->rummen();
        QVERIFY(j.take().isEmpty());
    }

    void theMainFormIsInFrontAgainWhenTheLastScreenIsGone() {
        ShellFixture f;
        f.withMain();
        Journey j(f);
        // Only room 5 on this route needs this kind, so the journey runs as usual until it gets
        // there.
        f.shell->openers().rooms.erase(game::RoomKind::Areas);
        f.state.RoomNumber = 4;
        f.main->rummen();
        j.take();
        j.leave(QStringLiteral("down"));
        settle();
        QCOMPARE(j.take(), (QStringList{"closing FRoom", "results 4", "room 3 RTtorn 3 0"}));
        j.leave(QStringLiteral("up"));
        settle();
        // Room 4 again, then room 5 whose screen is not there: nothing in front but the main form,
        // and the keys still reach the panels.
        j.take();
        j.leave(QStringLiteral("up"));
        settle();
        QCOMPARE(j.take(), (QStringList{"closing FRoom", "corridor RTland in 4"}));
        j.leave(QStringLiteral("up"));
        settle();
        QCOMPARE(j.take(), (QStringList{"closing FKorr", "results 4"}));
        // When the last form has gone and no room takes its place, the current screen falls back
        // to the main form instead of staying null.
        QCOMPARE(f.state.CurrentScreen.data(), static_cast<QWidget*>(f.main.get()));
        QVERIFY(f.shell->HandleGlobalKey(platform::vk::F12, 0));
        QVERIFY(f.shell->panels().isOpen());
    }

    // Calls the corridor step on its own, without entering a room: room 5 has no corridor, room 70
    // has one.
    void theCorridorTableOpensNothingForOtherRooms() {
        ShellFixture f;
        f.withMain();
        Journey j(f);
        f.state.RoomNumber = 5;
        f.main->korridorer();
        QVERIFY(j.take().isEmpty());
        f.state.RoomNumber = 70;
        f.main->korridorer();
        QCOMPARE(j.take(), QStringList{"corridor RTzorv in 70"});
    }

    void thePanelsStandAroundThePlayArea_data() {
        QTest::addColumn<bool>("big");
        QTest::addColumn<QPoint>("origin");
        // The play area is centred on the stage of 1024 by 768: (1024 - 640) / 2 = 192 and (768 -
        // 480) / 2 = 144. In big mode the stage is itself 640 by 480, so the offset is 0.
        QTest::newRow("normal") << false << QPoint(192, 144);
        QTest::newRow("big mode") << true << QPoint(0, 0);
    }
    void thePanelsStandAroundThePlayArea() {
        QFETCH(bool, big);
        QFETCH(QPoint, origin);
        ShellFixture f;
        f.withMain();
        Journey j(f);
        // Switched before the room is entered, so that the panels are laid out for the smaller
        // stage.
        if (big) {
            f.shell->media().EnterBigMode();
        }
        f.state.RoomNumber = 1;
        f.main->rummen();
        QCOMPARE(f.shell->panels().clock()->geometry(),
                 QRect(origin + QPoint(6, 7), QSize(78, 28)));
        // Placed from the right edge: 640 - 78 - 7 = 555, which in normal mode gives x = 192 + 555
        // = 747.
        QCOMPARE(f.shell->panels().roomNumber()->geometry(),
                 QRect(origin + QPoint(640 - 78 - 7, 7), QSize(78, 28)));
        QCOMPARE(f.shell->panels().panelButton()->geometry(),
                 QRect(origin + QPoint(579, 408), QSize(52, 65)));
        QCOMPARE(f.main->geometry(), QRect(QPoint(0, 0), f.screen.logicalSize()));
        QCOMPARE(j.front->PBack->geometry(), QRect(origin, QSize(640, 480)));
    }

    // The movie is blue and the still picture red, so the colour on the screen tells which of the
    // two is showing.
    void theLogoPlaysItsMovieBeforeTheStartScreen() {
        const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
        if (ffmpeg.isEmpty()) {
            QSKIP("needs ffmpeg to make the movie");
        }
        ShellFixture f;
        QDir().mkpath(f.inRoot("movie"));
        // Half a second at 10 frames a second, about five frames: long enough to be a movie and
        // short enough for a test.
        QCOMPARE(QProcess::execute(ffmpeg, {"-loglevel", "error", "-f", "lavfi", "-i",
                                            "color=c=blue:size=192x144:rate=10", "-t", "0.5",
                                            "-c:v", "mjpeg", f.inRoot("movie/vlogo.avi")}),
                 0);
        // The movie's first frame as a picture: it stands at once, through the wait.
        QDir().mkpath(f.inRoot("pic"));
        QImage still(192, 144, QImage::Format_RGB32);
        still.fill(Qt::red);
        QVERIFY(still.save(f.inRoot("pic/logostill.jpg"), "JPG"));
        f.withMain();
        Journey j(f);
        QStringList inFront;
        // Replaces the journey's own start screen and leaves RoomNumber alone, so no room opens
        // after it. It notes which forms are still open at that moment.
        f.shell->openers().startScreen = [&] {
            j.log << QStringLiteral("start");
            for (platform::Form* form : f.screen.openForms()) {
                inFront << form->objectName();
            }
        };
        QStringList duringWait;
        QColor shownDuringWait;
        // Fires inside the wait that FormActivate() runs for the logo; code after the call would
        // be too late to see it.
        QTimer::singleShot(0, [&] {
            for (platform::Form* form : f.screen.openForms()) {
                duringWait << form->objectName();
                if (auto* logo = qobject_cast<game::TFVlogo*>(form)) {
                    // The middle of the 192 by 144 picture. JPEG does not keep colours exactly, so
                    // the check below uses limits rather than equality.
                    shownDuringWait = logo->PMovie->grab().toImage().pixelColor(96, 72);
                }
            }
        });
        f.main->FormActivate();
        QCOMPARE(duringWait, QStringList{"FVlogo"});
        QVERIFY2(shownDuringWait.red() > 200 && shownDuringWait.blue() < 60,
                 qPrintable(shownDuringWait.name()));
        QCOMPARE(j.take(), QStringList{"start"});
        QVERIFY(inFront.isEmpty()); // the logo has closed by itself at the end of its movie
        QVERIFY(f.messages.texts.isEmpty());
    }

    // The file is found but holds nothing to decode. The pupil is told once, and the journey still
    // reaches the start screen.
    void aMovieThatCannotPlayGivesTheCodecMessage() {
        ShellFixture f;
        ShellFixture::write(f.inProgram("movie/vlogo.avi"), "RIFF....AVI LIST nothing that plays");
        f.withMain();
        Journey j(f);
        j.startRoom = -1; // the pupil stays on the start screen
        f.main->FormActivate();
        QCOMPARE(f.messages.texts.size(), 1);
        QVERIFY(f.messages.texts[0].startsWith(
            QStringLiteral("Something is wrong with your driver for avi-movies!\n")));
        QCOMPARE(j.take(), QStringList{"start"});
    }

    // With no rooms to open, the main form itself has the keys; F12 opens the panels and a second
    // F12 closes them.
    void theKeysOfTheMainFormReachTheShell() {
        ShellFixture f;
        f.withMain();
        Journey j(f);
        f.state.RoomNumber = 5;
        f.shell->openers().rooms.clear();
        f.main->rummen();
        f.state.CurrentScreen = f.main.get();
        QTest::keyClick(f.main.get(), Qt::Key_F12);
        QVERIFY(f.shell->panels().isOpen());
        QTest::keyClick(f.main.get(), Qt::Key_F12);
        QVERIFY(!f.shell->panels().isOpen());
    }

    // A stray click on the bare main form asks, as End does, instead of ending at once.
    void aClickOnTheBareMainFormAsksBeforeEnding() {
        ShellFixture f;
        f.withMain();
        Journey j(f);
        QList<game::SaveDialogMode> asked;
        // Only records the request and gives no answer, so the test sees the question without the
        // program ending.
        f.shell->openers().saveDialog = [&asked](game::SaveDialogMode mode) { asked << mode; };
        f.state.RoomNumber = 5;
        f.state.CurrentScreen = f.main.get();
        QTest::mouseClick(f.main.get(), Qt::LeftButton, {}, QPoint(20, 20));
        QCOMPARE(f.terminated, 0);
        QCOMPARE(asked, QList<game::SaveDialogMode>{game::SaveDialogMode::End});
    }

    // The finals have neither key nor numbers in the table, so their lines hold the room number
    // alone.
    void theFinalsComeFromTheRoomTable() {
        ShellFixture f;
        f.withMain();
        Journey j(f);
        f.state.RoomNumber = 71;
        f.main->rummen();
        f.state.RoomNumber = 72;
        f.main->rummen();
        QCOMPARE(j.take(), (QStringList{"room 71", "room 72"}));
    }
};

QTEST_MAIN(DispatcherTest)
#include "test_dispatcher.moc"
