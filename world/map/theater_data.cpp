/*
 * Switches the game's colours to a theater: its archive is opened, its palette taken from there,
 * and the recolouring tables are read or computed into shared globals. SetTheater runs these steps
 * in an order that matters, since the computed tables need the palette. BuildFadeTables is
 * separate and uses the Light and Shade tables, so it must follow SetTheater.
 */
#include "world/map/theater_data.h"

#include <algorithm>
#include <memory>
#include <numeric>

#include "core/archive_file.h"
#include "core/pixels.h"
#include "graphics/colours.h"
#include "world/kinds/house_kind.h"
#include "world/kinds/theater.h"

PaletteFile TheaterPalette{};
PaletteFile GamePalette{};
TheaterColourTables TheaterTables{};
std::array<FadeGroup, 10> FadeTables{};

namespace {

// In 256ths.
constexpr int GhostDarkening = 100;
constexpr int RadarLightening = 25;

// The desert's green table has one entry that the game sets for itself.
constexpr uint8_t DesertGreenEntry = 196;
constexpr uint8_t DesertGreenColour = 160;

std::unique_ptr<MixArchive> TheaterArchive;

std::string RootFileName(Theater theater, std::string_view ending) {
    return std::string(TheaterTable[theater].FileRoot).append(ending);
}

void OpenArchive(Theater theater) {
    const std::string name = RootFileName(theater, ".MIX");
    if (TheaterArchive && FindArchiveByName(name) == TheaterArchive.get()) return;
    // The old archive is closed first; the assignment below would otherwise build the new one
    // while the old was still open.
    CloseTheaterArchive();
    TheaterArchive = std::make_unique<MixArchive>(name);
    TheaterArchive->LoadCache();
}

void LoadPalette(Theater theater) {
    const Bytes palette = CachedFileData(RootFileName(theater, ".PAL"));
    // Without palette data both palettes keep their former colours.
    if (!palette.empty()) TheaterPalette = GamePalette = PaletteFrom(palette);
}

void ReadRemapTables(Theater theater) {
    TheaterColourTables& tables = TheaterTables;
    const struct {
        std::string_view Name;
        MutableBytes Table;
    } files[] = {
        {"GREEN", tables.Green},       {"YELLOW", tables.Yellow},     {"RED", tables.Red},
        {"MOUSE", tables.Mouse},       {"TRANS", tables.Translucent}, {"WHITE", tables.White},
        {"SHADOW", tables.ShroudEdge}, {"UNITS", tables.UnitShadow},  {"SHADE", tables.Shade},
        {"LIGHT", tables.Light},
    };
    for (const auto& file : files) ArchiveFile(RemapFileName(file.Name, theater)).Read(file.Table);
    // This must follow the reading, which would overwrite the entry.
    if (theater == Theater::Desert) tables.Green[DesertGreenEntry] = DesertGreenColour;
}

void BuildPaletteTables() {
    const MutableBytes ghost = TheaterTables.Ghost;
    // Puts every picture colour in class 0, whose table is the one built next, directly behind
    // these entries.
    std::fill_n(ghost.begin(), RemapTableSize, uint8_t{0});
    BuildPaletteShiftTable(GamePalette, ghost.subspan(RemapTableSize), BlackColour, GhostDarkening);
    BuildRemapTable(GamePalette, TheaterTables.RadarShade, WhiteColour, RadarLightening);
}

}  // namespace

// Each group maps the house colours to another run of sixteen: the first group to the house run
// itself, the second to the run after it, and so on, each in plain, lit and shaded form.
void BuildFadeTables() {
    ColourTable plain;
    std::iota(plain.begin(), plain.end(), uint8_t{0});

    size_t firstColour = FirstHouseColour;
    for (FadeGroup& group : FadeTables) {
        group = {plain, TheaterTables.Light, TheaterTables.Shade};
        for (ColourTable& table : group) {
            // Source and destination lie in the same table, so the run is read from a temporary
            // copy, which lives until the statement ends.
            std::copy_n(ColourTable(table).begin() + firstColour, HouseColourCount,
                        table.begin() + FirstHouseColour);
        }
        // The runs wrap to colour 0 at the end of the table.
        firstColour = (firstColour + HouseColourCount) % RemapTableSize;
    }
}

std::string RemapFileName(std::string_view name, Theater theater) {
    return std::string(TheaterTable[theater].FileRoot.substr(0, 1)).append(name).append(".MRF");
}

void SetTheater(Theater theater) {
    OpenArchive(theater);
    LoadPalette(theater);
    ReadRemapTables(theater);
    BuildPaletteTables();
}

void CloseTheaterArchive() {
    TheaterArchive.reset();
}
