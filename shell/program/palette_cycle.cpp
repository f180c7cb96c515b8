/*
 * Changes a few colours of GamePalette in place, each group on its own countdown, and shows the
 * palette only when one has changed. The countdowns set the pace, so it may be called many times a
 * frame.
 */
#include "shell/program/palette_cycle.h"

#include <algorithm>

#include "core/ticks.h"
#include "graphics/palette.h"
#include "world/map/theater_data.h"

namespace {

uint8_t* PrimariesOf(int colour) {
    return GamePalette.data() + colour * PrimariesPerColour;
}

bool IsDue(TickCountdown& countdown, int period) {
    if (!countdown.HasRunOut()) return false;
    countdown.Set(period);
    return true;
}

bool Pulse() {
    constexpr int PulsingColour = 255;
    constexpr int Dimmest = 16;
    constexpr int TicksPerStep = 7;
    static TickCountdown countdown;
    static int step = -5;
    if (!IsDue(countdown, TicksPerStep)) return false;

    uint8_t* const colour = PrimariesOf(PulsingColour);
    // Blue alone decides when to turn, and all three primaries then take the limit: with step -5,
    // a blue of 20 would fall to 15, so the colour becomes 16 throughout and the step 5.
    const int blue = colour[2] + step;
    const bool turns = step > 0 ? blue > BrightestPrimary : blue < Dimmest;
    const int limit = step > 0 ? BrightestPrimary : Dimmest;
    for (uint8_t& primary : MutableBytes(colour, PrimariesPerColour)) {
        primary = static_cast<uint8_t>(turns ? limit : std::clamp(primary + step, 0, BrightestPrimary));
    }
    if (turns) step = -step;
    return true;
}

bool Ripple() {
    constexpr int First = 32;
    constexpr int Last = 38;
    constexpr int TicksPerStep = 15;
    static TickCountdown countdown;
    if (!IsDue(countdown, TicksPerStep)) return false;

    // Colour 38 comes round to 32, and the others move up by one.
    std::rotate(PrimariesOf(First), PrimariesOf(Last), PrimariesOf(Last + 1));
    return true;
}

}  // namespace

void CyclePaletteColours() {
    // Both are called before the test, since || would skip Ripple whenever Pulse was due.
    const bool pulsed = Pulse();
    const bool rippled = Ripple();
    if (pulsed || rippled) SetPalette(GamePalette);
}
