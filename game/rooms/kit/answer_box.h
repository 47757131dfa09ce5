#pragma once

// The answer box of a room or corridor, one class for every way a room takes typed answers:
// the protocol's invisible box that holds the focus, or a visible field with its own filter
// and length. Every key goes to the global keys first (on the game's screen its keyboard asks
// them before the box sees the key); a key they take (a command) goes no further, any other to
// the screen as `keyDown`.

#include <QLineEdit>
#include <functional>

namespace game {

class RoomServices;

struct AnswerBoxOptions {
    // Sees every key first (the shell's global keys) when the box is on no game screen, whose
    // keyboard asks the keys of the screen in front itself; may close the screen.
    std::function<bool(const QKeyEvent&)> globalKeys;
    // Whether letters may be typed (the game's LettersAllowed); none: always.
    std::function<bool()> lettersAllowed;
    // A filter of the box's own in place of the protocol's (which depends on lettersAllowed).
    std::function<bool(QChar)> keepsChar;
    // Left keeps the caret at the end while this allows (none: Left moves it as usual); the
    // screen still sees the key.
    std::function<bool()> leftKeepsEnd;
    // The most characters that can be typed; 0 for no limit.
    int typedLimit = 0;
    // The protocol's box is never seen: it has no size and no frame, and only holds the focus.
    bool invisible = true;
};

class AnswerBox : public QLineEdit {
    Q_OBJECT
public:
    AnswerBox(QWidget* parent, AnswerBoxOptions options);
    // A room's box: its global keys and LettersAllowed are the game's.
    static AnswerBox* forRoom(RoomServices& services, QWidget* parent,
                              AnswerBoxOptions options = {});
    // The virtual key code of the key whose release sent the last `keyUp` (Shift is 16).
    int releasedKey() const { return releasedKey_; }

Q_SIGNALS:
    // A key after the global keys have seen it (virtual key code and shift state), before the
    // box takes its character.
    void keyDown(int virtualKey, unsigned shift);
    // The box's text after every key, for the label that shows it.
    void keyUp(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    bool keeps(QChar c) const;

    AnswerBoxOptions options_;
    int releasedKey_ = 0;
};

// The continue box: never seen, read-only. Every key goes to the global keys first (the
// keyboard of the game's screen asks them), so that help, the file dialog and the other
// commands work here as everywhere; any other key moves on and does nothing else.
class ContinueBox : public QLineEdit {
    Q_OBJECT
public:
    // `globalKeys` serve a box on no game screen; on one, the screen's keyboard asks them.
    explicit ContinueBox(QWidget* parent,
                         std::function<bool(const QKeyEvent&)> globalKeys = nullptr);

Q_SIGNALS:
    void proceed();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::function<bool(const QKeyEvent&)> globalKeys_;
};

} // namespace game
