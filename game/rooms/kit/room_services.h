#pragma once

// What a room may use of the game around it. The composition root implements it over the shell
// and the journey; rooms never see either, so a room needs nothing but this and the game state.

#include "answer_slots.h"
#include "shell/game_state.h"

#include <QString>
#include <array>
#include <functional>

class QKeyEvent;
class QObject;
class QWidget;

namespace platform {
class VirtualScreen;
}

namespace game {

class TFUsual;
class Media;

class RoomServices {
public:
    virtual ~RoomServices() = default;

    virtual GameState& state() = 0;
    // The texts of the chosen language (`lookup(file, key)`).
    virtual TFUsual& texts() = 0;
    // Pictures, sounds and fonts: LoadPicture, PlaySound, PlaySoundIfOn.
    virtual Media& media() = 0;
    virtual platform::VirtualScreen& screen() = 0;

    // Every key a room receives goes here first: F1..F12 and the Alt keys work in every room.
    // True when the key was a command of the shell (it may have closed the room).
    virtual bool handleGlobalKey(const QKeyEvent& event) = 0;

    // Waits that keep the game running (timers, clicks and global keys run meanwhile); a
    // room must test its finished flag after each, as it may have been closed.
    virtual void waitSeconds(double seconds) = 0;
    virtual void waitMilliseconds(int milliseconds) = 0;
    // A wait that ignores the pupil's input.
    virtual void busyWaitSeconds(double seconds) = 0;

    // The hourglass of a timed room; it moves `movingPicture` about (may be none) and fails the
    // room when it runs out.
    virtual void startHourglass(QWidget* movingPicture) = 0;
    virtual void stopHourglass() = 0;

    // The rules card of a room key, shown modally; it sets RoomTitle.
    virtual void showRules(const QString& key) = 0;
    // The help card of a key, shown modally.
    virtual void showHelp(const QString& key) = 0;
    // The room and the panels slide off the screen by the way it was left.
    virtual void slideOut(QWidget* form, Exit direction) = 0;

    // The answer slots of an answer-table entry in the chosen language.
    virtual AnswerSlots answerSlots(int type, int subIndex) = 0;

    // The movie screen (size 2: the reduced screen), shown modally.
    virtual void playMovie(const QString& name, const QString& title, const QString& sound,
                           int size) = 0;
    // A rope ladder for the pupil, with its screen.
    virtual void ladderAward() = 0;
    virtual void victoryFinal() = 0;
    virtual void mummyFinal() = 0;

    // While a timed room plays, the button panel is closed and takes no clicks and the play
    // clock is hidden; false lets it be clicked again and shows the clock as it was.
    virtual void blockPanels(bool blocked) = 0;
    // The same with the play clock left in view (a room that plays long keeps the time shown);
    // blockPanels(false) ends either.
    virtual void blockPanelButton(bool blocked) = 0;

    // `react` runs whenever the pupil changes the language, for as long as `receiver` lives.
    virtual void onLanguageChanged(QObject* receiver, std::function<void()> react) = 0;
};

} // namespace game
