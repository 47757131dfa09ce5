#pragma once

#include "shell_rules.h"

#include <QPointer>

class QKeyEvent;
class QWidget;

namespace platform {
class Keyboard;
}

namespace game {

class Shell;

// The global keys (F1..F12, Esc, the Alt keys and, in test mode, the test keys) and the
// commands they share with the button panel. The screen's keyboard asks them first for every
// key while the bare main form is in front, and every room and screen that takes them asks
// them through the shell.
class GlobalKeys {
public:
    // Answers the keys of `keyboard` while no screen is open, for as long as it lives.
    GlobalKeys(Shell& shell, platform::Keyboard& keyboard);
    ~GlobalKeys();
    GlobalKeys(const GlobalKeys&) = delete;
    GlobalKeys& operator=(const GlobalKeys&) = delete;

    // True when the key was a command of the game, which the screen then leaves alone (the test
    // letter, which only lets letters in, is no such command: it is typed as well). Nothing
    // before the clock runs; while the corridor is in front only the test keys work.
    bool take(int key, unsigned shift);
    bool take(const QKeyEvent& event);

    // Runs a command of the keys or of the button panel.
    void run(GlobalCommand command, bool fromPanel = false);
    // Button `number` (1..10) of the button panel.
    void runPanelButton(int number);

    // The corridor tells the keys it is open.
    void corridorOpened(QWidget* corridor) { corridor_ = corridor; }
    bool corridorInFront() const;

private:
    Shell& shell_;
    platform::Keyboard& keyboard_;
    QPointer<QWidget> corridor_;
};

} // namespace game
