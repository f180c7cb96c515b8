// How an aircraft flies, climbs and lands, and how it chooses where to.
#include <algorithm>
#include <climits>

#include "core/random.h"
#include "simulation/houses/player_house.h"
#include "simulation/structures/structure.h"
#include "simulation/units/air_unit.h"
#include "world/map/cell_map.h"

namespace {

// The heights at which things happen on the way up, or down.
constexpr int TurningHeight = 12;
// A helicopter changes layer between 15 and 16, and with that it enters or leaves the cells
// beneath it.
constexpr int LowestAirHeight = 16;
constexpr int SpeedingUpHeight = 20;

// In 256ths of the top speed.
constexpr int CreepingSpeed = 32;
constexpr int SlowSpeed = 64;

// In map units.
constexpr int ArrivalDistance = 15;
constexpr int BrakingDistance = 768;
constexpr int FiringMargin = 384;

constexpr int LandingSearchRings = 16;
constexpr int FiringSpotsOnRing = 16;

}  // namespace

LayerId AirUnit::DisplayLayer() const {
    // A plane stays in the top layer even at height 0, so its layer never changes and it is never
    // entered in the ground's cells.
    return kind_->FixedWing || Altitude >= LowestAirHeight ? LayerId::Top : LayerId::Ground;
}

void AirUnit::SetSpeed(int fraction) {
    MobileUnit::SetSpeed(fraction);
    // Both records must agree: Flight is what moves the aircraft in TurnAndFly, while the base
    // class keeps the fraction.
    Flight.SetSpeed(kind_->TopSpeed, fraction);
}

void AirUnit::TurnAndFly() {
    if (BodyFacing.Rotate(kind_->TurnRate)) FlagFootprint(Footprint::Redraw);
    // A plane points where it travels. A helicopter turns its nose and body separately, so it can
    // fly one way and face another.
    if (kind_->FixedWing) NoseFacing = BodyFacing;
    if (NoseFacing.Rotate(kind_->TurnRate)) FlagFootprint(Footprint::Redraw);

    Coordinate next = Coord;
    if (Flight.Step(next, BodyFacing.Current) == FlightMotion::Result::Still) return;

    // Near the ground it is entered in its cells, and the entries must follow it.
    const bool changesCells = Marked && DisplayLayer() == LayerId::Ground && next.Cell() != Coord.Cell();
    // The old cell is cleared while Coord still names it, and the new one is entered only after
    // Coord has changed.
    if (changesCells) WorldMap.UnmarkObjectCells(*this, Coord.Cell());
    Coord = next;
    if (changesCells) WorldMap.MarkObjectCells(*this, Coord.Cell());
    FlagFootprint(Footprint::Redraw);
}

// It does not leave the ground until its door is shut.
void AirUnit::StartClimbing() {
    // Landing and TakingOff must not both be set, or ChangeHeight would sink and rise in the same
    // frame. TakeOffStep calls this in every frame, so it has to bear repeating.
    Landing = false;
    TakingOff = true;
    if (Altitude == 0) CloseDoor();
}

bool AirUnit::TakeOffStep() {
    StartClimbing();
    // The height is raised in ChangeHeight, one pixel a frame, and each stage here needs its exact
    // value: 0, 12, 16, 20 and 24. A mission that skips a frame can miss one. Called at full
    // height, this sets full speed and returns true at once.
    switch (Altitude) {
        case 0: BodyFacing = NoseFacing; break;
        case TurningHeight:
            // The body turns to the destination first, and the nose follows four pixels later,
            // when it takes over the body's wanted facing.
            BodyFacing.SetWanted(CoordFacing(MidpointCoord(), TargetRefToCoord(NavTarget)));
            break;
        case LowestAirHeight:
            NoseFacing.SetWanted(BodyFacing.Desired);
            SetSpeed(CreepingSpeed);
            break;
        case SpeedingUpHeight: SetSpeed(SlowSpeed); break;
        case FlyingHeight:
            SetSpeed(FullSpeed);
            TakingOff = false;
            break;
        default: break;
    }
    return !TakingOff;
}

bool AirUnit::LandStep() {
    TakingOff = false;
    Landing = Altitude != 0;
    // Drift ends halfway down, so the last twelve pixels are sunk straight.
    if (Altitude == TurningHeight) SetSpeed(0);
    return !Landing;
}

void AirUnit::ChangeHeight() {
    FlagFootprint(Footprint::Redraw);
    const LayerId layerBefore = DisplayLayer();

    // The cells under its picture depend on the height.
    if (layerBefore == LayerId::Ground) WorldMap.UnmarkObjectOverlap(*this, Coord.Cell());
    if (Landing) {
        Altitude = std::max(Altitude - 1, 0);
        if (Altitude == 0) TouchDown();
    }
    // Not an else, because TouchDown may have begun a new climb. The aircraft then reaches height
    // 0 and rises to 1 in the same frame.
    if (TakingOff) {
        Altitude = std::min(Altitude + 1, FlyingHeight);
        TakingOff = Altitude < FlyingHeight;
    }
    // Crossing between layers enters or clears all its cells in ChangeLayer, so only a helicopter
    // that stays in the ground layer has its overlap put back here.
    if (DisplayLayer() != layerBefore) {
        ChangeLayer(layerBefore);
    } else if (layerBefore == LayerId::Ground && Marked) {
        WorldMap.MarkObjectOverlap(*this, Coord.Cell());
    }
}

void AirUnit::TouchDown() {
    Landing = false;
    SetSpeed(0);
    // If the contact it was heading for doesn't confirm it as aboard, it must not stay there, and
    // it takes off again.
    if (Contact && Contact->ToTargetRef() == NavTarget && SendRadioTo(Radio::Aboard) != Radio::Roger) {
        SpreadOut({}, true);
    }
}

void AirUnit::ChangeLayer(LayerId from) {
    const CellNumber cell = Coord.Cell();
    const bool descending = DisplayLayer() == LayerId::Ground;
    // The last check comes on the way from 16 to 15, as the place may have been taken since it was
    // chosen. The height goes back to 16 before the lists are touched, so the aircraft is still
    // correctly in the top layer.
    if (descending && !CanLandAt(CellRef(cell))) {
        ++Altitude;
        StartClimbing();
        return;
    }

    RemoveFromLayer(from, this);
    AddToLayer(DisplayLayer(), this);
    if (descending) {
        SetDestination(TargetRef::None);
        SendRadioTo(Radio::Tether);
        WorldMap.MarkObjectCells(*this, cell);
        if (PlayerOwned) WorldMap.RevealAround(false, 1, cell);
    } else {
        SendRadioTo(Radio::Untether);
        WorldMap.UnmarkObjectCells(*this, cell);
        // Contact is kept if there is no destination or if it is the contact itself; it ends only
        // when the aircraft leaves for somewhere else.
        if (Contact && IsValidTarget(NavTarget) && Contact->ToTargetRef() != NavTarget) {
            SendRadioTo(Radio::OverAndOut);
        }
    }
}

int AirUnit::Approach() {
    const Structure* building = TargetRefToBuilding(NavTarget);
    // For a building the goal is its middle, not the cell that the target reference would give.
    const Coordinate goal = building ? building->MidpointCoord() : TargetRefToCoord(NavTarget);
    const int distance = CoordinateDistance(MidpointCoord(), goal);
    BodyFacing.SetWanted(CoordFacing(MidpointCoord(), goal));

    if (distance <= ArrivalDistance) {
        SetSpeed(0);
        return 0;
    }
    // Speed falls in proportion to the distance, from full at about 768 map units. The floor of 32
    // keeps it moving until it is within 15, where the test above stops it.
    SetSpeed(std::clamp(distance * CellUnits / BrakingDistance, CreepingSpeed, FullSpeed));
    return distance;
}

Facing AirUnit::LandingFacing() const {
    return Is(AircraftId::Tran) ? FacingNorth : FacingNorthEast;
}

bool AirUnit::CanLandAt(TargetRef place) const {
    const CellNumber cell = TargetRefToCell(place);
    // This has to precede the lookups below, which index the map without a check of their own.
    if (!IsValidTarget(place) || !WorldMap.InMapWindow(cell)) return false;
    const MapEntity* occupier = WorldMap[cell].FindAnyObject();
    // A cell held by itself or by its contact is allowed without asking whether it is clear, so
    // that it can come down on its host.
    return occupier ? occupier == this || occupier == Contact : WorldMap[cell].IsClearToPlace();
}

// Looks at where each aircraft is and where it is bound, so two don't pick the same cell. With
// countSelf its own cell and destination are refused as well, as FindFiringSpot wants.
bool AirUnit::IsLandingCellFree(bool countSelf, CellNumber cell) const {
    for (const AirUnit& aircraft : AirUnitPool) {
        if (aircraft.OffMap || (&aircraft == this && !countSelf)) continue;
        if (aircraft.Coord.Cell() == cell || aircraft.NavTarget == CellRef(cell)) return false;
    }
    return true;
}

TargetRef AirUnit::FindLandingCell(TargetRef wanted) const {
    if (!IsValidTarget(wanted) || (CanLandAt(wanted) && IsLandingCellFree(false, TargetRefToCell(wanted)))) {
        return wanted;
    }
    const Coordinate centre = TargetRefToCoord(wanted);
    for (int ring = 0; ring < LandingSearchRings; ++ring) {
        // A new random first direction for each ring keeps the search from always favouring the
        // same side.
        const int start = RandomInSpan(0, 7);
        for (const CompassDirection direction : AllOf<CompassDirection>) {
            const Coordinate point = CoordMove(ring * CellUnits, FacingOf(Turned(direction, start)), centre);
            const TargetRef place = CellRef(point.Cell());
            if (!point.IsOffMap() && CanLandAt(place) && IsLandingCellFree(false, point.Cell())) return place;
        }
    }
    return wanted;
}

TargetRef AirUnit::FindFiringSpot(TargetRef target) const {
    const Coordinate centre = TargetRefToCoord(target);
    TargetRef best = TargetRef::None;
    TargetRef runnerUp = TargetRef::None;
    int bestDistance = INT_MAX;

    // Rings shrink inwards from 384 short of the weapon's reach and stop at the first that has a
    // spot. A reach of 1280 starts at 896, while one of 768 or less tries no ring and gives None.
    int radius = WeaponReach(WeaponSlot::Primary) - FiringMargin;
    for (; radius > FiringMargin && !IsValidTarget(best); radius -= CellUnits) {
        for (int facing = 0; facing <= UINT8_MAX; facing += 256 / FiringSpotsOnRing) {
            const Coordinate point = CoordMove(radius, static_cast<Facing>(facing), centre);
            const CellNumber cell = point.Cell();
            if (point.IsOffMap() || !WorldMap.InMapWindow(cell)) continue;
            if (!(IsMultiplayer() || WorldMap[cell].Seen) || !IsLandingCellFree(true, cell)) continue;

            if (const int distance = CoordinateDistance(MidpointCoord(), point); distance < bestDistance) {
                bestDistance = distance;
                // The runner-up is the best that was just replaced, not always the second nearest:
                // distances 50, 30 and 40 leave 30 as best and 50 as runner-up.
                runnerUp = std::exchange(best, CellRef(cell));
            }
        }
    }
    if (!IsValidTarget(best)) return TargetRef::None;
    // About half the time the runner-up is taken, which varies the place of attack; with a single
    // candidate that one is used.
    return TossCoin() && IsValidTarget(runnerUp) ? runnerUp : best;
}

TargetRef AirUnit::NearestHomeCell() const {
    constexpr int PullOfAPad = 4;
    // A house with no building on the map gets the aircraft's own cell as home.
    Coordinate home = Coord;
    int nearest = INT_MAX;
    for (const Structure& building : StructurePool) {
        if (building.OffMap || building.Owner != Owner) continue;
        int distance = CoordinateDistance(MidpointCoord(), building.AimPointCoord());
        // A pad counts as four times nearer than it is: one at 2000 weighs 500 and beats another
        // building at 600.
        if (building.Is(StructureId::Hpad)) distance /= PullOfAPad;
        if (distance < nearest) {
            nearest = distance;
            home = building.MidpointCoord();
        }
    }
    return CellRef(home.Cell());
}
