// The scenario's [UNITS] section.
#include <algorithm>

#include "core/comma_list.h"
#include "core/profile.h"
#include "simulation/houses/player_house.h"
#include "simulation/teams/trigger.h"
#include "simulation/units/ground_vehicle.h"
#include "world/fraction.h"

namespace {

// Creates the vehicles listed in a scenario. ReadUnitsSection hands the line of each key to
// ReadUnitLine, which checks it, allocates a vehicle and puts it on the map. Only a placed vehicle
// gets its trigger, its strength and, last, its mission through GiveFirstMission. A line that
// fails a check is skipped and the rest are still read.
constexpr std::string_view Section = "UNITS";
constexpr size_t MaxLineLength = 126;

enum Item { HouseItem, KindItem, StrengthItem, CellItem, FacingItem, MissionItem, TriggerItem };

void GiveFirstMission(GroundVehicle& vehicle, MissionId mission) {
    if (IsMultiplayer() && !vehicle.Owner->Human) {
        vehicle.BecomeIdle(false);
    } else {
        vehicle.QueueMission(mission);
        vehicle.StartQueuedMission();
    }

    // A boat's Hunt mission replaces the one started above, so this has to come second.
    if (vehicle.Is(VehicleId::Boat)) {
        vehicle.BodyFacing.SetBoth(FacingWest);
        vehicle.QueueMission(MissionId::Hunt);
        vehicle.StartQueuedMission();
        vehicle.PatrolToward(FacingWest);
    }
}

void ReadUnitLine(const CommaList& line) {
    const HouseId house = HouseKindFromName(line[HouseItem]);
    const VehicleId kind = VehicleKindFromName(line[KindItem]);
    // At least five items are required, house to facing; the mission and trigger are not part of
    // this check.
    if (!PlayerHouseById(house) || kind == VehicleId::None || line.Count() <= FacingItem) return;
    const int cell = *line.NumberAt(CellItem);
    if (!IsCellOnMap(cell)) return;

    GroundVehicle* vehicle = GroundVehiclePool.Allocate(kind, house);
    if (!vehicle) return;
    const auto facing = static_cast<Facing>(*line.NumberAt(FacingItem));
    if (!vehicle->PutOnMap(CentreOfCell(static_cast<CellNumber>(cell)), facing)) {
        // The vehicle already holds a place in the pool, which a failed placement must give back.
        vehicle->Destroy();
        return;
    }

    if (Trigger* trigger = TriggerFromName(line[TriggerItem])) trigger->AttachTo(*vehicle);
    // With no strength it could neither act nor be destroyed, and its house could never be wiped out.
    const int fraction = std::clamp(*line.NumberAt(StrengthItem), 0, WholeFraction);
    vehicle->Strength =
        static_cast<uint16_t>(std::max(ApplyFraction(vehicle->Kind().FullStrength, fraction), 1));
    GiveFirstMission(*vehicle, MissionFromName(line[MissionItem]));
}

}  // namespace

void ReadUnitsSection(std::string_view scenario) {
    for (const std::string& key : ProfileKeys(Section, scenario)) {
        ReadUnitLine(CommaList(ProfileGetString(Section, key, "", scenario, MaxLineLength)));
    }
}
