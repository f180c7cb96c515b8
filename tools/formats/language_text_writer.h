// Writes language files: numbered texts in code page 437.
#pragma once

#include <string>
#include <vector>

#include "core/bytes.h"

namespace formats {

// Empty when the format cannot hold the texts.
ByteBuffer WriteLanguageText(const std::vector<std::string>& texts);

}  // namespace formats
