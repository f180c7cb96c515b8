// The language file's texts, looked up by number.
#pragma once

#include <string>
#include <string_view>

#include "core/bytes.h"
#include "core/text_id.h"
#include "graphics/text_format.h"

// The language file, loaded whole at start-up.
extern Bytes LanguageText;

// The empty text when the block has none of that number.
std::string_view IndexedString(Bytes block, int number);

// The text in this edition's language.
std::string_view TextFor(Text text);

// FormatText(Text::..., name, 3): the text with its conversions filled in.
template <class... Arguments> std::string FormatText(Text text, const Arguments&... arguments) {
    return FormatText(TextFor(text), arguments...);
}
