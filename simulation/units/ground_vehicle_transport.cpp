// How the personnel carrier and the landing craft take passengers in and let them out.
#include <cstdlib>

#include "simulation/houses/player_house.h"
#include "simulation/units/ground_vehicle.h"

namespace {

// Moves passengers in and out of two kinds of transport. UnloadCarrierStep and
// UnloadLandingCraftStep keep their place in the status and do a little on each call. For the
// carrier, boarding and unloading both use PickExitCell to choose a cell and a turn, and both wait
// for an open door. The landing craft has no door step: it sets its whole cargo on its own deck in
// one call and sends the passengers toward the beach.
enum class CarrierState { Choosing, Opening, AwaitingDoor, Unloading, Closing };
enum class LandingState { Landing, Leaving };

constexpr int DoorStages = 2;
constexpr int DoorRate = 10;

struct ExitSide {
    // Added to the score in PickExitCell, so a positive number favours the side and a negative one
    // makes it a last resort.
    int Preference;
    Facing Turn;  // brings the door round to that side, or near it
};

// By compass direction. The open door is drawn only toward the south-east and the south-west.
constexpr EnumArray<CompassDirection, ExitSide> ExitSides = {{{
    {0, FacingSouth},
    {0, FacingSouthWest},
    {0, FacingNorthWest},
    {64, FacingNorthWest},
    {-100, FacingNorthEast},
    {64, FacingNorthEast},
    {0, FacingNorthEast},
    {0, FacingSouthEast},
}}};

// Walks it one cell forward, off the deck.
void SendAshore(MobileUnit& passenger, CellNumber beach) {
    passenger.QueueMission(MissionId::Move);
    passenger.SetDestination(CellRef(beach));
    // The path is written by hand as a single step the way the passenger faces, and None marks its
    // end.
    passenger.Path[0] = NearestDirection(passenger.BodyFacing.Current);
    passenger.Path[1] = CompassDirection::None;
    passenger.SetSpeed(TrackedDrive::HalfSpeed);
    passenger.Unloaded = true;
}

bool PlaceRegardless(CombatObject& passenger, Coordinate where, Facing facing) {
    // The scope must live until PutOnMap returns, since set-up rules hold only while it exists.
    const SetupScope setup;
    return passenger.PutOnMap(where, facing);
}

}  // namespace

void GroundVehicle::OpenDoor() {
    // The call does nothing while the vehicle drives or its turret turns, so callers must look at
    // the door's state afterwards and try again.
    if (Driving || TurretTurning) return;
    // The door is at the rear: a body facing north-east shows it to the south-west. Where the open
    // door isn't drawn, a rate of 1 keeps the unseen stages short.
    const bool isDrawn = BodyFacing.Current == FacingNorthEast || BodyFacing.Current == FacingNorthWest;
    Door.Open(DoorStages, isDrawn ? DoorRate : 1);
}

void GroundVehicle::CloseDoor() {
    Door.Close(DoorStages, DoorRate);
}

bool GroundVehicle::IsGoodExit(CellNumber number, const MapEntity* passenger) const {
    MapCell* cell = WorldMap.Find(number);
    if (!cell) return false;
    if (passenger) {
        // The passenger judges the cell for itself. The cell it already stands on also counts, or
        // it would lose its exit on reaching it.
        return passenger->CheckCellEntry(number) == EntryResult::Free || passenger->Coord.Cell() == number;
    }

    if (LandTable[cell->Land()].Speed[Locomotion::Foot] == 0 || cell->Occupancy.Has(Occupant::AnySpot) ||
        cell->Occupancy.HasAny({Occupant::Structure, Occupant::Vehicle, Occupant::Terrain})) {
        return false;
    }
    const CombatObject* occupier = cell->NearestObjectTo();
    return !occupier || Owner->IsAlliedWith(occupier);
}

ExitChoice GroundVehicle::PickExitCell(const MapEntity* passenger) const {
    constexpr int Usable = 128;
    const auto preferred =
        static_cast<int8_t>(passenger ? CoordFacing(MidpointCoord(), passenger->AimPointCoord())
                                      : BodyFacing.Current + FacingSouth);
    ExitChoice best{.Cell = 0, .Turn = FacingSouth};
    // An unusable cell scores at most -128 + 64 = -64, so it can't beat the starting 0. If no cell
    // does, Cell stays 0, which callers take to mean that there is no exit.
    int bestScore = 0;
    for (const CompassDirection direction : AllOf<CompassDirection>) {
        const CellNumber cell = NeighbourCell(Coord.Cell(), direction);
        const int detour = std::abs(preferred - static_cast<int8_t>(FacingOf(direction)));
        // With no passenger and the body facing north, a usable south-west cell scores 128 - 32 +
        // 64 = 160, while a usable south cell, though straight behind, gets 128 - 0 - 100 = 28.
        const int score =
            (IsGoodExit(cell, passenger) ? Usable : -Usable) - detour + ExitSides[direction].Preference;
        if (score <= bestScore) continue;
        bestScore = score;
        best = {.Cell = cell, .Turn = ExitSides[direction].Turn};
    }
    return best;
}

// Called again and again while the passenger comes: first to the cell at the door, then inside.
void GroundVehicle::GuidePassengerIn(CombatObject& passenger, TargetRef& parameter) {
    if (SendRadioTo(Radio::NeedToMove, &passenger) != Radio::Roger) return;

    const ExitChoice door = PickExitCell(&passenger);
    if (door.Cell == 0) {
        SendRadioTo(Radio::OverAndOut, &passenger);
        return;
    }
    parameter = CellRef(door.Cell);
    TurnBody(door.Turn);
    if (!Door.Is(DoorAnimator::State::Open)) OpenDoor();

    // NowWhat is the answer taken to mean that the passenger has reached the door cell. Until
    // then, or until the door is open, later calls repeat the steps above.
    const bool isAtDoor = SendRadio(Radio::MoveTo, parameter, &passenger) == Radio::NowWhat;
    if (!isAtDoor || !Door.Is(DoorAnimator::State::Open)) return;

    SendRadioTo(Radio::Tether, &passenger);
    // The parameter now names the carrier itself instead of the door cell, so the same MoveTo
    // message sends the passenger inside.
    parameter = ToTargetRef();
    if (SendRadio(Radio::MoveTo, parameter, &passenger) == Radio::Roger) {
        passenger.RemoveFromSelection();
    } else {
        SendRadioTo(Radio::OverAndOut, &passenger);
    }
}

int GroundVehicle::UnloadCarrierStep() {
    const auto goOnTo = [this](CarrierState state) {
        SetStatus(state);
        return NextFrame;
    };

    switch (Status<CarrierState>()) {
        case CarrierState::Choosing:
            if (const ExitChoice door = PickExitCell(nullptr); !Cargo.IsEmpty() && door.Cell != 0) {
                TurnBody(door.Turn);
                return goOnTo(CarrierState::Opening);
            }
            QueueMission(MissionId::Guard);
            break;

        case CarrierState::Opening:
            // A door that was left open for a passenger needs no opening.
            OpenDoor();
            // If OpenDoor could do nothing yet, the door is neither opening nor open, and the
            // status stays Opening for another try.
            if (Door.Is(DoorAnimator::State::Opening) || Door.Is(DoorAnimator::State::Open)) {
                return goOnTo(CarrierState::AwaitingDoor);
            }
            break;

        case CarrierState::AwaitingDoor:
            if (Door.Is(DoorAnimator::State::Open)) return goOnTo(CarrierState::Unloading);
            // The door has shut in the meantime, so the exit is chosen afresh.
            if (!Door.Is(DoorAnimator::State::Opening)) SetStatus(CarrierState::Choosing);
            break;

        case CarrierState::Unloading:
            // One passenger leaves per call. A false result means either an empty hold or a
            // blocked rear, and the door closes in both cases.
            if (!LetPassengerOut()) SetStatus(CarrierState::Closing);
            break;

        case CarrierState::Closing:
            if (Door.Is(DoorAnimator::State::Open)) CloseDoor();
            if (IsDoorClosed()) QueueMission(MissionId::Guard);
            break;
    }
    return UsualPause;
}

bool GroundVehicle::LetPassengerOut() {
    constexpr int Tries = 8;
    CombatObject* passenger = Cargo.DetachFirst();
    if (!passenger) return false;

    // The tries lie a 256th of a turn apart, so passengers only ever leave by the rear.
    for (int i = 0; i < Tries; ++i) {
        // With the body facing north-east (32) the tries run from 160 to 167, all nearest to the
        // south-west.
        const auto facing = static_cast<Facing>(BodyFacing.Current + FacingSouth + i);
        const CellNumber cell = NeighbourCell(Coord.Cell(), NearestDirection(facing));
        if (passenger->CheckCellEntry(cell) != EntryResult::Free) continue;
        if (!PlaceRegardless(*passenger, CoordMove(CellUnits / 2, facing, Coord), facing)) break;

        passenger->QueueMission(MissionId::Move);
        passenger->SetDestination(CellRef(cell));
        return true;
    }
    // The passenger was detached before the tries, so it has to be put back, or it would be in
    // neither the cargo nor the world.
    Cargo.Attach(passenger);
    return false;
}

void GroundVehicle::HeadForLandingEdge() {
    if (!Is(VehicleId::Lst) || Cargo.IsEmpty() || IsValidTarget(NavTarget)) return;
    if (const CellNumber beach = WorldMap.FindEdgeCell(SourceEdge::Beach, OwningHouse())) {
        SetDestination(CellRef(beach));
    }
}

int GroundVehicle::UnloadLandingCraftStep() {
    if (Status<LandingState>() == LandingState::Landing) {
        if (UnloadLandingCraft()) SetStatus(LandingState::Leaving);
    } else {
        LeaveTeam();
        LandingCraftExit();
    }
    return UsualPause;
}

Coordinate GroundVehicle::DeckPlace(int passenger) {
    // Passengers beyond the number of spots start again at the first.
    return SpotOffset(static_cast<Spot>(passenger % ToInt(Spot::Count)));
}

bool GroundVehicle::UnloadLandingCraft() {
    // Tested before the cargo, so a tethered craft never reports that it is done, even when empty.
    if (Tethered) return false;
    if (Cargo.IsEmpty()) return true;
    if (IsValidTarget(NavTarget)) return false;

    const CellNumber beach = NeighbourCell(Coord.Cell(), NearestDirection(BodyFacing.Current));
    {
        // The craft's own footprint is lifted during the checks and the landing, so that it
        // doesn't stand in the way of passengers placed on its deck. It is held only to the end of
        // this block.
        const FootprintLift lift(*this);
        if (!WorldMap.InMapWindow(beach) || WorldMap[beach].FindVehicle()) return false;
        // Only the first passenger is asked about the beach; the rest follow on its answer.
        if (Cargo.First()->CheckCellEntry(beach) != EntryResult::Free) return false;
        LandPassengers(beach);
    }
    for (int pass = 0; pass < 3; ++pass) RenderLayers[LayerId::Ground].SortPass();
    return true;
}

void GroundVehicle::LandPassengers(CellNumber beach) {
    // The craft stays until one of the two in front reports that it is ashore.
    MobileUnit* leader = nullptr;
    // The index also advances past a passenger that couldn't be placed, so the leader must come
    // from the first two taken out, and the second replaces the first if both are placed.
    for (int i = 0; !Cargo.IsEmpty(); ++i) {
        CombatObject* passenger = Cargo.DetachFirst();
        MobileUnit* unit = AsMobileUnit(passenger);
        if (!unit || !PlaceRegardless(*unit, Coord.CellCorner() + DeckPlace(i), FacingNorth)) {
            passenger->Destroy();
            continue;
        }
        SendAshore(*unit, beach);
        if (i < 2) leader = unit;
    }
    if (leader && leader->Active && SendRadioTo(Radio::ComeIn, leader) == Radio::Roger) {
        SendRadioTo(Radio::ClearToUnload);
    }
}
