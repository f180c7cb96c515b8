// Which cells a ground vehicle may enter, what happens when it arrives in one, and how it steps aside.
#include <algorithm>
#include <cstdlib>

#include "core/random.h"
#include "simulation/houses/player_house.h"
#include "simulation/structures/structure.h"
#include "simulation/units/ground_vehicle.h"
#include "world/kinds/overlay_kind.h"
#include "world/kinds/projectile_kind.h"
#include "world/options.h"

// Decides whether this vehicle may enter a cell: map and window limits first, then overlay and
// land, then whoever stands there. The answers are ranked, since OccupantsEntry keeps the greatest
// of them, and SpreadOut accepts only Free. EnteredCell is the other half, run on arrival: it
// reports to a tethered contact, may deploy the vehicle or take it out of the game, then handles
// sight, flags and crushing, in that order.
EntryResult GroundVehicle::CheckCellEntry(CellNumber number, CompassDirection) const {
    MapCell* cell = WorldMap.Find(number);
    if (!cell) return EntryResult::Impossible;
    // A Boat skips the window, land and occupier tests below, so every cell that exists is Free to
    // it.
    if (Is(VehicleId::Boat)) return EntryResult::Free;
    // The window binds a vehicle only once InsideMap is set and while it is not delivering, so one
    // arriving from outside can cross the cells beyond the edge.
    if (InsideMap && !Delivering && SetupNesting == 0 && !WorldMap.InMapWindow(number)) {
        return EntryResult::Impossible;
    }

    const EntryResult overlay = OverlayEntry(*cell);
    // The land is tested even under a wall that could be shot down: zero speed for this locomotion
    // still makes the cell Impossible.
    if (overlay == EntryResult::Impossible || LandTable[cell->Land()].Speed[Kind().Locomotion] == 0) {
        return EntryResult::Impossible;
    }
    return OccupantsEntry(*cell, overlay);
}

EntryResult GroundVehicle::OverlayEntry(const MapCell& cell) const {
    const OverlayKind* overlay = OverlayKindByIndex(cell.Overlay);
    if (!overlay) return EntryResult::Free;
    // Crates block the computer's vehicles only; for a human's vehicle the wall test still
    // follows.
    if (overlay->Crate && !Owner->Human) return EntryResult::Impossible;
    if (!overlay->Wall) return EntryResult::Free;

    // Destroyable is an answer for the computer's armed vehicles alone. A human's vehicle takes
    // any wall as a plain obstacle, and so does one whose ally owns the cell.
    if (!IsArmed() || Owner->Human || Owner->IsAllyOfId(cell.Owner)) return EntryResult::Impossible;
    const Warhead& warhead = WarheadOf(Kind().PrimaryWeapon);
    const bool breaksIt = warhead.BreaksWall(overlay->Wooden);
    return breaksIt ? EntryResult::Destroyable : EntryResult::Impossible;
}

// The worst of `result` and of what each occupier answers.
EntryResult GroundVehicle::OccupantsEntry(MapCell& cell, EntryResult result) const {
    bool crushable = false;
    for (MapEntity* occupier = cell.FirstOccupier(); occupier; occupier = occupier->NextInCell) {
        if (occupier == this) continue;
        // Without this, FriendEntry would call the contact's building Impossible and the vehicle
        // could never drive in. The answer is Free at once, whatever the overlay or earlier
        // occupiers gave, and later occupiers are not asked. Contact is read only after it has
        // matched an occupier, so it cannot be null here.
        if (occupier == Contact && (Tethered || Contact->Is(StructureId::Fix))) return EntryResult::Free;

        const EntryResult entry =
            Owner->IsAlliedWith(occupier) ? FriendEntry(*occupier) : EnemyEntry(*occupier);
        if (entry == EntryResult::Impossible) return entry;
        // FriendEntry never answers Free, so this marks an enemy that can be driven over. Its own
        // occupancy bits must then not send the cell on to ClaimedCellEntry.
        if (entry == EntryResult::Free) crushable = true;
        result = std::max(result, entry);
    }

    if (result != EntryResult::Free) return result;
    // No occupier has objected, yet a vehicle's bit is set: the cell is claimed by a vehicle, so
    // waiting is the answer.
    if (cell.Occupancy.Has(Occupant::Vehicle)) return EntryResult::WillClear;
    return crushable || cell.Occupancy.IsEmpty() ? EntryResult::Free : ClaimedCellEntry(cell);
}

EntryResult GroundVehicle::FriendEntry(MapEntity& ally) const {
    constexpr int HeadOnDistance = 512;
    if (ally.ClassIdOf() == ClassId::Structure) return EntryResult::Impossible;

    // Aircraft are deliberately passed as null and count as standing, whether or not they have
    // somewhere to go.
    const MobileUnit* unit = ally.ClassIdOf() == ClassId::AirUnit ? nullptr : AsMobileUnit(&ally);
    if (!unit || !IsValidTarget(unit->NavTarget)) return EntryResult::StandingFriend;

    // Two that meet head-on would wait for each other for ever.
    const bool headOn = NearestDirection(unit->BodyFacing.Current) ==
                            Turned(NearestDirection(BodyFacing.Current), AboutTurn) &&
                        CoordinateDistance(MidpointCoord(), unit->AimPointCoord()) < HeadOnDistance;
    // Example: this one faces north, the friend faces south. At 300 units apart the cell is
    // Impossible, which forces another way; at 600 it is WillClear, and this one waits.
    return headOn ? EntryResult::Impossible : EntryResult::WillClear;
}

// Free for an enemy that it can drive over.
EntryResult GroundVehicle::EnemyEntry(MapEntity& enemy) const {
    const CombatObject* fighter = AsCombatObject(&enemy);
    // Cloaking is asked about before crushing, so even a crusher gets CloakedEnemy here rather
    // than Free.
    if (fighter && fighter->CloakState == Cloaking::Cloaked) return EntryResult::CloakedEnemy;
    if (Kind().Crusher && enemy.Kind().Crushable) return EntryResult::Free;
    if (!IsArmed()) return EntryResult::Impossible;

    // Anything but a terrain feature counts as Destroyable for an armed vehicle, whatever its
    // warhead. Terrain must be flammable and the primary warhead must be Fire.
    if (enemy.ClassIdOf() != ClassId::TerrainFeature) return EntryResult::Destroyable;
    const bool burnsIt = enemy.Kind().Flammable && WarheadOf(Kind().PrimaryWeapon).Index == WarheadId::Fire;
    return burnsIt ? EntryResult::Destroyable : EntryResult::Impossible;
}

// A cell in which nobody stands yet, but to which infantry is on its way.
EntryResult GroundVehicle::ClaimedCellEntry(const MapCell& cell) const {
    // The house is compared with None first, so an unclaimed cell never reaches the alliance test.
    if (cell.InfantryHouse != HouseId::None && Owner->IsAllyOfId(cell.InfantryHouse)) {
        return EntryResult::WillClear;
    }
    if (Kind().Crusher) return EntryResult::Free;
    return IsArmed() ? EntryResult::Destroyable : EntryResult::Impossible;
}

void GroundVehicle::EnteredCell(bool final) {
    if (Tethered && Mission == MissionId::Enter) {
        ReportAboard();
    } else if (Tethered && final) {
        ReportClear();
    }
    // Deploy may replace the vehicle with a yard, which is why IsInPlay is asked again right after
    // it.
    if (IsInPlay() && final && Deploying) Deploy();
    if (!IsInPlay()) return;

    if (final && HasLeftMap()) {
        if (!Is(VehicleId::Boat)) {
            FlagFootprint(Footprint::PutDown);
            LeaveGame();
            return;
        }
        TurnBack();
    }
    // From here on a landing craft that is not delivering is held to the window by CheckCellEntry.
    if (IsVessel() && WorldMap.InMapWindow(Coord.Cell())) InsideMap = true;

    // TwoCellMove must be read before it is cleared below: after a move of two cells the reveal is
    // not incremental, since a cell was passed over.
    RevealSurroundings(!TwoCellMove);
    if (!IsInPlay()) return;
    TwoCellMove = false;
    if (final) StartQueuedMission();

    // Artillery needs a moment to set itself up.
    const bool isArtillery = Is(VehicleId::Msam) || Is(VehicleId::Arty) || Is(VehicleId::Mlrs);
    if (isArtillery && SpecialOptions.Has(Special::ScatterOnTheMove) && !IsValidTarget(NavTarget) &&
        Path.IsEmpty()) {
        // The result must fit in eight bits: a reload time of 100 gives 200, and 127 is the
        // largest that can be doubled without wrapping.
        ReloadCountdown = static_cast<uint8_t>(2 * ReloadTime(false));
    }

    if (final && !CarriesFlag()) TakeFlagHere();
    // CarriesFlag is asked afresh, so a flag taken in the line above is already dealt with on this
    // same step.
    if (CarriesFlag()) CarryFlag(final);
    RunOverCell(Coord.Cell(), RunOver::Crush);
    if (IsInPlay()) TargetingLayer::EnteredCell(final);
}

// Tells the building that it is entering when it has got there.
void GroundVehicle::ReportAboard() {
    Structure* building = Coord.IsOffMap() ? nullptr : WorldMap[Coord].FindBuilding();
    if (!building || building != Contact) return;

    // AttachToTransport means the vehicle leaves the map and becomes the building's cargo. Roger
    // needs nothing more. Any other reply sends it away again.
    const Radio reply = SendRadioTo(Radio::Aboard);
    if (reply == Radio::AttachToTransport) {
        FlagFootprint(Footprint::Lift);
        // Stays set until the end of this block, so it covers both the lifting and the attaching.
        const ScopedValue boarding(BoardingInProgress, true);
        LiftFromMap();
        building->Cargo.Attach(this);
    } else if (reply != Radio::Roger) {
        constexpr Coordinate NorthWestCorner = Coordinate::At(1, 0);
        // SpreadOut heads away from the point it is given, so the map's north-west corner sends
        // the vehicle roughly south-east.
        SpreadOut(NorthWestCorner, false);
    }
}

// Tells whatever it came out of that it is out, and makes room.
void GroundVehicle::ReportClear() {
    // A harvester makes room even when it is not told to run; other kinds stay put unless the
    // reply is RunAway.
    const bool mustRun = SendRadioTo(Radio::Clear) == Radio::RunAway;
    if (!mustRun && !Kind().Harvester) return;

    // HomeRef is used once: the harvester goes back to that place and the reference is cleared. An
    // order to run away comes first and leaves HomeRef as it was.
    if (!mustRun && IsValidTarget(HomeRef)) {
        QueueMission(MissionId::Harvest);
        SetDestination(HomeRef);
        HomeRef = TargetRef::None;
    } else if (!IsValidTarget(NavTarget)) {
        SpreadOut({}, true);
    }
}

bool GroundVehicle::HasLeftMap() const {
    // A vehicle that still has cargo has not left unless LeavingMap is set; otherwise a loaded
    // transport would be removed outside the window on its way in.
    if (!Delivering || (!LeavingMap && !Cargo.IsEmpty())) return false;

    const CellNumber cell = Coord.Cell();
    if (!WorldMap.InMapWindow(cell)) return true;

    // Where the window reaches the map's edge, there is no getting further out than that.
    if (Is(VehicleId::Boat)) return ColumnOf(cell) == 0 || ColumnOf(cell) == MapSide - 1;
    return LeavingMap && RowOf(cell) == MapSide - 1;
}

void GroundVehicle::PatrolToward(Facing side) {
    const MapWindow& window = WorldMap.Window();
    // With the window starting at column 10, west gives column 9. With it starting at 0, west
    // gives -1, which the clamp below turns into 0.
    const int column = side == FacingWest ? window.X - 1 : window.EndX();
    SetDestination(CellRef(CellAt(std::clamp(column, 0, MapSide - 1), RowOf(Coord.Cell()))));
}

void GroundVehicle::TurnBack() {
    // At or left of the window's first column it goes back east; anywhere else it goes west.
    const Facing side = ColumnOf(Coord.Cell()) <= WorldMap.Window().X ? FacingEast : FacingWest;
    QueueMission(MissionId::Hunt);
    PatrolToward(side);
    SetSpeed(FullSpeed);
    BodyFacing.SetBoth(side);
}

int GroundVehicle::PatrolStep() {
    if (!IsValidTarget(NavTarget)) {
        // Only an exact west facing continues west; every other facing is sent east, so a patrol
        // always gets one of two sides.
        PatrolToward(BodyFacing.Current == FacingWest ? FacingWest : FacingEast);
        SetSpeed(FullSpeed);
    }
    if (SpeedFraction == 0) SetSpeed(FullSpeed);
    if (!IsValidTarget(Target) || !CanReachTarget(Target, WeaponSlot::Primary)) SeekTarget(Scan::Area);
    return UsualPause;
}

void GroundVehicle::SpreadOut(Coordinate from, bool forced) {
    if (IsVessel()) return;
    const bool isBusy = IsValidTarget(Target) || IsValidTarget(NavTarget);
    // A busy vehicle gives way about one time in four, unless it is forced.
    if (isBusy && !forced && RandomInSpan(1, 4) != 1) return;

    CompassDirection start = NearestDirection(BodyFacing.Current);
    // The start is directly away from `from`, or one eighth to either side of that. With no `from`
    // given, it is the vehicle's own heading.
    if (!from.IsNone()) start = Turned(NearestDirection(CoordFacing(from, Coord)), RandomInSpan(0, 2) - 1);

    // The last free neighbour wins. It is set once, since a drive sets out at once for what it is given.
    for (int eighths = ToInt(CompassDirection::Count) - 1; eighths >= 0; --eighths) {
        // The search begins seven eighths round from the start, which is its neighbour on the
        // other side, and tries the start itself last.
        const CellNumber cell = NeighbourCell(Coord.Cell(), Turned(start, eighths));
        if (WorldMap.InMapWindow(cell) && CheckCellEntry(cell) == EntryResult::Free) {
            SetDestination(CellRef(cell));
            return;
        }
    }
}

bool GroundVehicle::PickUpFlag(HouseId house) {
    if (house == HouseId::None || CarriesFlag()) return false;
    FlagHouse = house;
    FlagFootprint(Footprint::Redraw);
    return true;
}

bool GroundVehicle::DropFlag() {
    if (!CarriesFlag()) return false;
    FlagHouse = HouseId::None;
    FlagFootprint(Footprint::Redraw);
    return true;
}

void GroundVehicle::TakeFlagHere() {
    const MapCell* cell = WorldMap.Find(Coord.Cell());
    // On a cell with a flag, Owner is the house that the flag belongs to. A house's own flag is
    // not picked up.
    if (!cell || !cell->HasFlag || cell->Owner == OwningHouse()) return;
    if (PlayerHouse* loser = PlayerHouseById(cell->Owner)) loser->GiveFlagTo(false, this);
}

void GroundVehicle::CarryFlag(bool final) {
    PlayerHouse* loser = PlayerHouseById(FlagHouse);
    if (!loser) return;

    // A player always sees where his flag is being taken.
    if (!PlayerOwned && loser->IsLocal()) WorldMap.RevealAround(true, Kind().SightRadius, Coord.Cell());

    // The flag counts as captured only when the move ends on the carrier's own home cell, not when
    // it passes over.
    if (final && Coord.Cell() == Owner->FlagHomeCell) {
        loser->RemoveFlag(true, ToTargetRef());
        loser->BeginSelfDestruct();
    }
}

void GroundVehicle::PlantCarriedFlag() {
    if (PlayerHouse* house = PlayerHouseById(FlagHouse)) house->PlantFlag(false, Coord.Cell());
}

void GroundVehicle::RevealSurroundings(bool incremental) {
    if (!PlayerOwned || OffMap) return;
    // A Boat reveals its whole surroundings each time, even when the caller asks for an
    // incremental reveal.
    WorldMap.RevealAround(incremental && !Is(VehicleId::Boat), Kind().SightRadius, Coord.Cell());
}
