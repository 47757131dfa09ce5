#pragma once

#include <QFont>
#include <QWidget>

namespace platform {
class Form;
}

namespace game {

struct GameState;
class Shell;
class TFUsual;

// The main form: the black screen behind every play screen, and the dispatcher that opens the
// next screen whenever the one in front has closed.
class TFMain : public QWidget {
    Q_OBJECT
public:
    explicit TFMain(Shell& shell, QWidget* parent = nullptr);
    ~TFMain() override;

    Shell& shell() { return shell_; }
    GameState& state();
    TFUsual& texts();

    // The activation flow: reads how the last screen was left and opens the next one. When the
    // program merely got the focus back, only the screen in front gets it again.
    void FormActivate(bool focusOnly = false);
    // Opens the room of RoomNumber, with the panels placed around it.
    void rummen();
    // Opens the corridor of RoomNumber.
    void korridorer();
    // The program lost the focus: its next activation from getting it back only gives the
    // focus back. How the last screen was left is kept, so that a room's decided outcome
    // survives a focus change during its closing wait.
    void tabbad();
    // The program got the focus back.
    void applicationActivated();
    // The logo with its movie.
    void showLogo();

    // Asks for the activation flow to run once the event in progress is over, when no screen
    // is in front of the main form any more.
    void requestActivation(bool focusOnly = false);
    bool inFront() const;
    // Makes the main form the screen in front when the one that was has closed.
    void takeFrontIfEmpty();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void fitToScreen();

    Shell& shell_;

public:
    // Font sizes the screens copy (pixel heights).
    QFont BFont9, BFont10, BFont12, BFont13, BFont14, BFont15, BFont16, BFont17, BFont18;
    QFont DomFont14, DomFont22, DomFont24;

private:
    bool activating_ = false;
    bool activationQueued_ = false;
    // The queued activation only gives the focus back (no screen closed meanwhile).
    bool queuedFocusOnly_ = false;
    bool focusLost_ = false;
    bool pressed_ = false;
};

} // namespace game
