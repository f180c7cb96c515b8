/*
 * Answers the query for the current sound rules with a fixed value.
 */
#include "tests/support/sound_needs.h"

SoundRules CurrentSoundRules() {
    return StandInSoundRules;
}
