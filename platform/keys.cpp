/*
 * Translates between keys and characters in both directions from one table, turning a place in a
 * row's text into an offset from the row's first key, or back.
 */
#include "platform/keys.h"

#include <string_view>

namespace platform {
namespace {

// Keys with consecutive numbers, and what they type.
struct KeyRow {
    Key First;
    std::string_view Plain;
    std::string_view Shifted;
};

// Both texts of a row must be equally long, since CharacterOfKey checks the index against Plain
// alone.
constexpr KeyRow KeyRows[] = {
    {Key::Grave, "`1234567890-=", "~!@#$%^&*()_+"},
    {Key::Backspace, "\b\tqwertyuiop[]\\", "\b\tQWERTYUIOP{}|"},
    {Key::A, "asdfghjkl;'", "ASDFGHJKL:\""},
    {Key::Enter, "\r", "\r"},
    {Key::Z, "zxcvbnm,./", "ZXCVBNM<>?"},
    {Key::Space, " ", " "},
};

}  // namespace

char CharacterOfKey(Key key, bool shifted) {
    for (const KeyRow& row : KeyRows) {
        // For a key before First the unsigned subtraction wraps to a huge index, so one comparison
        // covers both ends.
        const size_t index = static_cast<size_t>(key) - static_cast<size_t>(row.First);
        if (index < row.Plain.size()) return (shifted ? row.Shifted : row.Plain)[index];
    }
    return 0;
}

Key KeyOfCharacter(char character, bool shifted) {
    for (const KeyRow& row : KeyRows) {
        const size_t index = (shifted ? row.Shifted : row.Plain).find(character);
        if (index != std::string_view::npos) return static_cast<Key>(static_cast<size_t>(row.First) + index);
    }
    return Key::None;
}

}  // namespace platform
