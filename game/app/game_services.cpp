/*
 * Turns what a room asks for into calls on the shell, the journey and the built-in answer tables.
 * The object keeps nothing but references to the shell and the journey, so both must outlive it.
 * Rules, help and the two finals run through callbacks held by the shell, and a callback that has
 * not been filled in makes the request do nothing.
 */
#include "game_services.h"

#include "journey/answer_tables.h"
#include "journey/journey.h"
#include "shell/play_clock.h"
#include "shell/play_panels.h"
#include "shell/shell.h"

namespace game {

GameServices::GameServices(Shell& shell, Journey& journey) : shell_(shell), journey_(journey) {}

GameState& GameServices::state() {
    return shell_.state();
}

TFUsual& GameServices::texts() {
    return shell_.texts();
}

Media& GameServices::media() {
    return shell_.media();
}

platform::VirtualScreen& GameServices::screen() {
    return shell_.screen();
}

bool GameServices::handleGlobalKey(const QKeyEvent& event) {
    return shell_.HandleGlobalKey(event);
}

void GameServices::waitSeconds(double seconds) {
    shell_.WaitSeconds(seconds);
}

void GameServices::waitMilliseconds(int milliseconds) {
    shell_.WaitMilliseconds(milliseconds);
}

void GameServices::busyWaitSeconds(double seconds) {
    shell_.BusyWaitSeconds(seconds);
}

void GameServices::startHourglass(QWidget* movingPicture) {
    shell_.playClock().StartHourglass(movingPicture);
}

void GameServices::stopHourglass() {
    shell_.playClock().StopHourglass();
}

void GameServices::showRules(const QString& key) {
    // Through the shell's opener, which the journey fills with its rules card (flag 0: from a
    // room's entry, not from the button panel).
    if (shell_.openers().rules) {
        shell_.openers().rules(key, 0);
    }
}

void GameServices::showHelp(const QString& key) {
    if (shell_.openers().help) {
        shell_.openers().help(key);
    }
}

void GameServices::slideOut(QWidget* form, Exit direction) {
    shell_.SlideOut(form, direction);
}

AnswerSlots GameServices::answerSlots(int type, int subIndex) {
    // The language code is read at each call, so slots fetched before a language change keep the
    // old answers until the room asks again.
    return AnswerTables::builtIn().lookup(shell_.state().languageCode(), type, subIndex);
}

void GameServices::playMovie(const QString& name, const QString& title, const QString& sound,
                             int size) {
    journey_.PlayMovie(name, title, sound, size);
}

void GameServices::ladderAward() {
    journey_.LadderAward();
}

// The finals through the shell's openers, as the dispatcher and the clock open them.
void GameServices::victoryFinal() {
    const auto& rooms = shell_.openers().rooms;
    const auto final = rooms.find(RoomKind::VictoryFinal);
    // A kind may be absent from the map, or present with an empty callback; both cases leave the
    // room as it is.
    if (final != rooms.end() && final->second) {
        final->second(RoomEntry{RoomKind::VictoryFinal, QString(), {}, false});
    }
}

void GameServices::mummyFinal() {
    if (shell_.openers().timeOutFinal) {
        shell_.openers().timeOutFinal();
    }
}

void GameServices::blockPanels(bool blocked) {
    shell_.panels().blockPanels(blocked);
}

void GameServices::blockPanelButton(bool blocked) {
    // The explicit false is all that sets this apart from blockPanels, which leaves that argument
    // at its default.
    shell_.panels().blockPanels(blocked, false);
}

void GameServices::onLanguageChanged(QObject* receiver, std::function<void()> react) {
    // The receiver is the context object, so Qt drops the connection when it is destroyed and the
    // reaction cannot run on a dead form. Each call adds a connection: connecting twice makes the
    // reaction run twice.
    QObject::connect(&journey_, &Journey::languageChanged, receiver, std::move(react));
}

} // namespace game
