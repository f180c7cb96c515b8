// The world's part of a saved game: the map, the pools, the lists and the globals.
#pragma once

#include "core/bytes.h"

// Whether the counts and lengths add up, which can be told without touching the world.
bool IsSavedWorldWhole(Bytes saved);

// Both are false for a world that could not be played on. Reading needs an empty world, and may leave
// it half filled.
bool WriteSavedWorld(ByteWriter& writer);
bool ReadSavedWorld(Bytes saved);

// Whether the links between objects make sense: each record can vouch only for itself.
bool IsWorldSound();
