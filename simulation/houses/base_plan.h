// The buildings that the computer wants, in the order in which it builds them, each with its place.
// One plan serves every computer house.
#pragma once

#include <string_view>

#include "core/vector.h"
#include "world/geometry.h"
#include "world/kinds/ids.h"

class SavedRecord;
class Structure;

struct BasePlanNode {
    StructureId Kind = StructureId::None;
    Coordinate Position;

    bool operator==(const BasePlanNode&) const = default;
};

struct BasePlan {
    Structure* FindBuiltAt(int node) const;
    bool IsBuilt(int node) const { return FindBuiltAt(node) != nullptr; }

    // The first node that does not stand yet; of any kind for None.
    const BasePlanNode* NextToBuild(StructureId kind = StructureId::None) const;

    void Fields(SavedRecord& record);

    GrowableVector<BasePlanNode> Nodes;
    bool PlayerIsGoodGuy = false;
};

extern BasePlan ComputerBasePlan;

void ReadBasePlan(BasePlan& plan, std::string_view scenario);
