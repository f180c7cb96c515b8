/*
 * Answers what a building is called, costs and covers where that depends on the scenario, the
 * options or the kind itself. Each answer is worked out anew at every call, so a changed option
 * takes effect at once. Prices start from CostWithFreeUnit, and the cells claimed in placing
 * follow BibSmudge.
 */
#include "world/kinds/structure_kind.h"

#include "world/game_state.h"
#include "world/kinds/aircraft_kind.h"
#include "world/kinds/vehicle_kind.h"
#include "world/options.h"

namespace {

constexpr int PrisonScenario = 3;
constexpr int OldVersionTurretCost = 250;

bool IsLandmark(StructureId type) {
    return type == StructureId::Bio || type == StructureId::Miss || type == StructureId::V23 ||
           type == StructureId::V30;
}

int SelectBoxSide(int cells) {
    const int pixels = cells * CellPixels;
    return pixels - pixels / 5;
}

int CostWithFreeUnit(const StructureKind& kind) {
    const bool oldPrice = kind.Type == StructureId::Gun && IsMultiplayer() && OldVersionMode;
    return oldPrice ? OldVersionTurretCost : kind.ListedCost;
}

}  // namespace

Text StructureKind::GetFullNameTextId() const {
    // Comes first, so that the prison is named even while other civilian buildings are anonymous.
    if (Type == StructureId::Miss && ScenarioNumber == PrisonScenario) return Text::Prison;
    const bool anonymous = MarkedWhenReleased && !Wall && !IsLandmark(Type);
    return anonymous && !AreTrueNamesShown() ? Text::CivilianBuilding : FullNameTextId;
}

int StructureKind::MaxPips() const {
    return std::min(Storage / 100, 10);
}

SelectBox StructureKind::SelectBoxSize() const {
    return {.Width = SelectBoxSide(WidthInCells()), .Height = SelectBoxSide(HeightInCells())};
}

int StructureKind::Cost() const {
    if (Type == StructureId::Hpad && SpecialOptions.Has(Special::HelipadSoldAlone)) return RawCost();
    return CostWithFreeUnit(*this);
}

int StructureKind::RawCost() const {
    const int cost = CostWithFreeUnit(*this);
    // The listed cost includes the unit that comes with the building. Cost leaves it in, except
    // for a helipad sold alone.
    if (Type == StructureId::Hpad) return cost - AircraftKinds[AircraftId::Vtol].Cost();
    if (Type == StructureId::Proc) return cost - VehicleKinds[VehicleId::Harv].Cost();
    return cost;
}

int StructureKind::RepairStepCost() const {
    // Multiplying first keeps the precision: a raw cost of 1000 and a full strength of 400 give
    // 5000 / 400 = 12, halved to 6.
    const int share = std::max(RawCost() * RepairStepStrength() / FullStrength / 2, 1);
    return std::max(RepairShareOf(share), 1);
}

std::optional<BibPlacement> StructureKind::BibSmudge() const {
    if (!HasBib || SpecialOptions.Has(Special::NoBibs)) return std::nullopt;
    // Each width takes the bib of the same width in SmudgeKinds. Widths 1 and 5 have none, even
    // with HasBib set.
    switch (WidthInCells()) {
        case 2: return BibPlacement{SmudgeId::Bib3, BibOffset()};
        case 3: return BibPlacement{SmudgeId::Bib2, BibOffset()};
        case 4: return BibPlacement{SmudgeId::Bib1, BibOffset()};
        default: return std::nullopt;
    }
}

CellOffsets StructureKind::OccupiedCells(bool placing) const {
    if (placing && BibSmudge()) return withBib_;

    // Without foundations, these two still claim the ground at their doors.
    const bool claimsYard = Type == StructureId::Pyle || (Type == StructureId::Proc && placing);
    // This block starts one row above the usual bib, so it ends on the building's bottom row. Pyle
    // claims it at all times, Proc only while being placed.
    if (claimsYard && SpecialOptions.Has(Special::NoBibs)) return withRaisedBib_;
    return OccupyList;
}
