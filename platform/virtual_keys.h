#pragma once

class QKeyEvent;

namespace platform {

// Windows virtual key codes, so that room logic reads like the rules it implements
// ("Enter 13", "a key code above 40").
namespace vk {
constexpr int Back = 8;
constexpr int Tab = 9;
constexpr int Return = 13;
constexpr int Shift = 16;
constexpr int Control = 17;
constexpr int Menu = 18; // Alt
constexpr int Pause = 19;
constexpr int Escape = 27;
constexpr int Space = 32;
constexpr int Prior = 33;
constexpr int Next = 34;
constexpr int End = 35;
constexpr int Home = 36;
constexpr int Left = 37;
constexpr int Up = 38;
constexpr int Right = 39;
constexpr int Down = 40;
constexpr int Insert = 45;
constexpr int Delete = 46;
constexpr int Digit0 = 48;  // '0'..'9' are 48..57
constexpr int LetterA = 65; // 'A'..'Z' are 65..90
constexpr int Numpad0 = 96; // 96..105
constexpr int Multiply = 106;
constexpr int Add = 107;
constexpr int Subtract = 109;
constexpr int Decimal = 110;
constexpr int Divide = 111;
constexpr int F1 = 112; // F1..F12 are 112..123
constexpr int F12 = 123;
constexpr int Semicolon = 186;
constexpr int Plus = 187;
constexpr int Comma = 188;
constexpr int Minus = 189;
constexpr int Period = 190;
} // namespace vk

// Shift state of a key event, as a set of flags.
enum ShiftFlag : unsigned { ShiftKey = 1, AltKey = 2, CtrlKey = 4 };

struct VirtualKey {
    int code = 0;        // 0 when the key has no virtual code
    unsigned shift = 0;  // ShiftFlag bits
    bool numpad = false; // the key is on the numeric keypad
};

VirtualKey toVirtualKey(const QKeyEvent& event);
// The same for a Qt key code and modifiers (for keys that come without an event).
VirtualKey toVirtualKey(int qtKey, unsigned qtModifiers);

} // namespace platform
