/*
 * Turns key presses and panel buttons into commands and carries them out. Keys come in through the
 * handler given to the keyboard or a direct call of take, which filters them by the clock, the
 * screen in front and test mode; panel buttons go straight to run without that filter. run then
 * calls an opener registered with the shell or acts on the panels, the sound or the shared state,
 * and for most commands hands the focus back afterwards.
 */
#include "global_keys.h"

#include "game_state.h"
#include "main_form.h"
#include "play_panels.h"
#include "platform/keyboard.h"
#include "platform/sound_player.h"
#include "platform/virtual_keys.h"
#include "shell.h"

#include <QKeyEvent>

namespace game {

GlobalKeys::GlobalKeys(Shell& shell, platform::Keyboard& keyboard)
    : shell_(shell), keyboard_(keyboard) {
    // The handler captures this, so the destructor has to take it out again before the object is
    // gone.
    keyboard_.setGlobalKeys([this](const QKeyEvent& e) { return take(e); });
}

GlobalKeys::~GlobalKeys() {
    keyboard_.setGlobalKeys(nullptr);
}

bool GlobalKeys::corridorInFront() const {
    const GameState& state = shell_.state();
    return state.CurrentScreen && state.CurrentScreen == corridor_;
}

bool GlobalKeys::take(int key, unsigned shift) {
    const GameState& state = shell_.state();
    if (!state.ClockRunning) {
        return false;
    }
    const GlobalCommand command =
        globalKeyCommand(key, shift, state.Settings.testMode(), state.TestAnswer);
    if (command == GlobalCommand::None) {
        return false;
    }
    // Test commands pass even with no screen or with the corridor in front; other commands are
    // then reported as not taken, so the key stays with the caller.
    if (!isTestCommand(command) && (!state.CurrentScreen || corridorInFront())) {
        return false;
    }
    run(command, false);
    return command != GlobalCommand::TestLetters;
}

bool GlobalKeys::take(const QKeyEvent& event) {
    const platform::VirtualKey key = platform::toVirtualKey(event);
    return take(key.code, key.shift);
}

void GlobalKeys::runPanelButton(int number) {
    static const GlobalCommand commands[] = {GlobalCommand::Help,        GlobalCommand::Rules,
                                             GlobalCommand::RopeLadders, GlobalCommand::Map,
                                             GlobalCommand::Print,       GlobalCommand::Save,
                                             GlobalCommand::Fetch,       GlobalCommand::ChangeRoom,
                                             GlobalCommand::Info,        GlobalCommand::End};
    // Buttons count from 1 and the table from 0: button 4 runs commands[3], the map. Numbers
    // outside the range do nothing.
    if (number >= 1 && number <= 10) {
        run(commands[number - 1], true);
    }
}

void GlobalKeys::run(GlobalCommand command, bool fromPanel) {
    GameState& state = shell_.state();
    const ScreenOpeners& openers = shell_.openers();
    // An opener that is not set is skipped, so its command goes on to the focus step below without
    // opening anything.
    auto call = [](const auto& opener, auto&&... args) {
        if (opener) {
            opener(std::forward<decltype(args)>(args)...);
        }
    };
    switch (command) {
    case GlobalCommand::None:
        return;
    case GlobalCommand::Help:
        call(openers.help, state.RoomKey);
        break;
    case GlobalCommand::Rules:
        shell_.PlaySound(QStringLiteral("eeshort"));
        call(openers.rules, state.RoomKey, fromPanel ? 1 : 0);
        break;
    case GlobalCommand::RopeLadders:
        call(openers.ropeLadders);
        break;
    case GlobalCommand::Map:
        call(openers.map);
        break;
    case GlobalCommand::Print:
        shell_.PrintScreen();
        break;
    case GlobalCommand::ToggleSound:
        shell_.panels().toggleSoundBox();
        break;
    case GlobalCommand::Save:
        call(openers.saveDialog, SaveDialogMode::Save);
        break;
    case GlobalCommand::Fetch:
        call(openers.saveDialog, SaveDialogMode::Fetch);
        break;
    case GlobalCommand::ChangeRoom:
        call(openers.saveDialog, SaveDialogMode::ChangeRoom);
        break;
    case GlobalCommand::Info:
        call(openers.info);
        break;
    case GlobalCommand::TogglePanel:
        shell_.panels().togglePanel();
        break;
    case GlobalCommand::End:
        call(openers.saveDialog, SaveDialogMode::End);
        break;
    case GlobalCommand::TestSolve:
        // Both values are set before the screen closes, because the main form reads them when it
        // is activated next: SubChoice 0 makes it call the results opener unless a corridor comes
        // first.
        state.ExitDirection = Exit::up;
        state.SubChoice = 0;
        shell_.closeScreenInFront();
        return;
    case GlobalCommand::TestQuit:
        shell_.media().soundPlayer().stop();
        shell_.media().ReleaseAllFonts();
        state.ButUp1Picture = QPixmap();
        state.ButUp2Picture = QPixmap();
        if (TFMain* main = shell_.mainForm()) {
            main->setCursor(Qt::ArrowCursor);
        }
        // With Exit::none FormActivate returns early, so an activation still queued opens no
        // further screen.
        state.ExitDirection = Exit::none;
        shell_.terminate();
        return;
    case GlobalCommand::TestLetters:
        state.LettersAllowed = true;
        return;
    }
    // Tested after the command has run, since a dialog opened above may have changed the way out;
    // with none the focus is left alone.
    if (state.ExitDirection != Exit::none) {
        shell_.focusCurrentScreen();
    }
}


} // namespace game
