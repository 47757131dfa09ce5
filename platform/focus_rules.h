#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace platform {

// How the keyboard focus moves on the virtual screen, for every screen at once:
// - a click never takes the focus away from the control that has it, unless the clicked
//   control itself takes clicks (an edit box, a list); a click on a picture, a label or a bare
//   form leaves the focus where it was;
// - an edit box that gets the focus from the program (a room moving to its next row, a dialog
//   opening) selects its whole text, so what the pupil types replaces it.
class FocusRules : public QObject {
    Q_OBJECT
public:
    // Watches the widgets whose top-level widget is `top`.
    explicit FocusRules(QWidget* top, QObject* parent = nullptr);
    ~FocusRules() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* top_;
    // Qt gives a click to the nearest ancestor of the clicked widget that takes click focus,
    // before the press itself arrives. What that moved is kept here until the press shows which
    // widget was clicked.
    QPointer<QWidget> focusBefore_;
    QPointer<QWidget> focusGained_;
    bool pressPending_ = false;
    // The focus going back after such a click is no new arrival: the text stays as it was.
    bool givingBack_ = false;
};

} // namespace platform
