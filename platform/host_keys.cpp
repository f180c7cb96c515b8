/*
 * Finds the game's key for a host key by a series of tests in which the first hit wins. Digits and
 * function keys go by position, then comes the character that the user's layout puts on the key,
 * and last the position again for whatever is left. The order matters: tested later, the digit row
 * would follow the layout.
 */
#include "platform/host_keys.h"

#include <SDL_scancode.h>

namespace platform {
namespace {

// The punctuation here is a fallback, for layouts whose character on that key is one the game does
// not know. The keypad is found here too, since SDL's key codes for it are not plain characters.
constexpr struct {
    SDL_Scancode ScanCode;
    Key Number;
} KeysByPosition[] = {
    // clang-format off
    {SDL_SCANCODE_GRAVE, Key::Grave},             {SDL_SCANCODE_MINUS, Key::Minus},
    {SDL_SCANCODE_EQUALS, Key::Equals},           {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_TAB, Key::Tab},                 {SDL_SCANCODE_LEFTBRACKET, Key::LeftBracket},
    {SDL_SCANCODE_BACKSLASH, Key::Backslash},     {SDL_SCANCODE_RIGHTBRACKET, Key::RightBracket},
    {SDL_SCANCODE_SEMICOLON, Key::Semicolon},     {SDL_SCANCODE_APOSTROPHE, Key::Apostrophe},
    {SDL_SCANCODE_COMMA, Key::Comma},             {SDL_SCANCODE_PERIOD, Key::Period},
    {SDL_SCANCODE_SLASH, Key::Slash},             {SDL_SCANCODE_SPACE, Key::Space},
    {SDL_SCANCODE_RETURN, Key::Enter},            {SDL_SCANCODE_ESCAPE, Key::Escape},
    {SDL_SCANCODE_LSHIFT, Key::LeftShift},        {SDL_SCANCODE_RSHIFT, Key::RightShift},
    {SDL_SCANCODE_LCTRL, Key::LeftCtrl},          {SDL_SCANCODE_RCTRL, Key::RightCtrl},
    {SDL_SCANCODE_LALT, Key::LeftAlt},            {SDL_SCANCODE_RALT, Key::RightAlt},
    {SDL_SCANCODE_CAPSLOCK, Key::CapsLock},       {SDL_SCANCODE_NUMLOCKCLEAR, Key::NumLock},
    {SDL_SCANCODE_SCROLLLOCK, Key::ScrollLock},   {SDL_SCANCODE_PRINTSCREEN, Key::PrintScreen},
    {SDL_SCANCODE_PAUSE, Key::Pause},
    {SDL_SCANCODE_INSERT, Key::Insert},           {SDL_SCANCODE_DELETE, Key::Delete},
    {SDL_SCANCODE_HOME, Key::Home},               {SDL_SCANCODE_END, Key::End},
    {SDL_SCANCODE_PAGEUP, Key::PageUp},           {SDL_SCANCODE_PAGEDOWN, Key::PageDown},
    {SDL_SCANCODE_LEFT, Key::Left},               {SDL_SCANCODE_RIGHT, Key::Right},
    {SDL_SCANCODE_UP, Key::Up},                   {SDL_SCANCODE_DOWN, Key::Down},
    {SDL_SCANCODE_KP_0, Key::Keypad0},            {SDL_SCANCODE_KP_1, Key::Keypad1},
    {SDL_SCANCODE_KP_2, Key::Keypad2},            {SDL_SCANCODE_KP_3, Key::Keypad3},
    {SDL_SCANCODE_KP_4, Key::Keypad4},            {SDL_SCANCODE_KP_5, Key::Keypad5},
    {SDL_SCANCODE_KP_6, Key::Keypad6},            {SDL_SCANCODE_KP_7, Key::Keypad7},
    {SDL_SCANCODE_KP_8, Key::Keypad8},            {SDL_SCANCODE_KP_9, Key::Keypad9},
    {SDL_SCANCODE_KP_DIVIDE, Key::KeypadSlash},   {SDL_SCANCODE_KP_MULTIPLY, Key::KeypadStar},
    {SDL_SCANCODE_KP_MINUS, Key::KeypadMinus},    {SDL_SCANCODE_KP_PLUS, Key::KeypadPlus},
    {SDL_SCANCODE_KP_PERIOD, Key::KeypadPeriod},  {SDL_SCANCODE_KP_ENTER, Key::KeypadEnter},
    // clang-format on
};

// Right only where Key numbers its members in the same unbroken order as SDL does.
Key KeyAfter(Key first, int count) {
    return static_cast<Key>(static_cast<int>(first) + count);
}

}  // namespace

Key KeyFromHost(int scanCode, int keyCode) {
    // SDL puts 0 after 9, so the zero key is nine after Key::Digit1.
    if (scanCode >= SDL_SCANCODE_1 && scanCode <= SDL_SCANCODE_0) {
        return KeyAfter(Key::Digit1, scanCode - SDL_SCANCODE_1);
    }
    if (scanCode >= SDL_SCANCODE_F1 && scanCode <= SDL_SCANCODE_F12) {
        return KeyAfter(Key::F1, scanCode - SDL_SCANCODE_F1);
    }
    // These bounds keep the cast to char lossless. They leave out Space, Enter, Escape and Delete,
    // as well as the large codes that SDL gives to keys without a character, such as the arrows.
    if (keyCode > ' ' && keyCode <= '~') {
        // On AZERTY, the key at SDL's Q position has the key code 'a' and so becomes the key of
        // 'a'. A character without a key falls through to the tests by position.
        if (const Key key = KeyOfCharacter(static_cast<char>(keyCode), false); key != Key::None) return key;
    }

    // What is left types nothing, or nothing that the game knows.
    if (scanCode >= SDL_SCANCODE_A && scanCode <= SDL_SCANCODE_Z) {
        // With a Cyrillic layout the key codes of letters lie beyond '~', so the key at the Q
        // position, 16 after A, counts as 'q'.
        return KeyOfCharacter(static_cast<char>('a' + scanCode - SDL_SCANCODE_A), false);
    }
    for (const auto& key : KeysByPosition) {
        if (key.ScanCode == scanCode) return key.Number;
    }
    return Key::Unknown;
}

}  // namespace platform
