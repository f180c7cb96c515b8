// The map's part of a scenario: its window and theater, its waypoints and cell triggers, and its ground.
#include <algorithm>

#include "core/archive_file.h"
#include "core/profile.h"
#include "simulation/teams/trigger.h"
#include "world/checksum.h"
#include "world/kinds/kind_shapes.h"
#include "world/kinds/theater.h"
#include "world/kinds/tile_set_kind.h"
#include "world/map/cell_map.h"
#include "world/needs.h"

namespace {

constexpr MapWindow UsualWindow = {.X = 1, .Y = 1, .Width = 62, .Height = 62};
constexpr size_t LongestTheaterName = 12;
constexpr size_t LongestTriggerName = 18;

// A template and an icon.
constexpr size_t GroundRecordSize = 2;

// Each key falls back by itself: a scenario that gives only Width=40 gets that width with X 1, Y 1
// and Height 62.
MapWindow ReadWindow(std::string_view scenario) {
    return {.X = ProfileGetInt("MAP", "X", UsualWindow.X, scenario),
            .Y = ProfileGetInt("MAP", "Y", UsualWindow.Y, scenario),
            .Width = ProfileGetInt("MAP", "Width", UsualWindow.Width, scenario),
            .Height = ProfileGetInt("MAP", "Height", UsualWindow.Height, scenario)};
}

// A template that this theater has no pictures for is taken on trust.
bool IsKnownGround(TileSetId ground, int icon) {
    // These two are accepted with whatever icon comes with them, before the tile set table is
    // asked.
    if (ground == TileSetId::None || ground == TileSetId::Clear1) return true;
    const TileSetKind* kind = TileSetKindByIndex(ground);
    return kind && (kind->Image.empty() || kind->HasTileAt(icon));
}

}  // namespace

// Window and theater are checked before anything is changed, so a refused scenario leaves the map
// as it was. The waypoints and cell triggers are read after Init, which runs ResetForScenario and
// LoadTheater.
bool CellMap::ReadMapIni(std::string_view scenario) {
    const MapWindow window = ReadWindow(scenario);
    const Theater theater =
        TheaterFromName(ProfileGetString("MAP", "Theater", "DESERT", scenario, LongestTheaterName));
    if (!window.FitsMap() || theater == Theater::None) return false;

    SetMapWindow(window);
    theater_ = theater;
    Init(theater);
    LoadTheaterKindShapes(theater);

    ReadWaypoints(scenario);
    CellNumber& home = WaypointTable[HomeWaypoint];
    // The reference writes the fallback into the table itself, so a scenario without a home
    // waypoint starts at the window's top-left cell.
    if (home == NoCell) home = window_.TopLeft();
    MoveViewTo(CornerOfCell(home));
    ViewBookmarks.fill(home);

    ReadCellTriggers(scenario);
    return true;
}

// Each index is rewritten, so none keeps a value from an earlier scenario. A number for which
// there is no cell becomes NoCell.
void CellMap::ReadWaypoints(std::string_view scenario) {
    for (size_t index = 0; index < WaypointTable.size(); ++index) {
        MapCell* cell = Find(ProfileGetInt("Waypoints", std::to_string(index), NoCell, scenario));
        WaypointTable[index] = cell ? cell->Number() : NoCell;
        if (cell) cell->HasWaypoint = true;
    }
}

void CellMap::ReadCellTriggers(std::string_view scenario) {
    for (const std::string& key : ProfileKeys("CellTriggers", scenario)) {
        const int number = LeadingNumber(key);
        MapCell* cell = number > 0 ? Find(number) : nullptr;
        // When two keys lead to one cell, the first that names a known trigger stays. An unknown
        // name leaves the cell free for a later key.
        if (!cell || cell->HasTrigger) continue;

        Trigger* trigger =
            TriggerFromName(ProfileGetString("CellTriggers", key, "", scenario, LongestTriggerName));
        if (!trigger) continue;
        CellTriggerTable[number] = trigger;
        cell->HasTrigger = true;
        ++trigger->AttachCount;
    }
}

bool CellMap::ReadTemplateLayer(uint32_t& checksum, std::string_view scenarioName) {
    ArchiveFile file(std::string(scenarioName) + ".BIN");
    if (!file.Exists()) return false;

    std::array<uint8_t, MapCellCount * GroundRecordSize> records;
    // Only whole records count: 7 bytes make 3. A short file still changes the cells it covers,
    // but the result is false.
    const size_t count = file.Read(records) / GroundRecordSize;
    ByteReader reader(records);
    for (MapCell& cell : std::span(cells_.begin(), count)) {
        const auto ground = static_cast<TileSetId>(reader.U8());
        const uint8_t icon = reader.U8();
        const bool known = IsKnownGround(ground, icon);
        cell.Template = known ? ground : TileSetId::None;
        cell.Icon = known ? icon : 0;
        cell.RecomputeLand();
        // The checksum takes the values as stored, not the file's bytes: an unknown template
        // counts as None with icon 0.
        AddToChecksum(checksum, static_cast<uint8_t>(cell.Template));
        AddToChecksum(checksum, cell.Icon);
    }
    return count == MapCellCount;
}
