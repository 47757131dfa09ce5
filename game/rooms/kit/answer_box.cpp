#include "answer_box.h"

#include "platform/keyboard.h"
#include "platform/virtual_keys.h"
#include "room_protocol_rules.h"
#include "room_services.h"

#include <QKeyEvent>
#include <QPointer>

namespace game {

AnswerBox::AnswerBox(QWidget* parent, AnswerBoxOptions options)
    : QLineEdit(parent), options_(std::move(options)) {
    setObjectName(QStringLiteral("ESvar"));
    setFrame(false);
    if (options_.invisible) {
        setGeometry(0, 0, 0, 0);
    }
    if (options_.typedLimit > 0) {
        // One more than can be typed, so that a screen may add a sign of its own ("%").
        setMaxLength(options_.typedLimit + 1);
    }
}

AnswerBox* AnswerBox::forRoom(RoomServices& services, QWidget* parent, AnswerBoxOptions options) {
    if (!options.globalKeys) {
        options.globalKeys = [&services](const QKeyEvent& e) {
            return services.handleGlobalKey(e);
        };
    }
    if (!options.lettersAllowed) {
        options.lettersAllowed = [&services] { return services.state().LettersAllowed; };
    }
    return new AnswerBox(parent, std::move(options));
}

bool AnswerBox::keeps(QChar c) const {
    if (options_.keepsChar) {
        return options_.keepsChar(c);
    }
    return answerBoxKeepsChar(c, !options_.lettersAllowed || options_.lettersAllowed());
}

void AnswerBox::keyPressEvent(QKeyEvent* event) {
    const platform::VirtualKey key = platform::toVirtualKey(*event);
    // Every key is the box's: none goes on to the form, which would pass it on a second time.
    event->accept();
    const QPointer<AnswerBox> self(this);
    // On the game's screen its keyboard has asked the global keys already.
    if (platform::Keyboard::of(this) == nullptr && options_.globalKeys &&
        options_.globalKeys(*event)) {
        return; // a command of the game (it may have closed the screen): the screen never sees it
    }
    if (!self) {
        return;
    }
    if (key.code == platform::vk::Return) {
        // Judged as the number it is: "400 000" written as the room writes its numbers.
        const QString typed = text();
        const QString joined = withoutDigitGroupBlanks(typed);
        if (joined != typed) {
            setText(joined);
        }
    }
    Q_EMIT keyDown(key.code, key.shift);
    if (!self) {
        return;
    }
    // A field that its key hid or disabled (the room moved on) takes no character.
    if (!options_.invisible && (!isVisible() || !isEnabled())) {
        event->accept();
        return;
    }
    if (key.code == platform::vk::Left && options_.leftKeepsEnd && options_.leftKeepsEnd()) {
        end(false);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Up:
    case Qt::Key_Down:
        event->accept(); // swallowed, no beep
        return;
    default:
        break;
    }
    const QString text = event->text();
    const bool printable = !text.isEmpty() && !text[0].isNull() && text[0].unicode() >= 32 &&
                           !(event->modifiers() & Qt::AltModifier);
    if (printable) {
        for (const QChar c : text) {
            if (!keeps(c)) {
                event->accept();
                return;
            }
        }
        if (options_.typedLimit > 0 &&
            this->text().size() - selectedText().size() + text.size() > options_.typedLimit) {
            event->accept();
            return;
        }
        insert(text.toUpper());
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
    event->accept();
}

void AnswerBox::keyReleaseEvent(QKeyEvent* event) {
    releasedKey_ = platform::toVirtualKey(*event).code;
    QLineEdit::keyReleaseEvent(event);
    Q_EMIT keyUp(this->text());
}

ContinueBox::ContinueBox(QWidget* parent, std::function<bool(const QKeyEvent&)> globalKeys)
    : QLineEdit(parent), globalKeys_(std::move(globalKeys)) {
    setObjectName(QStringLiteral("EReturn"));
    setGeometry(0, 0, 0, 0);
    setReadOnly(true);
    setFrame(false);
}

void ContinueBox::keyPressEvent(QKeyEvent* event) {
    event->accept();
    const QPointer<ContinueBox> self(this);
    const bool taken =
        platform::Keyboard::of(this) == nullptr && globalKeys_ && globalKeys_(*event);
    if (taken || !self || event->isAutoRepeat()) {
        return;
    }
    Q_EMIT proceed();
}

} // namespace game

#include "moc_answer_box.cpp"
