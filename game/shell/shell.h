#pragma once

#include "game_state.h"
#include "media.h"
#include "screen_openers.h"
#include "shell_rules.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QKeyEvent;
class QWidget;

namespace platform {
class VirtualScreen;
}

namespace game {

struct GameState;
class TFUsual;
class TFMain;
class PlayPanels;
class PlayClock;
class GlobalKeys;

// The shell's services, handed to every screen: the game state, the texts, the media, the
// panels around the play area and the play clock, the global keys, the waits, printing and the
// slide.
class Shell : public QObject {
    Q_OBJECT
public:
    Shell(GameState& state, TFUsual& texts, platform::VirtualScreen& screen);
    ~Shell() override;

    GameState& state() { return state_; }
    TFUsual& texts() { return texts_; }
    Media& media() { return media_; }
    ScreenOpeners& openers() { return openers_; }
    platform::VirtualScreen& screen() { return screen_; }

    // The panels around the play area and the play clock shown on the first of them.
    PlayPanels& panels() { return *panels_; }
    PlayClock& playClock() { return *clock_; }
    // The main form, while it exists (it registers itself).
    TFMain* mainForm() const { return main_; }
    void setMainForm(TFMain* main) { main_ = main; }

    // The steps of start-up that need the resources: the five fonts and the raised-button
    // pictures (the panels take theirs when they are first placed).
    void finishStartup();

    // Shortcuts to the media.
    void PlaySound(const QString& name, bool loop = false) { media_.PlaySound(name, loop); }
    void PlaySoundIfOn(const QString& name) { media_.PlaySoundIfOn(name); }

    // The global keys and the commands they share with the button panel.
    GlobalKeys& globalKeys() { return *keys_; }
    // Every room and screen that takes the global keys passes its keys here first (the
    // screen's keyboard asks it before the screen's controls see the key): the global keys'
    // `take`. True when the key was a command of the shell.
    bool HandleGlobalKey(int key, unsigned shift);
    bool HandleGlobalKey(const QKeyEvent& event);

    // The form being left and the panels travel off the screen together, each step painted.
    void SlideOut(QWidget* form, Exit direction);
    // Frame times (ms) of the last slide, for the benchmark.
    const std::vector<double>& lastSlideFrameTimes() const { return slideFrames_; }

    // The panels around the play area: placed, shown and raised (the clock is started on the
    // first room).
    void placePanels();

    void PrintScreen();

    void WaitSeconds(double seconds);
    void BusyWaitSeconds(double seconds);
    void WaitMilliseconds(int milliseconds);

    // The screen in front gets the keyboard back (the screen's keyboard knows which it is).
    void focusCurrentScreen();
    // The corridor tells the global keys it is open; while it is in front only the test keys
    // work.
    void corridorOpened(QWidget* corridor);
    // The hourglass and the test key close the screen in front unless it is the main form.
    void closeScreenInFront();

    // The about screens (1 from the clock, 2 from the room-number panel).
    void showAbout(int which);

    // What ends the program (the test key's quit and a click on the main form).
    void setTerminate(std::function<void()> terminate) { terminate_ = std::move(terminate); }
    void terminate();

private:
    GameState& state_;
    TFUsual& texts_;
    platform::VirtualScreen& screen_;
    Media media_;
    ScreenOpeners openers_;
    std::unique_ptr<PlayPanels> panels_;
    std::unique_ptr<PlayClock> clock_;
    std::unique_ptr<GlobalKeys> keys_;
    TFMain* main_ = nullptr;
    std::vector<double> slideFrames_;
    std::function<void()> terminate_;
};

} // namespace game
