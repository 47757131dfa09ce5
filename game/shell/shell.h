#pragma once

#include "game_state.h"
#include "media.h"
#include "screen_openers.h"
#include "shell_rules.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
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
class TFClock;
class TFRumsNr;
class TFButt;
class TFButts;

// The shell's services, handed to every screen: the game state, the texts, the media, the
// panels around the play area, the global keys, the waits, printing and the slide.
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

    TFClock* FClock = nullptr;
    TFRumsNr* FRumsNr = nullptr;
    TFButt* FButt = nullptr;
    TFButts* FButts = nullptr;
    TFMain* FMain = nullptr; // set by the main form when it is created

    // The steps of start-up that need the resources: the five fonts and the raised-button
    // pictures; then the panels take their pictures and captions.
    void finishStartup();
    // The panels' pictures and captions (again after a change of language).
    void preparePanels();

    // Shortcuts to the media.
    void PlaySound(const QString& name, bool loop = false) { media_.PlaySound(name, loop); }
    void PlaySoundIfOn(const QString& name) { media_.PlaySoundIfOn(name); }

    // Every screen's key-down handler passes its keys here first. True when the key was a
    // command of the shell, which the screen then leaves alone (the test letter, which only
    // lets letters in, is no such command: it is typed as well).
    bool HandleGlobalKey(int key, unsigned shift);
    bool HandleGlobalKey(const QKeyEvent& event);
    // Runs a command of the keys or of the button panel.
    void runCommand(GlobalCommand command, bool fromPanel = false);

    // The form being left and the panels travel off the screen together, each step painted.
    void SlideOut(QWidget* form, Exit direction);
    // Frame times (ms) of the last slide, for the benchmark.
    const std::vector<double>& lastSlideFrameTimes() const { return slideFrames_; }

    void StartClock();
    // The hourglass of a timed room; `movingPicture` (may be none) is the room's picture that
    // the hourglass moves about as time runs out.
    void StartHourglass(QWidget* movingPicture = nullptr);
    void StopHourglass();
    bool hourglassRunning() const;
    int hourglassStep() const { return hourglassStep_; }

    // The panels around the play area: placed, shown and raised (the clock is started on the
    // first room).
    void placePanels();
    void OpenPanel();
    void ClosePanel();
    // While a timed room plays, the button panel takes no clicks and the clock is hidden (unless
    // `hideClock` is false); false restores both as they were.
    void blockPanels(bool blocked, bool hideClock = true);
    // Closes the button panel, when open, without its sound.
    void closePanelQuietly();
    // The panel button and F12.
    void togglePanel();
    bool panelOpen() const;

    void PrintScreen();

    void WaitSeconds(double seconds);
    void BusyWaitSeconds(double seconds);
    void WaitMilliseconds(int milliseconds);

    // The screen in front gets the keyboard back (the screen's keyboard knows which it is).
    void focusCurrentScreen();
    // The corridor tells the shell it is open; while it is in front only the test keys work.
    void corridorOpened(QWidget* corridor);
    bool corridorInFront() const;

    // The about screens (1 from the clock, 2 from the room-number panel).
    void showAbout(int which);

    // What ends the program (the test key's quit and a click on the main form).
    void setTerminate(std::function<void()> terminate) { terminate_ = std::move(terminate); }
    void terminate();

    // One second of the clock and one step of the hourglass (run by their timers).
    void clockTick();
    void hourglassTick();

private:
    void bigModeBoxClicked(bool ticked);
    void showPanelButtonPicture(int picture);
    void panelCommand(int number);

    GameState& state_;
    TFUsual& texts_;
    platform::VirtualScreen& screen_;
    Media media_;
    ScreenOpeners openers_;
    int hourglassStep_ = 0;
    QPointer<QWidget> hourglassPicture_;
    QPointer<QWidget> corridor_;
    bool panelsBlocked_ = false;
    bool clockWasVisible_ = false;
    bool panelsPrepared_ = false;
    QString lastReminder_;
    std::vector<double> slideFrames_;
    std::function<void()> terminate_;
};

} // namespace game
