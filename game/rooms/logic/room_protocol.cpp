/*
 * Opens and closes a room on the shell's shared state and supplies its title label and two
 * zero-sized input boxes. One box filters typed characters by LettersAllowed and reports keys
 * through signals; the other turns a key press into a request to move on. closeRoom() reads
 * ExitDirection, so it has to be set beforehand.
 */
#include "room_protocol.h"

#include "platform/virtual_keys.h"
#include "room_protocol_rules.h"
#include "shell/game_state.h"
#include "shell/shell.h"

#include <QKeyEvent>

namespace game {

QColor gold() {
    return QColor(233, 165, 22);
}

void enterRoom(Shell& shell, const QString& key) {
    shell.state().RoomKey = key.left(50);
    if (shell.openers().rules) {
        shell.openers().rules(shell.state().RoomKey, 0);
    }
}

QLabel* makeRoomTitle(QWidget* pBack, const QString& title) {
    auto* label = new QLabel(title, pBack);
    label->setObjectName(QStringLiteral("LRumsNamn"));
    label->setGeometry(10, 3, 620, 41);
    label->setAlignment(Qt::AlignCenter);
    QFont font(QStringLiteral("Comic Sans MS"));
    font.setPixelSize(25);
    font.setBold(true);
    label->setFont(font);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, gold());
    label->setPalette(p);
    return label;
}

AnswerBox::AnswerBox(Shell& shell, QWidget* parent) : QLineEdit(parent), shell_(shell) {
    setObjectName(QStringLiteral("ESvar"));
    setGeometry(0, 0, 0, 0);
    setFrame(false);
}

void AnswerBox::keyPressEvent(QKeyEvent* event) {
    const platform::VirtualKey key = platform::toVirtualKey(*event);
    shell_.HandleGlobalKey(*event);
    Q_EMIT keyDown(key.code, key.shift);
    if (key.code == platform::vk::Return) {
        event->accept();
        return; // swallowed, no beep
    }
    const QString text = event->text();
    if (!text.isEmpty() && !text[0].isNull() && text[0].unicode() >= 32) {
        // One refused character drops the whole input, so a text of several characters is never
        // inserted in part.
        for (const QChar c : text) {
            if (!answerBoxKeepsChar(c, shell_.state().LettersAllowed)) {
                event->accept();
                return;
            }
        }
        insert(text.toUpper());
        event->accept();
        return;
    }
    // Keys without printable text, such as the arrows or Backspace, keep the line edit's usual
    // handling.
    QLineEdit::keyPressEvent(event);
}

void AnswerBox::keyReleaseEvent(QKeyEvent* event) {
    QLineEdit::keyReleaseEvent(event);
    Q_EMIT keyUp(this->text());
}

ContinueBox::ContinueBox(QWidget* parent) : QLineEdit(parent) {
    setObjectName(QStringLiteral("EReturn"));
    setGeometry(0, 0, 0, 0);
    setReadOnly(true);
    setFrame(false);
}

void ContinueBox::keyPressEvent(QKeyEvent* event) {
    event->accept();
    // A held key repeats; only its first press counts, so one long press can't emit proceed() many
    // times.
    if (event->isAutoRepeat()) {
        return;
    }
    Q_EMIT proceed();
}

void closeRoom(Shell& shell, QWidget* form) {
    GameState& state = shell.state();
    shell.SlideOut(form, state.ExitDirection);
    // Reset here so that a room that refused letters does not leave the next one refusing them.
    state.LettersAllowed = true;
}

} // namespace game
