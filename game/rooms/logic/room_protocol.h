#pragma once

// The room protocol's widget side: entering a room, its title label, the answer and continue
// boxes, and the one close that every way of closing reaches.

#include <QLabel>
#include <QLineEdit>

namespace game {

class Shell;

// The game's gold, for room names and titles.
QColor gold();

// Entering a room: the key (cut to 50) becomes RoomKey and the rules card shows modally, which
// sets RoomTitle.
void enterRoom(Shell& shell, const QString& key);

// The title label across the top of the play area, showing RoomTitle in gold.
QLabel* makeRoomTitle(QWidget* pBack, const QString& title);

// The answer box: never seen, holds the focus, upper-cases what is typed, and refuses letters
// and some signs while LettersAllowed is false. Every key goes to the global keys first.
class AnswerBox : public QLineEdit {
    Q_OBJECT
public:
    AnswerBox(Shell& shell, QWidget* parent);

Q_SIGNALS:
    // A key after the global keys have seen it (virtual key code and shift state).
    void keyDown(int virtualKey, unsigned shift);
    // The box's text after every key, for the label that shows it.
    void keyUp(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    Shell& shell_;
};

// The continue box: never seen, read-only; any key in it moves on and nothing else.
class ContinueBox : public QLineEdit {
    Q_OBJECT
public:
    explicit ContinueBox(QWidget* parent);

Q_SIGNALS:
    void proceed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// The close of a room, however it closes: the scene slides away by ExitDirection, and the
// boxes take every character again.
void closeRoom(Shell& shell, QWidget* form);

} // namespace game
