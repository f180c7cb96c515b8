// The world's part of a saved game: the map, the pools, the lists and the globals.
#pragma once

#include "core/bytes.h"

// More than all the pools hold together, and so more than any list or chain without repeats.
inline constexpr size_t MostMapObjects = 2048;

// Whether ReadSavedWorld would take it: it is read in full, with every check, while the live world waits
// aside, untouched.
bool IsSavedWorldReadable(Bytes saved);

// Both are false for a world that could not be played on. Reading needs an empty world, and may leave
// it half filled.
bool WriteSavedWorld(ByteWriter& writer);
bool ReadSavedWorld(Bytes saved);

// Whether the links between objects make sense: each record can vouch only for itself.
bool IsWorldSound();
