// The scenario's [INFANTRY] section.
#include <algorithm>

#include "core/comma_list.h"
#include "core/profile.h"
#include "simulation/houses/player_house.h"
#include "simulation/teams/trigger.h"
#include "simulation/units/infantry.h"
#include "world/fraction.h"

namespace {

// Creates the infantry a scenario lists, one unit per key of its section. Each line is split at
// its commas and checked, then the unit is allocated, put on the map, given its trigger and
// strength, and started on a mission. A line that fails a check is skipped and the rest are still
// read.
constexpr std::string_view Section = "INFANTRY";
constexpr size_t MaxLineLength = 126;

// The values are positions in the line, counted from 0, so their order is the file format. A line
// needs seven items, up to FacingItem; the trigger may be left out.
enum Item { HouseItem, KindItem, StrengthItem, CellItem, SpotItem, MissionItem, FacingItem, TriggerItem };

void ReadInfantryLine(const CommaList& line) {
    const HouseId house = HouseKindFromName(line[HouseItem]);
    const InfantryId kind = InfantryKindFromName(line[KindItem]);
    if (!PlayerHouseById(house) || kind == InfantryId::None || line.Count() <= FacingItem) return;
    const int cell = *line.NumberAt(CellItem);
    const int spot = *line.NumberAt(SpotItem);
    // Must come before the casts below, which take the cell and the spot as valid.
    if (!IsCellOnMap(cell) || spot < 0 || spot >= ToInt(Spot::Count)) return;

    Infantry* unit = InfantryPool.Allocate(kind, house);
    if (!unit) return;
    const Coordinate where =
        CornerOfCell(static_cast<CellNumber>(cell)) + SpotOffset(static_cast<Spot>(spot));
    if (!unit->PutOnMap(where, static_cast<Facing>(*line.NumberAt(FacingItem)))) {
        // The unit already holds a place in the pool, so one that can't be put down has to be
        // given back.
        unit->Destroy();
        return;
    }
    if (Trigger* trigger = TriggerFromName(line[TriggerItem])) trigger->AttachTo(*unit);

    // With no strength it could neither act nor be killed.
    const int fraction = std::clamp(*line.NumberAt(StrengthItem), 0, WholeFraction);
    // ApplyFraction may come to 0, as with a fraction of 0; the unit then starts with 1 point.
    unit->Strength = static_cast<uint16_t>(std::max(ApplyFraction(unit->Kind().FullStrength, fraction), 1));

    if (IsMultiplayer() && !unit->Owner->Human) {
        // The mission in the line is passed over: BecomeIdle sends such a unit hunting unless it
        // has a target or destination.
        unit->BecomeIdle(false);
    } else {
        unit->QueueMission(MissionFromName(line[MissionItem]));
        unit->StartQueuedMission();
    }
}

}  // namespace

void ReadInfantrySection(std::string_view scenario) {
    for (const std::string& key : ProfileKeys(Section, scenario)) {
        ReadInfantryLine(CommaList(ProfileGetString(Section, key, "", scenario, MaxLineLength)));
    }
}
