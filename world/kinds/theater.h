// The four landscapes. Each has its own ground, trees and palette, in files with its own extension.
#pragma once

#include <string>
#include <string_view>

#include "world/kinds/ids.h"
#include "world/kinds/kind_table.h"

struct TheaterInfo {
    std::string_view Name;      // in scenario files
    std::string_view FileRoot;  // of its archive and its palette
    std::string_view Extension;
};

inline constexpr EnumArray<Theater, TheaterInfo> TheaterTable = {{{
    {.Name = "DESERT", .FileRoot = "DESERT", .Extension = "DES"},
    {.Name = "JUNGLE", .FileRoot = "JUNGLE", .Extension = "JUN"},
    {.Name = "TEMPERATE", .FileRoot = "TEMPERAT", .Extension = "TEM"},
    {.Name = "WINTER", .FileRoot = "WINTER", .Extension = "WIN"},
}}};

inline Theater TheaterFromName(std::string_view name) {
    return RowNamed(TheaterTable, name);
}

// "CLEAR1.TEM"
inline std::string TheaterFileName(std::string_view name, Theater theater) {
    return std::string(name).append(".").append(TheaterTable[theater].Extension);
}
