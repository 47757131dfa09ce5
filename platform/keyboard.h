#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>

class QEvent;
class QKeyEvent;
class QWidget;

namespace platform {

class Form;

// The one owner of the keyboard on a virtual screen. It knows the screens that are open, in the
// order they came to the front, and which one is in front (the last that is open and in view,
// modal or not); only that screen gets key events and the focus:
// - every key is offered first to the global keys: those the screen in front takes
//   (`Form::globalKey`), or the game's while no screen is open; a key they take goes no further;
// - a key sent to a widget that is not part of the screen in front (a screen behind, a panel,
//   the bare stage) goes to the control of the screen in front instead;
// - focus given to a widget behind the screen in front (a room's timer while a dialog shows)
//   stays in front, and the edit box there keeps its selection; the widget behind stays its
//   own screen's control and gets the keyboard when that screen is in front again;
// - when the screen in front closes, the keyboard goes to the control of the next one;
// - Tab, and a control hidden or disabled while it holds the keyboard, move it only inside the
//   screen in front (or to the screen itself, which still hands its keys on);
// - a click never takes the keyboard from the control that has it unless the clicked control
//   takes clicks itself;
// - an edit box that the program gives the keyboard selects its text, so typing replaces it.
class Keyboard : public QObject {
public:
    using KeyHandler = std::function<bool(const QKeyEvent&)>;

    // Watches the widgets of `stage` (the widget that holds every form of one virtual screen).
    explicit Keyboard(QWidget* stage, QObject* parent = nullptr);
    ~Keyboard() override;

    // The keyboard of the screen a widget is on; none for a widget on no virtual screen.
    static Keyboard* of(const QWidget* widget);

    // The game's global keys, asked while no screen is open (the bare main form); none: no key
    // is a command then. True when the key was taken as a command.
    void setGlobalKeys(KeyHandler keys) { globalKeys_ = std::move(keys); }
    // The widget behind every screen (the main form), which holds the keyboard while no screen
    // is open.
    void setBase(QWidget* base) { base_ = base; }

    // The open screens, in the order they came to the front (the last is in front).
    QList<Form*> screens() const;
    // The screen in front; none while no screen is open and in view.
    Form* front() const;
    // Gives the keyboard to the screen in front: to its control that had it, else to the screen
    // itself; now and again once the event in progress is over (a screen hiding in the scaled
    // scene hands the focus on to a widget of its own choosing meanwhile).
    void focusFront();

    // Told by the forms as they come to the front and as they close.
    void screenOpened(Form* form);
    void screenClosed(Form* form);

    // Where Tab, or a control that can no longer hold the keyboard, moves it (called by the
    // stage, whose own move would take the keyboard off the scene). True: decided.
    bool moveFocus(bool next);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool keyEvent(QWidget* receiver, QKeyEvent* event);
    bool focusIn(QWidget* widget, QEvent* event);
    bool focusOut(QWidget* widget, QEvent* event);
    void pressed(QWidget* widget);
    // The control of `screen` that holds (or last held) its keyboard, else the screen.
    QWidget* controlOf(Form* screen) const;
    void focusQuietly(QWidget* widget);
    void giveKeyboardToFront();

    QWidget* stage_;
    QList<QPointer<Form>> screens_;
    KeyHandler globalKeys_;
    QPointer<QWidget> base_;
    // The key events the keyboard is delivering itself: seen again as they go up the parents.
    QList<const QEvent*> delivering_;
    // The keyboard moves the focus itself: no rule applies.
    bool quiet_ = false;
    // Qt gives a click to the nearest ancestor of the clicked widget that takes click focus,
    // before the press itself arrives. What that moved is kept here until the press shows which
    // widget was clicked.
    QPointer<QWidget> focusBefore_;
    QPointer<QWidget> focusGained_;
    bool pressPending_ = false;
};

} // namespace platform
