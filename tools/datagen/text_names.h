// Every text id under its name in the code, which is its key in data/texts.txt.
#pragma once

#include <string_view>

#include "core/text_id.h"

namespace datagen {

struct NamedText {
    std::string_view Name;
    Text Id;
};

inline constexpr NamedText NamedTexts[] = {
#include "text_names.inc"  // made from core/text_id.h by cmake/data.cmake
};

}  // namespace datagen
