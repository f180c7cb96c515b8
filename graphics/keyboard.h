// The keyboard driver. Key presses and mouse button events wait as key codes in one ring, from which
// every screen and dialog reads them.
#pragma once

#include <cstdint>

#include "core/enums.h"
#include "graphics/key_code.h"

enum class KeyboardFlag : uint32_t {
    Repeat = 0x1,          // presses of a key that is already down are queued
    NoMerge = 0x2,         // the grey keys keep their own numbers
    CursorKeypad = 0x200,  // the keypad types cursor characters whatever Num Lock says
    Releases = 0x800,      // releases of keys are queued
    KeypadMouse = 0x1000,  // the keypad drives the cursor and the buttons
    EnterClicks = 0x2000,  // with KeypadMouse, Enter and Space are the left button
    Debug = 0x4000,        // Scroll Lock leaves the keyboard to a debugger until F4 or F7 to F9

    // Keys to be shared with the system. The host sees every key ahead of us, so these change nothing.
    PassAll = 0x4,
    PassXoff = 0x8,
    PassSpeed = 0x10,
    PassBreak = 0x20,
    PassScroll = 0x40,
    PassPause = 0x80,
    PassPrint = 0x100,
    PassTask = 0x400,
};

// False when the driver is installed already.
bool KeyboardStartup();
void KeyboardShutdown();
bool IsKeyboardInstalled();

// Both return the new flags. Setting Releases also forgets which keys are down.
Flags<KeyboardFlag> SetKeyboardFlags(Flags<KeyboardFlag> flags);
Flags<KeyboardFlag> ClearKeyboardFlags(Flags<KeyboardFlag> flags);
Flags<KeyboardFlag> KeyboardFlags();

// The next code, left in the ring; the empty code when there is none. A loop that waits on it must
// call platform::Idle, which is what fills the ring.
KeyCode PeekKey();

// Waits for the next code and removes it. Where no key can ever come, it answers Escape.
KeyCode TakeKey();

// As the two above for the next code that has a character, dropping those ahead of it.
uint8_t PeekAsciiKey();
uint8_t TakeAsciiKey();

void FlushKeys();

// Takes the first press of that key out of the ring, wherever it waits; the other codes keep their
// places. False when there is none.
bool TakeWaitingPress(Key key);

// Mouse buttons count as keys.
bool KeyHeld(KeyCode code);

// 0 for a release, a dialog's button code and a key without a character.
uint8_t KeyCodeToAscii(KeyCode code);

// Whether Ctrl+C or Ctrl+Break has been pressed since start-up.
bool BreakWasPressed();

// Where the last mouse button code that was taken from the ring happened.
inline int MouseClickX = 0;
inline int MouseClickY = 0;

// Queues a code, a mouse button's with the cursor's position. False when the ring had no room.
bool PostKeyCode(KeyCode code);
