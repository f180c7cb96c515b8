/*
 * Answers the sound code with values that a test sets beforehand.
 */
#include "tests/support/sound_needs.h"

SoundSettings CurrentSoundSettings() {
    return StandInSoundSettings;
}

std::optional<OffViewPlace> PlaceOutsideView(const Coordinate&) {
    return StandInPlaceOutsideView;
}
