/*
 * Keeps the list of buildings that computer houses put up, and finds the first one missing by
 * looking at the map itself. Nothing notes what was built, so a building that is lost becomes
 * wanted again. The plan comes from the scenario or from a saved game, and both ways append to
 * Nodes. Unusable entries are left out, and those behind them move up.
 */
#include "simulation/houses/base_plan.h"

#include <algorithm>

#include "core/comma_list.h"
#include "core/profile.h"
#include "core/text.h"
#include "simulation/structures/structure.h"
#include "world/kinds/house_kind.h"
#include "world/map/cell_map.h"
#include "world/saved_record.h"

BasePlan ComputerBasePlan;

namespace {

constexpr int32_t CheckValue = 29;
constexpr int MaxNodes = 1000;  // the keys have three digits
constexpr size_t MaxHouseNameLength = 19;

bool IsUsable(const BasePlanNode& node) {
    return IsInRange(node.Kind) && !node.Position.IsOffMap();
}

// Position and kind must both match, as a building found on the cell may have its own position
// elsewhere.
Structure* AsBuildingOf(const BasePlanNode& node, MapEntity* object) {
    Structure* building = As<Structure>(object);
    return building && building->Coord == node.Position && building->Is(node.Kind) ? building : nullptr;
}

}  // namespace

Structure* BasePlan::FindBuiltAt(int node) const {
    const BasePlanNode& planned = Nodes[node];
    MapCell& cell = WorldMap[planned.Position];
    if (Structure* building = AsBuildingOf(planned, cell.FindBuilding())) return building;

    // Many kinds only overlap their top-left cell.
    for (MapEntity* overlapper : cell.Overlappers) {
        if (Structure* building = AsBuildingOf(planned, overlapper)) return building;
    }
    return nullptr;
}

const BasePlanNode* BasePlan::NextToBuild(StructureId kind) const {
    for (int node = 0; node < Nodes.Count(); ++node) {
        // For nodes A, B, A of which only the first stands, None gives B, and kind A gives the
        // third.
        if ((kind == StructureId::None || Nodes[node].Kind == kind) && !IsBuilt(node)) return &Nodes[node];
    }
    return nullptr;
}

void BasePlan::Fields(SavedRecord& record) {
    int32_t check = CheckValue;
    int32_t count = Nodes.Count();
    record.I32(check);
    record.U8(PlayerIsGoodGuy);
    record.I32(count);
    record.Require(check == CheckValue && count >= 0 && count <= MaxNodes);

    for (int i = 0; i < count && record.Ok(); ++i) {
        // While reading, Nodes has no entry i to copy yet.
        BasePlanNode node = record.IsReading() ? BasePlanNode{} : Nodes[i];
        record.I8(node.Kind);
        record.Coord(node.Position);
        // While writing, the node is in the list already, and adding it would double it.
        if (record.IsReading() && IsUsable(node)) Nodes.Add(node);
    }
}

void ReadBasePlan(BasePlan& plan, std::string_view scenario) {
    const std::string player = ProfileGetString("BASIC", "Player", "GoodGuy", scenario, MaxHouseNameLength);
    plan.PlayerIsGoodGuy = HouseKindFromName(player) == HouseId::GoodGuy;

    // At most 1000 nodes, with the keys 000 to 999.
    const int count = std::min(ProfileGetInt("Base", "Count", 0, scenario), MaxNodes);
    for (int i = 0; i < count; ++i) {
        const CommaList line(ProfileGetString("Base", Formatted("%03d", i), "", scenario));
        const auto position = static_cast<uint32_t>(line.NumberAt(1).value_or(0));
        const BasePlanNode node{.Kind = StructureKindByName(line[0]), .Position = {position}};
        if (IsUsable(node)) plan.Nodes.Add(node);
    }
}
