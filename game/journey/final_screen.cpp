/*
 * Plays the end of the game as a series of timed steps. Starting it looks up the texts and sets
 * one of two timers going; each tick raises step_, runs the matching case and sets the delay to
 * the next. Late in both sequences a tall picture scrolls over the form on a timer of its own,
 * while the step timer decides how far it may go. When the steps run out, all timers stop and
 * sequenceDone is emitted, which leaves the actual game end to the receiver.
 */
#include "final_screen.h"

#include "common/text_file.h"
#include "journey.h"
#include "journey_rules.h"
#include "platform/picture_size.h"
#include "platform/timing.h"
#include "platform/virtual_screen.h"
#include "shell/game_state.h"
#include "shell/look.h"
#include "shell/play_clock.h"
#include "shell/shell.h"
#include "shell/text_store.h"

#include <QMouseEvent>
#include <QPainter>

namespace game {

TFFinal::TFFinal(Shell& shell, Kind kind)
    : platform::Form(shell.screen().stage()), shell_(shell), kind_(kind) {
    setObjectName(QStringLiteral("FFinal"));
    setStaysOnTop(true);
    MB1 = new platform::MediaBox(PBack);
    MB1->setGeometry(0, 0, 640, 480);
    MB1->setTransition(platform::MediaBox::Transition::Fade);
    // The picture and the torch let the mouse through, so that a click on them can still reach
    // mousePressEvent of the form.
    MB1->setAttribute(Qt::WA_TransparentForMouseEvents);
    for (size_t i = 0; i < labels.size(); ++i) {
        // A dark rim keeps the red lines readable over the pictures.
        QLabel* l =
            kit::haloLabel(PBack, QRect(2, 120, 636, 40), kit::face(faces::comic, 27), Qt::red);
        l->hide();
        labels[i] = l;
    }
    Animated1 = new platform::AnimStrip(PBack);
    Animated1->setGeometry(20, 318, 100, 150);
    Animated1->setInterval(100);
    Animated1->setLoop(true);
    Animated1->setAttribute(Qt::WA_TransparentForMouseEvents);
    Animated1->hide();
    connect(&TimerFinal, &QTimer::timeout, this, &TFFinal::TimerFinalTimer);
    connect(&TimerMumie, &QTimer::timeout, this, &TFFinal::TimerMumieTimer);
    connect(&TimerScroll, &QTimer::timeout, this, &TFFinal::scrollIt);

    // Set-up: closing screens no longer move the journey; the clock and the keys rest.
    GameState& state = shell_.state();
    state.ExitDirection = Exit::none;
    state.ClockRunning = false;
    state.CurrentScreen = this;
    TimerScroll.setInterval(timing().realMilliseconds(scrollInterval(state.cpuSpeed())));
    setCursor(Qt::BlankCursor);
    // The End kind runs no sequence and never scrolls, so it needs no scroll picture.
    if (kind_ != Kind::End) {
        shell_.media().LoadPicture(scroll_, scrollPictureName(state.languageCode(), [this](const QString& name) {
                                          return shell_.media().HasPicture(name);
                                      }));
    }
}

// Shows the form and returns at once, with the timers doing the rest. Kind::End starts neither of
// them. step_ is not reset here, so a form plays its sequence only once.
void TFFinal::start() {
    const bool victory = kind_ == Kind::Victory;
    entry_ =
        shell_.texts().lookup(QStringLiteral("files.txt"),
                              victory ? QStringLiteral("RTfinal") : QStringLiteral("RTmakemumie"));
    shell_.texts().MFing = entry_;
    showForm();
    if (victory) {
        TimerFinal.start(timing().realMilliseconds(10));
    } else if (kind_ == Kind::Mummy) {
        TimerMumie.start(timing().realMilliseconds(1000));
    }
}

void TFFinal::showPicture(const QString& picture) {
    shell_.media().MediaBoxShow(MB1, transition_, speed_, picture);
}

void TFFinal::line(int label, int entryLine) {
    labels[static_cast<size_t>(label)]->setText(common::entryLine(entry_, entryLine));
}

// Zero or less leaves the interval alone, so such a step lasts as long as the one before it.
void TFFinal::next(int milliseconds, QTimer& timer) {
    if (milliseconds > 0) {
        timer.setInterval(timing().realMilliseconds(milliseconds));
    }
}

void TFFinal::facklan(bool on) {
    if (on) {
        QPixmap strip;
        // The frame width of 100 equals the width given to the control in the constructor. If the
        // picture cannot be loaded, the strip is left as it was.
        if (shell_.media().LoadPicture(strip, QStringLiteral("zor407"))) {
            Animated1->setStrip(strip);
            Animated1->setFrameWidth(100);
        }
        Animated1->show();
        Animated1->raise();
        Animated1->start();
    } else {
        Animated1->stop();
        Animated1->hide();
    }
}

// Sends the picture up from the bottom edge to the middle of the screen. With a height of 768 and
// a picture 500 high it starts at 768 and heads for (768 - 500) / 2 = 134. The panel is hidden
// because paintEvent draws on the form itself, beneath its child widgets.
void TFFinal::startScroll() {
    const int h = screen() != nullptr ? screen()->screenHeight() : 768;
    PBack->hide();
    scrollPos_ = h;
    scrollEnd_ = (h - platform::pictureSize(scroll_).height()) / 2;
    drawScroll_ = true;
    TimerScroll.start();
}

void TFFinal::TimerFinalTimer() {
    const int s = ++step_;
    const QString code = shell_.state().languageCode();
    switch (s) {
    case 1:
        speed_ = 400;
        showPicture(QStringLiteral("bblack"));
        break;
    case 2: {
        showPicture(QStringLiteral("bblack"));
        facklan(true);
        speed_ = 300;
        int y = 120;
        const int gaps[] = {0, 33, 55, 33, 55, 33};
        for (int i = 0; i < 6; ++i) {
            y += gaps[i];
            labels[static_cast<size_t>(i)]->move(2, y);
            line(i, i + 1);
            labels[static_cast<size_t>(i)]->show();
            labels[static_cast<size_t>(i)]->raise();
        }
        shell_.PlaySound(languageResource(code, QStringLiteral("gottord")));
        break;
    }
    case 3:
        facklan(false);
        speed_ = 400;
        transition_ = QLatin1Char('h');
        showPicture(QStringLiteral("bblack"));
        for (int i = 3; i < 6; ++i) {
            labels[static_cast<size_t>(i)]->hide();
        }
        shell_.PlaySound(QStringLiteral("zorv2"));
        break;
    case 4:
        transition_ = QLatin1Char('f');
        showPicture(QStringLiteral("zor114"));
        for (int i = 0; i < 3; ++i) {
            line(i, 8 + i);
        }
        break;
    case 5:
        showPicture(QStringLiteral("zor114a"));
        break;
    case 6:
        showPicture(QStringLiteral("zor114b"));
        for (int i = 0; i < 3; ++i) {
            labels[static_cast<size_t>(i)]->move(2, 20 + 33 * i);
            line(i, 12 + i);
        }
        break;
    case 7:
        showPicture(QStringLiteral("bblack"));
        for (int i = 0; i < 3; ++i) {
            labels[static_cast<size_t>(i)]->hide();
        }
        break;
    case 8:
        startScroll();
        break;
    case 9:
        // The scroll has been resting in the middle. A target of minus its height sets it moving
        // again until it has left at the top.
        scrollEnd_ = -platform::pictureSize(scroll_).height();
        break;
    case 10:
        // The panel must be back before the title can be seen, as startScroll hid it. Clearing
        // drawScroll_ keeps the scroll from being painted again.
        PBack->show();
        showPicture(titlePictureName(code));
        drawScroll_ = false;
        update();
        break;
    case 11:
        showPicture(QStringLiteral("bblack"));
        TimerScroll.stop();
        break;
    default:
        // Reached on the tick after step 11. The timers stop before the signal goes out, so no
        // further tick can emit it a second time.
        stopTimers();
        emit sequenceDone();
        return;
    }
    next(victoryStepInterval(s, code), TimerFinal);
}

// Shares step_ with the victory sequence, which works because start sets only one of the two
// timers going for a form.
void TFFinal::TimerMumieTimer() {
    const int s = ++step_;
    const QString code = shell_.state().languageCode();
    const QString timeout = languageResource(code, QStringLiteral("timeout"));
    switch (s) {
    case 1:
        shell_.PlaySound(QStringLiteral("zorv1a"));
        showPicture(QStringLiteral("bblack"));
        break;
    case 2:
        shell_.PlaySound(timeout);
        showPicture(QStringLiteral("zor207"));
        break;
    case 3:
        showPicture(QStringLiteral("bblack"));
        break;
    case 4:
        shell_.PlaySound(QStringLiteral("zorv1a"));
        for (int i = 0; i < 2; ++i) {
            labels[static_cast<size_t>(i)]->move(2, 180 + 40 * i);
            line(i, i);
            labels[static_cast<size_t>(i)]->show();
            labels[static_cast<size_t>(i)]->raise();
        }
        break;
    case 5:
        shell_.PlaySound(timeout);
        showPicture(QStringLiteral("zor208"));
        // The labels are emptied but not hidden, so step 6 can fill them with new lines without
        // showing them again.
        labels[0]->clear();
        labels[1]->clear();
        break;
    case 6:
        shell_.PlaySound(QStringLiteral("zorv1a"));
        showPicture(QStringLiteral("bblack"));
        line(0, 2);
        line(1, 3);
        break;
    case 7:
        shell_.PlaySoundIfOn(QStringLiteral("zorv1"));
        break;
    case 8:
        for (int i = 0; i < 3; ++i) {
            labels[static_cast<size_t>(i)]->clear();
        }
        showPicture(QStringLiteral("bblack"));
        break;
    case 9:
        startScroll();
        break;
    case 10:
        scrollEnd_ = -platform::pictureSize(scroll_).height();
        break;
    case 11:
        PBack->show();
        showPicture(titlePictureName(code));
        drawScroll_ = false;
        update();
        break;
    case 12:
        showPicture(QStringLiteral("bblack"));
        break;
    default:
        stopTimers();
        emit sequenceDone();
        return;
    }
    next(mummyStepInterval(s), TimerMumie);
}

// Moves only while the picture is below its target, so the timer idles in the middle until a later
// step lowers scrollEnd_. The last move may overshoot: with a step of 3 and a target of 134,
// position 135 becomes 132.
void TFFinal::scrollIt() {
    if (scrollEnd_ < scrollPos_) {
        scrollPos_ -= scrollStep(shell_.state().cpuSpeed());
        update();
    }
}

void TFFinal::stopTimers() {
    TimerFinal.stop();
    TimerMumie.stop();
    TimerScroll.stop();
}

void TFFinal::paintEvent(QPaintEvent* event) {
    platform::Form::paintEvent(event);
    // Drawn after the base class so that the scroll lies over the form's own background. The
    // hidden panel keeps its geometry, so its x still serves as the left reference.
    if (drawScroll_ && !scroll_.isNull()) {
        QPainter p(this);
        p.drawPixmap(PBack->x() + 130, scrollPos_ - 1, scroll_);
    }
}

void TFFinal::mousePressEvent(QMouseEvent* event) {
    // The press is accepted in every mode, which keeps it from travelling on to the parent widget.
    // The shortcut emits the same signal as the last step, so the receiver needs no separate path.
    event->accept();
    // In test mode a click ends the game at once.
    if (kind_ != Kind::End && shell_.state().Settings.testMode()) {
        stopTimers();
        emit sequenceDone();
    }
}

void TFFinal::keyPressEvent(QKeyEvent* event) {
    // The keys rest while the final runs.
    event->accept();
}

// The form may be closed in the middle of a sequence, so the timers are stopped here as well. The
// arrow replaces the blank cursor set in the constructor.
void TFFinal::FormClose() {
    stopTimers();
    shell_.playClock().stopTicking();
    setCursor(Qt::ArrowCursor);
}

} // namespace game
