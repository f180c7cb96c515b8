// How the construction vehicle turns into a construction yard.
#include <algorithm>

#include "media/speech.h"
#include "simulation/houses/player_house.h"
#include "simulation/structures/structure.h"
#include "simulation/units/ground_vehicle.h"
#include "world/fraction.h"

namespace {

enum class DeployState { Stopping, Deploying, Turning };
enum class SettleState { Looking, Turning };

// Where the computer tries next, from one to four rows further north.
constexpr int16_t DeployOffsetList[] = {-64,  -128, -127, -129, -192, -191, -193,
                                        -190, -194, -256, -255, -257, -254, -258};

}  // namespace

// The cursor asks this too, on one machine only, so it must leave the vehicle's cell just as it was.
bool GroundVehicle::YardFitsAt(CellNumber corner) {
    if (!IsCellOnMap(corner) || Coord.IsOffMap()) return false;
    MapCell& here = WorldMap[Coord];
    const StructureKind& yard = StructureKinds[StructureId::Fact];
    if (Marked && (here.FirstOccupier() != this || NextInCell)) return yard.CanPlaceAt(corner);

    const ScopedValue occupancy(here.Occupancy, here.Occupancy);
    const FootprintLift lift(*this);
    return yard.CanPlaceAt(corner);
}

bool GroundVehicle::FindDeploySpot() {
    if (IsValidTarget(NavTarget)) return false;
    if (YardFitsAt(Coord.Cell())) return true;

    for (const int offset : DeployOffsetList) {
        const CellNumber cell = OffsetCell(Coord.Cell(), offset);
        if (!YardFitsAt(cell)) continue;
        SetDestination(CellRef(cell));
        break;
    }
    return false;
}

bool GroundVehicle::Deploy() {
    if (IsValidTarget(NavTarget) || !Is(VehicleId::Mcv)) return false;

    if (YardFitsAt(YardCoord().Cell())) {
        TurnBody(FacingSouthWest);
        Deploying = BodyFacing.Current != FacingSouthWest;
        return Deploying || BecomeYard();
    }
    if (Owner->IsLocal()) RequestSpeech(SpeechId::CannotDeploy);
    Deploying = false;
    return false;
}

bool GroundVehicle::BecomeYard() {
    const FootprintLift lift(*this);
    Structure* yard = StructurePool.Allocate(StructureId::Fact, OwningHouse());
    if (!yard) return false;
    if (!yard->PutOnMap(YardCoord())) {
        yard->Destroy();
        return false;
    }
    yard->RevealTo(Owner);

    // A building without strength could neither work nor be destroyed.
    const int strength = ApplyFraction(yard->Kind().FullStrength, StrengthFraction());
    yard->Strength = static_cast<uint16_t>(std::max(strength, 1));
    LeaveGame();
    return true;
}

// The player's order.
int GroundVehicle::DeployStep() {
    switch (Status<DeployState>()) {
        case DeployState::Stopping:
            Path.Clear();
            SetStatus(DeployState::Deploying);
            break;

        case DeployState::Deploying:
            if (Driving) break;
            Deploy();
            SetStatus(DeployState::Turning);
            [[fallthrough]];

        case DeployState::Turning:
            // Something may get in the way while it turns; on guard, it can be ordered to try again.
            if (Active && !Deploying) QueueMission(MissionId::Guard);
            break;
    }
    return NextFrame;
}

// The computer's own search for a place.
int GroundVehicle::SettleStep() {
    if (Status<SettleState>() == SettleState::Looking) {
        if (FindDeploySpot() && Deploy()) SetStatus(SettleState::Turning);
    } else if (!Deploying) {
        SetStatus(SettleState::Looking);
    }
    return UsualPause;
}
