// The world's part of a saved game: the map, the pools, the lists and the globals.
#pragma once

#include "core/bytes.h"

// More than all the pools hold together, and so more than any list or chain without repeats.
inline constexpr size_t MostMapObjects = 2048;

// Whether the counts and lengths add up, which can be told without touching the world.
bool IsSavedWorldWhole(Bytes saved);

// Both are false for a world that could not be played on. Reading needs an empty world, and may leave
// it half filled.
bool WriteSavedWorld(ByteWriter& writer);
bool ReadSavedWorld(Bytes saved);

// Whether the links between objects make sense: each record can vouch only for itself.
bool IsWorldSound();
