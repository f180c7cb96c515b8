// The keys of the 101-key keyboard, numbered by their position on it.
#pragma once

#include <cstdint>

namespace platform {

// clang-format off
enum class Key : uint8_t {
    None = 0,  // with Ctrl, it is Ctrl+Break

    Grave = 1, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Digit0, Minus, Equals,
    Backspace = 15,
    Tab = 16, Q, W, E, R, T, Y, U, I, O, P, LeftBracket, RightBracket, Backslash,
    CapsLock = 30, A, S, D, F, G, H, J, K, L, Semicolon, Apostrophe,
    Enter = 43,
    LeftShift = 44,
    Z = 46, X, C, V, B, N, M, Comma, Period, Slash,
    RightShift = 57, LeftCtrl = 58, LeftAlt = 60, Space = 61, RightAlt = 62, RightCtrl = 64,

    // The grey keys. The keyboard driver normally reports them as their twins on the keypad.
    Insert = 75, Delete = 76, Left = 79, Home = 80, End = 81, Up = 83, Down = 84, PageUp = 85, PageDown = 86,
    Right = 89,

    NumLock = 90, Keypad7, Keypad4, Keypad1,
    KeypadSlash = 95, Keypad8, Keypad5, Keypad2, Keypad0,
    KeypadStar = 100, Keypad9, Keypad6, Keypad3, KeypadPeriod,
    KeypadMinus = 105, KeypadPlus = 106, KeypadEnter = 108,

    Escape = 110,
    F1 = 112, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    PrintScreen = 124, ScrollLock = 125, Pause = 126,

    // Numbers that no key has, lent to other events.
    MouseMove = 45, LeftButton = 65, RightButton = 66, ThirdButton = 67, FourthButton = 68,
    Unknown = 127, Acknowledge = 128,
};
// clang-format on

// What a key of the main block types on a US keyboard; 0 for every other key.
char CharacterOfKey(Key key, bool shifted);

// The key of the main block that types the character so; None when there is none.
Key KeyOfCharacter(char character, bool shifted);

}  // namespace platform
