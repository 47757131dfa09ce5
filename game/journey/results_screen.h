#pragma once

#include "platform/anim_strip.h"
#include "platform/form.h"
#include "results_rules.h"
#include "rooms/kit/key_cursor.h"

#include <QLabel>
#include <QTimer>

namespace game {

class Shell;

// The results screen: how the last room went, where the pupil now is, and the choice of way.
class TFResult : public platform::Form {
    Q_OBJECT
public:
    explicit TFResult(Shell& shell);

    // Handles the outcome of the screen that closed last and, unless the journey has gone past
    // room 70, shows the screen until the pupil goes on.
    void run();
    bool forkShown() const { return forkShown_; }

    QLabel* LResultat = nullptr;
    QLabel* Image2 = nullptr;
    QLabel* Image1 = nullptr;
    // At the fork, the gold frame on a door: Return or space takes the framed way (Left, Right,
    // 1 and 2 take theirs at once).
    KeyCursor* keyCursor = nullptr;
    QLabel* LRoom = nullptr;
    QLabel* LNRoom = nullptr;
    QLabel* LRest = nullptr;
    QLabel* LClock = nullptr;
    QLabel* LLeget = nullptr;
    platform::AnimStrip* Animate1 = nullptr;
    QTimer Timer1;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void FormClose() override;

private:
    void showTimeLeft();
    void tryClose();
    void showFork();
    void takeMapTexts();
    // The message gives way to the marker where the marker stands in its place.
    void keepMessageClearOfMarker();

    Shell& shell_;
    ResultOutcome outcome_;
    bool forkShown_ = false;
};

// The map screen: the pyramid with the pupil's place, the room number and the time left.
class TFKarta : public platform::Form {
    Q_OBJECT
public:
    explicit TFKarta(Shell& shell);

    void run();
    void takeTexts();

    QLabel* IBild = nullptr;
    QLabel* LNamn = nullptr;
    QLabel* LRoom = nullptr;
    QLabel* LNRoom = nullptr;
    QLabel* LRest = nullptr;
    QLabel* LClock = nullptr;
    QLabel* LLeget = nullptr;
    QTimer Timer1;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void FormClose() override;

private:
    void showTimeLeft();
    Shell& shell_;
};

// The time left of the journey, as the screens show it.
QString journeyTimeLeft(const GameState& state);

} // namespace game
