/*
 * Turns the host's key events into 16-bit codes, queues them in a ring and hands them out as codes
 * or as characters. An event goes through KeyboardInterrupt and CodeOf to PostKeyCode, which may
 * turn keypad keys into mouse actions, queues the code and then notes whether its key is down.
 * PeekKey looks at the ring and TakeKey empties it code by code; the two character readers build
 * on them and drop codes without a character. All of this shares the one Keyboard block, and
 * CodeOf takes its modifiers from the key states that earlier codes left there.
 */
#include "graphics/keyboard.h"

#include <algorithm>
#include <bitset>
#include <cctype>
#include <deque>

#include "graphics/mouse.h"
#include "graphics/video_mode.h"
#include "platform/input.h"
#include "platform/machine.h"

namespace {

// Counted in words, not codes: it has room for 127 plain keys, or for 42 mouse button events of
// three words.
constexpr size_t RingWords = 127;

constexpr struct {
    Key Grey;
    Key Twin;
} MergedKeys[] = {
    {Key::RightAlt, Key::LeftAlt},    {Key::RightCtrl, Key::LeftCtrl}, {Key::Insert, Key::Keypad0},
    {Key::Delete, Key::KeypadPeriod}, {Key::Left, Key::Keypad4},       {Key::Home, Key::Keypad7},
    {Key::End, Key::Keypad1},         {Key::Up, Key::Keypad8},         {Key::Down, Key::Keypad2},
    {Key::PageUp, Key::Keypad9},      {Key::PageDown, Key::Keypad3},   {Key::Right, Key::Keypad6},
    {Key::KeypadSlash, Key::Slash},   {Key::KeypadEnter, Key::Enter},
};

// HasCharacter refuses these, so the character readers drop their presses from the ring.
constexpr Key ModifierKeyList[] = {
    Key::CapsLock, Key::LeftShift, Key::RightShift, Key::LeftCtrl,    Key::LeftAlt,
    Key::RightAlt, Key::RightCtrl, Key::NumLock,    Key::Acknowledge,
};

// The keys that Num Lock shifts.
struct NumberKey {
    Key Number;
    uint8_t Digit;
    uint8_t CursorCharacter;
    int Dx = 0;  // where it moves the cursor, when the keypad stands in for the mouse
    int Dy = 0;
};

constexpr NumberKey NumberKeys[] = {
    {Key::Keypad7, '7', 0xB9, -1, -1}, {Key::Keypad8, '8', 0xB8, 0, -1}, {Key::Keypad9, '9', 0xB7, 1, -1},
    {Key::Keypad4, '4', 0xB5, -1, 0},  {Key::Keypad5, '5', 0xB4, 0, 0},  {Key::Keypad6, '6', 0xB3, 1, 0},
    {Key::Keypad1, '1', 0xB1, -1, 1},  {Key::Keypad2, '2', 0xB0, 0, 1},  {Key::Keypad3, '3', 0xAF, 1, 1},
    {Key::Keypad0, '0', 0xAE},         {Key::KeypadPeriod, '.', 0xAD},
};

struct KeyboardBlock {
    bool Installed = false;
    Flags<KeyboardFlag> Options{KeyboardFlag::Repeat, KeyboardFlag::PassSpeed};
    std::deque<uint16_t> KeyRing;
    // Indexed by the key number of the posted code, thus after merging: while keys are merged, the
    // left Ctrl entry stands for both Ctrl keys.
    std::bitset<256> KeysDown;
    bool CapsLock = false;
    bool NumLock = false;
    bool BreakPressed = false;
    bool DebuggerHasKeys = false;
};

KeyboardBlock Keyboard;

bool IsWithin(Key key, Key first, Key last) {
    return key >= first && key <= last;
}

bool IsDown(Key key) {
    return Keyboard.KeysDown[static_cast<size_t>(key)];
}

bool IsButton(Key key) {
    return key == Key::LeftButton || key == Key::RightButton;
}

bool CarriesPosition(Key key) {
    return IsWithin(key, Key::LeftButton, Key::FourthButton);
}

// A key's code takes one word of the ring; a mouse event's is followed by x and y.
int WordsOf(KeyCode code) {
    return CarriesPosition(code.Number()) ? 3 : 1;
}

bool IsLetter(Key key) {
    return std::isalpha(platform::CharacterOfKey(key, false)) != 0;
}

const NumberKey* FindNumberKey(Key key) {
    for (const NumberKey& each : NumberKeys) {
        if (each.Number == key) return &each;
    }
    return nullptr;
}

Key TwinOf(Key key) {
    for (const auto& merged : MergedKeys) {
        if (merged.Grey == key) return merged.Twin;
    }
    return key;
}

Key MergeKeyNumber(Key key) {
    return Keyboard.Options.Has(KeyboardFlag::NoMerge) ? key : TwinOf(key);
}

// The modifiers come from the states before this event, so the press of a Shift key does not carry
// the Shift bit itself, but its release does.
KeyCode CodeOf(const platform::KeyEvent& event) {
    const Key key = event.Number == Key::Pause ? Key::None : MergeKeyNumber(event.Number);
    const bool locked = (Keyboard.CapsLock && IsLetter(key)) || (Keyboard.NumLock && FindNumberKey(key));
    Flags<KeyBit> bits;
    bits.Set(KeyBit::Release, !event.Down);
    bits.Set(KeyBit::Ctrl, IsDown(Key::LeftCtrl) || IsDown(Key::RightCtrl));
    bits.Set(KeyBit::Alt, IsDown(Key::LeftAlt) || IsDown(Key::RightAlt));
    // A lock reverses Shift: with Caps Lock on, a letter alone has the Shift bit and a letter
    // typed with Shift has not.
    bits.Set(KeyBit::Shift, (IsDown(Key::LeftShift) || IsDown(Key::RightShift)) != locked);
    return {key, bits};
}

// The key that hands the keyboard over and the one that gives it back are both swallowed, so
// neither reaches the ring.
bool DebuggerTakes(KeyCode code) {
    if (!Keyboard.Options.Has(KeyboardFlag::Debug)) return false;
    if (!Keyboard.DebuggerHasKeys) return Keyboard.DebuggerHasKeys = code == Key::ScrollLock;
    if (code == Key::F4 || code == Key::F7 || code == Key::F8 || code == Key::F9)
        Keyboard.DebuggerHasKeys = false;
    return true;
}

// Both numbers are needed, because Delete becomes KeypadPeriod only while keys are merged. The
// comparison is exact, so a further modifier bit makes it fail.
bool IsRebootChord(KeyCode code) {
    return KeyCode(Key::KeypadPeriod, {KeyBit::Ctrl, KeyBit::Alt}) == code ||
           KeyCode(Key::Delete, {KeyBit::Ctrl, KeyBit::Alt}) == code;
}

void KeyboardInterrupt(const platform::KeyEvent& event) {
    // The locks must be copied before CodeOf, which reads them from the block.
    Keyboard.CapsLock = event.CapsLock;
    Keyboard.NumLock = event.NumLock;
    const KeyCode code = CodeOf(event);
    // CodeOf gives Pause the number None, so only with Ctrl does it mean anything: that is
    // Ctrl+Break, tested below. The break codes are queued like others.
    if (event.Number == Key::Pause && !code.Has(KeyBit::Ctrl)) return;
    if (DebuggerTakes(code) || IsRebootChord(code)) return;
    if (code == KeyCode(Key::C, KeyBit::Ctrl) || code == KeyCode(Key::None, KeyBit::Ctrl)) {
        Keyboard.BreakPressed = true;
    }
    PostKeyCode(code);
}

// What a code stands for while the keypad is the mouse; empty when it has only moved the cursor.
KeyCode ThroughKeypadMouse(KeyCode code) {
    constexpr int LongStride = 16;
    const Key key = code.Number();
    const Flags<KeyBit> release = code.Has(KeyBit::Release) ? KeyBit::Release : Flags<KeyBit>();
    const bool clicks = Keyboard.Options.Has(KeyboardFlag::EnterClicks) &&
                        (key == Key::Enter || key == Key::Space || key == Key::KeypadEnter);
    // Only the release bit is carried over, so a click made on the keypad has no Shift, Ctrl or
    // Alt.
    if (key == Key::Keypad0 || clicks) return {Key::LeftButton, release};
    if (key == Key::KeypadPeriod) return {Key::RightButton, release};

    const NumberKey* arrow = FindNumberKey(key);
    if (!arrow) return code;
    // The press has already moved the cursor, so the release has nothing left to do, but it must
    // not reach the ring as a keypad key.
    if (code.Has(KeyBit::Release)) return {};
    if (code.Has(KeyBit::Ctrl)) {
        // Steps of -1, 0 and 1 become 0, 1 and 2 halves of the display: x is 0, 160 or 320 when
        // the width is 320. Keypad 5 thus goes to the centre.
        MoveCursor((arrow->Dx + 1) * DisplayWidth / 2, (arrow->Dy + 1) * DisplayHeight / 2);
    } else {
        const int stride = code.Has(KeyBit::Shift) ? LongStride : 1;
        MoveCursor(MouseX() + arrow->Dx * stride, MouseY() + arrow->Dy * stride);
    }
    return {};
}

// Must be asked before the code's own state is noted in KeysDown, or every press would look like a
// repeat. Button releases stay whatever the Releases flag says.
bool StaysInRing(KeyCode code) {
    const Key key = code.Number();
    if (key == Key::MouseMove || key == Key::Unknown) return false;
    if (code.Has(KeyBit::Release)) return IsButton(key) || Keyboard.Options.Has(KeyboardFlag::Releases);
    return !IsDown(key) || Keyboard.Options.Has(KeyboardFlag::Repeat);
}

bool PutRingCode(KeyCode code) {
    std::deque<uint16_t>& ring = Keyboard.KeyRing;
    // Room is checked for all the words at once, so a button code never enters without its
    // position.
    if (ring.size() + WordsOf(code) > RingWords) return false;
    ring.push_back(code.Bits());
    if (CarriesPosition(code.Number()))
        ring.insert(ring.end(), {static_cast<uint16_t>(MouseX()), static_cast<uint16_t>(MouseY())});
    return true;
}

// The ring must not be empty. The whole code has to go, since a position left behind would be read
// as the next code.
void DropRingCode() {
    std::deque<uint16_t>& ring = Keyboard.KeyRing;
    ring.erase(ring.begin(), ring.begin() + WordsOf(PeekKey()));
}

KeyCode TakeRingCode() {
    const KeyCode code = PeekKey();
    // The position is read while it still lies behind the code at the front. Codes removed in
    // other ways leave MouseClickX and MouseClickY as they were.
    if (IsButton(code.Number())) {
        MouseClickX = Keyboard.KeyRing[1];
        MouseClickY = Keyboard.KeyRing[2];
    }
    DropRingCode();
    return code;
}

// The press of a mouse button counts, so that a click ends every wait for a typed key.
bool HasCharacter(KeyCode code) {
    const Key key = code.Number();
    return !code.Has(KeyBit::Release) && key <= Key::F10 &&
           std::find(std::begin(ModifierKeyList), std::end(ModifierKeyList), key) ==
               std::end(ModifierKeyList);
}

uint8_t MainBlockCharacter(KeyCode code) {
    constexpr int ControlCharacterMask = 0x1F;
    const char character = platform::CharacterOfKey(code.Number(), code.Has(KeyBit::Shift));
    const bool control = code.Has(KeyBit::Ctrl) && IsLetter(code.Number());
    // Ctrl keeps the low five bits of a letter: 'c' is 0x63 and gives 3, as does 'C', 0x43.
    return static_cast<uint8_t>(control ? character & ControlCharacterMask : character);
}

uint8_t KeypadCharacter(Key key) {
    // A grey key is found through its twin, but only the keypad key itself types digits. With
    // NoMerge and Num Lock on, Keypad4 gives '4' while Left still gives 0xB5.
    if (const NumberKey* number = FindNumberKey(TwinOf(key))) {
        const bool digits = Keyboard.NumLock && !Keyboard.Options.Has(KeyboardFlag::CursorKeypad);
        return digits && number->Number == key ? number->Digit : number->CursorCharacter;
    }
    switch (key) {
        case Key::KeypadSlash: return '/';
        case Key::KeypadStar: return '*';
        case Key::KeypadMinus: return '-';
        case Key::KeypadPlus: return '+';
        case Key::KeypadEnter: return '\r';
        default: return 0;
    }
}

// Each modifier has its own run of ten characters, counted down from F1's.
uint8_t FunctionKeyCharacter(KeyCode code) {
    // The later tests win, so Alt goes before Ctrl and Ctrl before Shift. A key two numbers after
    // F1 gives 0xC3 without modifiers and 0x96 with Alt.
    int first = 0xC5;
    if (code.Has(KeyBit::Shift)) first = 0xAC;
    if (code.Has(KeyBit::Ctrl)) first = 0xA2;
    if (code.Has(KeyBit::Alt)) first = 0x98;
    return static_cast<uint8_t>(first - (ToInt(code.Number()) - ToInt(Key::F1)));
}

}  // namespace

bool KeyboardStartup() {
    if (Keyboard.Installed) return false;
    // Replaces the whole block, so the options return to their defaults, and it does so before the
    // handler can write to it.
    Keyboard = {.Installed = true};
    platform::SetKeyHandler(KeyboardInterrupt);
    return true;
}

void KeyboardShutdown() {
    // The handler goes first, so that no event is noted in the block after it has been reset.
    platform::SetKeyHandler({});
    Keyboard = {};
}

bool IsKeyboardInstalled() {
    return Keyboard.Installed;
}

Flags<KeyboardFlag> SetKeyboardFlags(Flags<KeyboardFlag> flags) {
    if (flags.Has(KeyboardFlag::Releases)) Keyboard.KeysDown.reset();
    Keyboard.Options.Set(flags);
    return Keyboard.Options;
}

Flags<KeyboardFlag> ClearKeyboardFlags(Flags<KeyboardFlag> flags) {
    Keyboard.Options.Clear(flags);
    return Keyboard.Options;
}

Flags<KeyboardFlag> KeyboardFlags() {
    return Keyboard.Options;
}

bool PostKeyCode(KeyCode code) {
    if (Keyboard.Options.Has(KeyboardFlag::KeypadMouse)) code = ThroughKeypadMouse(code);
    // An empty code means that the keypad only moved the cursor. It counts as success, and since
    // it is never queued, an empty code from PeekKey means an empty ring.
    if (!code) return true;

    // A full ring loses the code, but the key's state is noted all the same, or Shift could stick.
    const bool kept = !StaysInRing(code) || PutRingCode(code);
    // Follows the StaysInRing test, which needs the state from before this code to tell a first
    // press from a repeat.
    Keyboard.KeysDown[static_cast<size_t>(code.Number())] = !code.Has(KeyBit::Release);
    return kept;
}

KeyCode PeekKey() {
    return Keyboard.KeyRing.empty() ? KeyCode() : KeyCode::FromBits(Keyboard.KeyRing.front());
}

KeyCode TakeKey() {
    while (!PeekKey()) {
        // Reached only with an empty ring, so codes that still wait are handed out before the
        // answer becomes Escape.
        if (!Keyboard.Installed || !platform::CanReceiveKeys()) return Key::Escape;
        platform::Idle();
    }
    return TakeRingCode();
}

uint8_t PeekAsciiKey() {
    while (PeekKey() && !HasCharacter(PeekKey())) DropRingCode();
    // With nothing left in the ring this converts the empty code, which gives 0.
    return KeyCodeToAscii(PeekKey());
}

uint8_t TakeAsciiKey() {
    KeyCode code = TakeKey();
    while (!HasCharacter(code)) code = TakeKey();
    return KeyCodeToAscii(code);
}

void FlushKeys() {
    Keyboard.KeyRing.clear();
}

bool TakeWaitingPress(Key key) {
    std::deque<uint16_t>& ring = Keyboard.KeyRing;
    for (auto at = ring.begin(); at != ring.end();) {
        const KeyCode code = KeyCode::FromBits(*at);
        // Steps over a mouse event's position too, so that a coordinate is never mistaken for a
        // code. Modifiers do not matter to the match.
        const auto next = at + WordsOf(code);
        if (code.Number() == key && !code.Has(KeyBit::Release)) {
            ring.erase(at, next);
            return true;
        }
        at = next;
    }
    return false;
}

bool KeyHeld(KeyCode code) {
    // Merged in the same way as the event was, so that it asks the entry where PostKeyCode noted
    // the key.
    return IsDown(MergeKeyNumber(code.Number()));
}

uint8_t KeyCodeToAscii(KeyCode code) {
    constexpr uint8_t EscapeCharacter = 0x1B;
    constexpr int ButtonCharacterShift = 0x85;
    constexpr int HighBit = 0x80;

    const Key key = code.Number();
    // The button test must come before the ranges: a control's id fills the same bits as a key
    // number and could pass for a key.
    if (!code || code.Has(KeyBit::Button) || code.Has(KeyBit::Release)) return 0;
    if (key == Key::Escape) return EscapeCharacter;
    if (IsWithin(key, Key::Grave, Key::Space)) return MainBlockCharacter(code);
    if (key >= Key::LeftButton && key < Key::Insert)
        return static_cast<uint8_t>(ToInt(key) + ButtonCharacterShift);
    if (key >= Key::Insert && key < Key::Escape) return KeypadCharacter(key);
    if (IsWithin(key, Key::F1, Key::F10)) return FunctionKeyCharacter(code);
    return static_cast<uint8_t>(ToInt(key) | HighBit);
}

bool BreakWasPressed() {
    return Keyboard.BreakPressed;
}
