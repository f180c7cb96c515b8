// The 16-bit code of a key or mouse button event: a key number with its modifiers.
#pragma once

#include <cstdint>

#include "core/enums.h"
#include "platform/keys.h"

using platform::Key;

enum class KeyBit : uint16_t {
    Shift = 0x100,
    Ctrl = 0x200,
    Alt = 0x400,
    Release = 0x800,
    Button = 0x8000,  // not from the keyboard: the other bits are the id of a dialog's control
};

// A Key converts to its code without modifiers, so `code == Key::Escape` is a plain press of Escape,
// and `code.Number() == Key::Escape` is any event of that key. The empty code is false.
class KeyCode {
public:
    constexpr KeyCode() = default;
    constexpr KeyCode(Key key, Flags<KeyBit> bits = {})
        : bits_(static_cast<uint16_t>(ToInt(key) | bits.Bits())) {}

    static constexpr KeyCode FromBits(uint16_t bits) { return {Key::None, Flags<KeyBit>::FromBits(bits)}; }

    constexpr uint16_t Bits() const { return bits_; }
    constexpr Key Number() const { return static_cast<Key>(bits_ & 0xFF); }
    constexpr bool Has(KeyBit bit) const { return (bits_ & ToInt(bit)) != 0; }

    constexpr KeyCode With(Flags<KeyBit> bits) const { return FromBits(bits_ | bits.Bits()); }
    constexpr KeyCode Without(Flags<KeyBit> bits) const {
        return FromBits(static_cast<uint16_t>(bits_ & ~bits.Bits()));
    }
    constexpr KeyCode WithoutModifiers() const { return Without({KeyBit::Shift, KeyBit::Ctrl, KeyBit::Alt}); }

    constexpr explicit operator bool() const { return bits_ != 0; }
    constexpr bool operator==(const KeyCode&) const = default;

private:
    uint16_t bits_ = 0;
};

inline constexpr KeyCode LeftPress{Key::LeftButton};
inline constexpr KeyCode LeftRelease{Key::LeftButton, KeyBit::Release};
inline constexpr KeyCode RightPress{Key::RightButton};
inline constexpr KeyCode RightRelease{Key::RightButton, KeyBit::Release};
