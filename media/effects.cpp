/*
 * Turns an effect, and for PlayEffectAt a map coordinate, into a volume, a pan and a priority for
 * StartSample. PlayEffect and PlayEffectAt scale by the player's effects volume and end in
 * PlayEffectByIndex, which tests for itself whether the effect can be heard, as it can also be
 * called directly.
 */
#include "media/effects.h"

#include <cstdlib>

#include "core/archive.h"
#include "media/needs.h"

namespace {

constexpr int UnitsPerCell = 256;
constexpr int FadedOutDistance = 64;  // cells
constexpr int FaintestVolume = 25;
constexpr int PanPerColumn = 32'768 / 16;

// `value` times `fraction` 256ths, rounded.
int Scaled(int value, int fraction) {
    return (value * fraction + 128) / 256;
}

// The range test guards the lookup in EffectSoundTable. An effects volume of 0 also silences calls
// that bring their own volume.
bool IsAudible(SoundId effect) {
    return IsDigitalSoundOn() && SoundConfigured && IsInRange(effect) &&
           CurrentSoundSettings().EffectsVolume != 0;
}

// The loss grows from 0 to 256 over 64 cells: 16 cells lose 64. Halving keeps an effect outside
// the view at no more than half of FullVolume.
int VolumeFrom(const OffViewPlace& place) {
    const int loss = std::min(place.Distance, FadedOutDistance) * 256 / FadedOutDistance;
    return std::max((FullVolume - std::min(loss, FullVolume)) / 2, FaintestVolume);
}

int PanFrom(const OffViewPlace& place) {
    const int fromCentre = place.Column - place.ViewWidth / UnitsPerCell / 2;
    // A ViewWidth of 5120 is 20 columns, so halfView is 10. Column 25 lies 15 from the centre and
    // pans by 15 * 2048 = 30720, before the clamp.
    const int halfView = (place.ViewWidth / 2 + UnitsPerCell / 2) / UnitsPerCell;
    return std::abs(fromCentre) > halfView ? std::clamp(fromCentre * PanPerColumn, -FullPan, FullPan) : 0;
}

int PlayAtPlayersVolume(SoundId effect, int volume, int variant, int pan) {
    return PlayEffectByIndex(effect, Scaled(volume, CurrentSoundSettings().EffectsVolume), variant, pan);
}

}  // namespace

int PlayEffect(SoundId effect, int variant) {
    return PlayAtPlayersVolume(effect, FullVolume, variant, 0);
}

int PlayEffectAt(SoundId effect, const Coordinate& where, int variant) {
    if (!IsAudible(effect)) return NoTracker;
    const std::optional<OffViewPlace> place = PlaceOutsideView(where);
    if (!place) return PlayEffect(effect, variant);
    return PlayAtPlayersVolume(effect, VolumeFrom(*place), variant, PanFrom(*place));
}

int PlayEffectByIndex(SoundId effect, int volume, int variant, int pan) {
    if (!IsAudible(effect)) return NoTracker;
    const Bytes sample =
        CachedFileData(EffectFileName(effect, variant, CurrentSoundRules().AlternativeEffects));
    // Priority shrinks with volume: 10 at volume 128 is passed on as 5.
    return StartSample(sample, Scaled(EffectSoundTable[effect].Priority, volume), volume, pan);
}
