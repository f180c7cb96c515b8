// One of the map's 4,096 cells: its ground, what lies and who stands on it, and what the local player
// knows of it.
#pragma once

#include <array>

#include "core/enums.h"
#include "world/geometry.h"
#include "world/kinds/ids.h"
#include "world/target_ref.h"

class SavedRecord;
class TerrainFeature;

struct LandRow {
    uint8_t RadarColour = 0;
    EnumArray<Locomotion, uint8_t> Speed;  // in 256ths; 0 is impassable
    bool Buildable = false;
};

extern const EnumArray<LandClass, LandRow> LandTable;

// A flag, on its cell or on the vehicle that carries it, waves through the frames of FLAGFLY.SHP, one a
// game frame.
inline constexpr int FlagFrameCount = 14;

// Up to five soldiers share a cell.
enum class Spot : uint8_t { Centre, NorthWest, NorthEast, SouthWest, SouthEast, Count };

// Where a spot lies inside its cell.
Coordinate SpotOffset(Spot spot);

enum class Occupant : uint8_t {
    AnySpot = 0x1F,  // one bit to a spot
    Vehicle = 0x20,  // or an aircraft
    Terrain = 0x40,
    Structure = 0x80,
};

constexpr Occupant OccupantOf(Spot spot) {
    return static_cast<Occupant>(1 << ToInt(spot));
}

class MapCell {
public:
    CellNumber Number() const;
    LandClass Land() const { return land_; }
    Coordinate MidpointCoord() const { return CentreOfCell(Number()); }
    TargetRef ToTargetRef() const { return CellRef(Number()); }
    ::Trigger* CellTrigger() const;

    // The cell itself when there is no such neighbour.
    MapCell& Adjacent(CompassDirection direction);

    // Who stands here. Points are in pixels inside the cell.
    MapEntity* FirstOccupier();
    MapEntity* FindByClass(ClassId id);
    Structure* FindBuilding();
    GroundVehicle* FindVehicle();
    TerrainFeature* FindTerrainObject();
    CombatObject* NearestObjectTo(int x = 0, int y = 0);
    MapEntity* FindAnyObject(int x = 0, int y = 0);

    void AddOccupier(MapEntity& object);
    void RemoveOccupier(MapEntity& object);
    void AddOverlapper(MapEntity& object);
    void RemoveOverlapper(MapEntity& object);

    void FlickerOccupants();
    void ScatterOccupants(bool forced, Coordinate from = {});

    // A forced scattering that moves a human player's units too, whatever the options say.
    void ScatterEveryone();

    static Spot SpotOfCoord(Coordinate where);
    bool IsSpotFree(Spot spot) const { return !Occupancy.Has(OccupantOf(spot)); }
    Coordinate FreeSpotCoord(bool forced, Coordinate near) const;

    // The ground and what lies on it.
    void RecomputeLand();
    void ClearOverlay();  // leaves the land as it was
    bool IsClearToPlace();
    bool HasWall() const;
    bool HasResource() const;
    void UpdateWallConnections();
    bool DamageWall(int damage);
    void JoinConcrete();
    int ResourceValue(bool rerandomise);
    int HarvestResource(int amount);
    bool PlaceFlag(HouseId house);
    bool RemoveFlag();
    void SpreadThreat(int value, HouseId house) const;

    // Being seen.
    void Redraw(bool force = false);
    void Draw(int x, int y);
    int ClearIconIndex() const;
    uint8_t RadarColor(bool skipLand);

    void Fields(SavedRecord& record);

    bool AwaitsRadar = false;
    bool UnderPlacement = false;
    bool Revealed = false;  // to the local player
    bool Seen = false;      // revealed, or at the shroud's edge
    bool HasTrigger = false;
    bool HasWaypoint = false;
    bool UnderRadarBox = false;
    bool HasFlag = false;

    TileSetId Template = TileSetId::None;
    uint8_t Icon = 0;
    OverlayId Overlay = OverlayId::None;
    uint8_t OverlayData = 0;  // a resource's density, a wall's joints and damage, concrete's shape
    SmudgeId Smudge = SmudgeId::None;
    uint8_t SmudgeData = 0;
    HouseId Owner = HouseId::None;  // of a wall, a bib or a flag
    HouseId InfantryHouse = HouseId::None;
    std::array<MapEntity*, 3> Overlappers{};  // objects whose pictures reach into the cell
    Flags<Occupant> Occupancy;

private:
    MapEntity* LiveHead() const;
    void JoinWall();
    void DrawGround(int x, int y) const;

    MapEntity* firstOccupier_ = nullptr;
    LandClass land_ = LandClass::Open;
};

// Gives the collector what a crate in the cell holds. False when that put new objects into the cell,
// which the collector must then not enter. The collector may not be Active afterwards.
bool CollectCrate(MapCell& cell, class MobileUnit* collector);
