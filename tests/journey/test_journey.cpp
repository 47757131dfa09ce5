// The journey as a pupil plays it: the real game from the logo to the rooms, with nothing but
// keys, and nothing read but what the screen shows.
#include "app/game_app.h"
#include "app/room_families.h"
#include "common/date_time.h"
#include "common/language_codes.h"
#include "common/language_rules.h"
#include "common/record_files.h"
#include "common/text_file.h"
#include "journey/answer_tables.h"
#include "journey/cards.h"
#include "journey/corridor_screen.h"
#include "journey/intro_screen.h"
#include "journey/movie_screen.h"
#include "journey/results_rules.h"
#include "journey/results_screen.h"
#include "journey/start_screen.h"
#include "journey_player.h"
#include "manager/manager_form.h"
#include "platform/clock.h"
#include "platform/media_box.h"
#include "platform/random.h"
#include "platform/timing.h"
#include "pupils/units.h"
#include "recorded_messages.h"
#include "room_pupils.h"
#include "rooms/kit/answer_box.h"
#include "rooms/kit/room_family.h"
#include "rooms/logic/units/units_rules.h"
#include "shell/game_state.h"
#include "shell/main_form.h"
#include "shell/panels.h"
#include "shell/play_panels.h"
#include "shell/room_table.h"
#include "shell/save_dialog.h"
#include "shell/shell.h"
#include "shell/text_store.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using testsupport::JourneyPlayer;

namespace {

// An installation of our own: the built resources under a program folder that the test owns,
// so that the settings file the game may write lands there.
struct Installation {
    QTemporaryDir dir;
    QString root;
    Installation() {
        root = dir.path() + QLatin1Char('/');
        for (const char* folder : {"text", "pic", "sound", "movie", "system"}) {
            QFile::link(QStringLiteral(ZORVATH_RESOURCES_DIR "/") + QLatin1String(folder),
                        root + QLatin1String(folder));
        }
    }
};

game::StartupServices fastStartup() {
    game::StartupServices services;
    services.measureCpuSpeed = [] { return 3000.0; };
    services.askResourcePath = [](game::GameState& state) { state.StartAborted = true; };
    return services;
}

// A position saved on an earlier day: in `room`, after `minutes` of play.
void writeSavedPosition(const QString& file, int room, int minutes) {
    common::PupilRecord record = common::PupilRecord::fresh();
    record.setPupilCode(QStringLiteral("ZV"));
    record.setRoom(room);
    const double saving = platform::Clock::now() - 1.0;
    record.setStartTime(saving - minutes / (24.0 * 60.0));
    record.setSavingTime(saving);
    QVERIFY(common::WritePupilFile(file, record));
}

// The steps of a pupil at the save and load dialog, and at the journey's screens.
struct Steps {
    JourneyPlayer& pupil;
    game::GameSession& session;

    // A key whose screen waits in a loop of its own: pressed from the event loop, so that the
    // pupil's next steps run while that screen shows.
    void pressLater(Qt::Key key, bool onMainForm = false) {
        pupil.then(QStringLiteral("press a key that opens a screen"), [this, key, onMainForm] {
            QTimer::singleShot(0, [this, key, onMainForm] {
                if (onMainForm) {
                    QTest::keyClick(&session.main(), key);
                } else {
                    pupil.press(key);
                }
            });
            return true;
        });
    }
    // F9 in the room in front, and the position of `name` fetched with the usual code.
    void fetch(const QString& name, QString* message) {
        pressLater(Qt::Key_F9);
        dialog(name, QStringLiteral("ZV"), message);
    }
    // From the logo through the start screen into room 1, where the position of `name` is
    // fetched.
    void fetchAtTheStart(const QString& name, QString* message) {
        pupil.thenWaitFor(QStringLiteral("FStart"), 30000);
        pupil.thenPress(Qt::Key_Space);
        intoRoom(1);
        fetch(name, message);
    }
    // The rules card and then the room, whose form the family's pupil knows.
    void intoRoom(int room, int way = 1) {
        const testsupport::RoomPupil* own = testsupport::pupilForRoom(room, way);
        QVERIFY2(own != nullptr, qPrintable(QStringLiteral("no pupil for room %1").arg(room)));
        pupil.thenWaitFor(QStringLiteral("FRules"));
        pupil.thenPress(Qt::Key_Space);
        pupil.thenWaitFor(own->form);
        pupil.thenCheck(QStringLiteral("in room %1").arg(room),
                        [this, room] { return session.state().RoomNumber == room; });
    }
    // The room played to its success by its family's pupil.
    void solveRoom(int room, int way = 1) {
        intoRoom(room, way);
        if (const testsupport::RoomPupil* own = testsupport::pupilForRoom(room, way)) {
            own->play(pupil, true);
        }
    }
    // The fetch dialog opened from wherever the journey stands: a rules card is closed, a
    // room's global key or the main form's opens the dialog.
    void toFetch() {
        pupil.then(
            QStringLiteral("open the fetch dialog"),
            [this] {
                const QString front = pupil.frontName();
                if (front == QLatin1String("FFil")) {
                    return true;
                }
                if (front == QLatin1String("FRules") || front == QLatin1String("FResult")) {
                    pupil.press(Qt::Key_Space);
                    return false;
                }
                QTimer::singleShot(0, [this, onMain = pupil.front() == nullptr] {
                    if (pupil.frontName() == QLatin1String("FFil")) {
                        return;
                    }
                    if (onMain) {
                        QTest::keyClick(&session.main(), Qt::Key_F9);
                    } else {
                        pupil.press(Qt::Key_F9);
                    }
                });
                return false;
            },
            30000);
    }
    // The journey left where no screen waits in a loop of its own: a rules card that came up
    // for the next room is taken away.
    void settle() {
        pupil.then(QStringLiteral("settle"), [this] {
            if (pupil.frontName() == QLatin1String("FRules")) {
                pupil.press(Qt::Key_Space);
                return false;
            }
            return true;
        });
    }
    void results() {
        pupil.thenWaitFor(QStringLiteral("FResult"));
        pupil.thenPress(Qt::Key_Space);
        pupil.then(QStringLiteral("results closed"),
                   [this] { return pupil.frontName() != QLatin1String("FResult"); });
    }
    // A corridor's riddle answered; Enter from the event loop, as the corridor waits after it.
    void corridor(const char* key, int room, const QString& answer) {
        pupil.thenWaitFor(QStringLiteral("FKorr"));
        pupil.thenCheck(
            QStringLiteral("corridor %1 after room %2").arg(QLatin1String(key)).arg(room),
            [this, key, room] {
                auto* korr = qobject_cast<game::TFKorr*>(pupil.front());
                return korr != nullptr && qstrcmp(korr->row().key, key) == 0 &&
                       session.state().RoomNumber == room &&
                       pupil.screenShows(korr->LQuest->text()) && !korr->LQuest->text().isEmpty();
            });
        pupil.then(QStringLiteral("type the answer"), [this, answer] {
            pupil.type(answer);
            return true;
        });
        pressLater(Qt::Key_Return);
    }
    // The chests' corridor: the pupil clicks the middle chest, B, and reads what it says. A and
    // its words tell the truth, B and C lie: when B says the gold is in it, the gold is in C,
    // else in B. The letter typed, Enter from the event loop.
    void chestCorridor(int room) {
        pupil.thenWaitFor(QStringLiteral("FKorr"));
        auto answer = std::make_shared<QString>();
        pupil.then(
            QStringLiteral("the chests' corridor after room %1").arg(room), [this, room, answer] {
                auto* korr = qobject_cast<game::TFKorr*>(pupil.front());
                if (korr == nullptr || qstrcmp(korr->row().key, "RTchest") != 0 ||
                    session.state().RoomNumber != room ||
                    pupil.keyboardTarget() != static_cast<QWidget*>(korr->ESvar)) {
                    return false;
                }
                if (!korr->Memo1->isVisibleTo(korr)) {
                    pupil.clickOn(korr->MB1, QPoint(300, 180) - korr->MB1->pos());
                    return false;
                }
                // What B says, in the pupil's language: "The gold is in me!" is line 4 of the
                // riddle's entry.
                const QString goldInMe =
                    common::entryLine(session.shell().texts().lookup(QStringLiteral("korr.txt"),
                                                                     QStringLiteral("RTchest")),
                                      4);
                *answer = korr->Memo1->toPlainText() == goldInMe ? QStringLiteral("C")
                                                                 : QStringLiteral("B");
                pupil.type(*answer);
                return true;
            });
        pressLater(Qt::Key_Return);
    }
    // The dialog in front: name and code typed, Enter, and the message read and taken away.
    void dialog(const QString& name, const QString& code, QString* message) {
        pupil.thenWaitFor(QStringLiteral("FFil"));
        pupil.then(QStringLiteral("name and code"), [this, name, code, message] {
            auto* d = qobject_cast<game::TFFil*>(pupil.front());
            if (d == nullptr || !d->isOpen()) {
                return false;
            }
            // The dialog opens on the name box with the last name selected: the pupil's own
            // name typed straight away replaces it.
            if (pupil.keyboardTarget() != d->ENamn) {
                return false;
            }
            pupil.type(name);
            pupil.press(Qt::Key_Return);
            pupil.type(code);
            pupil.press(Qt::Key_Return);
            *message = d->MMess->toPlainText();
            pupil.press(Qt::Key_Space);
            return true;
        });
    }
    void changeRoom(const QString& room, QString* message) {
        pupil.thenWaitFor(QStringLiteral("FFil"));
        pupil.then(QStringLiteral("room typed"), [this, room, message] {
            auto* d = qobject_cast<game::TFFil*>(pupil.front());
            if (d == nullptr || !d->isOpen()) {
                return false;
            }
            pupil.type(room);
            pupil.press(Qt::Key_Return);
            *message = d->MMess->toPlainText();
            pupil.press(Qt::Key_Space);
            return true;
        });
    }
};

// The real game on an installation of its own, with a pupil at its keyboard, at twenty times
// real time.
struct PlayedGame {
    Installation installation;
    testsupport::RecordedMessages messages;
    game::GameSession session;
    JourneyPlayer pupil{session};
    Steps steps{pupil, session};

    PlayedGame() { session.timing().setSpeed(20); }
    // The clock service goes back to real time with the game.
    ~PlayedGame() { session.timing().setSpeed(1); }
    PlayedGame(const PlayedGame&) = delete;
    PlayedGame& operator=(const PlayedGame&) = delete;

    QString file(const char* pupilName) const {
        return installation.root + QLatin1String(pupilName) + QStringLiteral(".zv3");
    }
    // The start-up checks, the screens and the window; false when the start was given up.
    bool start() {
        if (!session.checkStartup(installation.root, fastStartup())) {
            return false;
        }
        session.begin();
        return true;
    }
};

// Counts every press of a mouse button anywhere in the program, for the pupil who has none.
class MouseWatch : public QObject {
public:
    MouseWatch() { qApp->installEventFilter(this); }
    ~MouseWatch() override { qApp->removeEventFilter(this); }
    int presses = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        const QEvent::Type t = event->type();
        if (t == QEvent::MouseButtonPress || t == QEvent::MouseButtonDblClick) {
            ++presses;
        }
        return false;
    }
};

} // namespace

class TestJourney : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { platform::Clock::reset(); }
    void fromTheStartScreenThroughTheFirstRooms();
    void corridorsWithSavingFetchingAndChangingRoom();
    void failingRepeatingAndChoosingTheWay();
    void timedRoomsToSuccessAndFailure();
    void cardCipherAndUnitsRoomsBothWays();
    void theGeometryRoomsToFailureAndSuccess(); // areas, windows and market, coordinates
    void numbersAndDataRooms_data();
    void numbersAndDataRooms();
    void logicRoomsFromAFetchedPosition_data();
    void logicRoomsFromAFetchedPosition();
    void percentAnglesShapesAndSolidsRooms_data();
    void percentAnglesShapesAndSolidsRooms();
    void whatTheManagersWindowSavesTheGameShows();
    void theClickingRoomsByKeysAlone_data();
    void theClickingRoomsByKeysAlone();
    void theStartScreenAndTheForkByKeysAlone();

    // A short journey in each installed language: ctest runs it language by language
    // (journey_<lang>), so it is defined here, out of the reach of the split into one test a
    // function.
    void shortJourney_data() {
        QTest::addColumn<QString>("language");
        for (const QString& language :
             common::installedLanguages(QStringLiteral(ZORVATH_RESOURCES_DIR "/"))) {
            QTest::newRow(qPrintable(language)) << language;
        }
    }
    void shortJourney() {
        QFETCH(QString, language);
        playAShortJourney(language);
    }

private:
    void playAShortJourney(const QString& language);
};

void TestJourney::fromTheStartScreenThroughTheFirstRooms() {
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

void TestJourney::corridorsWithSavingFetchingAndChangingRoom() {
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

    pupil.thenWaitFor(QStringLiteral("FStart"), 30000);
    pupil.thenPress(Qt::Key_Space);
    steps.intoRoom(1);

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

void TestJourney::failingRepeatingAndChoosingTheWay() {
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

// Each of these rooms from a position fetched there, played once to its success and once to its
// failure; the results screen moves the pupil one room up or down. The units rooms end in their
// lottery, which has a third way: a draw that misses the pupil's one ticket keeps the pupil in
// the room ("left").
void TestJourney::cardCipherAndUnitsRoomsBothWays() {
    struct Visit {
        int room;
        int way;
        const char* corridor; // the corridor after the room's success, with its answer
        const char* answer;
        bool lottery;
    };
    const Visit visits[] = {
        {9, 1, nullptr, nullptr, false},  {47, 1, nullptr, nullptr, false},
        {65, 1, nullptr, nullptr, false}, {49, 1, nullptr, nullptr, false},
        {58, 2, nullptr, nullptr, false}, {55, 1, "RTtower", "21", true},
        {68, 1, nullptr, nullptr, true},
    };
    enum class Way { up, down, left };
    // The lottery's draw is made right after a reseed from the clock; held here, its number is
    // known before the pupil answers, and the pupil's one ticket misses it.
    constexpr std::uint32_t heldSeed = 2027;
    platform::Random::seed(heldSeed);
    game::units::lottery::Spin spin;
    spin.start(platform::Random::between(1, game::units::lottery::Numbers));
    while (spin.running()) {
        spin.tick();
    }
    const int missedTicket = spin.shown() % game::units::lottery::Numbers + 1;

    PlayedGame played;
    QVERIFY(played.start());
    JourneyPlayer& pupil = played.pupil;
    Steps& steps = played.steps;
    game::GameState& s = played.session.state();
    QString message;

    pupil.thenWaitFor(QStringLiteral("FStart"), 30000);
    pupil.thenPress(Qt::Key_Space);
    steps.intoRoom(1);
    int file = 0;
    for (const Visit& v : visits) {
        std::vector<Way> ways{Way::up, Way::down};
        if (v.lottery) {
            ways.push_back(Way::left);
        }
        for (const Way way : ways) {
            const bool succeed = way == Way::up;
            const QString name = QStringLiteral("P%1").arg(++file);
            writeSavedPosition(played.file(qPrintable(name)), v.room, 30);
            // The pupil is in a room (F9 there) or between rooms that are not built yet (F9 on
            // the main form).
            pupil.then(QStringLiteral("F9 for room %1").arg(v.room), [&pupil, &played] {
                if (pupil.frontName() == QLatin1String("FRules")) {
                    pupil.press(Qt::Key_Space);
                    return false;
                }
                QTimer::singleShot(0, [&pupil, &played] {
                    if (pupil.front() != nullptr) {
                        pupil.press(Qt::Key_F9);
                    } else {
                        QTest::keyClick(&played.session.main(), Qt::Key_F9);
                    }
                });
                return true;
            });
            steps.dialog(name, QStringLiteral("ZV"), &message);
            pupil.thenWaitFor(QStringLiteral("FResult"));
            pupil.thenPress(Qt::Key_Space);
            if (v.way == 2) {
                pupil.thenPress(Qt::Key_2);
            }
            pupil.then(QStringLiteral("results closed"),
                       [&pupil] { return pupil.frontName() != QLatin1String("FResult"); });
            steps.intoRoom(v.room, v.way);
            if (way == Way::left) {
                pupil.then(QStringLiteral("hold the lottery's seed"), [] {
                    platform::Random::holdSeed(heldSeed);
                    return true;
                });
                testsupport::pupils::units::playToADraw(pupil, missedTicket);
            } else {
                testsupport::pupilForRoom(v.room, v.way)->play(pupil, succeed);
            }
            if (succeed && v.corridor != nullptr) {
                steps.corridor(v.corridor, v.room, QString::fromLatin1(v.answer));
                // A corridor may show a movie when passed; a click sends it away.
                pupil.then(QStringLiteral("a movie after the corridor"), [&pupil] {
                    platform::Form* f = pupil.front();
                    if (auto* cinema = qobject_cast<game::TFCinema*>(f)) {
                        QTimer::singleShot(0, [cinema] {
                            QTest::mouseClick(reinterpret_cast<QWidget*>(cinema->PDuk),
                                              Qt::LeftButton);
                        });
                        return true;
                    }
                    return f != nullptr && f->objectName() == QLatin1String("FResult");
                });
            }
            pupil.thenWaitFor(QStringLiteral("FResult"), 60000);
            pupil.then(QStringLiteral("the lottery's seed released"), [] {
                platform::Random::releaseSeed();
                return true;
            });
            pupil.thenPress(Qt::Key_Space);
            const int next = way == Way::up ? v.room + 1 : way == Way::down ? v.room - 1 : v.room;
            pupil.then(QStringLiteral("room %1 %2: on to room %3")
                           .arg(v.room)
                           .arg(way == Way::up     ? "solved"
                                : way == Way::down ? "failed"
                                                   : "left")
                           .arg(next),
                       [&pupil, &s, next] {
                           return pupil.frontName() != QLatin1String("FResult") &&
                                  s.RoomNumber == next;
                       });
        }
    }
    // The next room, once built, opens with its rules card, whose own loop would hold the test:
    // the pupil reads it and goes in.
    pupil.then(QStringLiteral("into the next room"), [&pupil] {
        if (pupil.frontName() == QLatin1String("FRules")) {
            pupil.press(Qt::Key_Space);
            return false;
        }
        return true;
    });
    pupil.start();
    QTRY_VERIFY_WITH_TIMEOUT(pupil.finished(), 300000);
    platform::Random::releaseSeed();
    QVERIFY2(pupil.error().isEmpty(), qPrintable(pupil.error()));
}

void TestJourney::theGeometryRoomsToFailureAndSuccess() {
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

    pupil.thenWaitFor(QStringLiteral("FStart"), 30000);
    pupil.thenPress(Qt::Key_Space);
    steps.intoRoom(1);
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

void TestJourney::numbersAndDataRooms_data() {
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
void TestJourney::numbersAndDataRooms() {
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

void TestJourney::logicRoomsFromAFetchedPosition_data() {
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
void TestJourney::logicRoomsFromAFetchedPosition() {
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
        pupil.then(QStringLiteral("a movie after the corridor"), [&pupil] {
            platform::Form* f = pupil.front();
            if (auto* cinema = qobject_cast<game::TFCinema*>(f)) {
                QTimer::singleShot(0, [cinema] {
                    QTest::mouseClick(reinterpret_cast<QWidget*>(cinema->PDuk), Qt::LeftButton);
                });
                return true;
            }
            return f != nullptr && f->objectName() == QLatin1String("FResult");
        });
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

void TestJourney::percentAnglesShapesAndSolidsRooms_data() {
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
void TestJourney::percentAnglesShapesAndSolidsRooms() {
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

// The start screen, the intro's first page, the rules card of room 1, a room of each family
// fetched, room 4 and its corridor, and the results screens between them, in one language:
// every word checked is the language's own, every typed word comes from its answer table.
void TestJourney::playAShortJourney(const QString& language) {
    PlayedGame played;
    common::SettingsRecord settings =
        common::SettingsRecord::gameDefaults(played.installation.root);
    settings.setLanguageCode(language);
    QVERIFY(common::WriteSettingsFile(played.installation.root + common::settingsFileName(),
                                      settings));
    // The first room of each family.
    std::map<QString, int> firstRooms;
    for (int room = 1; room <= 70; ++room) {
        const std::optional<game::RoomEntry> entry = game::roomFor(room, 1);
        const game::RoomFamily* family = entry ? game::familyOf(entry->kind) : nullptr;
        if (family != nullptr && !firstRooms.contains(family->name)) {
            firstRooms.emplace(family->name, room);
        }
    }
    QCOMPARE(firstRooms.size(), game::roomFamilies().size());
    QVERIFY(played.start());
    JourneyPlayer& pupil = played.pupil;
    Steps& steps = played.steps;
    game::GameState& s = played.session.state();
    QCOMPARE(s.languageCode(), language);
    const common::LanguageRules& rules = common::languageRules(language);
    const auto entry = [&played](const char* file, const char* key, int line) {
        return common::entryLine(
            played.session.shell().texts().lookup(QLatin1String(file), QLatin1String(key)), line);
    };
    QString message;

    // The start screen's title in the language; the story button starts the intro.
    pupil.thenWaitFor(QStringLiteral("FStart"), 30000);
    pupil.then(QStringLiteral("the start screen's title"), [&] {
        auto* start = qobject_cast<game::TFStart*>(pupil.front());
        if (start == nullptr || !start->LTitel->isVisible()) {
            return false;
        }
        if (start->LTitel->text() != entry("files.txt", "RTtitel", 0) ||
            start->LTitel->text().isEmpty()) {
            pupil.stop(QStringLiteral("the start screen shows ") + start->LTitel->text());
            return true;
        }
        QTimer::singleShot(0, [&pupil, button = QPointer<QWidget>(start->MBStory)] {
            if (button) {
                pupil.clickOn(button);
            }
        });
        return true;
    });
    // After the story's opening, the title picture waits for a key; the intro's first page
    // then shows its first line, and keys turn the pages on to room 1.
    pupil.thenWaitFor(QStringLiteral("FIntro"));
    pupil.then(
        QStringLiteral("the intro's title picture"),
        [&] {
            auto* intro = qobject_cast<game::TFIntro*>(pupil.front());
            if (intro == nullptr || intro->step() < 8) {
                return false;
            }
            pupil.press(Qt::Key_Space);
            return true;
        },
        30000);
    pupil.then(
        QStringLiteral("the intro's first page"),
        [&] {
            auto* intro = qobject_cast<game::TFIntro*>(pupil.front());
            if (intro == nullptr || intro->step() < 9) {
                return false;
            }
            if (intro->Label1->text() != entry("files.txt", "RTintro", 1) ||
                intro->Label1->text().isEmpty()) {
                pupil.stop(QStringLiteral("the intro's first page shows ") +
                           intro->Label1->text());
            }
            return true;
        },
        30000);
    pupil.then(QStringLiteral("the pages turned"), [&] {
        if (pupil.frontName() != QLatin1String("FIntro")) {
            return true;
        }
        pupil.press(Qt::Key_Space);
        return false;
    });
    // Room 1's rules card: the language's rules word before the room's title.
    pupil.thenWaitFor(QStringLiteral("FRules"));
    pupil.thenCheck(QStringLiteral("the rules card of room 1"), [&] {
        auto* card = qobject_cast<game::TFRules*>(pupil.front());
        return card != nullptr && s.RoomNumber == 1 && !s.RoomTitle.isEmpty() &&
               card->labels[1]->text() == rules.rulesPrefix + s.RoomTitle;
    });
    pupil.thenPress(Qt::Key_Space);
    pupil.thenWaitFor(QStringLiteral("FHead"));

    // A room of each family, from a position fetched there: the results screen says so, the
    // rules card names the room, the room opens with its number after the language's word.
    int file = 0;
    for (const auto& [family, room] : firstRooms) {
        const QString name = QStringLiteral("P%1").arg(++file);
        writeSavedPosition(played.file(qPrintable(name)), room, 10);
        steps.toFetch();
        steps.dialog(name, QStringLiteral("ZV"), &message);
        pupil.thenWaitFor(QStringLiteral("FResult"));
        pupil.thenCheck(QStringLiteral("the results screen after the fetch into room %1").arg(room),
                        [&] { return pupil.screenShows(entry("korr.txt", "RTnyttrum", 4)); });
        pupil.thenPress(Qt::Key_Space);
        steps.intoRoom(room);
        pupil.thenCheck(QStringLiteral("the %1 room %2 in the language").arg(family).arg(room),
                        [&s, &played, &rules, room] {
                            return !s.RoomTitle.isEmpty() &&
                                   played.session.shell().panels().roomNumber()->caption() ==
                                       rules.roomWord + QString::number(room);
                        });
    }

    // Room 4 solved, and its corridor answered with the first answer of its table.
    writeSavedPosition(played.file("CORRIDOR"), 4, 10);
    steps.toFetch();
    steps.dialog(QStringLiteral("CORRIDOR"), QStringLiteral("ZV"), &message);
    steps.results();
    steps.solveRoom(4);
    const std::optional<game::CorridorRow> corridor = game::corridorAfter(4);
    QVERIFY(corridor.has_value());
    const game::AnswerSlots accepted =
        game::AnswerTables::builtIn().lookup(language, corridor->answerType, 1);
    QVERIFY2(accepted[0] != QLatin1String("x"), "the corridor after room 4 has no answer");
    steps.corridor(corridor->key, 4, accepted[0]);
    pupil.thenWaitFor(QStringLiteral("FResult"));
    pupil.thenCheck(QStringLiteral("the results screen: the corridor passed"),
                    [&] { return pupil.screenShows(entry("korr.txt", "RTnyttrum", 1)); });
    pupil.thenPress(Qt::Key_Space);
    pupil.then(QStringLiteral("room 5 after the corridor"), [&] {
        return pupil.frontName() != QLatin1String("FResult") && s.RoomNumber == 5;
    });
    steps.settle();

    pupil.start();
    QTRY_VERIFY_WITH_TIMEOUT(pupil.finished(), 240000);
    QVERIFY2(pupil.error().isEmpty(), qPrintable(pupil.error()));
    QVERIFY2(played.messages.texts.isEmpty(),
             qPrintable(played.messages.texts.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestJourney)
#include "test_journey.moc"

// The timed rooms, each from a position fetched at it: played by its pupil once to success and
// once to failure, and the journey's next room checked after each.
void TestJourney::timedRoomsToSuccessAndFailure() {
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

    pupil.thenWaitFor(QStringLiteral("FStart"), 30000);
    pupil.thenPress(Qt::Key_Space);
    steps.intoRoom(1);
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

namespace {

// Keys go where the manager's window has put the keyboard, as a teacher's do.
void typeInManager(const QString& text) {
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus != nullptr);
    QTest::keyClicks(focus, text);
}
void pressInManager(Qt::Key key) {
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus != nullptr);
    QTest::keyClick(focus, key);
}
// The notebook's tab of the page that holds the control, clicked.
void clickTabOf(QTabWidget* book, QWidget* control) {
    int page = -1;
    for (int i = 0; i < book->count(); ++i) {
        if (book->widget(i)->isAncestorOf(control)) {
            page = i;
        }
    }
    QVERIFY(page >= 0);
    QTabBar* bar = book->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(page).center());
    QCOMPARE(book->currentIndex(), page);
    QVERIFY(control->isVisible());
}

} // namespace

// The teacher sets up a new installation in the manager's window with the keyboard and the
// mouse: a first access code, two hours of play less, English. The game started afterwards on
// that installation speaks English, shows the school the installer wrote, and counts the time
// left from the new maximum.
void TestJourney::whatTheManagersWindowSavesTheGameShows() {
    PlayedGame played;
    const QString root = played.installation.root;
    // As the package's installer leaves it: the school named, no access code yet.
    common::SettingsRecord installed = common::SettingsRecord::gameDefaults(root);
    QCOMPARE(installed.setSchoolName(QStringLiteral("Solskolan")), common::TextFit::Fits);
    QCOMPARE(installed.setTownName(QStringLiteral("Lund")), common::TextFit::Fits);
    QVERIFY(common::WriteSettingsFile(root + common::settingsFileName(), installed));
    QCOMPARE(installed.languageCode(), QStringLiteral("swe"));
    QCOMPARE(installed.maximumTime(), 6);
    writeSavedPosition(played.file("EMMA"), 5, 30);

    {
        manager::ManagerServices services;
        services.firstCdRom = [] { return QString(); };
        services.currentFolder = [root] { return root; };
        manager::TFManager form(root, services);
        form.resize(1024, 740);
        form.show();
        QApplication::setActiveWindow(&form);
        QVERIFY(QTest::qWaitForWindowActive(&form));
        // No code stored: the panel asks for a new one, typed twice.
        QVERIFY(form.locked());
        QTRY_COMPARE(QApplication::focusWidget(), form.ECode);
        typeInManager(QStringLiteral("sfinx42"));
        pressInManager(Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), form.ERepeat);
        typeInManager(QStringLiteral("sfinx42"));
        pressInManager(Qt::Key_Return);
        QTest::mouseClick(form.BSetCode, Qt::LeftButton);
        QVERIFY(!form.locked());

        clickTabOf(form.Book, form.EMaxTime);
        QTest::mouseClick(form.EMaxTime, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), form.EMaxTime);
        pressInManager(Qt::Key_End);
        pressInManager(Qt::Key_Backspace);
        pressInManager(Qt::Key_Backspace);
        typeInManager(QStringLiteral("4"));
        QCOMPARE(form.EMaxTime->text(), QStringLiteral("4"));

        clickTabOf(form.Book, form.RBeng);
        // On its round indicator: the button is as wide as its column, its middle is blank.
        QStyleOptionButton indicator;
        indicator.initFrom(form.RBeng);
        QTest::mouseClick(
            form.RBeng, Qt::LeftButton, {},
            form.RBeng->style()
                ->subElementRect(QStyle::SE_RadioButtonIndicator, &indicator, form.RBeng)
                .center());
        QVERIFY(form.RBeng->isChecked());
        QTest::mouseClick(form.BSpara, Qt::LeftButton);
        QTest::mouseClick(form.BStop, Qt::LeftButton);
        QVERIFY(!form.isVisible());
    }
    QVERIFY2(played.messages.texts.isEmpty(),
             qPrintable(played.messages.texts.join(QLatin1Char('|'))));

    QVERIFY(played.start());
    JourneyPlayer& pupil = played.pupil;
    Steps& steps = played.steps;
    QString message;
    pupil.thenWaitFor(QStringLiteral("FStart"), 30000);
    pupil.then(QStringLiteral("the start screen in English, with the school"), [&pupil] {
        return pupil.screenShows(QStringLiteral("The Pyramid of Zorvath")) &&
               pupil.screenShows(QStringLiteral("Solskolan")) &&
               pupil.screenShows(QStringLiteral("Lund"));
    });
    pupil.thenCheck(QStringLiteral("no Swedish title"),
                    [&pupil] { return !pupil.screenShows(QStringLiteral("Zorvaths pyramid")); });
    pupil.thenPress(Qt::Key_Space);
    steps.intoRoom(1);
    steps.fetch(QStringLiteral("EMMA"), &message);
    pupil.thenWaitFor(QStringLiteral("FResult"));
    // Thirty minutes played of four hours: 3 h 29 or 30 min left as the results screen shows it
    // (5 h 29 or 30 under the installer's six).
    pupil.then(QStringLiteral("the time left of four hours"), [&pupil] {
        static const QRegularExpression left(QStringLiteral("^0?3\\.(29|30)\\.\\d\\d$"));
        for (QLabel* l : pupil.visibleLabels()) {
            if (left.match(l->text()).hasMatch()) {
                return true;
            }
        }
        return false;
    });
    pupil.thenPress(Qt::Key_Space);
    pupil.then(QStringLiteral("results closed"),
               [&pupil] { return pupil.frontName() != QLatin1String("FResult"); });
    steps.settle();

    pupil.start();
    QTRY_VERIFY_WITH_TIMEOUT(pupil.finished(), 120000);
    QVERIFY2(pupil.error().isEmpty(), qPrintable(pupil.error()));
    QCOMPARE(played.session.state().Settings.languageCode(), QStringLiteral("eng"));
}

void TestJourney::theClickingRoomsByKeysAlone_data() {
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
void TestJourney::theClickingRoomsByKeysAlone() {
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
void TestJourney::theStartScreenAndTheForkByKeysAlone() {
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
    pupil.thenCheck(QStringLiteral("room 16 on the first way"), [&] {
        return s.RoomNumber == 16 && s.RoomKey == QLatin1String("RTsub");
    });

    pupil.start();
    QTRY_VERIFY_WITH_TIMEOUT(pupil.finished(), 180000);
    QVERIFY2(pupil.error().isEmpty(), qPrintable(pupil.error()));
    QCOMPARE(mouse.presses, 0);
}
