// The seven best mission totals, kept in HALLFAME.DAT.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "shell/screens/score_effects.h"

inline constexpr std::string_view HallOfFameFileName = "HALLFAME.DAT";

struct HallOfFameEntry {
    static constexpr size_t LongestName = 11;

    std::string Name;
    int32_t Score = 0;  // 0 in an empty entry
    int32_t Mission = 0;

    bool operator==(const HallOfFameEntry&) const = default;
};

// Best first.
using HallOfFame = std::array<HallOfFameEntry, 7>;

// Creates a file that is missing. Of a damaged one, the whole entries are kept.
HallOfFame ReadHallOfFame();

// False when the file could not be written, which leaves it as it was.
bool WriteHallOfFame(const HallOfFame& hall);

// Gives the new entry's row. Every total gets one, at worst the last.
size_t EnterTotal(HallOfFame& hall, int32_t total, int32_t mission);

// Takes typed keys until Enter.
std::string EnterHallOfFameName(Point at, Ink ink);

// The last act of the mission score screen: shows the table with the new total, and asks for a name.
void ShowHallOfFame(int32_t total, int32_t mission);
