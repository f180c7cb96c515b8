/*
 * Keeps track of what a map cell holds and answers whether there is room for more. Occupiers form
 * a chain through NextInCell, newest first, and the lookups walk it from the first active object.
 * Occupancy holds bits beside that chain: adding and removing set and clear those of vehicles,
 * aircraft, structures and terrain, while soldiers look after their own. Objects that merely reach
 * into the cell sit in three separate slots, and Redraw flags both groups. The land class is
 * stored, not worked out on demand, so RecomputeLand has to follow a change of tile or overlay
 * before placement tests can rely on it.
 */
#include "world/map/map_cell.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "core/random.h"
#include "simulation/houses/player_house.h"
#include "simulation/structures/structure.h"
#include "simulation/units/ground_vehicle.h"
#include "world/entities/terrain_feature.h"
#include "world/kinds/overlay_kind.h"
#include "world/kinds/smudge_kind.h"
#include "world/kinds/tile_set_kind.h"
#include "world/map/cell_map.h"
#include "world/needs.h"
#include "world/options.h"
#include "world/saved_record.h"

// Speeds on foot, tracked, heavy tracked, wheeled, flying, hovering and floating.
const EnumArray<LandClass, LandRow> LandTable = {{{
    {.RadarColour = 66, .Speed = {{112, 112, 112, 160, 255, 192, 0}}, .Buildable = true},  // open
    {.RadarColour = 68, .Speed = {{192, 160, 160, 160, 255, 192, 0}}, .Buildable = true},  // paved
    {.RadarColour = 11, .Speed = {{0, 0, 0, 0, 255, 192, 255}}},                           // water
    {.RadarColour = 13, .Speed = {{0, 0, 0, 0, 255, 0, 0}}},                               // stone
    {.RadarColour = 13, .Speed = {{0, 0, 0, 0, 255, 0, 0}}},                               // walled
    {.RadarColour = 143, .Speed = {{112, 112, 112, 160, 255, 192, 0}}},                    // Xeronite
    {.RadarColour = 66, .Speed = {{112, 112, 112, 160, 255, 192, 0}}},                     // shore
}}};

namespace {

constexpr int HalfCell = CellUnits / 2;
constexpr int CentreSpotRadius = 60;

// In the order of Spot. Each corner spot lies halfway between the cell's centre and that corner.
constexpr EnumArray<Spot, Coordinate> SpotOffsets = {{Coordinate::At(128, 128), Coordinate::At(64, 64),
                                                      Coordinate::At(192, 64), Coordinate::At(64, 192),
                                                      Coordinate::At(192, 192)}};

// Where a soldier looks next when a spot is taken. From the centre he starts at a random corner.
using SpotOrder = std::array<Spot, 4>;
// Rows follow the wanted spot. From a corner he tries the centre, then the two corners beside him,
// and the opposite corner last.
constexpr EnumArray<Spot, SpotOrder> OtherSpots = {{{
    {Spot::NorthWest, Spot::NorthEast, Spot::SouthWest, Spot::SouthEast},
    {Spot::Centre, Spot::NorthEast, Spot::SouthWest, Spot::SouthEast},
    {Spot::Centre, Spot::NorthWest, Spot::SouthEast, Spot::SouthWest},
    {Spot::Centre, Spot::NorthWest, Spot::SouthEast, Spot::NorthEast},
    {Spot::Centre, Spot::NorthEast, Spot::SouthWest, Spot::NorthWest},
}}};

// Drops the cell's own position, so that points can be compared by where they lie inside a cell.
Coordinate WithinCell(Coordinate where) {
    return Coordinate::At(where.XInCell(), where.YInCell());
}

// Soldiers keep their spots' bits themselves.
Flags<Occupant> OccupancyOf(const MapEntity& object) {
    switch (object.ClassIdOf()) {
        case ClassId::GroundVehicle:
        case ClassId::AirUnit: return Occupant::Vehicle;
        case ClassId::Structure: return Occupant::Structure;
        case ClassId::TerrainFeature: return Occupant::Terrain;
        default: return {};
    }
}

// Takes no null. AddOverlapper calls it only once every slot is filled.
bool IsFixture(const MapEntity* object) {
    return object->ClassIdOf() == ClassId::Structure || object->ClassIdOf() == ClassId::TerrainFeature;
}

// The visited object may leave the chain, or move to its head.
template <class Visit> void ForEachInChain(MapEntity* object, Visit visit) {
    while (object) {
        // Read before the visit, because RemoveOccupier clears the link of the object it takes
        // out.
        MapEntity* const next = object->NextInCell;
        visit(*object);
        object = next;
    }
}

}  // namespace

Coordinate SpotOffset(Spot spot) {
    return SpotOffsets[spot];
}

// Worked out from the cell's place in WorldMap's array, so it holds for cells in that array and
// not for a copy.
CellNumber MapCell::Number() const {
    return static_cast<CellNumber>(WorldMap.cells_.IndexOf(this));
}

Trigger* MapCell::CellTrigger() const {
    return HasTrigger ? CellTriggerTable[Number()] : nullptr;
}

MapCell& MapCell::Adjacent(CompassDirection direction) {
    MapCell* neighbour = IsInRange(direction) ? WorldMap.Find(NeighbourCell(Number(), direction)) : nullptr;
    return neighbour ? *neighbour : *this;
}

// Skips inactive objects only at the front of the chain; those farther back are left where they
// are.
MapEntity* MapCell::LiveHead() const {
    MapEntity* head = firstOccupier_;
    while (head && !head->Active) head = head->NextInCell;
    return head;
}

MapEntity* MapCell::FirstOccupier() {
    // The view and the mouse look into cells too, so in a linked game looking must change nothing. There a
    // freed head stays until the next object comes or goes.
    return IsMultiplayer() ? LiveHead() : firstOccupier_ = LiveHead();
}

MapEntity* MapCell::FindByClass(ClassId id) {
    MapEntity* object = FirstOccupier();
    while (object && object->ClassIdOf() != id) object = object->NextInCell;
    return object;
}

Structure* MapCell::FindBuilding() {
    return static_cast<Structure*>(FindByClass(ClassId::Structure));
}

GroundVehicle* MapCell::FindVehicle() {
    return static_cast<GroundVehicle*>(FindByClass(ClassId::GroundVehicle));
}

TerrainFeature* MapCell::FindTerrainObject() {
    return static_cast<TerrainFeature*>(FindByClass(ClassId::TerrainFeature));
}

// Both points are measured from the cell's corner. At equal distances the object nearer the head
// of the chain wins. Terrain features and other objects that are not combat objects are passed
// over, so null does not mean that the cell is empty.
CombatObject* MapCell::NearestObjectTo(int x, int y) {
    const Coordinate point = Coordinate::At(PixelsToUnits(x), PixelsToUnits(y));
    CombatObject* nearest = nullptr;
    int nearestDistance = INT_MAX;
    for (MapEntity* object = FirstOccupier(); object; object = object->NextInCell) {
        CombatObject* combatant = AsCombatObject(object);
        if (!combatant) continue;
        const int distance = CoordinateDistance(WithinCell(combatant->MidpointCoord()), point);
        if (distance >= nearestDistance) continue;
        nearest = combatant;
        nearestDistance = distance;
    }
    return nearest;
}

MapEntity* MapCell::FindAnyObject(int x, int y) {
    if (MapEntity* aircraft = FindByClass(ClassId::AirUnit)) return aircraft;
    if (MapEntity* combatant = NearestObjectTo(x, y)) return combatant;
    return FindTerrainObject();
}

void MapCell::AddOccupier(MapEntity& object) {
    for (const MapEntity* present = LiveHead(); present; present = present->NextInCell) {
        // Linking an object a second time would make the chain run in a circle.
        if (present == &object) return;
    }
    object.NextInCell = LiveHead();
    firstOccupier_ = &object;
    FlagRadarCell(Number());
    Occupancy.Set(OccupancyOf(object));
    if (Seen || IsMultiplayer()) object.RevealTo(LocalHouse);
}

void MapCell::RemoveOccupier(MapEntity& object) {
    firstOccupier_ = LiveHead();
    // Points at the link rather than the object, so the head needs no case of its own. Taking B
    // out of A, B, C stops at A's link, which then gets C, while B's link becomes null.
    MapEntity** link = &firstOccupier_;
    while (*link && *link != &object) link = &(*link)->NextInCell;
    if (*link) *link = std::exchange(object.NextInCell, nullptr);
    FlagRadarCell(Number());
    Occupancy.Clear(OccupancyOf(object));
}

void MapCell::AddOverlapper(MapEntity& object) {
    if (std::find(Overlappers.begin(), Overlappers.end(), &object) != Overlappers.end()) return;

    if (const auto free = std::find(Overlappers.rbegin(), Overlappers.rend(), nullptr);
        free != Overlappers.rend()) {
        *free = &object;
    } else if (object.ClassIdOf() == ClassId::Structure) {
        // With all slots filled, a structure may push out an object that is neither structure nor
        // terrain. Anything else goes without a slot, and Redraw will not reach it through this
        // list.
        const auto lesser = std::find_if_not(Overlappers.begin(), Overlappers.end(), IsFixture);
        if (lesser != Overlappers.end()) *lesser = &object;
    }
    if (Seen) object.RevealTo(LocalHouse);
}

void MapCell::RemoveOverlapper(MapEntity& object) {
    const auto slot = std::find(Overlappers.begin(), Overlappers.end(), &object);
    if (slot != Overlappers.end()) *slot = nullptr;
}

void MapCell::FlickerOccupants() {
    ForEachInChain(FirstOccupier(), [](MapEntity& object) { object.Flicker(); });
}

void MapCell::ScatterOccupants(bool forced, Coordinate from) {
    ForEachInChain(FirstOccupier(), [&](MapEntity& object) {
        const CombatObject* combatant = AsCombatObject(&object);
        // Combat objects of houses not run by a human always scatter. Everything else does so only
        // with the option on.
        if (SpecialOptions.Has(Special::UnitsScatter) || (combatant && !combatant->Owner->Human)) {
            object.SpreadOut(from, forced);
        }
    });
}

void MapCell::ScatterEveryone() {
    // The option is set only while this call runs; the old value then comes back.
    const ScopedValue options(SpecialOptions, SpecialOptions | Special::UnitsScatter);
    ScatterOccupants(true);
}

Spot MapCell::SpotOfCoord(Coordinate where) {
    // The centre is tested first and the quarters only divide what is left. With the centre at
    // 128, 128, the point 200, 40 is too far out and falls to NorthEast. A point exactly on a
    // middle line counts as west or north.
    if (CoordinateDistance(where.CellCentre(), where) < CentreSpotRadius) return Spot::Centre;
    const bool east = where.XInCell() > HalfCell;
    if (where.YInCell() > HalfCell) return east ? Spot::SouthEast : Spot::SouthWest;
    return east ? Spot::NorthEast : Spot::NorthWest;
}

// An empty coordinate means there is no room. When forced, the wanted spot is returned even if
// taken. The point must lie in this cell, since the result is built from the point's cell but the
// spots tested are this one's.
Coordinate MapCell::FreeSpotCoord(bool forced, Coordinate near) const {
    if (!forced && Occupancy.HasAny({Occupant::Vehicle, Occupant::Terrain})) return {};
    const Spot wanted = SpotOfCoord(near);
    if (forced || IsSpotFree(wanted)) return near.CellCorner() + SpotOffset(wanted);

    SpotOrder order = OtherSpots[wanted];
    // A shift of 2 gives SouthWest, SouthEast, NorthWest, NorthEast, so soldiers crowding the
    // centre do not all go to the same corner first.
    if (wanted == Spot::Centre) std::rotate(order.begin(), order.begin() + RandomInSpan(0, 3), order.end());
    for (const Spot spot : order) {
        if (IsSpotFree(spot)) return near.CellCorner() + SpotOffset(spot);
    }
    return {};
}

void MapCell::RecomputeLand() {
    // An overlay whose own land is open leaves the choice to the tile beneath, so on a water tile
    // the cell stays water.
    if (Overlay != OverlayId::None && OverlayKinds[Overlay].Land != LandClass::Open) {
        land_ = OverlayKinds[Overlay].Land;
    } else if (Template == TileSetId::None) {
        land_ = TileSetKinds[TileSetId::Clear1].Land;
    } else {
        land_ = TileSetKinds[Template].LandAt(Icon);
    }
}

void MapCell::ClearOverlay() {
    Overlay = OverlayId::None;
    OverlayData = 0;
}

bool MapCell::IsClearToPlace() {
    if (SetupNesting != 0) return true;
    const bool ownedBib = Smudge != SmudgeId::None && SmudgeKinds[Smudge].Bib && Owner != HouseId::None;
    // The chain is tested besides the bits, because OccupancyOf gives none for some classes.
    if (!Occupancy.IsEmpty() || HasFlag || FirstOccupier() || ownedBib || HasWall()) return false;
    return LandTable[land_].Buildable;
}

bool MapCell::PlaceFlag(HouseId house) {
    // HasFlag is asked here as well, because IsClearToPlace agrees to everything while
    // SetupNesting is not 0.
    if (HasFlag || !IsClearToPlace()) return false;
    HasFlag = true;
    Owner = house;
    Redraw();
    return true;
}

bool MapCell::RemoveFlag() {
    if (!HasFlag) return false;
    HasFlag = false;
    Owner = HouseId::None;
    Redraw();
    return true;
}

void MapCell::SpreadThreat(int value, HouseId house) const {
    const int zone = CellMap::ZoneOfCell(Number());
    for (PlayerHouse& other : PlayerHousePool) {
        // A human ally is spared the threat like the house itself, but an allied house not run by
        // a human still has it added.
        const bool unconcerned = other.Id() == house || (other.Human && other.IsAllyOfId(house));
        if (!unconcerned) other.AddRegionThreat(value, zone);
    }
}

void MapCell::Redraw(bool force) {
    const CellNumber number = Number();
    if (!IsCellInView(number) || (!force && IsCellDirty(number))) return;
    // The leading colons are needed: inside the class, Redraw means this method and hides the
    // enum.
    WorldMap.RequestRedraw(::Redraw::Partial);
    // Marked before the objects are flagged, so an unforced Redraw of this cell that comes back
    // through them returns at once.
    MarkCellDirty(number);

    ForEachInChain(FirstOccupier(), [](MapEntity& object) { object.FlagFootprint(Footprint::Redraw); });
    for (MapEntity* object : Overlappers) {
        if (object && object->Active) object->FlagFootprint(Footprint::Redraw);
    }
}

// The same calls read and write, so their order is the record's layout. Moving one would make
// records saved before the change read wrongly.
void MapCell::Fields(SavedRecord& record) {
    record.Bits32({&AwaitsRadar, &UnderPlacement, &Revealed, &Seen, &HasTrigger, &HasWaypoint, &UnderRadarBox,
                   &HasFlag});
    record.Enum8OrNone(Template);
    record.U8(Icon);
    record.Enum8OrNone(Overlay);
    record.U8(OverlayData);
    record.Enum8OrNone(Smudge);
    record.U8(SmudgeData);
    record.Enum8OrNone(Owner);
    record.Enum8OrNone(InfantryHouse);

    MapEntity* head = LiveHead();
    // Reading fills the member itself. Writing uses the live head from a local, so an inactive
    // head is not saved, and saving does not change the cell.
    record.Ref32(record.IsReading() ? firstOccupier_ : head);
    for (MapEntity*& object : Overlappers) record.Ref32(object);
    record.Flags32(Occupancy);
    record.Enum8(land_);
}
