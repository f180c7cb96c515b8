/*
 * Gathers one scenario in memory and turns it into an INI text and a BIN ground map. Callers shape
 * Plan and put down objects; each Put method writes a line into a named section and marks the
 * cells it covers in taken_, which IsFree reads together with Plan. The Put methods check nothing
 * themselves, so a caller that minds overlaps asks IsFree first. AddFilesTo comes last and writes
 * the sections out in the order they were first touched.
 */
#include "tools/datagen/scenarios/draft.h"

#include "core/text.h"
#include "tools/datagen/chance.h"
#include "world/kinds/house_kind.h"
#include "world/kinds/theater.h"

namespace datagen {
namespace {

constexpr int FullHealth = 256;

// The house, the kind, its health and its cell: how every object's line begins.
std::string ObjectFields(HouseId house, const CombatKind& kind, CellNumber cell) {
    // Ends in a comma, so that callers can append their own fields directly.
    return NameOf(house) + "," + (kind.Name + Formatted(",%d,%d,", FullHealth, cell));
}

}  // namespace

std::string NameOf(HouseId house) {
    return std::string(std::string_view(HouseKinds[house].Name));
}

Draft::Draft(std::string_view name, Theater theater, int width, int height)
    : Name(name),
      Scenery(theater),
      Left((MapSide - width) / 2),
      Top((MapSide - height) / 2),
      Width(width),
      Height(height) {
    // The list of expansion missions looks for their names at the head of the file.
    SectionNamed("Basic");
    Set("MAP", "Theater", TheaterTable[theater].Name);
    Set("MAP", "X", Left);
    Set("MAP", "Y", Top);
    Set("MAP", "Width", Width);
    Set("MAP", "Height", Height);
}

bool Draft::InWindow(int column, int row) const {
    return column >= Left && column < Left + Width && row >= Top && row < Top + Height;
}

// The window test comes first, so that a column or row off the map is never turned into an index.
bool Draft::IsFree(int column, int row) const {
    if (!InWindow(column, row)) return false;
    const CellNumber cell = CellAt(column, row);
    return !taken_[cell] && Plan[cell] != Ground::Water && Plan[cell] != Ground::Rock;
}

// Makes the section if it is new. That may move the others in the vector, so a returned reference
// holds only until the next new name.
Draft::Section& Draft::SectionNamed(std::string_view name) {
    const auto found = std::ranges::find(sections_, name, &Section::Name);
    return found != sections_.end() ? *found : sections_.emplace_back(Section{std::string(name), {}});
}

// Adds a line and replaces nothing: a key that is set twice appears twice.
void Draft::Set(std::string_view section, std::string_view key, std::string_view value) {
    SectionNamed(section).Lines.append(key).append("=").append(value).append("\r\n");
}

void Draft::Set(std::string_view section, std::string_view key, int value) {
    Set(section, key, std::to_string(value));
}

// The keys are a running number for each section: 000, 001 and so on.
void Draft::Append(std::string_view section, std::string_view value) {
    Set(section, Formatted("%03d", SectionNamed(section).Count++), value);
}

void Draft::SetWaypoint(int number, CellNumber cell) {
    Set("Waypoints", std::to_string(number), cell);
}

void Draft::PutStructure(HouseId house, const StructureKind& kind, CellNumber corner,
                         const Posting& posting) {
    for (int row = 0; row < RowsOf(kind); ++row) {
        for (int column = 0; column < kind.WidthInCells(); ++column)
            taken_[corner + CellAt(column, row)] = true;
    }
    // Without a turret the posting's heading is ignored.
    const Facing facing = kind.HasTurret ? posting.Heading : FacingNorth;
    Append("STRUCTURES",
           ObjectFields(house, kind, corner) + Formatted("%d,", facing).append(posting.Trigger));
}

void Draft::PutUnit(HouseId house, const CombatKind& kind, CellNumber cell, const Posting& posting) {
    taken_[cell] = true;
    const bool onFoot = kind.ClassIdOf() == ClassId::InfantryKind;
    const std::string mission(posting.Mission);
    const std::string heading = std::to_string(posting.Heading);
    // Infantry has one more field, and its mission comes before its heading: Guard at 64 gives
    // "0,Guard,64" on foot, but "64,Guard" for others.
    const std::string orders = onFoot ? "0," + mission + "," + heading : heading + "," + mission;
    Append(onFoot ? "INFANTRY" : "UNITS",
           ObjectFields(house, kind, cell) + orders + "," + std::string(posting.Trigger));
}

void Draft::PutTerrain(const TerrainKind& kind, CellNumber corner) {
    for (const int offset : kind.OccupyList) taken_[corner + offset] = true;
    Set("TERRAIN", std::to_string(corner), kind.Name + ",None");
}

void Draft::PutXeronite(CellNumber cell) {
    constexpr uint32_t Looks = 12;
    taken_[cell] = true;
    // Depends only on the cell and the scenario's name, so each run picks the same look, from XN1
    // to XN12.
    Set("OVERLAY", std::to_string(cell), "XN" + std::to_string(1 + Scramble(cell, 0, SeedOf(Name)) % Looks));
}

void Draft::KeepRoomAround(CellNumber cell) {
    for (const int offset : NeighbourOffsets) taken_[cell + offset] = true;
}

void Draft::AddToBasePlan(const StructureKind& kind, CellNumber corner) {
    // Unlike the other sections, this one holds the corner as coordinate bits and not as a cell
    // number.
    Append("Base", kind.Name + "," + std::to_string(CornerOfCell(corner).Bits));
}

void Draft::AddFilesTo(Build& build) const {
    std::string text;
    for (const Section& section : sections_) {
        text += "[" + section.Name + "]\r\n";
        // The count is known only now, yet must stand ahead of the numbered lines.
        if (section.Name == "Base") text += Formatted("Count=%d\r\n", section.Count);
        text += section.Lines + "\r\n";
    }
    build.Add(Archive::General, Name + ".INI", {text.begin(), text.end()});
    build.Add(Archive::General, Name + ".BIN", LayGround(Plan, Scenery, SeedOf(Name)));
}

}  // namespace datagen
