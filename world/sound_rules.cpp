/*
 * Gathers option switches and game state into one record, built afresh at each call, so a record
 * kept from earlier doesn't follow later changes.
 */
#include "media/needs.h"
#include "world/game_state.h"
#include "world/options.h"

SoundRules CurrentSoundRules() {
    return {.AlternativeEffects = SpecialOptions.Has(Special::AlternativeSounds),
            .HiddenTheme = SpecialOptions.Has(Special::Creatures),
            .ExtraThemes = SpecialOptions.Has(Special::ExtraThemes),
            .SinglePlayer = !IsMultiplayer(),
            .ScenarioNumber = ScenarioNumber};
}
