// INI text, read and changed in place. Sections and keys are found without regard to case, and only
// at the start of a line. Lines end in "\r\n": a value with no carriage return after it is not read.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/bytes.h"

// The value without the blanks around it, or the fallback when it is missing or empty; either is
// cut to `maxLength` characters.
std::string ProfileGetString(std::string_view section, std::string_view key, std::string_view fallback,
                             std::string_view text, size_t maxLength = std::string::npos);
int ProfileGetInt(std::string_view section, std::string_view key, int fallback, std::string_view text);

// 0 when there is no hexadecimal number.
int ProfileGetHex(std::string_view section, std::string_view key, std::string_view text);

bool ProfileHasSection(std::string_view section, std::string_view text);
bool ProfileHasKey(std::string_view section, std::string_view key, std::string_view text);

// The section's keys, in their order.
std::vector<std::string> ProfileKeys(std::string_view section, std::string_view text);

// Replaces the key's line; a new key comes first in its section, and a new section last in the text.
// A value ends at its first line break, so that it can never add lines of its own.
void ProfilePutString(std::string_view section, std::string_view key, std::string_view value,
                      std::string& text);
void ProfilePutInt(std::string_view section, std::string_view key, int value, std::string& text);

void ProfileDeleteKey(std::string_view section, std::string_view key, std::string& text);

// The section's header stays.
void ProfileClearSection(std::string_view section, std::string& text);

// A whole INI file, as one who changes it holds it. Reading stops at the file's first NUL, so its keys
// are read and set in `Text`, the part ahead of it, where the next reading finds them. `Rest` is the
// NUL and all that follows, which goes back into the file as it was: a rewrite loses nothing of it.
struct ProfileFile {
    explicit ProfileFile(Bytes contents);
    ByteBuffer Contents() const;

    std::string Text;
    std::string Rest;
};

// Without the spaces and tabs at either end.
std::string_view TrimBlanks(std::string_view text);
