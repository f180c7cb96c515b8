// The level of the map display that holds the world: the cells, the playable window inside them, and
// the services by which objects find, mark and reveal cells.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "core/bytes.h"
#include "core/vector.h"
#include "world/game_state.h"
#include "world/map/map_cell.h"
#include "world/map/resource_scan.h"
#include "world/map/screen_root.h"

// The playable part of the map, in cells.
struct MapWindow {
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;

    // The first column and the first row beyond it.
    int EndX() const { return X + Width; }
    int EndY() const { return Y + Height; }

    CellNumber TopLeft() const { return CellAt(X, Y); }

    // Whether it has cells, and all of them are on the map.
    bool FitsMap() const;
};

// Where arrivals come from.
enum class SourceEdge : int8_t {
    None = -1,
    North,
    East,
    South,
    West,
    Shipping,
    Beach,
    Air,
    Visible,
    EnemyBase,
    HomeBase,
    Ocean,
    Count
};

SourceEdge SourceEdgeFromName(std::string_view name);

class CellMap : public ScreenRoot {
public:
    static constexpr int ZoneSide = 18;  // regions of 4 × 4 cells, with a border of one
    static constexpr int ZoneCount = ZoneSide * ZoneSide;

    void InitOnce() override;
    void ResetForScenario() override;
    void LoadTheater(Theater theater) override;

    // Up to and with the theater. The cells are saved one by one, after the whole display.
    void Fields(SavedRecord& record) override;

    void CreateCells();
    void DestroyCells();
    void ClearCells();

    // The cell must be on the map.
    MapCell& operator[](CellNumber cell) { return cells_[cell]; }
    MapCell& operator[](Coordinate where) { return cells_[where.Cell()]; }

    // Null for a number off the map.
    MapCell* Find(int cell) { return IsCellOnMap(cell) ? &cells_[cell] : nullptr; }

    Theater CurrentTheater() const { return theater_; }
    const MapWindow& Window() const { return window_; }
    virtual void SetMapWindow(const MapWindow& window);
    bool InMapWindow(int cell) const;

    // Reading a scenario. Both fail on what can't be used.
    bool ReadMapIni(std::string_view scenario);
    bool ReadTemplateLayer(uint32_t& checksum, std::string_view scenarioName);

    // Objects.
    void MarkObjectCells(MapEntity& object, CellNumber cell);
    void UnmarkObjectCells(MapEntity& object, CellNumber cell);
    void MarkObjectOverlap(MapEntity& object, CellNumber cell);
    void UnmarkObjectOverlap(MapEntity& object, CellNumber cell);
    MapEntity* NearestObject(Coordinate where);
    Coordinate ClosestFreeSpot(Coordinate near, bool forced = false);

    // 0 when nothing suits.
    CellNumber FindEdgeCell(SourceEdge edge, HouseId house);

    // Threat.
    static int ZoneOfCell(CellNumber cell);
    int HouseZoneValue(HouseId house, CellNumber cell);

    // The shroud. An incremental reveal visits only the two outer rings.
    void RevealAround(bool incremental, int radius, CellNumber cell);
    virtual bool RevealCell(CellNumber cell, PlayerHouse* house);

    // Which of the ShroudEdgeShapes lies on a cell that is seen but not revealed.
    std::optional<int> ShroudEdgeFrame(CellNumber cell);

    // Xeronite and crates.
    int InitResourceField();
    void GrowResource();
    bool DropCrate();

    bool ValidateCells();

private:
    friend class MapCell;

    void ReadWaypoints(std::string_view scenario);
    void ReadCellTriggers(std::string_view scenario);

    Vector<MapCell> cells_;
    MapWindow window_;
    ResourceScan resourceScan_;
    Theater theater_ = Theater::Desert;
};

// The map display, as the world sees it. The shell, which builds the levels above, defines it.
extern CellMap& WorldMap;

// In whole cells, by the game's measure.
int CellDistance(CellNumber a, CellNumber b);

// Fetched by InitOnce; empty when they are missing.
extern Bytes PlacementIcons;
extern Bytes ShroudEdgeShapes;

// An entry counts only while its cell HasTrigger.
extern std::array<Trigger*, MapCellCount> CellTriggerTable;

// The cells that a scenario names by number; NoCell where it names none.
inline constexpr int DropZoneWaypoint = 25;
inline constexpr int HomeWaypoint = 26;
inline constexpr int ReinforcementWaypoint = 27;
extern std::array<CellNumber, 28> WaypointTable;

// The views that the player has stored, by their top-left cells.
extern std::array<CellNumber, 4> ViewBookmarks;

// In a multiplayer game, crates begin to drop by the clock once the last one has been taken.
extern int CrateCount;
extern bool CrateTimerOn;
extern GameFrameCountdown CrateTimer;
