/*
 * Drives the playing clock and the hourglass, whose timers and pictures belong to the clock panel.
 * A tick of the main timer works out the time since StartTime, shows it, plays the reminder when
 * it is due and calls the time-out opener when the time is up. The hourglass takes over the same
 * panel, goes one step further at its ticks and closes the screen in front when it runs out.
 */
#include "play_clock.h"

#include "game_state.h"
#include "media.h"
#include "panels.h"
#include "platform/clock.h"
#include "platform/picture_size.h"
#include "platform/random.h"
#include "platform/timing.h"
#include "platform/virtual_screen.h"
#include "screen_openers.h"
#include "shell_rules.h"

namespace game {

PlayClock::PlayClock(GameState& state, Media& media, platform::VirtualScreen& screen, TFClock& face,
                     const ScreenOpeners& openers, std::function<void()> closeScreenInFront)
    : state_(state), media_(media), screen_(screen), face_(face), openers_(openers),
      closeScreenInFront_(std::move(closeScreenInFront)) {
    // The default coarse timer may stray by about 5 percent, enough to skip a shown second.
    face_.MainTimer.setTimerType(Qt::PreciseTimer);
    connect(&face_.MainTimer, &QTimer::timeout, this, &PlayClock::clockTick);
    connect(&face_.TTimglas, &QTimer::timeout, this, &PlayClock::hourglassTick);
}

void PlayClock::StartClock() {
    state_.StartTime = platform::Clock::now();
    state_.ClockRunning = true;
    lastReminder_.clear();
    keepTicking();
}

void PlayClock::startOnFirstRoom() {
    face_.setTime(QString());
    StartClock();
}

void PlayClock::keepTicking() {
    // Starting a timer that already runs would begin its interval anew and delay the next tick.
    if (!face_.MainTimer.isActive()) {
        face_.MainTimer.start(screen_.timing().realMilliseconds(1000));
    }
}

void PlayClock::stopTicking() {
    // StartTime stays as it is, so time that passes without ticks still counts once they resume.
    face_.MainTimer.stop();
}

void PlayClock::clockTick() {
    if (!state_.ClockRunning) {
        return;
    }
    state_.ElapsedTime = platform::Clock::now() - state_.StartTime;
    const QString shown = clockText(state_.ElapsedTime);
    face_.setTime(shown);
    // A tick that comes late may show a second twice; the reminder plays once.
    if (isReminderTime(shown) && shown != lastReminder_) {
        lastReminder_ = shown;
        media_.PlaySound(state_.languageCode() + QStringLiteral("/remind"), false);
    }
    if (isTimeOut(shown, state_.RoomNumber, state_.Settings.maximumTime()) &&
        openers_.timeOutFinal) {
        openers_.timeOutFinal();
    }
}

bool PlayClock::hourglassRunning() const {
    return face_.TTimglas.isActive();
}

void PlayClock::StartHourglass(QWidget* movingPicture) {
    hourglassPicture_ = movingPicture;
    const int w = screen_.screenWidth();
    const int h = screen_.screenHeight();
    // The geometry comes first because showHourglassFace fits the strip to it. At 640 x 480 the
    // corner is at 525, 130.
    face_.setGeometry(w / 2 + 205, h / 2 - 110, 100, 227);
    face_.showHourglassFace(true);
    QPixmap strip;
    media_.LoadPicture(strip, QStringLiteral("zor4151"));
    face_.Anim1->setStrip(strip);
    face_.Anim1->setFrameWidth(std::min(platform::pictureSize(strip).width(), 100));
    face_.Anim1->setInterval(150);
    face_.Anim1->setLoop(true);
    face_.Anim1->start();
    face_.show();
    screen_.raiseOverlays();
    hourglassStep_ = 1;
    face_.TTimglas.start(screen_.timing().realMilliseconds(6000));
}

void PlayClock::hourglassTick() {
    // The prefix is needed: the member of the same name hides the free function.
    const HourglassTick tick = game::hourglassTick(hourglassStep_, state_.languageCode());
    if (tick.timeOut) {
        // Set before the screen closes, since what opens next depends on how the last one was
        // left.
        state_.ExitDirection = Exit::down;
        closeScreenInFront_();
        StopHourglass();
        return;
    }
    ++hourglassStep_;
    if (!tick.picture.isEmpty()) {
        QPixmap strip;
        if (media_.LoadPicture(strip, tick.picture)) {
            face_.Anim1->setStrip(strip);
            face_.Anim1->setFrameWidth(std::min(platform::pictureSize(strip).width(), 100));
            face_.Anim1->start();
        }
    }
    if (!tick.sound.isEmpty()) {
        media_.PlaySound(tick.sound, false);
    }
    if (tick.moveRoomPicture && hourglassPicture_) {
        if (QWidget* picture = hourglassPicture_.data()) {
            if (tick.fillRoomAgain && picture->parentWidget() != nullptr) {
                picture->setGeometry(picture->parentWidget()->rect());
            } else {
                picture->move(platform::Random::between(4, 183), platform::Random::between(0, 79));
            }
        }
    }
}

void PlayClock::StopHourglass() {
    // Without this check a call with no hourglass running would hide the normal clock.
    if (!face_.TTimglas.isActive()) {
        return;
    }
    face_.TTimglas.stop();
    face_.showHourglassFace(false);
    face_.hide();
    // The panel gets back the size from its constructor but stays hidden and where it was; moving
    // and showing it is left to the caller.
    face_.resize(78, 28);
}

} // namespace game
