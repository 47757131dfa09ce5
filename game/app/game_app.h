#pragma once

#include "shell/startup.h"

#include <QString>
#include <memory>

namespace platform {
class Timing;
class VirtualScreen;
}

namespace game {

struct GameState;
class TFUsual;
class Shell;
class TFMain;

// One run of the game after the start-up checks: the state, the timing service, the virtual
// screen, the text store, the shell with every screen and room plugged in, and the main form. The
// program runs it in its message loop; the journey test drives the same session with a pupil's keys
// and clicks.
class GameSession {
public:
    GameSession();
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // The start-up checks for the program folder; false when the start was given up.
    bool checkStartup(const QString& programFolder, const StartupServices& services);
    // Creates the screens, shows the window and lets the main form take over.
    void begin();

    GameState& state() { return *state_; }
    // Every wait and timer of the session (tests raise its speed).
    platform::Timing& timing() { return *timing_; }
    Shell& shell() { return *shell_; }
    TFMain& main() { return *main_; }
    platform::VirtualScreen& screen() { return *screen_; }
    // The window once it exists (none during the start-up checks).
    platform::VirtualScreen* window() const { return screen_.get(); }

private:
    std::unique_ptr<GameState> state_;
    std::unique_ptr<platform::Timing> timing_;
    std::unique_ptr<platform::VirtualScreen> screen_;
    std::unique_ptr<TFUsual> texts_;
    std::unique_ptr<Shell> shell_;
    std::unique_ptr<TFMain> main_;
};

// The game program from start to end: the single-instance guard, the start-up checks, the
// resident forms and the message loop. Returns the exit code.
int runGame(int argc, char** argv);

} // namespace game
