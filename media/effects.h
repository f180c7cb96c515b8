// Sound effects, played by number from the archives held in memory: plainly, or from a place on the
// map. With sound off every call does nothing.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/enums.h"
#include "media/digital_sound.h"
#include "media/sound_ids.h"

struct Coordinate;

enum class EffectVariants : uint8_t {
    None,
    Alternative,  // may be replaced by a ".JUV" file
    FourVoices,   // ".V00" to ".V03"
};

struct EffectSound {
    std::string_view Name;
    int Priority = 0;
    EffectVariants Variants = EffectVariants::None;
};

extern const EnumArray<SoundId, EffectSound> EffectSoundTable;

// A variant picks among four voices by its sign (vehicles negative, infantry positive) and parity.
constexpr int DefaultVariant = 1;

// These give the tracker that plays the effect, or NoTracker.

// At the player's effects volume, in the middle.
int PlayEffect(SoundId effect, int variant = DefaultVariant);

// The same inside the tactical view or at coordinate 0; further off it is fainter and to one side.
int PlayEffectAt(SoundId effect, const Coordinate& where, int variant = DefaultVariant);

// At the given volume (0-255), which is not scaled by the player's.
int PlayEffectByIndex(SoundId effect, int volume, int variant = DefaultVariant, int pan = 0);

// The files that an effect is played from; `alternative` asks for the alternative set.
std::string EffectFileName(SoundId effect, int variant, bool alternative);
std::vector<std::string> EffectFileNames(SoundId effect, bool alternative);
