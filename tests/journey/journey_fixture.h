#pragma once

// What every journey test starts from: an installation of its own with the built resources, the
// real game started on it with a pupil at its keyboard, and the pupil's steps at the journey's
// screens (the save and load dialog, the results screen, the corridors, a room's rules card).

#include "app/game_app.h"
#include "journey_player.h"
#include "recorded_messages.h"

#include <QObject>
#include <QTemporaryDir>

namespace testsupport {

// An installation of our own: the built resources under a program folder that the test owns,
// so that the settings file the game may write, and the positions it saves, land there; it
// outlives one run of the program, so that a position saved before the end is there after a
// restart.
struct Installation {
    QTemporaryDir dir;
    QString root;
    // `resources`: a folder with the built text, pic, sound, movie and system folders.
    explicit Installation(const QString& resources);
    // The settings file of a new installation in another language than the game's first.
    bool speak(const QString& language);
};

// The start-up checks without the processor measure and without asking for a resource path.
game::StartupServices fastStartup();

// A position saved on an earlier day: in `room`, after `minutes` of play, with the code "ZV".
void writeSavedPosition(const QString& file, int room, int minutes);

// The steps of a pupil at the save and load dialog, and at the journey's screens.
struct Steps {
    JourneyPlayer& pupil;
    game::GameSession& session;

    // A key whose screen waits in a loop of its own: pressed from the event loop, so that the
    // pupil's next steps run while that screen shows.
    void pressLater(Qt::Key key, bool onMainForm = false);
    // F9 in the room in front, and the position of `name` fetched with the usual code.
    void fetch(const QString& name, QString* message);
    // From the logo through the start screen (a key) into room 1.
    void intoTheFirstRoom();
    // From the logo through the start screen into room 1, where the position of `name` is
    // fetched.
    void fetchAtTheStart(const QString& name, QString* message);
    // The rules card and then the room, whose form the family's pupil knows.
    void intoRoom(int room, int way = 1);
    // The room played to its success by its family's pupil.
    void solveRoom(int room, int way = 1);
    // The fetch dialog opened from wherever the journey stands: a rules card is closed, a
    // room's global key or the main form's opens the dialog.
    void toFetch();
    // The journey left where no screen waits in a loop of its own: a rules card that came up
    // for the next room is taken away.
    void settle();
    // The results screen, taken away with a key.
    void results();
    // A corridor's riddle answered; Enter from the event loop, as the corridor waits after it.
    void corridor(const char* key, int room, const QString& answer);
    // The chests' corridor: the pupil clicks the middle chest, B, reads what it says, and types
    // the chest that holds the gold.
    void chestCorridor(int room);
    // A movie shown after a passed corridor, clicked away; done once the results screen shows.
    void movieAfterCorridor();
    // The dialog in front: name and code typed, Enter, and the message read and taken away.
    void dialog(const QString& name, const QString& code, QString* message);
    // The room-change page in front: the room typed, Enter, and the message read and taken away.
    void changeRoom(const QString& room, QString* message);
};

// The real game on an installation of its own, with a pupil at its keyboard, at twenty times
// real time.
struct PlayedGame {
    Installation installation;
    RecordedMessages messages;
    game::GameSession session;
    JourneyPlayer pupil{session};
    Steps steps{pupil, session};

    explicit PlayedGame(const QString& resources = QStringLiteral(ZORVATH_RESOURCES_DIR));
    // The clock service goes back to real time with the game.
    ~PlayedGame();
    PlayedGame(const PlayedGame&) = delete;
    PlayedGame& operator=(const PlayedGame&) = delete;
    QString file(const char* pupilName) const {
        return installation.root + QLatin1String(pupilName) + QStringLiteral(".zv3");
    }
    // The start-up checks, the screens and the window; false when the start was given up.
    bool start();
};

// Counts every press of a mouse button anywhere in the program, for the pupil who has none.
class MouseWatch : public QObject {
public:
    MouseWatch();
    ~MouseWatch() override;
    int presses = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override;
};

// The journey tests' common ground: the clock put back after each test (each game runs its
// waits sped up, PlayedGame).
class JourneyTestCase : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
};

} // namespace testsupport
