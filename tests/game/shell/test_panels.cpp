/*
 * Drives the shell through its global keys, its panel buttons and its clock, and checks what comes
 * out. A fixture puts one room in front and replaces the functions that open other screens with
 * ones that append a word to a list, so a test can compare which screens were asked for and in
 * what order. Other effects are read from the game state, from the sound player's file name and
 * from the widgets. Time is moved by hand in one clock test and left to timers in others. A closed
 * room is deleted only once its posted delete event has been handled.
 */
#include "platform/clock.h"
#include "platform/form.h"
#include "platform/printing.h"
#include "platform/sound_player.h"
#include "platform/virtual_keys.h"
#include "shell/panels.h"
#include "shell/play_clock.h"
#include "shell/play_panels.h"
#include "shell_fixture.h"

#include <QLabel>
#include <QPrinter>
#include <QTest>
#include <QTimer>

using testsupport::ShellFixture;
namespace vk = platform::vk;

namespace {

// The shell with a room in front and every screen the keys open recorded.
struct KeysFixture : ShellFixture {
    QStringList opened;
    // Turns null by itself when the form is deleted, which is how the tests see that a room is
    // really gone and not just hidden.
    QPointer<platform::Form> room;

    // The openers capture this fixture by pointer and are set before any key is sent. The room is
    // put both on the screen and in the state, since the keys depend on the state's current
    // screen, room key and number.
    KeysFixture() {
        withMain();
        game::ScreenOpeners& o = shell->openers();
        o.help = [this](const QString& key) { opened << "help " + key; };
        o.rules = [this](const QString& key, int flag) {
            opened << QStringLiteral("rules %1 %2").arg(key).arg(flag);
        };
        o.ropeLadders = [this] { opened << "ladders"; };
        o.map = [this] { opened << "map"; };
        o.info = [this] { opened << "info"; };
        o.saveDialog = [this](game::SaveDialogMode mode) {
            opened << QStringLiteral("save dialog %1").arg(int(mode));
        };
        room = new platform::Form;
        room->setObjectName(QStringLiteral("FRoom"));
        room->showForm();
        state.CurrentScreen = room;
        state.RoomKey = QStringLiteral("RTnim");
        state.RoomNumber = 8;
        shell->placePanels(); // starts the clock as the first room does
    }
    // True means the shell took the key as a command; false means it left it to whoever has the
    // focus.
    bool key(int code, unsigned shift = 0) { return shell->HandleGlobalKey(code, shift); }
};

constexpr int endMode = int(game::SaveDialogMode::End);

} // namespace

// The clock, the panels and the global keys.
class PanelsTest : public QObject {
    Q_OBJECT
private slots:
    void theKeysOpenTheirScreens() {
        KeysFixture f;
        // The sound needs a file to be found under the root. The four bytes are enough here,
        // because only the chosen file name is compared, not what is heard.
        ShellFixture::write(f.inRoot("sound/eeshort.wav"), "RIFF");
        QVERIFY(f.key(vk::F1));
        QVERIFY(f.key('R', platform::AltKey));
        QCOMPARE(f.shell->media().soundPlayer().fileName(), f.inRoot("sound/eeshort.wav"));
        // F1 + 3 is F4, which opens the map when pressed alone. With Alt it asks for the same save
        // dialog as Escape, so that entry stands twice in the expected list.
        QVERIFY(f.key(vk::F1 + 3));
        QVERIFY(f.key(vk::F1 + 3, platform::AltKey));
        QVERIFY(f.key(vk::Escape));
        QVERIFY(f.key(vk::F1 + 9));
        // A plain letter is no command and adds nothing to the list: seven keys are sent, but six
        // entries are expected.
        QVERIFY(!f.key('H'));
        QCOMPARE(
            f.opened,
            (QStringList{
                "help RTnim", "rules RTnim 0", "map", QStringLiteral("save dialog %1").arg(endMode),
                QStringLiteral("save dialog %1").arg(endMode),
                QStringLiteral("save dialog %1").arg(int(game::SaveDialogMode::ChangeRoom))}));
    }

    // The buttons are counted from 0, so button 3 matches F4, the map. Button 1 opens the rules
    // with flag 1, whereas Alt+R in the test above gives 0, so the flag must be compared too.
    void thePanelButtonsRunTheSameCommands() {
        KeysFixture f;
        f.shell->panels().OpenPanel();
        f.shell->panels().buttonPanel()->buttons[1]->click();
        f.shell->panels().buttonPanel()->buttons[3]->click();
        f.shell->panels().buttonPanel()->buttons[9]->click();
        QCOMPARE(f.opened, (QStringList{"rules RTnim 1", "map",
                                        QStringLiteral("save dialog %1").arg(endMode)}));
    }

    void nothingBeforeTheClockRuns() {
        KeysFixture f;
        // Test mode is switched on as well, to show that a stopped clock outranks it: even Alt+W,
        // which moves on from a corridor in the next test, is refused and the room stays.
        f.state.ClockRunning = false;
        f.state.Settings.setTestMode(true);
        f.state.TestAnswer = QStringLiteral("X");
        QVERIFY(!f.key(vk::F1));
        QVERIFY(!f.key(vk::F12));
        QVERIFY(!f.key('W', platform::AltKey));
        QVERIFY(f.opened.isEmpty());
        QVERIFY(!f.shell->panels().isOpen());
        QVERIFY(f.room);
    }

    void inACorridorOnlyTheTestKeysWork() {
        KeysFixture f;
        // The form already in front is declared a corridor, so the same keys that work in the room
        // tests are now refused.
        f.shell->corridorOpened(f.room);
        QVERIFY(!f.key(vk::F1));
        QVERIFY(!f.key(vk::Escape));
        QVERIFY(!f.key(vk::F12));
        QVERIFY(f.opened.isEmpty());
        f.state.Settings.setTestMode(true);
        f.state.TestAnswer = QStringLiteral("X");
        f.state.LettersAllowed = false;
        // The test letter lets letters in and is then typed: not taken as a command.
        QVERIFY(!f.key('X'));
        QVERIFY(f.state.LettersAllowed);
        QVERIFY(f.key('W', platform::AltKey));
        QCOMPARE(f.state.ExitDirection, game::Exit::up);
        QCOMPARE(f.state.SubChoice, 0);
        // The closed form is deleted through a posted event. No event loop runs in this test, so
        // the event has to be delivered here before the pointer can become null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!f.room);
    }

    void theQuitKeyOfTheTestEndsTheProgram() {
        KeysFixture f;
        f.state.Settings.setTestMode(true);
        // A picture that is not null has to be in place first, or the check that quitting drops it
        // would pass without anything being done.
        f.state.ButUp1Picture = QPixmap(4, 4);
        QVERIFY(f.key('Q', platform::AltKey));
        QCOMPARE(f.terminated, 1);
        QCOMPARE(f.state.ExitDirection, game::Exit::none);
        QVERIFY(f.state.ButUp1Picture.isNull());
        QVERIFY(f.shell->media().registeredFaces().isEmpty());
    }

    void f5PrintsEvenWhilePrintButtonIsGrey() {
        KeysFixture f;
        f.state.Settings.setPrinterAllowed(false);
        f.shell->panels().OpenPanel();
        QVERIFY(!f.shell->panels().buttonPanel()->buttons[4]->isEnabled());
        f.shell->panels().ClosePanel();
        QTemporaryDir out;
        const QString pdf = out.filePath(QStringLiteral("screen.pdf"));
        QStringList inFront;
        // Stands in for the print dialog: returning true accepts it, and the output is sent to a
        // PDF file so that no printer is needed. The forms are listed inside the callback because
        // the print form is open only while the dialog is asked for.
        platform::Printing::installDialog([pdf, &f, &inFront](QPrinter& printer, QWidget*) {
            for (platform::Form* form : f.screen.openForms()) {
                inFront << form->objectName();
            }
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            return true;
        });
        auto* label = new QLabel(QStringLiteral("7 + 5 = 12"), f.room->PBack);
        label->setGeometry(100, 100, 200, 40);
        f.state.ExitDirection = game::Exit::x;
        QVERIFY(f.key(vk::F1 + 4));
        // The callback refers to local variables of this test, so it is taken out before they go
        // out of scope.
        platform::Printing::installDialog({});
        // A bare existence check would accept an empty file; the size and the five leading bytes
        // show that a document was written.
        QVERIFY(QFileInfo(pdf).size() > 500);
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.read(5) == "%PDF-");
        // Printed over a room: the room's way out is its own.
        QCOMPARE(f.state.ExitDirection, game::Exit::x);
        // The print form stood in front while the dialog was open, and is gone.
        QCOMPARE(inFront, (QStringList{"FRoom", "FClipBoard"}));
        QCOMPARE(f.screen.openForms().size(), 1);
    }

    // A print over a room keeps the way out the room may already have decided (it waits to
    // close); over the bare main form the print form's closing is no way out at all.
    void aCancelledPrintDialogPrintsNothing_data() {
        QTest::addColumn<bool>("overRoom");
        QTest::addColumn<int>("exitAfter");
        QTest::newRow("over a room that passed") << true << int(game::Exit::up);
        QTest::newRow("over the bare main form") << false << int(game::Exit::none);
    }
    void aCancelledPrintDialogPrintsNothing() {
        QFETCH(bool, overRoom);
        QFETCH(int, exitAfter);
        KeysFixture f;
        f.state.ExitDirection = game::Exit::up;
        // Closing the room is not enough: the state would still name it as the current screen, so
        // the main form is put in its place.
        if (!overRoom) {
            f.room->close();
            f.state.CurrentScreen = f.main.get();
        }
        // Counts the calls, since a print that never reached the dialog would leave the same exit
        // direction in the row with a room.
        int asked = 0;
        platform::Printing::installDialog([&asked](QPrinter&, QWidget*) {
            ++asked;
            return false;
        });
        f.shell->PrintScreen();
        platform::Printing::installDialog({});
        QCOMPARE(asked, 1);
        QCOMPARE(int(f.state.ExitDirection), exitAfter);
    }

    void f6TicksTheSoundBoxButTheSettingsStillDecide() {
        KeysFixture f;
        ShellFixture::write(f.inRoot("sound/star.wav"), "RIFF");
        f.state.Settings.setSoundAllowed(false);
        f.shell->panels().OpenPanel();
        QVERIFY(!f.shell->panels().buttonPanel()->CBLjud->isEnabled());
        QVERIFY(!f.shell->panels().buttonPanel()->CBLjud->isChecked());
        // F6 changes only the tick in the box. Sound is heard when the box is ticked and the
        // settings allow it, so the first attempt below leaves the player without a file name and
        // the second, after the setting is turned on, finds the star sound.
        QVERIFY(f.key(vk::F1 + 5));
        QVERIFY(f.shell->panels().buttonPanel()->CBLjud->isChecked());
        f.shell->PlaySound(QStringLiteral("star"));
        QVERIFY(f.shell->media().soundPlayer().fileName().isEmpty());
        f.state.Settings.setSoundAllowed(true);
        f.shell->PlaySound(QStringLiteral("star"));
        QCOMPARE(f.shell->media().soundPlayer().fileName(), f.inRoot("sound/star.wav"));
    }

    void f12OpensAndClosesTheButtonPanel() {
        KeysFixture f;
        QCOMPARE(f.shell->panels().panelButton()->MB1->imageIndex(), 2);
        QVERIFY(f.key(vk::F12));
        QVERIFY(f.shell->panels().isOpen());
        QVERIFY(f.state.PanelShown);
        QCOMPARE(f.shell->panels().panelButton()->MB1->imageIndex(), 1);
        // The place is counted from the middle of the 1024 by 768 screen, which is (512, 384).
        // That gives x = 512 - 90 + 318 = 740 and y = 384 - 202 = 182. Button 5 lies at y = 5 * 28
        // + 1 + 78 = 219 inside the panel.
        QCOMPARE(f.shell->panels().buttonPanel()->geometry(),
                 QRect(512 - 90 + 318, 384 - 202, 90, 366));
        QCOMPARE(f.shell->panels().buttonPanel()->buttons[5]->geometry(),
                 QRect(2, 5 * 28 + 1 + 78, 86, 28));
        QVERIFY(f.key(vk::F12));
        QVERIFY(!f.shell->panels().isOpen());
        QVERIFY(!f.state.PanelShown);
        QCOMPARE(f.shell->panels().panelButton()->MB1->imageIndex(), 2);
    }

    void theBigModeBoxSwitchesTheScreenAndPlacesThePanels() {
        KeysFixture f;
        f.shell->panels().OpenPanel();
        f.shell->panels().buttonPanel()->CBMode->click();
        QCOMPARE(f.screen.logicalSize(), QSize(640, 480));
        QVERIFY(!f.shell->panels().isOpen());
        // In the large screen the 640 by 480 area is centred, at ((1024 - 640) / 2, (768 - 480) /
        // 2) = (192, 144), and the clock lies at (198, 151). In the small screen that margin is 0,
        // which leaves (6, 7).
        QCOMPARE(f.shell->panels().clock()->pos(), QPoint(6, 7));
        QCOMPARE(f.room->PBack->pos(), QPoint(0, 0));
        f.shell->panels().OpenPanel();
        QVERIFY(f.shell->panels().buttonPanel()->CBMode->isChecked());
        f.shell->panels().buttonPanel()->CBMode->click();
        QCOMPARE(f.screen.logicalSize(), QSize(1024, 768));

        // The setting is read when the panel opens, so it is changed while the panel is closed.
        f.state.Settings.setBigModeAllowed(false);
        f.shell->panels().OpenPanel();
        QVERIFY(!f.shell->panels().buttonPanel()->CBMode->isEnabled());
    }

    void slideOutMovesTheScreenAndThePanels_data() {
        QTest::addColumn<QString>("direction");
        QTest::addColumn<QPoint>("formMoved");
        QTest::newRow("up, until the clock is 1200 down") << "up" << QPoint(0, 205 * 5);
        QTest::newRow("left") << "left" << QPoint(-1200, 0);
        QTest::newRow("down") << "down" << QPoint(0, -1200);
        QTest::newRow("none") << "none" << QPoint(0, 0);
    }
    void slideOutMovesTheScreenAndThePanels() {
        QFETCH(QString, direction);
        QFETCH(QPoint, formMoved);
        KeysFixture f;
        f.state.CpuSpeed = 2000;
        // The closing sound must exist on disk; otherwise the silence checked at the end would
        // prove nothing.
        ShellFixture::write(f.inRoot("sound/paneldn.wav"), "RIFF");
        f.shell->panels().OpenPanel();
        // Opening the panel may leave a file name in the player. It is cleared here so that a name
        // found after the slide can only come from the slide.
        f.shell->media().soundPlayer().stop();
        const QPoint form = f.room->pos();
        const QPoint clock = f.shell->panels().clock()->pos();
        const QPoint button = f.shell->panels().panelButton()->pos();
        f.shell->SlideOut(f.room, *game::exitFromWord(direction));
        QCOMPARE(f.room->pos() - form, formMoved);
        QCOMPARE(f.shell->panels().clock()->pos() - clock, formMoved);
        QCOMPARE(f.shell->panels().panelButton()->pos() - button, formMoved);
        // The open panel is closed without its sound, and the sound box is as it was.
        QVERIFY(!f.shell->panels().isOpen());
        QVERIFY(f.shell->panels().buttonPanel()->CBLjud->isChecked());
        QVERIFY(f.shell->media().soundPlayer().fileName().isEmpty());
        // Each frame moves 5 pixels at this speed. Only one axis moves, so adding x and y gives
        // the distance: left is 1200 / 5 = 240 frames, up is 1025 / 5 = 205, and no direction
        // records no frame at all.
        QCOMPARE(int(f.shell->lastSlideFrameTimes().size()),
                 formMoved.isNull() ? 0 : std::abs(formMoved.x() + formMoved.y()) / 5);
    }

    void theMainFormItselfDoesNotSlide() {
        KeysFixture f;
        f.state.CpuSpeed = 250;
        const QPoint clock = f.shell->panels().clock()->pos();
        f.shell->SlideOut(f.main.get(), game::Exit::left);
        QCOMPARE(f.main->pos(), QPoint(0, 0));
        QCOMPARE(f.shell->panels().clock()->pos(), clock - QPoint(1200, 0));
        // At the lower speed figure the steps are larger: 1200 pixels in 80 frames is 15 pixels a
        // frame.
        QCOMPARE(int(f.shell->lastSlideFrameTimes().size()), 80);
    }

    void theClockRemindsAndTimesOut() {
        KeysFixture f;
        f.timing.setSpeed(1);
        ShellFixture::write(f.inRoot("sound/eng/remind.wav"), "RIFF");
        int timeOuts = 0;
        f.shell->openers().timeOutFinal = [&timeOuts] { ++timeOuts; };
        // Times are counted in days, so .5 is noon and a second is 1 / 86400.
        const double start = 46000.5;
        // Moves the time to so many seconds after the start, ticks once and tells whether that
        // tick played the reminder. The player is stopped first, or the name from an earlier
        // reminder would count again.
        auto at = [&](int seconds) {
            f.shell->media().soundPlayer().stop();
            platform::Clock::setNow(start + seconds / 86400.0);
            f.shell->playClock().clockTick();
            return f.shell->media().soundPlayer().fileName() == f.inRoot("sound/eng/remind.wav");
        };
        platform::Clock::setNow(start);
        f.shell->playClock().StartClock();
        QVERIFY(!at(3599));
        QCOMPARE(f.shell->panels().clock()->LClock->text(), QStringLiteral("0.59.59 "));
        QVERIFY(at(3600));
        QVERIFY(!at(3600)); // the same second shown again by a late tick
        QVERIFY(!at(3601));
        QVERIFY(at(2 * 3600 + 55 * 60));
        QCOMPARE(timeOuts, 0);
        at(6 * 3600 - 1);
        QCOMPARE(timeOuts, 0);
        at(6 * 3600);
        QCOMPARE(timeOuts, 1);
        // In room 1 the time limit is not applied, though the clock goes on and shows 6.00.01.
        // That text is what the stopped clock must still show below.
        f.state.RoomNumber = 1;
        at(6 * 3600 + 1);
        QCOMPARE(timeOuts, 1);
        // A stopped clock neither counts nor times out.
        f.state.RoomNumber = 9;
        f.state.ClockRunning = false;
        at(7 * 3600);
        QCOMPARE(timeOuts, 1);
        QCOMPARE(f.shell->panels().clock()->LClock->text(), QStringLiteral("6.00.01 "));
        // The set time belongs to the clock as a whole and not to this fixture, so it would
        // otherwise carry over into later tests.
        platform::Clock::reset();
    }

    void theHourglassFailsTheRoomAfterFourteenSteps() {
        KeysFixture f;
        // The picture is a child of the room and is deleted with it, so it must not be used after
        // the room has gone.
        auto* picture = new QLabel(f.room);
        picture->setGeometry(0, 0, 640, 480);
        f.shell->playClock().StartHourglass(picture);
        QCOMPARE(f.shell->panels().clock()->geometry(), QRect(512 + 205, 384 - 110, 100, 227));
        QVERIFY(f.shell->panels().clock()->Anim1->isVisibleTo(f.shell->panels().clock()));
        QVERIFY(f.shell->panels().clock()->LClock->isHidden());
        // The steps count from 1: twelve ticks bring the count to 13, the next one makes it 14 and
        // spreads the picture over the whole room, and the one after that fails the room. Only
        // bounds are checked for the picture's place during the twelve.
        for (int tick = 1; tick <= 12; ++tick) {
            f.shell->playClock().hourglassTick();
            QVERIFY(picture->x() >= 4 && picture->x() <= 183);
            QVERIFY(picture->y() >= 0 && picture->y() <= 79);
        }
        f.shell->playClock().hourglassTick();
        QCOMPARE(picture->geometry(), f.room->rect());
        QCOMPARE(f.shell->playClock().hourglassStep(), 14);
        QVERIFY(f.room->isVisible());
        f.shell->playClock().hourglassTick();
        QCOMPARE(f.state.ExitDirection, game::Exit::down);
        QVERIFY(!f.shell->playClock().hourglassRunning());
        QVERIFY(f.shell->panels().clock()->isHidden());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!f.room);
        // The next room gives the clock its place and face again.
        f.shell->placePanels();
        QCOMPARE(f.shell->panels().clock()->geometry(), QRect(192 + 6, 144 + 7, 78, 28));
        QVERIFY(!f.shell->panels().clock()->LClock->isHidden());
    }

    void theHourglassRunsOnItsTimer() {
        KeysFixture f;
        // Started without a picture, which the hourglass allows. The wait below runs the event
        // loop, so both the timer and the deferred delete of the room are handled there.
        f.shell->playClock().StartHourglass();
        // 15 ticks of 6 s at a thousand times the speed.
        QTRY_VERIFY_WITH_TIMEOUT(!f.room, 3000);
        QCOMPARE(f.state.ExitDirection, game::Exit::down);
    }

    void clickingTheClockOpensTheAboutScreen() {
        KeysFixture f;
        QStringList seen;
        // Armed before the click, because the click comes back only when the about screen has been
        // closed. The callback runs meanwhile, notes the open forms and closes the last one, which
        // is the one in front.
        QTimer::singleShot(10, [&f, &seen] {
            for (platform::Form* form : f.screen.openForms()) {
                seen << form->objectName();
            }
            f.screen.openForms().last()->close();
        });
        QTest::mouseClick(f.shell->panels().clock(), Qt::LeftButton);
        QCOMPARE(seen, (QStringList{"FRoom", "FAbout1"}));
        QTimer::singleShot(10, [&f] { f.screen.openForms().last()->close(); });
        QTest::mouseClick(f.shell->panels().roomNumber(), Qt::LeftButton);
        QCOMPARE(f.screen.openForms().size(), 1);
    }
};

// The class with Q_OBJECT is defined in a source file, so the generated moc code has to be
// included after it.
QTEST_MAIN(PanelsTest)
#include "test_panels.moc"
