// The missions that all units run alike, unless their class knows better.
#include "core/random.h"
#include "simulation/houses/player_house.h"
#include "simulation/scenario/multiplayer_game.h"
#include "simulation/units/ground_vehicle.h"
#include "world/entities/mobile_unit.h"

namespace {

// Uneven, so that an army's scans spread over the frames.
int StaggeredPause() {
    return MissionObject::UsualPause + RandomInSpan(0, 4);
}

// Makes its draw even when the house has reason enough.
bool IsTimeToHunt(const PlayerHouse& house) {
    const bool holdOffOver = ComputerHoldOff && house.AttackDelayTimer.Expired();
    // Widened to 64 bits so that the product can't overflow. The division rounds down: a MaxUnit
    // of 7 gives 28 / 5 = 5, so the house hunts with fewer than 5 units.
    const bool hasRoomForMore = house.UnitCount < int64_t{house.MaxUnit} * 4 / 5;
    const bool whim = RandomInSpan(0, MultiplayerBases ? 5000 : 1000) == 1;
    return holdOffOver || hasRoomForMore || whim;
}

}  // namespace

void MobileUnit::QueueMission(MissionId mission) {
    // Comes before the base has judged the mission, so even a repeated request costs the unit its
    // steps. The destination stays.
    if (!Is(VehicleId::Boat)) Path.Clear();
    CombatObject::QueueMission(mission);
}

void MobileUnit::PushMission(MissionId mission, TargetRef target, TargetRef destination) {
    // Must be saved before SetDestination replaces it; PopMission leads the unit back there.
    SavedNavTarget = NavTarget;
    CombatObject::PushMission(mission, target, destination);
    SetDestination(destination);
}

bool MobileUnit::PopMission() {
    if (!CombatObject::PopMission()) return false;
    SetDestination(SavedNavTarget);
    return true;
}

int MobileUnit::MoveStep() {
    constexpr int Pause = 18;
    if (!IsValidTarget(NavTarget) && !Driving && QueuedMission == MissionId::None) BecomeIdle(false);
    // Active is asked after BecomeIdle, so a unit out of the game by then looks for nothing. A
    // human player's unit picks no targets on the move.
    if (Active && !IsValidTarget(Target) && !Owner->Human) SeekTarget(Scan::Guard);
    return Pause;
}

int MobileUnit::AttackStep() {
    constexpr int Pause = 17;
    if (IsValidTarget(Target)) {
        CloseOnTarget();
    } else {
        BecomeIdle(false);
    }
    return Pause;
}

int MobileUnit::CaptureStep() {
    constexpr int Pause = 13;
    if (IsValidTarget(NavTarget) || Contact) return Pause;

    BecomeIdle(false);
    MapCell* cell = WorldMap.Find(Coord.Cell());
    // A unit that has gone idle in a building's cell is made to clear it.
    if (Active && cell && cell->FindBuilding()) SpreadOut({}, true);
    return Pause;
}

int MobileUnit::GuardStep() {
    if (!SeekTarget(Scan::Guard)) Fidget();
    return StaggeredPause();
}

int MobileUnit::HuntStep() {
    constexpr int Pause = 20;
    if (!SeekTarget({})) {
        Fidget();
    } else if (Is(InfantryId::E6)) {
        // An E6 walks into its target instead of firing. QueueMission clears only the steps, so
        // the destination survives for CaptureStep to wait on.
        SetDestination(Target);
        QueueMission(MissionId::Capture);
    } else {
        CloseOnTarget();
    }
    return Pause;
}

int MobileUnit::TimedHuntStep() {
    if (!Owner->Human) {
        if (IsTimeToHunt(*Owner)) {
            QueueMission(MissionId::Hunt);
        } else {
            // The answer is dropped, so the pause stays staggered even when a target was found. A
            // human player's unit does nothing here but wait.
            AreaGuardStep();
        }
    }
    return StaggeredPause();
}

int MobileUnit::AreaGuardStep() {
    constexpr int IdleLeash = 2 * CellUnits;

    const GroundVehicle* vehicle = As<GroundVehicle>(this);
    if (vehicle && vehicle->Kind().Harvester) {
        QueueMission(MissionId::Harvest);
        return RandomInSpan(1, 10) + 1;
    }

    if (!IsValidTarget(HomeRef)) HomeRef = CellRef(Coord.Cell());
    const int strayed = RangeToTarget(HomeRef);
    // With a reach of 4 cells, a unit 3 cells from home may stay while it has a target, up to 5
    // cells; without one it is past the 2-cell leash and goes back.
    const bool tooFar =
        strayed > LongestReach() + CellUnits || (!IsValidTarget(Target) && strayed > IdleLeash);
    if (tooFar && !IsValidTarget(NavTarget)) {
        SetTarget(TargetRef::None);
        SetDestination(HomeRef);
    }

    if (IsValidTarget(Target)) {
        CloseOnTarget();
    } else if (Active) {
        // Coord stands at home for the length of the scan, so that the unit guards its post and
        // not the place to which it has strayed. A target found is acted on in the next frame.
        const ScopedValue<Coordinate> lookingFromHome(Coord, TargetRefToCoord(HomeRef));
        if (SeekTarget(Scan::Area)) return NextFrame;
    }
    return StaggeredPause();
}

int MobileUnit::EnterStep() {
    constexpr int Pause = 7;

    if (Contact) {
        if (SendRadioTo(Radio::TryingToLoad) == Radio::Roger) return Pause;
        SendRadioTo(Radio::OverAndOut);
    } else {
        // HomeRef is asked before NavTarget, because a unit waiting its turn may be heading
        // elsewhere.
        CombatObject* host = TargetRefToCombatObject(HomeRef);
        if (!host) host = TargetRefToCombatObject(NavTarget);
        if (host && host != this && host->Active && SendRadioTo(Radio::ComeIn, host) == Radio::Roger) {
            // Once the host has agreed, the old destination would compete with the directions that
            // come by radio and end in FollowDirections.
            SetDestination(TargetRef::None);
            return Pause;
        }

        // It was told to wait its turn.
        if (host && host->Active && host->Contact && host->ToTargetRef() == HomeRef) return Pause;
        HomeRef = TargetRef::None;
    }
    if (Active) BecomeIdle(false);
    return Pause;
}
