// The journey's screens in the real game: the shell, the text store and the resources built
// into dist/, driven by the keys and clicks a pupil makes.
#include "app/composition.h"
#include "common/language_codes.h"
#include "common/language_rules.h"
#include "dist_game.h"
#include "journey/cards.h"
#include "journey/final_screen.h"
#include "journey/info_screen.h"
#include "journey/journey.h"
#include "journey/language_dialog.h"
#include "journey/movie_screen.h"
#include "journey/results_rules.h"
#include "journey/results_screen.h"
#include "journey/rope_ladders.h"
#include "journey/start_screen.h"
#include "platform/clock.h"
#include "platform/form.h"
#include "platform/movie_player.h"
#include "platform/sound_player.h"
#include "platform/timing.h"
#include "platform/virtual_screen.h"
#include "recorded_messages.h"
#include "rooms/kit/room_form.h"
#include "shell/game_state.h"
#include "shell/main_form.h"
#include "shell/panels.h"
#include "shell/play_clock.h"
#include "shell/play_panels.h"
#include "shell/room_table.h"
#include "shell/shell.h"
#include "shell/startup.h"
#include "shell/text_store.h"

#include <QDir>
#include <QPointer>
#include <QRadioButton>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

using namespace game;

namespace {

// Where a one-line label's letters stand in its parent: their ink, not the line box around them
// (a large letter's line is taller than the letter).
QRect inkOf(const QLabel& label) {
    const QFontMetrics fm(label.font());
    const QRect line = QStyle::alignedRect(label.layoutDirection(), label.alignment(),
                                           QSize(fm.horizontalAdvance(label.text()), fm.height()),
                                           label.contentsRect());
    return fm.tightBoundingRect(label.text())
        .translated(line.left(), line.top() + fm.ascent())
        .translated(label.pos());
}

// The game on the resources of dist/, with what these tests do on its screens.
// The game's screens at forty times real time.
struct Game : testsupport::DistGame {
    explicit Game(const QString& language = QStringLiteral("swe"), bool rooms = false)
        : DistGame(language, rooms) {
        timing.setSpeed(40);
    }
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Runs `inside` once the form `name` is open, while `trigger` (which shows it modally) waits.
    bool whileOpen(const QString& name, const std::function<void(platform::Form*)>& inside,
                   const std::function<void()>& trigger) {
        bool seen = false;
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (platform::Form* form = open(name)) {
                poll.stop();
                seen = true;
                inside(form);
            }
        });
        poll.start();
        trigger();
        poll.stop();
        return seen;
    }

    // The whole virtual screen as a pupil sees it, kept for review when a folder is given.
    void shot(const QString& name) {
        screen.raiseOverlays();
        const QByteArray folder = qgetenv("ZORVATH_SHOT_DIR");
        const QImage image = screen.stage()->grab().toImage();
        QVERIFY(!image.isNull());
        if (!folder.isEmpty()) {
            QDir().mkpath(QString::fromLocal8Bit(folder));
            image.save(QString::fromLocal8Bit(folder) + QLatin1Char('/') + name +
                       QStringLiteral(".png"));
        }
    }

    void key(QWidget* target, Qt::Key k) { QTest::keyClick(target, k); }
};

bool waitFor(const std::function<bool()>& condition, int milliseconds = 10000) {
    return QTest::qWaitFor(condition, milliseconds);
}

} // namespace

class TestJourneyScreens : public QObject {
    Q_OBJECT
private slots:
    void fromTheLogoToRoomOne() {
        Game game;
        // The start screen waits modally inside the activation, so a timer plays the pupil.
        bool startChecked = false;
        QTimer pupil;
        pupil.setInterval(20);
        QObject::connect(&pupil, &QTimer::timeout, [&] {
            if (platform::Form* logo = game.open(QStringLiteral("FVlogo"))) {
                // The logo's movie; a click sends it away.
                QTest::mouseClick(logo, Qt::LeftButton);
                return;
            }
            auto* start = qobject_cast<TFStart*>(game.open(QStringLiteral("FStart")));
            if (start == nullptr || start->tick() <= 6) {
                return;
            }
            pupil.stop();
            QTest::qWait(300);
            startChecked = start->LTitel->text() == QStringLiteral("Zorvaths pyramid") &&
                           start->MBSchool->isVisible() &&
                           start->LVersion1->text() == versionText() && game.state.RoomNumber == -1;
            game.shot(QStringLiteral("start-swe"));
            // Any key: straight to room 1, without the story.
            QTest::keyClick(start, Qt::Key_A);
        });
        pupil.start();
        game.main->requestActivation();
        QVERIFY(
            waitFor([&] { return game.state.RoomNumber == 1 && game.state.ClockRunning; }, 60000));
        QVERIFY(startChecked);
        QVERIFY(game.open(QStringLiteral("FStart")) == nullptr);
        QVERIFY(game.shell->panels().clock()->isVisible());
        QCOMPARE(game.shell->panels().roomNumber()->caption().trimmed(), QStringLiteral("Rum 1"));
        game.shot(QStringLiteral("room1-place"));

        // F1, F2, F3, F4 and F11 open their screens over it and any key closes them again.
        game.state.RoomKey = QStringLiteral("RTadd");
        const struct {
            Qt::Key key;
            const char* form;
            const char* shot;
        } keys[] = {{Qt::Key_F1, "FHelp", "f1-help"},
                    {Qt::Key_F2, "FRules", "f2-rules"},
                    {Qt::Key_F3, "FRep", "f3-ladders"},
                    {Qt::Key_F4, "FKarta", "f4-map"},
                    {Qt::Key_F11, "FInfo", "f11-info"}};
        for (const auto& k : keys) {
            // Each key goes where the keyboard's focus is, as a pupil's key would.
            QWidget* front = game.screen.stage()->focusWidget();
            QCOMPARE(front, static_cast<QWidget*>(game.main.get()));
            const bool seen = game.whileOpen(
                QLatin1String(k.form),
                [&](platform::Form* form) {
                    QTest::qWait(250);
                    game.shot(QLatin1String(k.shot));
                    // The info screen closes from its memo, every other screen on any key.
                    auto* info = qobject_cast<TFInfo*>(form);
                    QTest::keyClick(info != nullptr ? static_cast<QWidget*>(info->MFakta) : form,
                                    Qt::Key_Escape);
                },
                [&] { QTest::keyClick(front, k.key); });
            QVERIFY2(seen, k.form);
            QVERIFY(waitFor([&] { return game.open(QLatin1String(k.form)) == nullptr; }));
        }
        QCOMPARE(game.state.RoomTitle, QStringLiteral("Addition"));
        QVERIFY(game.messages.texts.isEmpty());
        // A card closing over the bare main form has no outcome: no empty results screen.
        QTest::qWait(100);
        QVERIFY(game.open(QStringLiteral("FResult")) == nullptr);
    }

    void languageDialogSwitchesEveryOpenText() {
        Game game;
        game.state.RoomNumber = 1;
        game.shell->placePanels();
        game.shell->panels().roomNumber()->setCaption(QStringLiteral(" Rum 1"));
        auto* start = new TFStart(*game.shell);
        start->takeTitles();
        start->showForm();
        QCOMPARE(start->LTitel->text(), QStringLiteral("Zorvaths pyramid"));
        const QString swedishCaption = game.shell->panels().buttonPanel()->buttons[0]->text();
        bool switched = false;
        const bool seen = game.whileOpen(
            QStringLiteral("FLang"),
            [&](platform::Form* form) {
                auto* dialog = static_cast<TFLang*>(form);
                QCOMPARE(dialog->LNamn->text(), QString::fromUtf8("Välj språk"));
                QVERIFY(dialog->findChild<QRadioButton*>(QStringLiteral("RBswe"))->isChecked());
                // Exactly the languages installed here can be chosen.
                const QStringList installed =
                    common::installedLanguages(game.state.ResourceRoot);
                QVERIFY(installed.contains(QStringLiteral("eng")));
                for (const common::LanguageRules& choice : common::languageTable()) {
                    auto* radio = dialog->findChild<QRadioButton*>(choice.dialogControl);
                    QVERIFY(radio != nullptr);
                    QCOMPARE(radio->text(), choice.ownName);
                    QCOMPARE(radio->isEnabled(), installed.contains(choice.code));
                }
                game.shot(QStringLiteral("language-swe"));
                QTest::mouseClick(dialog->findChild<QRadioButton*>(QStringLiteral("RBeng")),
                                  Qt::LeftButton);
                switched = dialog->LNamn->text() == QStringLiteral("Choose a language");
                game.shot(QStringLiteral("language-eng"));
                QTest::mouseClick(dialog->BClose, Qt::LeftButton);
            },
            [&] { game.journey->ShowLanguageChoice(); });
        QVERIFY(seen);
        QVERIFY(switched);
        QCOMPARE(game.state.languageCode(), QStringLiteral("eng"));
        QCOMPARE(start->LTitel->text(), QStringLiteral("The Pyramid of Zorvath"));
        QCOMPARE(game.shell->panels().buttonPanel()->buttons[0]->text(), QStringLiteral("Help"));
        QVERIFY(game.shell->panels().buttonPanel()->buttons[0]->text() != swedishCaption);
        QCOMPARE(game.shell->panels().roomNumber()->caption(), QStringLiteral("Room 1"));
        game.shot(QStringLiteral("start-eng"));
        // The cards take their texts in the new language at once.
        game.journey->FRules->fill(QStringLiteral("RTadd"));
        QCOMPARE(game.journey->FRules->labels[1]->text(), QStringLiteral("RULES: Addition"));
        start->close();
    }

    // Switching the language in a room: its title and the help's title follow at once.
    void aRoomFollowsALanguageChangeAtOnce() {
        Game game(QStringLiteral("swe"), true);
        game.state.RoomNumber = 2;
        game.state.SubChoice = 0;
        QVERIFY(game.whileOpen(
            QStringLiteral("FRules"),
            [&](platform::Form* card) { QTest::keyClick(card, Qt::Key_Space); },
            [&] { game.main->rummen(); }));
        auto* room = qobject_cast<RoomForm*>(game.state.CurrentScreen.data());
        QVERIFY(room != nullptr);
        QCOMPARE(room->LRumsNamn->text(), QStringLiteral("Subtraktion"));
        game.shot(QStringLiteral("room-swe"));
        game.state.Settings.setLanguageCode(QStringLiteral("eng"));
        game.journey->reloadTexts();
        QCOMPARE(game.state.RoomTitle, QStringLiteral("Subtraction"));
        QCOMPARE(room->LRumsNamn->text(), QStringLiteral("Subtraction"));
        QCOMPARE(game.shell->panels().roomNumber()->caption(), QStringLiteral("Room 2"));
        game.journey->FHelp->fill(QStringLiteral("RTsub"));
        QCOMPARE(game.journey->FHelp->labels[1]->text(), QStringLiteral("Help: Subtraction"));
        game.shot(QStringLiteral("room-after-language-change"));
        room->close();
    }

    // F1 in a room without help of its own shows the "RTno" help; the room keeps the title its
    // rules card gave it, and a failure recorded afterwards names the room.
    void helpWithoutItsOwnTextKeepsTheRoomTitle() {
        Game game(QStringLiteral("eng"));
        game.journey->FRules->fill(QStringLiteral("RTsub"));
        QCOMPARE(game.state.RoomTitle, QStringLiteral("Subtraction"));
        game.journey->FHelp->fill(QStringLiteral("RTnothelped"));
        QVERIFY(game.journey->FHelp->labels[1]->isVisibleTo(game.journey->FHelp));
        QCOMPARE(game.state.RoomTitle, QStringLiteral("Subtraction"));
        game.state.RoomNumber = 2;
        game.state.ExitDirection = Exit::down;
        handleOutcome(game.state);
        QCOMPARE(game.state.PupilRecord.roomResult(2).title, QStringLiteral("Subtraction"));
    }

    // The maker's address shows only when the build gives one; no placeholder otherwise.
    void theInfoScreenShowsAnAddressOnlyWhenThereIsOne_data() {
        QTest::addColumn<QString>("address");
        QTest::newRow("none") << "";
        QTest::newRow("given") << "https://maker.test/zorvath";
    }
    void theInfoScreenShowsAnAddressOnlyWhenThereIsOne() {
        QFETCH(QString, address);
        Game game(QStringLiteral("eng"));
        TFInfo info(*game.shell);
        QCOMPARE(info.URLLabel->isVisibleTo(&info), !makerAddress().isEmpty());
        info.showMakerAddress(address);
        QCOMPARE(info.LInternet->isVisibleTo(&info), !address.isEmpty());
        QCOMPARE(info.URLLabel->isVisibleTo(&info), !address.isEmpty());
        QCOMPARE(info.URLLabel->text(), address);
        QVERIFY(!movieCodecMessage().contains(QStringLiteral("example")));
    }

    // The info screen's captions and the version word are the language's own.
    void theInfoScreenSpeaksTheLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("internet");
        QTest::addColumn<QString>("version");
        QTest::newRow("Norwegian") << "nor" << "Versjon:" << "Internett:" << "versjon 3.2  20031119";
        QTest::newRow("Icelandic") << "isl" << QString::fromUtf8("Útgáfa:") << "Vefur:"
                                   << QString::fromUtf8("útgáfa 3.2  20031119");
        QTest::newRow("English") << "eng" << "Version:" << "Internet:" << "version 3.2  20031119";
    }
    void theInfoScreenSpeaksTheLanguage() {
        QFETCH(QString, language);
        QFETCH(QString, caption);
        QFETCH(QString, internet);
        QFETCH(QString, version);
        Game game(language);
        TFInfo info(*game.shell);
        QCOMPARE(info.LVers->text(), caption);
        QCOMPARE(info.LInternet->text(), internet);
        QCOMPARE(info.LVer->text(), version);
        QCOMPARE(infoCaptions(game.shell->texts()).version, version);
    }

    void resultsAndTheFork() {
        Game game(QStringLiteral("eng"));
        game.shell->playClock().StartClock();
        game.state.RoomNumber = 15;
        game.state.ExitDirection = game::Exit::up;
        game.state.SubChoice = 0;
        auto* results = game.journey->FResult;
        bool forkShown = false;
        const bool seen = game.whileOpen(
            QStringLiteral("FResult"),
            [&](platform::Form*) {
                QTest::qWait(100);
                QCOMPARE(results->LResultat->text(),
                         QStringLiteral("Great! You go on to the next room."));
                QCOMPARE(results->LNRoom->text(), QStringLiteral("16"));
                QVERIFY(results->LLeget->isVisible());
                game.shot(QStringLiteral("results-up"));
                // At the fork a key first shows the two doors; the right arrow takes door 2.
                QTest::keyClick(results, Qt::Key_Space);
                forkShown = results->forkShown() && results->isOpen();
                game.shot(QStringLiteral("results-fork"));
                QTest::keyClick(results, Qt::Key_Right);
            },
            [&] { results->run(); });
        QVERIFY(seen);
        QVERIFY(forkShown);
        QCOMPARE(int(game.state.SubChoice), 2);
        QCOMPARE(game.state.RoomNumber, 16);

        // A room failed: one back, with the failure recorded under the room's title.
        game.state.RoomNumber = 16;
        game.state.RoomTitle = QStringLiteral("Subtraction");
        game.state.ExitDirection = game::Exit::down;
        game.state.SubChoice = 0;
        QVERIFY(game.whileOpen(
            QStringLiteral("FResult"),
            [&](platform::Form*) {
                game.shot(QStringLiteral("results-down"));
                QTest::mouseClick(results->Image2, Qt::LeftButton);
            },
            [&] { results->run(); }));
        QCOMPARE(game.state.RoomNumber, 15);
        QCOMPARE(game.state.PupilRecord.roomResult(16).failures, 1);

        // One mistake: the walking figure, the same room again.
        game.state.ExitDirection = game::Exit::left;
        game.state.SubChoice = 0;
        QVERIFY(game.whileOpen(
            QStringLiteral("FResult"),
            [&](platform::Form*) {
                QTest::qWait(300);
                game.shot(QStringLiteral("results-left"));
                QTest::keyClick(results, Qt::Key_Return);
            },
            [&] { results->run(); }));
        QCOMPARE(game.state.RoomNumber, 15);

        // At the fork of room 24 by mouse: a press beside the doors chooses nothing, the left
        // door chooses way 1 and the release goes on.
        game.state.RoomNumber = 23;
        game.state.ExitDirection = game::Exit::up;
        game.state.SubChoice = 0;
        bool stayed = false;
        QVERIFY(game.whileOpen(
            QStringLiteral("FResult"),
            [&](platform::Form*) {
                QTest::mouseClick(results, Qt::LeftButton, {}, QPoint(20, 20));
                QVERIFY(results->forkShown());
                QTest::mouseClick(results->Image1, Qt::LeftButton, {}, QPoint(600, 100));
                stayed = results->isOpen() && game.state.SubChoice == 0;
                QTest::mouseClick(results->Image1, Qt::LeftButton, {}, QPoint(260, 200));
            },
            [&] { results->run(); }));
        QVERIFY(stayed);
        QCOMPARE(int(game.state.SubChoice), 1);
        QCOMPARE(game.state.RoomNumber, 24);
    }

    // The results screen names one room everywhere (its text, its number and the plate of the
    // room-number panel), its marker covers none of its words, and no button panel stays open
    // over it.
    void theResultsScreenTellsOfOneRoomInWordsClearOfTheMarker_data() {
        QTest::addColumn<int>("room");
        QTest::addColumn<QString>("exit");
        QTest::addColumn<int>("shownRoom");
        for (int room : {1, 2, 3, 7, 11, 12, 13, 30, 49, 61, 66, 68, 69}) {
            QTest::addRow("up from %d", room) << room << "up" << room + 1;
        }
        QTest::newRow("down from 5") << 5 << "down" << 4;
        QTest::newRow("fetched room 4") << 4 << "hemtat" << 4;
    }
    void theResultsScreenTellsOfOneRoomInWordsClearOfTheMarker() {
        QFETCH(int, room);
        QFETCH(QString, exit);
        QFETCH(int, shownRoom);
        Game game(QStringLiteral("eng"));
        game.shell->playClock().StartClock();
        game.shell->placePanels();
        // The plate still shows the room before (a rope ladder or a fetch leaves it in place).
        game.shell->panels().roomNumber()->setCaption(roomCaption(QStringLiteral("eng"), 1));
        game.shell->panels().OpenPanel();
        game.state.RoomNumber = room;
        game.state.ExitDirection = *exitFromWord(exit);
        game.state.SubChoice = 0;
        auto* results = game.journey->FResult;
        QString number;
        QString plate;
        bool panelOpen = true;
        bool marked = false;
        QStringList covered;
        int messageHeight = 0;
        QVERIFY(game.whileOpen(
            QStringLiteral("FResult"),
            [&](platform::Form*) {
                number = results->LNRoom->text();
                plate = game.shell->panels().roomNumber()->caption();
                panelOpen = game.shell->panels().isOpen();
                marked = results->LLeget->isVisible();
                // Neither the marker's letter nor the panel button stands on the words.
                const QRect mark = inkOf(*results->LLeget);
                const QRect button(
                    results->PBack->mapFrom(game.screen.stage(),
                                            game.shell->panels().panelButton()->pos()),
                    game.shell->panels().panelButton()->size());
                for (QLabel* words : {results->LResultat, results->LRoom, results->LNRoom,
                                      results->LRest, results->LClock}) {
                    if (words->isVisible() && (words->geometry().intersects(mark) ||
                                               words->geometry().intersects(button))) {
                        covered << words->text();
                    }
                }
                messageHeight = results->LResultat->height();
                QTest::keyClick(results, Qt::Key_Space);
            },
            [&] { results->run(); }));
        QCOMPARE(number, QString::number(shownRoom));
        QCOMPARE(plate, roomCaption(QStringLiteral("eng"), shownRoom));
        QVERIFY(!panelOpen);
        QVERIFY(marked);
        QCOMPARE(covered, QStringList());
        QVERIFY(messageHeight >= 34);
    }

    void movieClosesOnceOnAClick() {
        Game game;
        int closes = -1;
        QString sound;
        QPointer<platform::MoviePlayer> player;
        const bool seen = game.whileOpen(
            QStringLiteral("FCinema"),
            [&](platform::Form* form) {
                auto* cinema = static_cast<TFCinema*>(form);
                player = cinema->MediaPlayer1;
                QTest::qWait(300);
                QCOMPARE(cinema->LNamn->text(), QStringLiteral("BIOGRAFEN"));
                QCOMPARE(cinema->PDuk->geometry(), QRect(202, 129, 240, 180));
                game.shot(QStringLiteral("movie"));
                QTest::mouseClick(cinema->PDuk, Qt::LeftButton);
                closes = cinema->closeCount();
                sound = game.shell->media().soundPlayer().fileName();
                // The end of the movie can no longer close it a second time.
                emit cinema->MediaPlayer1->ended();
                closes = cinema->closeCount() == 1 ? closes : -2;
            },
            [&] {
                game.journey->PlayMovie(QStringLiteral("vabout"), QStringLiteral("Test"), QString(),
                                        2);
            });
        QVERIFY(seen);
        QCOMPARE(closes, 1);
        QVERIFY(sound.endsWith(QStringLiteral("plupp.wav")));
        QVERIFY(game.state.ClockRunning);
        QVERIFY(game.messages.texts.isEmpty());
        // The player and its decoder pipeline go with the screen, not at the end of the game.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(player.isNull());

        // A movie that is not there shows nothing and returns at once.
        game.journey->PlayMovie(QStringLiteral("nosuchmovie"), QStringLiteral("x"), QString(), 1);
        QVERIFY(game.open(QStringLiteral("FCinema")) == nullptr);
    }

    void climbingTheLadderPassesTheRoom() {
        Game game(QStringLiteral("eng"));
        game.state.RoomNumber = 5;
        game.state.PupilRecord.setSkipsLeft(2);
        auto* room = new platform::Form;
        room->setObjectName(QStringLiteral("FRoom"));
        room->showForm();
        game.state.CurrentScreen = room;
        QPointer<platform::Form> roomAlive(room);
        const bool seen = game.whileOpen(
            QStringLiteral("FRep"),
            [&](platform::Form* form) {
                auto* rep = static_cast<TFRep*>(form);
                QCOMPARE(rep->Label4->text(), QStringLiteral("You have 2 rope ladders."));
                game.shot(QStringLiteral("ladders-waiting"));
                // Up before the ladder is down would leave; first the click lets it down.
                QTest::mouseClick(rep->Animate1, Qt::LeftButton);
                QVERIFY(rep->moving());
                QVERIFY(waitFor([&] { return !rep->moving(); }));
                game.shot(QStringLiteral("ladders-down"));
                QTest::keyClick(rep, Qt::Key_Up);
            },
            [&] { game.journey->ShowRopeLadders(); });
        QVERIFY(seen);
        QCOMPARE(game.state.PupilRecord.skipsLeft(), 1);
        QCOMPARE(game.state.ExitDirection, game::Exit::up);
        QVERIFY(!roomAlive || !roomAlive->isOpen());
        QVERIFY(game.state.ClockRunning);
    }

    // By keys alone: the gold frame stands on the ladder from the start, Return or space lets it
    // down as a click does, and Up then climbs.
    void theLadderIsLetDownByKeys_data() {
        QTest::addColumn<int>("pick");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("space") << int(Qt::Key_Space);
    }
    void theLadderIsLetDownByKeys() {
        QFETCH(int, pick);
        Game game(QStringLiteral("eng"));
        game.state.RoomNumber = 5;
        game.state.PupilRecord.setSkipsLeft(2);
        auto* room = new platform::Form;
        room->showForm();
        game.state.CurrentScreen = room;
        QVERIFY(game.whileOpen(
            QStringLiteral("FRep"),
            [&](platform::Form* form) {
                auto* rep = static_cast<TFRep*>(form);
                // Around the coil, clear of the words below it.
                QVERIFY(rep->keyCursor->isVisible());
                const QRect coil = rep->keyCursor->geometry();
                QVERIFY(rep->Animate1->geometry().intersects(coil));
                QVERIFY(!coil.intersects(rep->Label1->geometry()));
                game.shot(QStringLiteral("ladders-keys"));
                QTest::keyClick(rep, Qt::Key(pick));
                QVERIFY(rep->letDown());
                QVERIFY(rep->moving());
                QVERIFY(waitFor([&] { return !rep->moving(); }));
                // The frame grew with the ladder.
                QVERIFY(rep->keyCursor->geometry().height() > coil.height() * 3);
                game.shot(QStringLiteral("ladders-keys-down"));
                QTest::keyClick(rep, Qt::Key_Up);
            },
            [&] { game.journey->ShowRopeLadders(); }));
        QCOMPARE(game.state.PupilRecord.skipsLeft(), 1);
        QCOMPARE(game.state.ExitDirection, game::Exit::up);
    }

    // Without a ladder there is nothing to pick: Return leaves like any other key.
    void withoutALadderReturnLeaves() {
        Game game(QStringLiteral("eng"));
        game.state.PupilRecord.setSkipsLeft(0);
        game.state.ExitDirection = game::Exit::x;
        QVERIFY(game.whileOpen(
            QStringLiteral("FRep"),
            [&](platform::Form* form) {
                auto* rep = static_cast<TFRep*>(form);
                QVERIFY(!rep->keyCursor->isVisible());
                QTest::keyClick(form, Qt::Key_Return);
                QVERIFY(!rep->letDown());
            },
            [&] { game.journey->ShowRopeLadders(); }));
        QCOMPARE(game.state.ExitDirection, game::Exit::x);
    }

    void upBeforeTheLadderIsDownLeaves() {
        Game game(QStringLiteral("eng"));
        game.state.PupilRecord.setSkipsLeft(1);
        game.state.ExitDirection = game::Exit::x;
        QVERIFY(game.whileOpen(
            QStringLiteral("FRep"),
            [&](platform::Form* form) { QTest::keyClick(form, Qt::Key_Up); },
            [&] { game.journey->ShowRopeLadders(); }));
        QCOMPARE(game.state.PupilRecord.skipsLeft(), 1);
        QCOMPARE(game.state.ExitDirection, game::Exit::x);
    }

    void awardNeverCarriesMoreThanFour_data() {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        QTest::newRow("3 makes 4") << 3 << 4;
        QTest::newRow("4 stays 4") << 4 << 4;
    }
    void awardNeverCarriesMoreThanFour() {
        QFETCH(int, before);
        QFETCH(int, after);
        Game game(QStringLiteral("eng"));
        game.state.PupilRecord.setSkipsLeft(before);
        QVERIFY(game.whileOpen(
            QStringLiteral("FRep"),
            [&](platform::Form* form) {
                auto* rep = static_cast<TFRep*>(form);
                if (before >= 4) {
                    QCOMPARE(rep->LMax->text(),
                             QStringLiteral("You cannot carry more than four rope ladders."));
                    QVERIFY(rep->LMax->isVisible());
                } else {
                    // Keys are ignored during the award sequence (it waits while it runs).
                    bool ignored = false;
                    QTimer::singleShot(game.timing.realMilliseconds(5000), rep, [&] {
                        QTest::keyClick(rep, Qt::Key_Space);
                        ignored = !rep->isEnabled() && rep->isOpen();
                    });
                    QVERIFY(waitFor([&] { return rep->isEnabled() && rep->Label1->isVisible(); }));
                    QVERIFY(ignored);
                    QCOMPARE(rep->Label2->text(),
                             QStringLiteral("You have been given a new rope ladder."));
                    game.shot(QStringLiteral("ladders-award"));
                }
                QTest::keyClick(rep, Qt::Key_Space);
            },
            [&] { game.journey->LadderAward(); }));
        QCOMPARE(game.state.PupilRecord.skipsLeft(), after);
    }

    void anAwardClosedFromOutsideEndsQuietly_data() {
        // Closed during each of the sequence's waits: the drum roll, the ladder unrolling, the
        // last lines.
        QTest::addColumn<int>("closeAtMs");
        QTest::newRow("drum roll") << 2000;
        QTest::newRow("unrolling") << 5000;
        QTest::newRow("last lines") << 10500;
    }
    void anAwardClosedFromOutsideEndsQuietly() {
        QFETCH(int, closeAtMs);
        Game game(QStringLiteral("eng"));
        game.state.RoomNumber = 5;
        game.state.PupilRecord.setSkipsLeft(1);
        auto* room = new platform::Form;
        room->setObjectName(QStringLiteral("FRoom"));
        room->showForm();
        game.state.CurrentScreen = room;
        QPointer<TFRep> seen;
        QTimer::singleShot(game.timing.realMilliseconds(closeAtMs), [&] {
            seen = game.journey->FRep;
            // As the play clock's time-out or the save dialog's end closes every screen.
            if (seen) {
                seen->close();
            }
        });
        game.journey->LadderAward();
        QVERIFY(waitFor([&] { return !seen; }));
        QCOMPARE(game.state.PupilRecord.skipsLeft(), 2);
        QVERIFY(game.state.ClockRunning);
    }

    void finalsRunToTheEndWithTheFontsReleased_data() {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("language");
        QTest::newRow("victory") << "victory"
                                 << "swe";
        QTest::newRow("mummy by the time-out") << "mummy"
                                               << "eng";
        QTest::newRow("game end") << "end"
                                  << "swe";
    }
    void finalsRunToTheEndWithTheFontsReleased() {
        QFETCH(QString, way);
        QFETCH(QString, language);
        Game game(language);
        QVERIFY(!game.shell->media().registeredFaces().isEmpty());
        game.state.RoomNumber = way == QLatin1String("victory") ? 71 : 5;
        int shots = 0;
        QTimer snap;
        QObject::connect(&snap, &QTimer::timeout, [&] {
            if (game.journey->FFinal && shots < 6) {
                game.shot(QStringLiteral("final-%1-%2").arg(way).arg(game.journey->FFinal->step()));
                ++shots;
            }
        });
        if (way == QLatin1String("victory")) {
            game.state.SubChoice = 0;
            game.state.ExitDirection = game::Exit::up;
            game.main->rummen();
            snap.start(game.timing.realMilliseconds(9000));
        } else if (way == QLatin1String("mummy")) {
            // The clock runs out: six hours allowed, six hours played.
            game.shell->playClock().StartClock();
            game.state.StartTime = platform::Clock::now() - 6.0 / 24.0 - 1.0 / 86400.0;
            game.shell->playClock().clockTick();
            QVERIFY(game.journey->FFinal);
            QCOMPARE(game.journey->FFinal->kind(), TFFinal::Kind::Mummy);
            QVERIFY(!game.state.ClockRunning);
            // The keys rest while the final runs.
            QVERIFY(!game.shell->HandleGlobalKey(0x70, 0));
            snap.start(game.timing.realMilliseconds(9000));
        } else {
            game.journey->GameEnd();
        }
        QVERIFY(waitFor([&] { return game.ended; }, 60000));
        QVERIFY(game.shell->media().registeredFaces().isEmpty());
        QVERIFY(game.state.ButUp1Picture.isNull());
        QCOMPARE(game.state.ExitDirection, game::Exit::none);
        QVERIFY(game.messages.texts.isEmpty());
    }
};

QTEST_MAIN(TestJourneyScreens)
#include "test_journey_screens.moc"
