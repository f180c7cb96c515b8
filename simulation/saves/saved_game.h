// Saved games: a snapshot of the whole world in one of the numbered files.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "world/kinds/ids.h"

inline constexpr size_t LongestSavedGameDescription = 40;

struct SavedGameTitle {
    std::string Description;
    int32_t ScenarioNumber = 0;
    HouseId House = HouseId::GoodGuy;
    bool OfThisVersion = true;  // else only the description is to be trusted
};

std::string SavedGameFileName(int slot);

// Never alters the game. When it fails, what the slot held before is whole.
bool WriteSavedGame(int slot, std::string_view description);

// A file that the load would refuse anywhere, for any field, is refused with the running game untouched:
// the whole of it is read and checked first, while the live world waits aside.
bool ReadSavedGame(int slot);

// Nothing for a file that is missing or cut short, or whose description is unreadable.
std::optional<SavedGameTitle> ReadSavedGameTitle(int slot);
