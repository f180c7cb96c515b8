/*
 * Sets and fades the display's colours, and works out remap tables and HSV conversions.
 * PaletteShadow holds the colours last written: WritePaletteToDac compares with it to send only
 * what changed, and fades are planned and stepped from it. TimedPaletteFade takes its pace from
 * PlanPaletteFade and calls StepPaletteFade until that returns false. The remap and HSV functions
 * work on their arguments alone.
 */
#include "graphics/palette.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <vector>

#include "core/ticks.h"
#include "graphics/video_mode.h"
#include "platform/display.h"
#include "platform/machine.h"

namespace {

// No primary has this value, so every colour differs from it.
constexpr uint8_t UnknownPrimary = 0xFF;

// Step times are kept in 256ths of a tick, so that a step can last 1.5 ticks, as 384.
constexpr int OneTick = 256;
constexpr int LongestStep = 0x7FFF;

// The top of the range of hue, saturation and value.
constexpr int Full = 255;

using Primaries = std::array<uint8_t, PrimariesPerColour>;

Primaries ColourOf(const PaletteFile& palette, int colour) {
    const size_t first = static_cast<size_t>(colour) * PrimariesPerColour;
    return {palette[first], palette[first + 1], palette[first + 2]};
}

// The difference wraps to the range -128 to 127, so it is right only for primaries that lie within
// that range of each other.
int SignedDifference(uint8_t a, uint8_t b) {
    return static_cast<int8_t>(a - b);
}

uint8_t NearestOtherColour(const PaletteFile& palette, Primaries wanted, int itself) {
    int nearest = 0;
    int nearestDistance = INT_MAX;
    // Colour 0 is not considered, and the search ends at an exact match. The result is 0 only if
    // there is no other candidate.
    for (int colour = 1; colour < PaletteColourCount && nearestDistance != 0; ++colour) {
        if (colour == itself) continue;
        const Primaries entry = ColourOf(palette, colour);
        int distance = 0;
        for (size_t i = 0; i < entry.size(); ++i) {
            distance += SignedDifference(entry[i], wanted[i]) * SignedDifference(entry[i], wanted[i]);
        }
        // The first exact match wins, but among equally near colours the last.
        if (distance <= nearestDistance) {
            nearest = colour;
            nearestDistance = distance;
        }
    }
    return static_cast<uint8_t>(nearest);
}

// Rounds halves up: 10 / 4 leaves 2, which reaches (4 + 1) / 2 = 2, and gives 3. The dividend must
// not be negative nor the divisor 0.
int RoundDivide(int dividend, int divisor) {
    const auto a = static_cast<unsigned>(dividend);
    const auto b = static_cast<unsigned>(divisor);
    return static_cast<int>(a / b + (a % b >= (b + 1) / 2 ? 1 : 0));
}

}  // namespace

PaletteFile PaletteFrom(Bytes bytes) {
    PaletteFile palette{};
    // Short input leaves the remaining primaries at 0, and surplus bytes are dropped.
    std::copy_n(bytes.begin(), std::min(bytes.size(), palette.size()), palette.begin());
    return palette;
}

void ForgetPalette() {
    PaletteShadow.fill(UnknownPrimary);
}

void WritePaletteToDac(const PaletteFile& palette) {
    std::vector<int> changed;
    for (int colour = 0; colour < PaletteColourCount; ++colour) {
        if (ColourOf(palette, colour) != ColourOf(PaletteShadow, colour)) changed.push_back(colour);
    }
    // Without a change there is no wait for the retrace either.
    if (changed.empty()) return;

    PaletteShadow = palette;
    // The changed colours are gathered before this wait, so that only the writing falls after it.
    WaitRetrace();
    for (const int colour : changed) platform::WriteColours(colour, ColourOf(PaletteShadow, colour));
}

void SetPalette(const PaletteFile& palette) {
    WritePaletteToDac(palette);
}

void TimedPaletteFade(const PaletteFile& target, int ticks, const std::function<void()>& callback) {
    if (GetDisplayMode() != GameDisplayMode) return SetPalette(target);

    const PaletteFadePlan plan = PlanPaletteFade(target, ticks);
    uint32_t due = SystemTimer.Elapsed();
    int fraction = 0;
    for (bool moved = true; moved;) {
        fraction += plan.TicksPerStep;
        // Counted on from the last due time and not from now, so a late step does not delay the
        // ones after it. At 384 per step the due time moves on by 1 tick and 2 ticks in turn, with
        // the remainder carried in `fraction`.
        due += static_cast<uint32_t>(fraction / OneTick);
        fraction %= OneTick;

        moved = StepPaletteFade(target, plan.StepSize);
        // The signed difference stays right when the tick counter wraps round. With the timer
        // stopped the due time would not come, so the steps then follow without waiting.
        while (moved && SystemTimer.IsRunning() && static_cast<int32_t>(due - SystemTimer.Elapsed()) > 0) {
            if (callback) callback();
            platform::Idle();
        }
        // Runs once more after each wait, and also when nothing was left to fade, so the callback
        // is called at least once.
        if (callback) callback();
    }
}

PaletteFadePlan PlanPaletteFade(const PaletteFile& target, int ticks) {
    int distance = 0;
    for (size_t i = 0; i < target.size(); ++i)
        distance = std::max(distance, std::abs(target[i] - PaletteShadow[i]));

    int ticksPerUnit = ticks * OneTick;
    if (distance != 0) ticksPerUnit = std::min(ticksPerUnit / distance, LongestStep);

    // No step is to take less than a tick; larger steps make up for it.
    PaletteFadePlan plan{.TicksPerStep = ticksPerUnit, .StepSize = 1};
    // With 60 ticks and a distance of 63, a unit gets 15360 / 63 = 243, less than a tick; two
    // units get 486, so the plan is steps of 2. With 0 ticks the step grows past the distance, and
    // a single step reaches the target.
    while (plan.StepSize <= distance && plan.TicksPerStep < OneTick) {
        plan.TicksPerStep += ticksPerUnit;
        ++plan.StepSize;
    }
    return plan;
}

bool StepPaletteFade(const PaletteFile& target, int stepSize) {
    if (GetDisplayMode() != GameDisplayMode) {
        SetPalette(target);
        return false;
    }
    if (PaletteShadow == target) return false;

    PaletteFile next;
    for (size_t i = 0; i < next.size(); ++i) {
        const int now = PaletteShadow[i];
        // Each primary moves by at most stepSize and does not overshoot: from 50 towards 20 in
        // steps of 8 it goes to 42, and from 26 straight to 20.
        next[i] = static_cast<uint8_t>(std::clamp<int>(target[i], now - stepSize, now + stepSize));
    }
    SetPalette(next);
    // True even if this step has reached the target; the next call finds the palettes equal and
    // returns false.
    return true;
}

void BuildRemapTable(const PaletteFile& palette, std::span<uint8_t, PaletteColourCount> table, uint8_t target,
                     int fraction) {
    const int evenFraction = std::min(fraction, 255) / 2 * 2;
    const Primaries goal = ColourOf(palette, target);
    // Colour 0 stays 0, so transparent pixels remain so after remapping.
    table[0] = 0;
    for (int colour = 1; colour < PaletteColourCount; ++colour) {
        Primaries blend = ColourOf(palette, colour);
        for (size_t i = 0; i < blend.size(); ++i) {
            // Moves the primary towards the goal by evenFraction 256ths of the way: from 10 to 50
            // at 128, -40 * 128 >> 8 is -20, which gives 30.
            blend[i] =
                static_cast<uint8_t>(blend[i] - (SignedDifference(blend[i], goal[i]) * evenFraction >> 8));
        }
        // The colour itself is left out of the search, so it maps to another one even at fraction
        // 0.
        table[static_cast<size_t>(colour)] = NearestOtherColour(palette, blend, colour);
    }
}

HsvColour ColourToHsv(RgbColour colour) {
    const int red = RoundDivide(colour.Red * Full, BrightestPrimary);
    const int green = RoundDivide(colour.Green * Full, BrightestPrimary);
    const int blue = RoundDivide(colour.Blue * Full, BrightestPrimary);
    const int value = std::max({red, green, blue});
    const int least = std::min({red, green, blue});
    const int saturation = value == 0 ? 0 : RoundDivide((value - least) * Full, value);
    // Greys and black leave here, before `lack` would divide by value - least, which is 0 for
    // them.
    if (saturation == 0) return {0, 0, value};

    // The colour circle has six sectors of 255 steps, with red at both of its ends.
    const auto lack = [&](int primary) { return RoundDivide((value - primary) * Full, value - least); };
    int steps = 0;
    if (red == value) {
        // Magenta, with green least and no lack of blue, lies at 5 * 255 = 1275 steps, a hue of
        // 213. Pure red lacks all of its blue, reaches 1530 steps and gets hue 255, not 0.
        steps = green == least ? 5 * Full + lack(blue) : Full - lack(green);
    } else if (green == value) {
        steps = blue == least ? Full + lack(red) : 3 * Full - lack(blue);
    } else {
        steps = red == least ? 3 * Full + lack(green) : 5 * Full - lack(red);
    }
    return {RoundDivide(steps, 6), saturation, value};
}

RgbColour HsvToColour(HsvColour colour) {
    const int steps = colour.Hue * 6;
    const int intoSector = steps % Full;
    // A lack of 0 gives the full value and a lack of 255 the least that the saturation allows;
    // those between slide from one to the other.
    const auto primary = [&](int lack) {
        const int level =
            RoundDivide((Full - RoundDivide(lack * colour.Saturation, Full)) * colour.Value, Full);
        return RoundDivide(level * BrightestPrimary, Full);
    };
    const int most = primary(0);
    const int least = primary(Full);
    const int falling = primary(intoSector);
    const int rising = primary(Full - intoSector);
    // Hue 85 makes 510 steps, the start of sector 2, where `rising` still equals `least`: pure
    // green at full saturation. Hue 255 makes sector 6, which shares the default with sector 0, as
    // both are red.
    switch (steps / Full) {
        case 1: return {falling, most, least};
        case 2: return {least, most, rising};
        case 3: return {least, falling, most};
        case 4: return {rising, least, most};
        case 5: return {most, least, falling};
        default: return {most, rising, least};
    }
}
