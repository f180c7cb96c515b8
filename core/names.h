// Enumerators by the names under which they stand in text files.
#pragma once

#include <string_view>

#include "core/enums.h"
#include "core/text.h"

// Letter case does not matter; an unknown name gives Enum::None.
template <class Enum> Enum FromName(const EnumArray<Enum, std::string_view>& names, std::string_view name) {
    for (const Enum value : AllOf<Enum>) {
        if (EqualsIgnoringCase(names[value], name)) return value;
    }
    return Enum::None;
}
