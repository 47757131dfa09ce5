/*
 * Translates Qt key codes and modifier flags into the Windows key numbers declared in the header.
 * The event overload only unpacks its event and calls the other one, so both give the same answer
 * for the same key. The modifiers are read first, because the keypad flag decides the code of
 * digits and of several signs. Contiguous ranges are then computed by offset, and the remaining
 * keys go through a switch.
 */
#include "virtual_keys.h"

#include <QKeyEvent>

namespace platform {

VirtualKey toVirtualKey(int qtKey, unsigned qtModifiers) {
    VirtualKey key;
    const auto mods = Qt::KeyboardModifiers::fromInt(static_cast<int>(qtModifiers));
    if (mods.testFlag(Qt::ShiftModifier)) {
        key.shift |= ShiftKey;
    }
    if (mods.testFlag(Qt::AltModifier)) {
        key.shift |= AltKey;
    }
    if (mods.testFlag(Qt::ControlModifier)) {
        key.shift |= CtrlKey;
    }
    key.numpad = mods.testFlag(Qt::KeypadModifier);

    // Both numberings run without gaps from F1 to F12, so the distance from F1 carries over: F3
    // gives 112 + 2 = 114.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) {
        key.code = vk::F1 + (qtKey - Qt::Key_F1);
        return key;
    }
    // The keypad has its own digit codes: 5 gives 96 + 5 = 101 there and 48 + 5 = 53 on the main
    // keys.
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) {
        key.code =
            key.numpad ? vk::Numpad0 + (qtKey - Qt::Key_0) : vk::Digit0 + (qtKey - Qt::Key_0);
        return key;
    }
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) {
        key.code = vk::LetterA + (qtKey - Qt::Key_A);
        return key;
    }
    switch (qtKey) {
    case Qt::Key_Backspace:
        key.code = vk::Back;
        break;
    case Qt::Key_Tab:
        key.code = vk::Tab;
        break;
    // Both keys give 13; only the numpad flag can still tell them apart.
    case Qt::Key_Return:
    case Qt::Key_Enter:
        key.code = vk::Return;
        break;
    case Qt::Key_Shift:
        key.code = vk::Shift;
        break;
    case Qt::Key_Control:
        key.code = vk::Control;
        break;
    case Qt::Key_Alt:
        key.code = vk::Menu;
        break;
    case Qt::Key_Pause:
        key.code = vk::Pause;
        break;
    case Qt::Key_Escape:
        key.code = vk::Escape;
        break;
    case Qt::Key_Space:
        key.code = vk::Space;
        break;
    case Qt::Key_PageUp:
        key.code = vk::Prior;
        break;
    case Qt::Key_PageDown:
        key.code = vk::Next;
        break;
    case Qt::Key_End:
        key.code = vk::End;
        break;
    case Qt::Key_Home:
        key.code = vk::Home;
        break;
    case Qt::Key_Left:
        key.code = vk::Left;
        break;
    case Qt::Key_Up:
        key.code = vk::Up;
        break;
    case Qt::Key_Right:
        key.code = vk::Right;
        break;
    case Qt::Key_Down:
        key.code = vk::Down;
        break;
    case Qt::Key_Insert:
        key.code = vk::Insert;
        break;
    case Qt::Key_Delete:
        key.code = vk::Delete;
        break;
    case Qt::Key_Asterisk:
        key.code = vk::Multiply;
        break;
    case Qt::Key_Plus:
        key.code = key.numpad ? vk::Add : vk::Plus;
        break;
    case Qt::Key_Minus:
        key.code = key.numpad ? vk::Subtract : vk::Minus;
        break;
    // Off the keypad a slash has no code here and gives 0, like an unlisted key.
    case Qt::Key_Slash:
        key.code = key.numpad ? vk::Divide : 0;
        break;
    // The keypad's decimal key may arrive as a comma or a period, depending on the layout, so both
    // give 110 there.
    case Qt::Key_Comma:
        key.code = key.numpad ? vk::Decimal : vk::Comma;
        break;
    case Qt::Key_Period:
        key.code = key.numpad ? vk::Decimal : vk::Period;
        break;
    case Qt::Key_Semicolon:
        key.code = vk::Semicolon;
        break;
    default:
        key.code = 0;
        break;
    }
    return key;
}

VirtualKey toVirtualKey(const QKeyEvent& event) {
    return toVirtualKey(event.key(), static_cast<unsigned>(event.modifiers().toInt()));
}

} // namespace platform
