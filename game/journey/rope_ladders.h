#pragma once

#include "platform/anim_strip.h"
#include "platform/form.h"
#include "rooms/kit/key_cursor.h"

#include <QLabel>
#include <QTimer>

namespace game {

class Shell;

// The rope-ladder screen: how many ladders the pupil carries; one lets the pupil climb past the
// room.
class TFRep : public platform::Form {
    Q_OBJECT
public:
    explicit TFRep(Shell& shell);

    // For using a ladder (F3, the panel) and for handing one over (an outstanding result).
    void runShow();
    void runAward();

    bool letDown() const { return letDown_; }
    bool award() const { return award_; }
    bool moving() const { return Animate1->isRunning(); }
    // The rope-ladder screen counts as in view until it has closed after a climb.
    bool inView() const { return isVisible() || climbing_; }

    QLabel* FXTak = nullptr;
    QLabel* FXGolv = nullptr;
    platform::AnimStrip* Animate1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* LMax = nullptr;
    QTimer TimerRep;
    // The gold frame on the ladder: Return or space does what a click on it does.
    KeyCursor* keyCursor = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void FormClose() override;

private:
    int count() const;
    QRect ladderPlace() const;
    void setCount(int count);
    void countLine();
    void ladderClicked();
    void climb();
    bool waitWhileOpen(double seconds);
    void leave();
    void awardSequence();

    Shell& shell_;
    bool letDown_ = false;
    bool award_ = false;
    bool climbing_ = false;
};

} // namespace game
