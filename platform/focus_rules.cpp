/*
 * Filters the application's events to put the keyboard focus back after a click on something that
 * does not take clicks. For a click that moves the focus, FocusOut and FocusIn come first and are
 * remembered; the press that follows decides. Edit boxes that gain the focus in other ways have
 * their text selected. Events are only observed and still reach their widgets.
 */
#include "focus_rules.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPointer>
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

} // namespace

FocusRules::FocusRules(QWidget* top, QObject* parent) : QObject(parent), top_(top) {
    qApp->installEventFilter(this);
}

FocusRules::~FocusRules() {
    // The application object may already be gone when this is destroyed at exit.
    if (qApp != nullptr) {
        qApp->removeEventFilter(this);
    }
}

bool FocusRules::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::FocusIn && type != QEvent::FocusOut && type != QEvent::MouseButtonPress &&
        type != QEvent::MouseButtonDblClick) {
        return false;
    }
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || widget->window() != top_) {
        return false;
    }
    switch (type) {
    case QEvent::FocusOut:
        if (static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason) {
            focusBefore_ = widget;
        }
        break;
    case QEvent::FocusIn: {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::MouseFocusReason) {
            focusGained_ = widget;
            pressPending_ = true;
        } else if (auto* edit = qobject_cast<QLineEdit*>(widget);
                   edit != nullptr && !givingBack_ && reason != Qt::ActiveWindowFocusReason &&
                   reason != Qt::PopupFocusReason) {
            edit->selectAll();
        }
        break;
    }
    default:
        // The press arrives at the clicked widget first, then at its ancestors.
        if (pressPending_) {
            // Cleared at the first press, so the same press passed on to an ancestor decides
            // nothing.
            pressPending_ = false;
            QWidget* before = focusBefore_;
            // Clicking a label inside a focusable panel moves the focus from an edit box to the
            // panel. The label neither takes clicks nor gained the focus, so the edit box gets it
            // back.
            if (!takesClicks(widget) && focusGained_ != widget && before != nullptr &&
                before->isVisible() && before->isEnabled()) {
                // setFocus sends FocusIn through this filter before it returns; without the flag
                // the edit box would select its text.
                givingBack_ = true;
                before->setFocus(Qt::OtherFocusReason);
                givingBack_ = false;
            }
            focusBefore_ = nullptr;
            focusGained_ = nullptr;
        }
        break;
    }
    return false;
}

} // namespace platform
