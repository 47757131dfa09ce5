#include "room_form.h"

#include "platform/timing.h"
#include "platform/virtual_screen.h"
#include "shell/look.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

namespace game {

// Keys that reach the game's screen while no control of it holds the keyboard (the one that
// had it was hidden or disabled) are the room's in front.
class RoomForm::StrayKeys : public QObject {
public:
    explicit StrayKeys(RoomForm* room) : QObject(room), room_(room) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || !room_->stage_ || watched != room_->stage() ||
            room_->stage()->focusWidget() != nullptr) {
            return false;
        }
        return room_->strayKey(static_cast<QKeyEvent*>(event));
    }

private:
    RoomForm* room_;
};

RoomForm::RoomForm(RoomServices& services, const RoomEntry& entry, const QString& objectName)
    : platform::Form(services.screen().stage()), services_(services), entry_(entry) {
    setObjectName(objectName);
    LRumsNamn = kit::roomTitle(PBack, QString());
    services_.onLanguageChanged(this, [this] {
        setTitle(state().RoomTitle);
        languageChanged();
    });
    stage_ = services_.screen().stage();
    strayKeys_ = new StrayKeys(this);
    stage()->installEventFilter(strayKeys_);
    connect(&services_.screen(), &platform::VirtualScreen::formClosedSignal, this,
            &RoomForm::screenClosed);
}

RoomForm::~RoomForm() {
    // The widgets below go after this destructor and may tell the screen as they go.
    if (platform::VirtualScreen* on = screen()) {
        disconnect(on, nullptr, this, nullptr);
    }
    delete strayKeys_;
}

void RoomForm::enter(RoomServices& services, const QString& key) {
    services.state().RoomKey = key.left(50);
    services.showRules(services.state().RoomKey);
}

void RoomForm::setTitle(const QString& title) {
    LRumsNamn->setText(title);
    LRumsNamn->raise();
}

bool RoomForm::decide(Exit direction) {
    if (decided_ || !isOpen()) {
        return false;
    }
    decided_ = direction;
    finished_ = true;
    state().ExitDirection = direction;
    return true;
}

bool RoomForm::waitWhileOpen(double seconds) {
    QPointer<RoomForm> self(this);
    services_.waitSeconds(seconds);
    return self && self->isOpen();
}

bool RoomForm::waitWhilePlaying(double seconds) {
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
        if (isOpen()) {
            QPointer<QWidget> before = stage_ ? stage()->focusWidget() : nullptr;
            // An edit box that loses the keyboard drops its selection: a name the file dialog
            // selected for replacing is selected again when the keyboard comes back.
            const QPointer<QLineEdit> edit = qobject_cast<QLineEdit*>(before.data());
            const int selected = edit ? edit->selectionStart() : -1;
            const int length = edit ? edit->selectionLength() : 0;
            const int cursor = edit ? edit->cursorPosition() : 0;
            tick();
            if (keepKeyboardInFront(before) && edit) {
                if (selected >= 0) {
                    edit->setSelection(selected, length);
                } else {
                    edit->setCursorPosition(cursor);
                }
            }
        }
    });
    timers_.push_back(timer);
    return timer;
}

void RoomForm::keyPressEvent(QKeyEvent* event) {
    event->accept();
    if (services_.handleGlobalKey(*event) || !isOpen()) {
        return;
    }
    FormKeyDown(event);
}

void RoomForm::FormKeyDown(QKeyEvent* /*event*/) {}

bool RoomForm::holds(const QWidget* widget) const {
    return widget != nullptr && (widget == this || isAncestorOf(widget));
}

QWidget* RoomForm::stage() const {
    return stage_;
}

platform::Form* RoomForm::screenInFront() const {
    const platform::VirtualScreen* on = screen();
    if (on == nullptr) {
        return nullptr;
    }
    const QList<platform::Form*> open = on->openForms();
    const qsizetype at = open.indexOf(const_cast<RoomForm*>(this));
    if (at < 0 || at == open.size() - 1) {
        return nullptr;
    }
    return open.last();
}

void RoomForm::focusQuietly(QWidget* widget) {
    // No new arrival for an edit box: what it holds is not selected for replacing.
    widget->setFocus(Qt::PopupFocusReason);
}

bool RoomForm::keepKeyboardInFront(QWidget* before) {
    if (!stage_) {
        return false;
    }
    platform::Form* front = screenInFront();
    QWidget* now = stage()->focusWidget();
    if (front == nullptr || !front->isOpen() || !front->isShownModal() || now == before ||
        !holds(now)) {
        return false;
    }
    // The room's control stays the room's focus, and gets the keyboard when the screen in
    // front has gone (screenClosed).
    const bool back = before != nullptr && front->isAncestorOf(before) && before->isVisible() &&
                      before->isEnabled();
    focusQuietly(back ? before : front);
    return back;
}

bool RoomForm::focusNextPrevChild(bool next) {
    if (!stage_ || !isOpen() || !isVisible()) {
        return platform::Form::focusNextPrevChild(next);
    }
    // The keyboard never wanders off to a screen behind the room: Tab leaves it where it is,
    // and a control that can no longer hold it (hidden or disabled, as the flash room's
    // continue box while the numbers flash) leaves it with the form, whose keys still reach
    // the global keys.
    QWidget* focus = stage()->focusWidget();
    if (focus == this || (holds(focus) && focus->isVisible() && focus->isEnabled())) {
        return true;
    }
    focusQuietly(this);
    return true;
}

bool RoomForm::strayKey(QKeyEvent* event) {
    if (!stage_ || !isOpen() || !isVisible() || screenInFront() != nullptr) {
        return false;
    }
    focusQuietly(this);
    keyPressEvent(event);
    return true;
}

void RoomForm::screenClosed() {
    if (!stage_ || !isOpen() || !isVisible() || screenInFront() != nullptr) {
        return;
    }
    QWidget* control = focusWidget();
    if (!holds(control) || !control->isVisible() || !control->isEnabled()) {
        control = this;
    }
    if (stage()->focusWidget() != control) {
        control->setFocus(Qt::OtherFocusReason);
    }
}

void RoomForm::FormClose() {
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
    services_.slideOut(this, state().ExitDirection);
    services_.stopHourglass();
    services_.blockPanels(false);
    state().LettersAllowed = true;
}

} // namespace game

#include "moc_room_form.cpp"
