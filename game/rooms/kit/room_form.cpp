/*
 * Runs the life of a room on top of the platform form: its title, its waits, its guarded input and
 * its close. An outcome passes through `decide`, which `leave` calls before waiting and closing,
 * and ends in `FormClose`, which also serves rooms closed from outside. `finished_` and `decided_`
 * are shared by all of these: the first silences input, the second keeps the outcome through the
 * waits. Waits let events run, so the room may close, or even be freed, before one returns.
 */
#include "room_form.h"

#include "platform/timing.h"
#include "platform/virtual_screen.h"
#include "shell/look.h"

#include <QKeyEvent>
#include <QLabel>
#include <QTimer>

namespace game {

RoomForm::RoomForm(RoomServices& services, const RoomEntry& entry, const QString& objectName)
    : platform::Form(services.screen().stage()), services_(services), entry_(entry) {
    setObjectName(objectName);
    // The title starts empty; `open` fills it in after the form is shown.
    LRumsNamn = kit::roomTitle(PBack, QString());
    services_.onLanguageChanged(this, [this] {
        setTitle(state().RoomTitle);
        languageChanged();
    });
}

RoomForm::~RoomForm() = default;

void RoomForm::enter(RoomServices& services, const QString& key) {
    services.state().RoomKey = key.left(50);
    services.showRules(services.state().RoomKey);
}

void RoomForm::setTitle(const QString& title) {
    LRumsNamn->setText(title);
    // Raised each time, so that widgets the room has made since do not cover the title.
    LRumsNamn->raise();
}

bool RoomForm::decide(Exit direction) {
    if (decided_ || !isOpen()) {
        return false;
    }
    // Kept apart from the game state, so that `FormClose` can restore it if ExitDirection is reset
    // to none meanwhile.
    decided_ = direction;
    finished_ = true;
    state().ExitDirection = direction;
    return true;
}

bool RoomForm::waitWhileOpen(double seconds) {
    QPointer<RoomForm> self(this);
    services_.waitSeconds(seconds);
    // `self` is tested first: it turns null when the room is freed during the wait, and `isOpen`
    // may then not be called.
    return self && self->isOpen();
}

bool RoomForm::waitWhilePlaying(double seconds) {
    // The order matters: `finished_` is a member, to be read only once the wait has shown that the
    // room still exists.
    return waitWhileOpen(seconds) && !finished_;
}

void RoomForm::leave(Exit direction, double waitSeconds) {
    if (!decide(direction)) {
        return;
    }
    QPointer<RoomForm> self(this);
    if (waitSeconds > 0) {
        services_.waitSeconds(waitSeconds);
    }
    // The wait may have closed the room already; closing again is skipped.
    if (self && isOpen()) {
        close();
    }
}

AnswerBox* RoomForm::addAnswerBox(QWidget* parent, QLabel* echo, std::function<void(int)> keyDown,
                                  std::function<bool()> echoes, AnswerBoxOptions options) {
    AnswerBox* box = AnswerBox::forRoom(services_, parent, std::move(options));
    connect(box, &AnswerBox::keyDown, this,
            [keyDown = std::move(keyDown)](int virtualKey, unsigned) { keyDown(virtualKey); });
    connect(box, &AnswerBox::keyUp, this,
            [this, echo, echoes = std::move(echoes)](const QString& text) {
                if (!finished() && (!echoes || echoes())) {
                    echo->setText(text);
                }
            });
    return box;
}

ContinueBox* RoomForm::addContinueBox(QWidget* parent, std::function<void()> proceed) {
    auto* box = new ContinueBox(parent);
    connect(box, &ContinueBox::proceed, this, [this, proceed = std::move(proceed)] {
        if (!finished()) {
            proceed();
        }
    });
    return box;
}

QTimer* RoomForm::addTimer(int nominalMilliseconds, std::function<void()> tick, bool singleShot) {
    auto* timer = new QTimer(this);
    timer->setInterval(timing().realMilliseconds(nominalMilliseconds));
    timer->setSingleShot(singleShot);
    connect(timer, &QTimer::timeout, this, [this, tick = std::move(tick)] {
        // Tests `isOpen` rather than `finished_`, so ticks go on during the wait in `leave`, after
        // the outcome is decided.
        if (isOpen()) {
            tick();
        }
    });
    timers_.push_back(timer);
    return timer;
}

void RoomForm::keyPressEvent(QKeyEvent* event) {
    event->accept();
    if (!isOpen()) {
        return;
    }
    FormKeyDown(event);
}

void RoomForm::FormKeyDown(QKeyEvent* /*event*/) {}

bool RoomForm::globalKey(const QKeyEvent& event) {
    return services_.handleGlobalKey(event);
}

void RoomForm::FormClose() {
    // A room closed from outside has not passed through `decide`, so the flag is set here too.
    finished_ = true;
    for (const QPointer<QTimer>& timer : timers_) {
        if (timer) {
            timer->stop();
        }
    }
    roomClosing();
    // The outcome decided once stands, should anything have written "none" during the closing
    // wait. A fetch or change of room (their own ways out) replaces it.
    if (decided_ && state().ExitDirection == Exit::none) {
        state().ExitDirection = *decided_;
    }
    // Comes after the outcome is restored, as the slide depends on the direction.
    services_.slideOut(this, state().ExitDirection);
    services_.stopHourglass();
    services_.blockPanels(false);
    state().LettersAllowed = true;
}

} // namespace game

#include "moc_room_form.cpp"
