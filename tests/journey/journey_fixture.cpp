/*
 * Links the built resources into a temporary installation, starts the real game on it and queues
 * what a pupil does at its screens. Calling one of the `Steps` methods does not play anything: it
 * appends closures to the pupil's script, which run later in the order they were queued. A closure
 * that returns false is tried again, so many of them poll a screen until it is ready. The closures
 * hold `this` and the callers' `message` pointers, so both must live until the script has run.
 */
#include "journey_fixture.h"

#include "common/record_files.h"
#include "common/settings_record.h"
#include "common/text_file.h"
#include "journey/corridor_screen.h"
#include "journey/movie_screen.h"
#include "platform/clock.h"
#include "platform/media_box.h"
#include "platform/timing.h"
#include "room_pupils.h"
#include "rooms/kit/answer_box.h"
#include "shell/game_state.h"
#include "shell/main_form.h"
#include "shell/save_dialog.h"
#include "shell/shell.h"
#include "shell/text_store.h"

#include <QApplication>
#include <QTest>
#include <memory>

namespace testsupport {

Installation::Installation(const QString& resources) {
    // `root` ends in a slash because the settings file and the saved positions are named by plain
    // appending. `resources` should be an absolute path: a relative link target would be looked up
    // from the temporary folder.
    root = dir.path() + QLatin1Char('/');
    for (const char* folder : {"text", "pic", "sound", "movie", "system"}) {
        QFile::link(resources + QLatin1Char('/') + QLatin1String(folder),
                    root + QLatin1String(folder));
    }
}

bool Installation::speak(const QString& language) {
    common::SettingsRecord settings = common::SettingsRecord::gameDefaults(root);
    settings.setLanguageCode(language);
    return common::WriteSettingsFile(root + common::settingsFileName(), settings).ok;
}

game::StartupServices fastStartup() {
    game::StartupServices services;
    services.measureCpuSpeed = [] { return 3000.0; };
    // Where the game would ask for a resource path, the start is given up, so a run with nobody to
    // answer does not hang.
    services.askResourcePath = [](game::GameState& state) { state.StartAborted = true; };
    return services;
}

void writeSavedPosition(const QString& file, int room, int minutes) {
    common::PupilRecord record = common::PupilRecord::fresh();
    record.setPupilCode(QStringLiteral("ZV"));
    record.setRoom(room);
    // Times are in days: the save lies one day back and the start lies `minutes` before it, so 90
    // minutes is 90 / 1440 = 0.0625 of a day.
    const double saving = platform::Clock::now() - 1.0;
    record.setStartTime(saving - minutes / (24.0 * 60.0));
    record.setSavingTime(saving);
    QVERIFY(common::WritePupilFile(file, record));
}

void Steps::pressLater(Qt::Key key, bool onMainForm) {
    pupil.then(QStringLiteral("press a key that opens a screen"), [this, key, onMainForm] {
        // A key that opens a waiting screen would not return until that screen closes. Sent by a
        // zero timer, it lets this step finish first, and the following steps run inside the
        // screen's own loop.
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

void Steps::fetch(const QString& name, QString* message) {
    pressLater(Qt::Key_F9);
    dialog(name, QStringLiteral("ZV"), message);
}

void Steps::intoTheFirstRoom() {
    pupil.thenWaitFor(QStringLiteral("FStart"), 30000);
    pupil.thenPress(Qt::Key_Space);
    intoRoom(1);
}

void Steps::fetchAtTheStart(const QString& name, QString* message) {
    intoTheFirstRoom();
    fetch(name, message);
}

void Steps::intoRoom(int room, int way) {
    const testsupport::RoomPupil* own = testsupport::pupilForRoom(room, way);
    // QVERIFY2 leaves only this function when it fails, so the caller carries on with nothing
    // queued here.
    QVERIFY2(own != nullptr, qPrintable(QStringLiteral("no pupil for room %1").arg(room)));
    pupil.thenWaitFor(QStringLiteral("FRules"));
    pupil.thenPress(Qt::Key_Space);
    pupil.thenWaitFor(own->form);
    pupil.thenCheck(QStringLiteral("in room %1").arg(room),
                    [this, room] { return session.state().RoomNumber == room; });
}

void Steps::solveRoom(int room, int way) {
    intoRoom(room, way);
    // Looked up again because a failed check in `intoRoom` does not stop this function.
    if (const testsupport::RoomPupil* own = testsupport::pupilForRoom(room, way)) {
        own->play(pupil, true);
    }
}

void Steps::toFetch() {
    pupil.then(
        QStringLiteral("open the fetch dialog"),
        [this] {
            // Run again and again until the dialog is in front; each pass deals with whatever
            // screen it finds.
            const QString front = pupil.frontName();
            if (front == QLatin1String("FFil")) {
                return true;
            }
            if (front == QLatin1String("FRules") || front == QLatin1String("FResult")) {
                pupil.press(Qt::Key_Space);
                return false;
            }
            // With no form in front, the key goes to the main form. Which one applies is settled
            // now, before the timer fires.
            QTimer::singleShot(0, [this, onMain = pupil.front() == nullptr] {
                // Several passes may have queued a key before the dialog came up; a late one must
                // not be typed into it.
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

void Steps::settle() {
    pupil.then(QStringLiteral("settle"), [this] {
        // Each pass closes a rules card, and the step ends on the first pass that finds none.
        if (pupil.frontName() == QLatin1String("FRules")) {
            pupil.press(Qt::Key_Space);
            return false;
        }
        return true;
    });
}

void Steps::results() {
    pupil.thenWaitFor(QStringLiteral("FResult"));
    pupil.thenPress(Qt::Key_Space);
    // Waits for the screen to go, so that the next step does not meet it still in front.
    pupil.then(QStringLiteral("results closed"),
               [this] { return pupil.frontName() != QLatin1String("FResult"); });
}

void Steps::corridor(const char* key, int room, const QString& answer) {
    pupil.thenWaitFor(QStringLiteral("FKorr"));
    // `key` is kept as a bare pointer until the step runs, so pass a string literal. The room
    // number is still that of the room just left.
    pupil.thenCheck(QStringLiteral("corridor %1 after room %2").arg(QLatin1String(key)).arg(room),
                    [this, key, room] {
                        auto* korr = qobject_cast<game::TFKorr*>(pupil.front());
                        return korr != nullptr && qstrcmp(korr->row().key, key) == 0 &&
                               session.state().RoomNumber == room &&
                               pupil.screenShows(korr->LQuest->text()) &&
                               !korr->LQuest->text().isEmpty();
                    });
    pupil.then(QStringLiteral("type the answer"), [this, answer] {
        pupil.type(answer);
        return true;
    });
    pressLater(Qt::Key_Return);
}

void Steps::chestCorridor(int room) {
    pupil.thenWaitFor(QStringLiteral("FKorr"));
    auto answer = std::make_shared<QString>();
    pupil.then(QStringLiteral("the chests' corridor after room %1").arg(room), [this, room,
                                                                                answer] {
        auto* korr = qobject_cast<game::TFKorr*>(pupil.front());
        // Until the answer box has the keyboard, typed letters would go elsewhere, so the step
        // waits.
        if (korr == nullptr || qstrcmp(korr->row().key, "RTchest") != 0 ||
            session.state().RoomNumber != room ||
            pupil.keyboardTarget() != static_cast<QWidget*>(korr->ESvar)) {
            return false;
        }
        // The first ready pass clicks the chest and a later one reads the text that appears.
        if (!korr->Memo1->isVisibleTo(korr)) {
            // The point is given in the coordinates of MB1's parent; subtracting its position
            // makes it local. With MB1 at (100, 50), it would be (200, 130).
            pupil.clickOn(korr->MB1, QPoint(300, 180) - korr->MB1->pos());
            return false;
        }
        // What B says, in the pupil's language: "The gold is in me!" is line 4 of the
        // riddle's entry.
        const QString goldInMe = common::entryLine(
            session.shell().texts().lookup(QStringLiteral("korr.txt"), QStringLiteral("RTchest")),
            4);
        *answer =
            korr->Memo1->toPlainText() == goldInMe ? QStringLiteral("C") : QStringLiteral("B");
        pupil.type(*answer);
        return true;
    });
    pressLater(Qt::Key_Return);
}

void Steps::dialog(const QString& name, const QString& code, QString* message) {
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
        // Name, code and both Enters go in one step, and the message is read before the space key
        // takes it away.
        pupil.type(name);
        pupil.press(Qt::Key_Return);
        pupil.type(code);
        pupil.press(Qt::Key_Return);
        *message = d->MMess->toPlainText();
        pupil.press(Qt::Key_Space);
        return true;
    });
}

void Steps::changeRoom(const QString& room, QString* message) {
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

void Steps::movieAfterCorridor() {
    pupil.then(QStringLiteral("a movie after the corridor"), [this] {
        platform::Form* f = pupil.front();
        if (auto* cinema = qobject_cast<game::TFCinema*>(f)) {
            QTimer::singleShot(0, [cinema] {
                QTest::mouseClick(reinterpret_cast<QWidget*>(cinema->PDuk), Qt::LeftButton);
            });
            return true;
        }
        // A corridor without a movie leads straight to the results, which also ends the step.
        return f != nullptr && f->objectName() == QLatin1String("FResult");
    });
}

PlayedGame::PlayedGame(const QString& resources) : installation(resources) {
    session.timing().setSpeed(20);
}

PlayedGame::~PlayedGame() {
    // Runs before the members are destroyed, so the session is still there to be told.
    session.timing().setSpeed(1);
}

bool PlayedGame::start() {
    if (!session.checkStartup(installation.root, fastStartup())) {
        return false;
    }
    session.begin();
    return true;
}

MouseWatch::MouseWatch() {
    // A filter on the application object sees the events of its main thread's objects, so a
    // QApplication must exist before this is made and until it is gone.
    qApp->installEventFilter(this);
}

MouseWatch::~MouseWatch() {
    qApp->removeEventFilter(this);
}

bool MouseWatch::eventFilter(QObject*, QEvent* event) {
    const QEvent::Type t = event->type();
    // The second press of a quick pair arrives as a double click instead of a press, so both types
    // count.
    if (t == QEvent::MouseButtonPress || t == QEvent::MouseButtonDblClick) {
        ++presses;
    }
    // False passes the event on, so watching does not change the game.
    return false;
}

// Qt Test calls this slot after each test function, so a clock changed by one test does not reach
// the next.
void JourneyTestCase::cleanup() {
    platform::Clock::reset();
}

} // namespace testsupport
