/*
 * Builds the shared palette from two tables, one of exact colours and one of ramps given by their
 * ends, and finds the entry closest to a wanted colour. A palette holds six bits per primary,
 * while Rgb works with eight, so SetColour drops the low two bits and ColourAt multiplies by 4
 * again. ColourMatcher compares in that same reduced form and remembers its answers, so a colour
 * is searched for once per matcher.
 */
#include "tools/datagen/art/colours.h"

#include <algorithm>
#include <climits>

#include "world/kinds/house_kind.h"

namespace datagen {
namespace {

constexpr int16_t NotLookedUp = -1;

// Neighbouring entries, from their first.
struct Run {
    // Runs and EvenRamps do not overlap, and together they fill all entries but 0 and
    // TheaterColours. A longer list would run into the entries after it.
    int First;
    std::initializer_list<uint32_t> Codes;
};

// The game's code fixes the interface colours, and picks the other houses' ramps from all over the
// palette; the runs that are no Ramp are there for those.
// clang-format off
const Run Runs[] = {
    {1,   {0xF08828, 0x70E8E0, 0x70D060, 0x38B038, 0xF8E850, 0xF87868, 0xB060C0, 0xE03020}},
    {9,   {0x203878, 0x6890E8, 0x3860B8, 0x000000, 0x505050, 0xA8A8A8, 0xFCFCFC}},
    {16,  {0xFCFCE0, 0xFCF0A0, 0xFCD860, 0xFCB030, 0xF08018, 0xD85010, 0xA83008, 0x681C08}},
    {24,  {0xFCC078, 0xF8A450, 0xF08830, 0xD87420, 0xC06418, 0xA85414, 0x904610, 0x78380C}},
    {32,  {0x285888, 0x2C6090, 0x386C9C, 0x4880AC, 0x386C9C, 0x2C6090, 0x285484}},
    {39,  {0x3C7CA0, 0x285884, 0x1C4470, 0x702018, 0x5C2C10, 0xD0E4F0, 0x90B8D0, 0x542010, 0x2C1008}},
    {48,  {0xF8E0FC, 0xE4B0FC, 0xC880F8, 0xAC58E8, 0x8C40C8, 0x6C2CA0, 0x4C2074, 0x30144C}},
    {112, {0x082C30, 0x101820, 0x142028, 0x28343C, 0xB0F8F0, 0x90F0E8, 0x40B8B4, 0x58D0C8}},
    {120, {0x400C08, 0x5C100C, 0x881810, 0xA82018, 0xB8281C, 0xD83424, 0xEC5038, 0xFC7860}},
    {135, {0x30A0A0, 0x24848C, 0x1C7078, 0x145860, 0x0C4048}},
    {140, {0x0C200C, 0x183418, 0x205020, 0x2C6C28}},
    {157, {0x98B838, 0x64A040, 0x388030, 0x48A838, 0xD0E0F8, 0xF8C8D8, 0xD880A0, 0x904868}},
    {165, {0xA8E878, 0x80CC58, 0x58B044}},
    {184, {0xE8C050, 0xD4AC40, 0xC09834, 0xA48028, 0x886820, 0x6C5018, 0x503C10, 0x38280C}},
    {192, {0x88A0A8, 0x688088, 0x486068, 0x30444C, 0x787878, 0x383838, 0x1C2830, 0x081408}},
    {200, {0xACC4F0, 0x88A8E0, 0x688CD0, 0x5478B8, 0x4464A0, 0x304C80, 0x20345C, 0x142240}},
    {232, {0x202020, 0x0C0C18, 0x14142C, 0x201C44, 0x342858, 0x54386C, 0x804C78, 0xB8687C}},
    {240, {0x080808, 0x181818, 0x303030, 0x4C4C4C, 0x6C7078, 0x8C94A0, 0x142410, 0x24381C}},
    {248, {0x344824, 0x2C2014, 0x483820, 0x685434, 0x806C48, 0x143050, 0x442468, 0xFCFCFC}},
};
// clang-format on

constexpr struct {
    Ramp Entries;
    uint32_t Lightest;
    uint32_t Darkest;
} EvenRamps[] = {
    {Greys, 0xF0F0F0, 0x101010},        {Browns, 0xB08C60, 0x281808},    {Sands, 0xF0E0B0, 0x806838},
    {Olives, 0xB0B878, 0x242810},       {Skins, 0xFCD8B0, 0x885030},     {Blues, 0xC0E8FC, 0x103080},
    {HouseColours, 0xFCE070, 0x402C08}, {Concretes, 0xD8D4C4, 0x404038}, {Bricks, 0xE09878, 0x401810},
    {Leaves, 0x88B850, 0x102810},
};

int SixBits(int primary) {
    // The clamp comes first because a primary beyond 255 would not fit six bits: 300 becomes 63,
    // not 75.
    return std::clamp(primary, 0, 255) >> 2;
}

// The eye tells greens apart best, and blues worst.
int Difference(Rgb a, Rgb b) {
    const int red = a.Red - b.Red;
    const int green = a.Green - b.Green;
    const int blue = a.Blue - b.Blue;
    return 3 * red * red + 4 * green * green + 2 * blue * blue;
}

}  // namespace

Rgb Mix(Rgb from, Rgb to, int fraction) {
    // A fraction of 256 gives exactly `to`, and 0 gives `from`.
    const auto mix = [fraction](int a, int b) { return a + (b - a) * fraction / 256; };
    return {mix(from.Red, to.Red), mix(from.Green, to.Green), mix(from.Blue, to.Blue)};
}

Rgb Lit(Rgb colour, int light) {
    // A light of 256 changes nothing; at 384 a primary of 200 would be 300 and stops at 255.
    const auto lit = [light](int primary) { return std::clamp(primary * light / 256, 0, 255); };
    return {lit(colour.Red), lit(colour.Green), lit(colour.Blue)};
}

uint8_t Ramp::operator[](int step) const {
    // The ramp needs at least one entry, since the clamp's upper bound must not fall below 0.
    return static_cast<uint8_t>(First + std::clamp(step, 0, Count - 1));
}

const PaletteFile& CommonPalette() {
    // Made at the first call and kept, so the reference stays good and later calls cost nothing.
    // The empty braces zero the bytes, which is what leaves TheaterColours black.
    static const PaletteFile palette = [] {
        PaletteFile made{};
        for (const Run& run : Runs) {
            int entry = run.First;
            for (const uint32_t code : run.Codes) SetColour(made, entry++, Rgb::Hex(code));
        }
        for (const auto& ramp : EvenRamps) {
            SetRamp(made, ramp.Entries, Rgb::Hex(ramp.Lightest), Rgb::Hex(ramp.Darkest));
        }
        return made;
    }();
    return palette;
}

Rgb ColourAt(const PaletteFile& palette, int entry) {
    return {palette[entry * 3] * 4, palette[entry * 3 + 1] * 4, palette[entry * 3 + 2] * 4};
}

void SetColour(PaletteFile& palette, int entry, Rgb colour) {
    palette[entry * 3] = static_cast<uint8_t>(SixBits(colour.Red));
    palette[entry * 3 + 1] = static_cast<uint8_t>(SixBits(colour.Green));
    palette[entry * 3 + 2] = static_cast<uint8_t>(SixBits(colour.Blue));
}

void SetRamp(PaletteFile& palette, Ramp ramp, Rgb lightest, Rgb darkest) {
    for (int step = 0; step < ramp.Count; ++step) {
        // Dividing by one less than the count makes the last step land on `darkest`: five entries
        // take 0, 64, 128, 192 and 256. The maximum keeps a ramp of one entry from dividing by
        // zero; it gets `lightest`.
        SetColour(palette, ramp[step], Mix(lightest, darkest, step * 256 / std::max(ramp.Count - 1, 1)));
    }
}

ColourSet ColoursOf(Ramp ramp) {
    ColourSet colours;
    for (int step = 0; step < ramp.Count; ++step) colours.set(ramp[step]);
    return colours;
}

ColourSet SteadyColours() {
    const ColourSet changing =
        ColoursOf(Ripples) | ColoursOf(TheaterColours) | ColoursOf({FirstHouseColour, HouseColourCount});
    return (~changing).reset(Clear).reset(Shadow).reset(Pulsing);
}

ColourMatcher::ColourMatcher(const PaletteFile& palette, ColourSet allowed)
    : palette_(palette), allowed_(allowed), found_(1 << 18, NotLookedUp) {}

// Although const, this writes to the remembered answers, so threads must not share a matcher
// without a lock.
uint8_t ColourMatcher::Nearest(Rgb colour) const {
    const int red = SixBits(colour.Red);
    const int green = SixBits(colour.Green);
    const int blue = SixBits(colour.Blue);
    // A reference, so that the search below stores its result directly. Six bits per primary make
    // an index below 1 << 18, the size of the table.
    int16_t& found = found_[red << 12 | green << 6 | blue];
    if (found != NotLookedUp) return static_cast<uint8_t>(found);

    int least = INT_MAX;
    for (int16_t entry = 0; entry < PaletteColourCount; ++entry) {
        if (!allowed_[entry]) continue;
        const int difference = Difference({red * 4, green * 4, blue * 4}, ColourAt(palette_, entry));
        // On a tie the lower entry wins, because a later one must be strictly nearer.
        if (difference < least) {
            least = difference;
            found = entry;
        }
    }
    // With no entry allowed, this is still NotLookedUp and comes back as 255.
    return static_cast<uint8_t>(found);
}

}  // namespace datagen
