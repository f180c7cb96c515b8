// An aircraft's dealings with its passengers and with the places that it lands on.
#include "simulation/structures/structure.h"
#include "simulation/units/air_unit.h"
#include "simulation/units/infantry.h"
#include "world/map/cell_map.h"

namespace {

using enum CompassDirection;

// The door is at the back.
constexpr CompassDirection BoardingSides[] = {South, SouthWest, SouthEast, West, East, NorthWest, NorthEast};
// The order is one of preference, with the back first. Unlike boarding, leaving may also use the
// north side, though only after the diagonals.
constexpr CompassDirection LeavingSides[] = {South,     SouthWest, SouthEast, NorthWest,
                                             NorthEast, North,     West,      East};

constexpr Radio Reply(bool agreed) {
    return agreed ? Radio::Roger : Radio::Unable;
}

}  // namespace

Radio AirUnit::ReceiveRadio(CombatObject& from, Radio message, TargetRef& parameter) {
    switch (message) {
        case Radio::TryingToLoad:
            if (!HasRoom()) break;
            MobileUnit::ReceiveRadio(from, message, parameter);
            // A passenger that asks too early still gets Roger but no directions. It is guided
            // when it asks again with the helicopter down, its height steady and nobody tethered.
            if (!Tethered && !IsChangingHeight() && Altitude == 0) GuideAboard(from, parameter);
            return Radio::Roger;

        // An existing contact is reason enough to refuse, so passengers are taken one at a time.
        case Radio::MayIBoard: return Reply(!Contact && HasRoom() && from.Owner == Owner);

        case Radio::MoveTo:
            MobileUnit::ReceiveRadio(from, message, parameter);
            return FlyAsDirected(parameter);

        case Radio::NeedToMove:
            MobileUnit::ReceiveRadio(from, message, parameter);
            return Reply(!IsValidTarget(NavTarget) && !IsChangingHeight());

        case Radio::Aboard:
            if (!HasRoom()) CloseDoor();
            if (const Infantry* person = As<Infantry>(&from); person && person->IsTrueCivilian()) {
                QueueMission(MissionId::Retreat);
            }
            return Radio::AttachToTransport;

        case Radio::RunAway:
            // A landing is broken off first, so that the aircraft goes back up before it looks for
            // another place.
            if (Landing) StartClimbing();
            SpreadOut({}, true);
            break;

        case Radio::ReadyToFight: {
            // On the ground the load must be complete, and in the air one round will do. With a
            // capacity of 5, an aircraft holding 4 is unready when parked but ready when flying.
            const bool loaded = Altitude == 0 ? AmmoLeft == kind_->AmmoCapacity : AmmoLeft > 0;
            return Reply(!IsValidTarget(Target) && loaded);
        }
        default: break;
    }
    return MobileUnit::ReceiveRadio(from, message, parameter);
}

// The passenger is first sent to the door, and from there inside.
void AirUnit::GuideAboard(CombatObject& passenger, TargetRef& parameter) {
    OpenDoor();
    if (SendRadioTo(Radio::NeedToMove, &passenger) != Radio::Roger) return;

    if (const CellNumber door = PickExitCell(&passenger).Cell; door != 0) {
        parameter = CellRef(door);
        // NowWhat is the answer that lets the second stage begin. With any other, the passenger is
        // left to itself until it next asks to load.
        if (SendRadio(Radio::MoveTo, parameter, &passenger) != Radio::NowWhat) return;

        parameter = ToTargetRef();
        SendRadioTo(Radio::Tether, &passenger);
        if (SendRadio(Radio::MoveTo, parameter, &passenger) == Radio::Roger) {
            if (Contact) Contact->RemoveFromSelection();
            return;
        }
    }
    // Reached when there is no door cell or the passenger would not come inside. Ending the
    // contact frees the helicopter for another passenger.
    SendRadioTo(Radio::OverAndOut, &passenger);
}

Radio AirUnit::FlyAsDirected(TargetRef place) {
    Structure* host = TargetRefToBuilding(place);
    // The host is asked before anything changes, so a refusal leaves the present mission and
    // destination as they were.
    if (host && SendRadioTo(Radio::MayIBoard, host) != Radio::Roger) return Radio::Unable;
    QueueMission(host ? MissionId::Enter : MissionId::Move);
    SetDestination(place);
    // The mission starts at once and not at the next chance, because CallHost and FlyToHost look
    // at Mission right after their radio call to learn whether they were redirected.
    StartQueuedMission();
    return Radio::Roger;
}

ExitChoice AirUnit::PickExitCell(const MapEntity* passenger) const {
    CellNumber cell = 0;
    for (const CompassDirection side : BoardingSides) {
        cell = NeighbourCell(MidpointCoord().Cell(), side);
        // A passenger waiting at the door makes that cell look occupied, so its own cell has to
        // count as usable.
        const bool alreadyThere = passenger && passenger->Coord.Cell() == cell;
        if (WorldMap.InMapWindow(cell) && (alreadyThere || WorldMap[cell].IsClearToPlace())) break;
    }
    return {.Cell = cell};
}

ReleaseResult AirUnit::ReleaseObject(CombatObject& passenger) {
    for (const CompassDirection side : LeavingSides) {
        const CellNumber cell = NeighbourCell(Coord.Cell(), side);
        // The passenger itself judges the cell, so the exit has to suit its way of moving.
        if (passenger.CheckCellEntry(cell) != EntryResult::Free) continue;

        // The passenger appears at the helicopter's position, facing the way out, and then walks
        // to the chosen cell. The caller must have cleared the helicopter's own cell from the map
        // beforehand.
        if (!passenger.PutOnMap(Coord, FacingOf(side))) return ReleaseResult::Failed;
        passenger.QueueMission(MissionId::Move);
        passenger.SetDestination(CellRef(cell));
        if (SendRadioTo(Radio::ComeIn, &passenger) == Radio::Roger) SendRadioTo(Radio::ClearToUnload);
        return ReleaseResult::Done;
    }
    // Nothing has been done to the passenger at this point, so the caller can put it back on
    // board.
    return ReleaseResult::TryLater;
}
