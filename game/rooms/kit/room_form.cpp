#include "room_form.h"

#include "platform/timing.h"
#include "platform/virtual_screen.h"
#include "shell/look.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>

namespace game {

// Keys that reach the game's screen while no control of it holds the keyboard (the one that
// had it was hidden or disabled) are the room's in front.
class RoomForm::StrayKeys : public QObject {
public:
    explicit StrayKeys(RoomForm* room) : QObject(room), room_(room) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || !room_->liveScreen() ||
            watched != room_->stage() || room_->stage()->focusWidget() != nullptr) {
            return false;
        }
        return room_->strayKey(static_cast<QKeyEvent*>(event));
    }

private:
    RoomForm* room_;
};

RoomForm::RoomForm(RoomServices& services, const RoomEntry& entry, const QString& objectName)
    : platform::Form(), services_(services), entry_(entry) {
    setObjectName(objectName);
    LRumsNamn = kit::roomTitle(PBack, QString());
    services_.onLanguageChanged(this, [this] {
        setTitle(state().RoomTitle);
        languageChanged();
    });
    screen_ = &services_.screen();
    connect(qApp, &QApplication::focusChanged, this, &RoomForm::keyboardMoved);
    strayKeys_ = new StrayKeys(this);
    stage()->installEventFilter(strayKeys_);
    screenClosed_ = connect(&services_.screen(), &platform::VirtualScreen::formClosedSignal, this,
                            &RoomForm::screenClosed);
}

RoomForm::~RoomForm() {
    // The widgets below go after this destructor and move the focus as they go.
    disconnect(qApp, nullptr, this, nullptr);
    disconnect(screenClosed_);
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

bool RoomForm::waitWhilePlaying(double seconds) {
    QPointer<RoomForm> self(this);
    services_.waitSeconds(seconds);
    return self && self->isOpen() && !self->finished_;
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

QTimer* RoomForm::addTimer(int nominalMilliseconds, std::function<void()> tick, bool singleShot) {
    auto* timer = new QTimer(this);
    timer->setInterval(platform::Timing::realMilliseconds(nominalMilliseconds));
    timer->setSingleShot(singleShot);
    connect(timer, &QTimer::timeout, this, [this, tick = std::move(tick)] {
        if (isOpen()) {
            QPointer<QWidget> before = liveScreen() != nullptr ? stage()->focusWidget() : nullptr;
            tick();
            keepKeyboardInFront(before);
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

platform::VirtualScreen* RoomForm::liveScreen() const {
    // The room lies on the screen and goes while the screen is being taken down; by then the
    // object is no longer a VirtualScreen, which the cast sees.
    return qobject_cast<platform::VirtualScreen*>(screen_.data());
}

QWidget* RoomForm::stage() const {
    return liveScreen()->stage();
}

platform::Form* RoomForm::screenInFront() const {
    if (!liveScreen()) {
        return nullptr;
    }
    const QList<platform::Form*> open = liveScreen()->openForms();
    const qsizetype at = open.indexOf(const_cast<RoomForm*>(this));
    if (at < 0 || at == open.size() - 1) {
        return nullptr;
    }
    return open.last();
}

void RoomForm::focusQuietly(QWidget* widget) {
    movingFocus_ = true;
    // No new arrival for an edit box: what it holds is not selected for replacing.
    widget->setFocus(Qt::PopupFocusReason);
    movingFocus_ = false;
}

void RoomForm::keepKeyboardInFront(QWidget* before) {
    if (!liveScreen()) {
        return;
    }
    platform::Form* front = screenInFront();
    QWidget* now = stage()->focusWidget();
    if (front == nullptr || !front->isOpen() || !front->isShownModal() || now == before ||
        !holds(now)) {
        return;
    }
    // The room's control stays the room's focus, and gets the keyboard when the screen in
    // front has gone (screenClosed).
    const bool back = before != nullptr && front->isAncestorOf(before) && before->isVisible() &&
                      before->isEnabled();
    focusQuietly(back ? before : front);
}

void RoomForm::keyboardMoved(QWidget* from, QWidget* to) {
    if (movingFocus_ || !liveScreen() || !isOpen() || !isVisible()) {
        return;
    }
    if (screenInFront() != nullptr) {
        if (holds(to)) {
            keepKeyboardInFront(from);
        }
        return;
    }
    // The control that had the keyboard was hidden or disabled and none took it over.
    if (holds(from) && !holds(to) && (to == nullptr || !stage()->isAncestorOf(to))) {
        focusQuietly(this);
    }
}

bool RoomForm::strayKey(QKeyEvent* event) {
    if (!liveScreen() || !isOpen() || !isVisible() || screenInFront() != nullptr) {
        return false;
    }
    focusQuietly(this);
    keyPressEvent(event);
    return true;
}

void RoomForm::screenClosed() {
    if (!liveScreen() || !isOpen() || !isVisible() || screenInFront() != nullptr) {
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
