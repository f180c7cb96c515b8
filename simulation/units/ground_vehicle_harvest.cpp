// The harvester's round: find Xeronite, fill up, and back into a refinery.
#include <algorithm>

#include "simulation/structures/structure.h"
#include "simulation/units/ground_vehicle.h"
#include "world/fraction.h"
#include "world/map/cell_map.h"

namespace {

// Runs a harvester's mission as a state machine: HarvestStep does the work of the current status
// and returns the pause before the next call. Looking and Harvesting share FindResourceCell, which
// answers true only when the vehicle already stands on the resource; otherwise it may set a
// destination and still answer false. A false answer therefore has to be read together with
// NavTarget. Once full, or with nothing found, the vehicle goes on to Returning, and
// HeadForRefinery moves it to Docking when a refinery accepts it by radio.
enum class HarvestState { Looking, Harvesting, Returning, Docking, GivingUp };

constexpr int HarvestAnimationRate = 2;

}  // namespace

int GroundVehicle::HarvestStep() {
    if (!Kind().Harvester) return LongRest;

    switch (Status<HarvestState>()) {
        case HarvestState::Looking: return LookForResource();
        case HarvestState::Harvesting: return KeepHarvesting();
        case HarvestState::Returning:
            if (!IsValidTarget(NavTarget)) HeadForRefinery();
            break;
        case HarvestState::Docking: QueueMission(MissionId::Enter); return NextFrame;
        case HarvestState::GivingUp: QueueMission(MissionId::Guard); break;
    }
    return UsualPause;
}

int GroundVehicle::LookForResource() {
    constexpr int PauseBeforeGivingUp = 225;
    Harvesting = false;
    if (FindResourceCell()) {
        Harvesting = true;
        AnimCounter.Restart(0, HarvestAnimationRate);
        SetStatus(HarvestState::Harvesting);
        return NextFrame;
    }
    // FindResourceCell may have just set a destination, or an earlier one still holds. Without
    // this test the vehicle would give up while on its way to the field.
    if (IsValidTarget(NavTarget)) return UsualPause;
    SetStatus(HarvestState::GivingUp);
    return PauseBeforeGivingUp;
}

int GroundVehicle::KeepHarvesting() {
    if (HarvestHere()) return UsualPause;

    const bool isFull = LoadRatio() == WholeFraction;
    // A full vehicle skips the search, so no new field is set as its destination. One with room
    // left goes on if the search has given it a destination, even though FindResourceCell returned
    // false.
    Harvesting = !isFull && (FindResourceCell() || IsValidTarget(NavTarget));
    if (!Harvesting) {
        HomeRef = isFull ? CellRef(Coord.Cell()) : TargetRef::None;
        SetStatus(HarvestState::Returning);
    }
    return NextFrame;
}

bool GroundVehicle::IsHarvestableCell(int column, int row) const {
    const MapWindow& window = WorldMap.Window();
    if (column < window.X || column >= window.EndX() || row < window.Y || row >= window.EndY()) return false;

    MapCell& cell = WorldMap[CellAt(column, row)];
    // In a single-player game the player's own harvester ignores cells not yet seen.
    if (!IsMultiplayer() && PlayerOwned && !cell.Seen) return false;
    return cell.Land() == LandClass::Xeronite && !cell.NearestObjectTo();
}

bool GroundVehicle::FindResourceCell() {
    constexpr int FurthestRing = 31;
    if (IsValidTarget(NavTarget)) return false;
    if (IsOnXeronite()) return true;

    const auto headFor = [this](int columns, int rows) {
        const int column = ColumnOf(Coord.Cell()) + columns;
        const int row = RowOf(Coord.Cell()) + rows;
        if (!IsHarvestableCell(column, row)) return false;
        SetDestination(CellRef(CellAt(column, row)));
        return true;
    };
    // Searches square rings outward, starting each at its corners. In ring 1, along = -1 tries the
    // corners and along = 0 the four straight neighbours. The first hit ends the search with
    // false, because the vehicle still has to drive there.
    for (int ring = 1; ring <= FurthestRing; ++ring) {
        for (int along = -ring; along <= ring; ++along) {
            if (headFor(along, -ring) || headFor(along, ring) || headFor(-ring, along) ||
                headFor(ring, along)) {
                return false;
            }
        }
    }
    return false;
}

bool GroundVehicle::HarvestHere() {
    constexpr int LargestBite = 6;
    if (IsValidTarget(NavTarget)) return true;
    if (LoadRatio() >= WholeFraction || !IsOnXeronite()) {
        AnimCounter = {};
        return false;
    }

    MapCell& cell = WorldMap[Coord];
    // Overlay data of 10 gives 10 % 6 + 1 = 5, but with room for only 2 the bite is 2, so Load
    // can't pass FullLoad.
    const int bite = std::min(cell.OverlayData % LargestBite + 1, FullLoad - Load);
    Load = static_cast<uint8_t>(Load + cell.HarvestResource(bite));
    AnimCounter.Restart(0, HarvestAnimationRate);
    return true;
}

void GroundVehicle::HeadForRefinery() {
    Structure* refinery = FindOwnBuilding(StructureId::Proc, false);
    if (refinery && SendRadioTo(Radio::ComeIn, refinery) == Radio::Roger) {
        SetStatus(HarvestState::Docking);
        return;
    }

    // During set-up a busy refinery answers too. The harvester waits its turn nearby.
    {
        const SetupScope setup;
        refinery = FindOwnBuilding(StructureId::Proc, false);
    }
    if (!refinery) return;
    // The status stays Returning, so HarvestStep asks for a refinery again once NavTarget is no
    // longer valid.
    if (const CellNumber waitingPlace = refinery->NearestFreeCell()) SetDestination(CellRef(waitingPlace));
}

void GroundVehicle::BackIntoRefinery() {
    if (BodyFacing.Current != FacingSouthWest) {
        TurnBody(FacingSouthWest);
    } else if (!Driving) {
        BeginDrive(SpecialTrack::BackIntoRefinery, StepCoordinate(CompassDirection::North, MidpointCoord()));
        SetSpeed(HalfSpeed);
    }
}
