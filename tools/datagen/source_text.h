// Taking the lines of the text sources apart.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace datagen {

// Nothing when a character has no place in the code page.
std::optional<std::string> CodePage437FromUtf8(std::string_view text);

std::string_view Trimmed(std::string_view text);

// The trimmed fields between separators, the empty ones too.
std::vector<std::string_view> Fields(std::string_view text, char separator);

std::vector<std::string_view> Words(std::string_view text);

// Nothing unless the whole text is a decimal number.
std::optional<int> WholeNumber(std::string_view text);

}  // namespace datagen
