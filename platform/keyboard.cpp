#include "keyboard.h"

#include "form.h"
#include "virtual_screen.h"

#include <QApplication>
#include <QFocusEvent>
#include <QGraphicsProxyWidget>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>

namespace platform {

namespace {

// Whether the widget takes the focus when it is clicked (through its focus proxy, as a list's
// inner area does for the list).
bool takesClicks(const QWidget* w) {
    const QWidget* target = w;
    while (target->focusProxy() != nullptr) {
        target = target->focusProxy();
    }
    return (w->focusPolicy() & Qt::ClickFocus) == Qt::ClickFocus &&
           (target->focusPolicy() & Qt::ClickFocus) == Qt::ClickFocus;
}

bool within(const QWidget* screen, const QWidget* widget) {
    return widget != nullptr && (widget == screen || screen->isAncestorOf(widget));
}

bool canHold(const QWidget* widget) {
    return widget->isVisible() && widget->isEnabled();
}

} // namespace

Keyboard::Keyboard(QWidget* stage, QObject* parent) : QObject(parent), stage_(stage) {
    qApp->installEventFilter(this);
}

Keyboard::~Keyboard() {
    if (qApp != nullptr) {
        qApp->removeEventFilter(this);
    }
}

Keyboard* Keyboard::of(const QWidget* widget) {
    VirtualScreen* screen = VirtualScreen::of(widget);
    return screen != nullptr ? screen->keyboard_ : nullptr;
}

QList<Form*> Keyboard::screens() const {
    QList<Form*> open;
    for (const QPointer<Form>& f : screens_) {
        if (f) {
            open.append(f.data());
        }
    }
    return open;
}

Form* Keyboard::front() const {
    for (auto it = screens_.crbegin(); it != screens_.crend(); ++it) {
        Form* f = *it;
        // A screen closing (its close handler ran, it is being hidden) is no longer in front.
        if (f != nullptr && f->isOpen() && f->isVisible()) {
            return f;
        }
    }
    return nullptr;
}

void Keyboard::screenOpened(Form* form) {
    screens_.removeAll(nullptr);
    screens_.removeAll(form);
    screens_.append(form);
}

void Keyboard::screenClosed(Form* form) {
    screens_.removeAll(form);
    screens_.removeAll(nullptr);
    focusFront();
}

QWidget* Keyboard::controlOf(Form* screen) const {
    QWidget* control = screen->focusWidget();
    if (!within(screen, control) || !canHold(control)) {
        return screen;
    }
    return control;
}

void Keyboard::focusQuietly(QWidget* widget) {
    if (stage_ == nullptr || stage_->focusWidget() == widget) {
        return;
    }
    quiet_ = true;
    // No new arrival for an edit box: what it holds is not selected for replacing, and what
    // loses the focus keeps its selection.
    widget->setFocus(Qt::PopupFocusReason);
    quiet_ = false;
}

void Keyboard::giveKeyboardToFront() {
    if (stage_ == nullptr) {
        return;
    }
    if (QGraphicsProxyWidget* proxy = stage_->graphicsProxyWidget();
        proxy != nullptr && !proxy->hasFocus()) {
        proxy->setFocus(Qt::OtherFocusReason);
    }
    if (Form* screen = front()) {
        QWidget* control = controlOf(screen);
        if (stage_->focusWidget() != control) {
            control->setFocus(Qt::OtherFocusReason);
        }
    } else if (base_ && canHold(base_) && within(stage_, base_)) {
        if (stage_->focusWidget() != base_) {
            base_->setFocus(Qt::OtherFocusReason);
        }
    } else if (QWidget* focus = stage_->focusWidget(); focus != nullptr && !canHold(focus)) {
        // Nothing is open: the keys reach the stage, and the game's global keys see them there.
        focusQuietly(stage_);
    }
}

void Keyboard::focusFront() {
    giveKeyboardToFront();
    QTimer::singleShot(0, this, [this] { giveKeyboardToFront(); });
}

bool Keyboard::moveFocus(bool next) {
    Form* screen = front();
    QWidget* focus = stage_->focusWidget();
    if (screen == nullptr) {
        // Over the bare main form the keyboard stays on the stage (moving on, it would leave the
        // scene, and the keys with it).
        if (focus == nullptr || !canHold(focus)) {
            giveKeyboardToFront();
        }
        return true;
    }
    const bool holds = within(screen, focus) && canHold(focus);
    if (screen->tabMovesFocus()) {
        QWidget* from = holds ? focus : screen;
        QWidget* w = from;
        // The focus chain of the stage holds every screen's widgets; only the front's count.
        for (int steps = 0; steps < 10000; ++steps) {
            w = next ? w->nextInFocusChain() : w->previousInFocusChain();
            if (w == nullptr || w == from) {
                break;
            }
            if (w != screen && within(screen, w) && canHold(w) && w->focusProxy() == nullptr &&
                (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus) {
                w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
                return true;
            }
        }
    }
    // The keyboard stays where it is, or with the screen itself, whose keys still reach the
    // global keys and the screen's own handler.
    if (!holds) {
        focusQuietly(screen);
    }
    return true;
}

bool Keyboard::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::FocusIn &&
        type != QEvent::FocusOut && type != QEvent::MouseButtonPress &&
        type != QEvent::MouseButtonDblClick) {
        return false;
    }
    if (!watched->isWidgetType()) {
        return false;
    }
    auto* widget = static_cast<QWidget*>(watched);
    if (stage_ == nullptr || widget->window() != stage_) {
        return false;
    }
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        return keyEvent(widget, static_cast<QKeyEvent*>(event));
    case QEvent::FocusIn:
        return focusIn(widget, event);
    case QEvent::FocusOut:
        return focusOut(widget, event);
    default:
        pressed(widget);
        return false;
    }
}

bool Keyboard::keyEvent(QWidget* receiver, QKeyEvent* event) {
    if (delivering_.contains(event)) {
        return false; // on its way up the parents of the widget it was given to
    }
    Form* screen = front();
    QWidget* target = receiver;
    if (screen != nullptr && !within(screen, receiver)) {
        target = controlOf(screen);
        focusQuietly(target);
    }
    if (event->type() == QEvent::KeyPress) {
        const bool taken =
            screen != nullptr ? screen->globalKey(*event) : globalKeys_ && globalKeys_(*event);
        if (taken) {
            // A command of the game (it may have closed the screen): no control sees the key.
            event->accept();
            return true;
        }
    }
    const QPointer<QWidget> to(target);
    if (!to) {
        event->accept();
        return true;
    }
    delivering_.append(event);
    QCoreApplication::sendEvent(to, event);
    delivering_.removeOne(event);
    event->accept();
    return true;
}

bool Keyboard::focusIn(QWidget* widget, QEvent* event) {
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (quiet_) {
        return false;
    }
    Form* screen = front();
    if (screen != nullptr && !within(screen, widget)) {
        // Given to a widget behind the screen in front: it stays its own screen's control
        // (and gets the keyboard when that screen is in front again); the keyboard stays here.
        focusQuietly(controlOf(screen));
        return true;
    }
    if (reason == Qt::MouseFocusReason) {
        focusGained_ = widget;
        pressPending_ = true;
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget);
               edit != nullptr && reason != Qt::ActiveWindowFocusReason &&
               reason != Qt::PopupFocusReason) {
        edit->selectAll();
    }
    return false;
}

bool Keyboard::focusOut(QWidget* widget, QEvent* event) {
    if (quiet_) {
        return false;
    }
    Form* screen = front();
    QWidget* next = stage_->focusWidget();
    if (screen != nullptr && within(screen, widget) && next != nullptr && next != widget &&
        !within(screen, next)) {
        // The focus goes behind the screen in front: it comes straight back, and the control
        // never learns it left (an edit box keeps its selection).
        focusQuietly(widget);
        return true;
    }
    if (static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason) {
        focusBefore_ = widget;
    }
    return false;
}

void Keyboard::pressed(QWidget* widget) {
    // The press arrives at the clicked widget first, then at its ancestors.
    if (!pressPending_) {
        return;
    }
    pressPending_ = false;
    QWidget* before = focusBefore_;
    if (!takesClicks(widget) && focusGained_ != widget && before != nullptr && canHold(before)) {
        focusQuietly(before);
    }
    focusBefore_ = nullptr;
    focusGained_ = nullptr;
}

} // namespace platform
