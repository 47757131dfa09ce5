#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class QWidget;

namespace platform {
class VirtualScreen;
}

namespace game {

struct GameState;
struct ScreenOpeners;
class Media;
class TFClock;

// The play clock: the time since the first room with its reminders and its time-out, and the
// hourglass of the timed rooms, both shown on the clock panel.
class PlayClock : public QObject {
    Q_OBJECT
public:
    // `closeScreenInFront` closes the screen in front when it is not the main form (the
    // hourglass fails the room that way).
    PlayClock(GameState& state, Media& media, platform::VirtualScreen& screen, TFClock& face,
              const ScreenOpeners& openers, std::function<void()> closeScreenInFront);

    // StartTime := now, ClockRunning := true, and the clock ticks.
    void StartClock();
    // Started by the first room: an empty face, then the clock starts.
    void startOnFirstRoom();
    // The clock ticks every second unless it already does.
    void keepTicking();
    // The final stops the clock for good.
    void stopTicking();

    // The hourglass of a timed room; `movingPicture` (may be none) is the room's picture that
    // the hourglass moves about as time runs out.
    void StartHourglass(QWidget* movingPicture = nullptr);
    void StopHourglass();
    bool hourglassRunning() const;
    int hourglassStep() const { return hourglassStep_; }

    // One second of the clock and one step of the hourglass (run by their timers).
    void clockTick();
    void hourglassTick();

private:
    GameState& state_;
    Media& media_;
    platform::VirtualScreen& screen_;
    TFClock& face_;
    const ScreenOpeners& openers_;
    std::function<void()> closeScreenInFront_;
    int hourglassStep_ = 0;
    QPointer<QWidget> hourglassPicture_;
    QString lastReminder_;
};

} // namespace game
