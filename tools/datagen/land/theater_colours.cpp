// Each theater's palette and remap tables, and the marks on cells that are drawn through them.
#include "graphics/shape_blitter.h"
#include "tools/datagen/chance.h"
#include "tools/datagen/land/land.h"
#include "tools/formats/icon_set_writer.h"
#include "world/kinds/theater.h"
#include "world/map/theater_data.h"

namespace datagen {
namespace {

struct Shades {
    uint32_t Lightest;
    uint32_t Darkest;
};

constexpr Ramp OwnRamps[] = {Foliage, Turf, Soil, Stone, Strand, Shallows};

// clang-format off
constexpr Shades OwnShades[][std::size(OwnRamps)] = {
    // foliage              turf                  soil                  stone                 strand                shallows
    {{0x98B058, 0x203818}, {0xD0B47C, 0xAC8C58}, {0x9C7C58, 0x584028}, {0xD89C68, 0x381C14}, {0xE4D4A4, 0x94845C}, {0x68B0B0, 0x488CA4}},  // desert
    {{0x70B848, 0x082410}, {0x54843C, 0x305C2C}, {0xA07C50, 0x503420}, {0xA0A890, 0x1C241C}, {0xD8CC94, 0x847C54}, {0x58A8A0, 0x408498}},  // jungle
    {{0x88B848, 0x0C2814}, {0x708C48, 0x486834}, {0xAC9468, 0x5C482C}, {0xC0B8A8, 0x282824}, {0xD8C898, 0x8C8058}, {0x68A0B0, 0x4884A4}},  // temperate
    {{0x588868, 0x0C201C}, {0xE0E8F0, 0xB0C0D4}, {0x9C948C, 0x504840}, {0xA8ACB8, 0x20242C}, {0xB8BCBC, 0x747C84}, {0x90BCD4, 0x5C90B4}},  // winter
};
// clang-format on

constexpr uint8_t PlainWhite = 15, PlainYellow = 5, PlainRed = 8, PlainBlack = 12;
constexpr Rgb Black{0, 0, 0};
constexpr Rgb White{255, 255, 255};
constexpr Ramp Smoke{96, 4};

// In the shroud's edges these darken the ground by one, two, three and four fifths.
constexpr Ramp Dusk{Greys.First, 4};

// A colour of a picture that only moves what lies beneath it some 256ths of the way to `Toward`.
struct Veil {
    uint8_t Entry;
    Rgb Toward;
    int Fraction;
};

constexpr Veil CastShadow{Shadow, {0, 4, 16}, 104};

class TableMaker {
public:
    explicit TableMaker(const PaletteFile& palette)
        : palette_(palette), matcher_(palette, SteadyColours() | ColoursOf(TheaterColours)) {}

    ByteBuffer Tint(Rgb toward, int fraction) const {
        ByteBuffer table(RemapTableSize, Clear);
        for (int entry = 1; entry < PaletteColourCount; ++entry) {
            table[entry] = matcher_.Nearest(Mix(ColourAt(palette_, entry), toward, fraction));
        }
        return table;
    }

    // The classes that have no veil are never looked at.
    ByteBuffer Translucency(size_t size, const std::vector<Veil>& veils) const {
        ByteBuffer table(RemapTableSize, OpaqueClass);
        for (size_t index = 0; index < veils.size(); ++index) {
            table[veils[index].Entry] = static_cast<uint8_t>(index);
            const ByteBuffer tint = Tint(veils[index].Toward, veils[index].Fraction);
            table.insert(table.end(), tint.begin(), tint.end());
        }
        table.resize(size);
        return table;
    }

private:
    PaletteFile palette_;
    ColourMatcher matcher_;
};

// The radar draws Xeronite through this table too, and there it should stay violet.
ByteBuffer GreenTable(const TableMaker& tables) {
    ByteBuffer table = tables.Tint(Rgb::Hex(0x20C020), 200);
    for (int step = 0; step < Crystals.Count; ++step) table[Crystals[step]] = Crystals[step];
    return table;
}

// The corners that touch a revealed cell are clear: north-west, north-east, south-west, south-east.
Picture ShroudEdge(std::array<int, 4> darkCorners) {
    constexpr int Step = 32;
    constexpr int ClearSteps = 1;
    for (int& corner : darkCorners) corner *= 256;
    Picture edge(CellPixels, CellPixels);
    for (int y = 0; y < CellPixels; ++y) {
        for (int x = 0; x < CellPixels; ++x) {
            const int dither = (x + y) % 2 * Step / 2;
            const int step = (BetweenCorners(darkCorners, x, y) + dither) / Step - ClearSteps;
            if (step >= 0) edge.Set(x, y, step < Dusk.Count ? Dusk[step] : PlainBlack);
        }
    }
    return edge;
}

ByteBuffer Hatching(uint8_t colour) {
    Picture icon(CellPixels, CellPixels);
    for (int y = 1; y < CellPixels - 1; ++y) {
        for (int x = 1; x < CellPixels - 1; ++x) {
            if ((x + y) % 4 == 0) icon.Set(x, y, colour);
            if ((x + y) % 4 == 1 && x % 2 == 0) icon.Set(x, y, Greys[11]);  // so that white shows on snow
        }
    }
    icon.Outline({0, 0, CellPixels, CellPixels}, colour);
    return icon.Pixels;
}

}  // namespace

PaletteFile PaletteOf(Theater theater) {
    PaletteFile palette = CommonPalette();
    for (size_t ramp = 0; ramp < std::size(OwnRamps); ++ramp) {
        const Shades& shades = OwnShades[ToInt(theater)][ramp];
        SetRamp(palette, OwnRamps[ramp], Rgb::Hex(shades.Lightest), Rgb::Hex(shades.Darkest));
    }
    return palette;
}

void AddTheaterColours(Build& build, Theater theater) {
    const PaletteFile palette = PaletteOf(theater);

    // The game starts with the temperate palette, before any theater's archive is open.
    build.Add(theater == Theater::Temperate ? Archive::Local : ArchiveOf(theater),
              std::string(TheaterTable[theater].FileRoot) + ".PAL", {palette.begin(), palette.end()});

    std::vector<Veil> smoke = {CastShadow};
    std::vector<Veil> dusk;
    for (int step = 0; step < Smoke.Count; ++step) {
        smoke.push_back({Smoke[step], ColourAt(palette, Smoke[step]), 150});
    }
    for (int step = 0; step < Dusk.Count; ++step) dusk.push_back({Dusk[step], Black, (step + 1) * 256 / 5});

    using Read = TheaterColourTables;
    const TableMaker tables(palette);
    const auto add = [&](std::string_view name, ByteBuffer table) {
        build.Add(ArchiveOf(theater), RemapFileName(name, theater), std::move(table));
    };
    add("GREEN", GreenTable(tables));
    add("YELLOW", tables.Tint(Rgb::Hex(0xFCE020), 200));
    add("RED", tables.Tint(Rgb::Hex(0xE81808), 200));
    add("MOUSE", tables.Translucency(sizeof(Read::Mouse), {CastShadow}));
    add("TRANS", tables.Translucency(sizeof(Read::Translucent), smoke));
    add("WHITE", tables.Translucency(sizeof(Read::White), {{PlainWhite, White, 128}}));
    add("SHADOW", tables.Translucency(sizeof(Read::ShroudEdge), dusk));
    add("UNITS", tables.Translucency(sizeof(Read::UnitShadow), {CastShadow}));
    add("SHADE", tables.Tint(Black, 128));
    add("LIGHT", tables.Tint(White, 110));
    add("CLOCK", tables.Translucency(sizeof(TranslucencyTable<1>), {{Shadow, Black, 150}}));
}

void AddCellMarks(Build& build) {
    constexpr std::array<int, 4> DarkCorners[] = {
        {0, 0, 1, 1}, {1, 0, 1, 0}, {0, 0, 1, 0}, {1, 1, 0, 0},  // open to the N, E, N and E, S
        {1, 0, 0, 0}, {0, 1, 0, 1}, {0, 0, 0, 1}, {0, 1, 0, 0},  // to the S and E, W, N and W, S and W
        {1, 0, 1, 1}, {1, 1, 1, 0}, {1, 1, 0, 1}, {0, 1, 1, 1},  // only at the NE, SE, SW, NW corner
    };
    Frames edges;
    for (const auto& corners : DarkCorners) edges.push_back(ShroudEdge(corners));
    build.Add(Archive::Main, "SHADOW.SHP", ShapeFile(edges));
    build.Add(
        Archive::Main, "TRANS.ICN",
        formats::WriteIconSet({.Icons = {Hatching(PlainWhite), Hatching(PlainYellow), Hatching(PlainRed)}}));
}

}  // namespace datagen
