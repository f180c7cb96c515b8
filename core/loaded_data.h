// Counts the loads that may put file data where other data lay. Whatever keeps something worked out
// from file data, and finds it again by the data's address, starts afresh when the count moves.
#pragma once

#include <cstdint>

uint32_t LoadedDataGeneration();

// Every read of a whole file or an archive's data area into memory calls it.
void NoteDataLoaded();
