/*
 * Counts up from 0 and may wrap, so compare only for equality.
 */
#include "core/loaded_data.h"

namespace {

uint32_t Generation = 0;

}  // namespace

uint32_t LoadedDataGeneration() {
    return Generation;
}

void NoteDataLoaded() {
    ++Generation;
}
