// A building: it goes up, works for its house, is repaired, and is sold, captured or destroyed.
#pragma once

#include <string_view>

#include "world/entities/combat_object.h"
#include "world/kinds/structure_kind.h"
#include "world/pool.h"

class ProductionJob;

class Structure final : public CombatObject {
public:
    static constexpr ClassId Class = ClassId::Structure;

    Structure() = default;  // blank, for a saved game to fill
    Structure(StructureId kind, HouseId house);

    void Destroy() override;
    void Think() override;
    ClassId ClassIdOf() const override { return Class; }
    const StructureKind& Kind() const override { return *kind_; }
    TargetRef ToTargetRef() const override;
    void DrawBody(int x, int y) override;
    void Fields(SavedRecord& record) override;

    // Puts what it can build on the local player's side bar.
    void OfferBuildables();
    bool TogglePrimary();

    // Whether a human player may place it with its top-left corner on the cell.
    bool IsNearOwnBase(CellNumber cell) const;

    void PlantCharge(CombatObject& saboteur);

    ProductionJob* Job = nullptr;     // what it builds for a computer house
    HouseId Side = HouseId::GoodGuy;  // whose units it makes
    bool AnimDone = false;
    bool Repairing = false;
    bool RepairBlink = false;
    bool ChargePlanted = false;
    bool NoSurvivors = false;
    bool LaserCharging = false;
    bool LaserCharged = false;
    bool ForeignSide = false;
    GameFrameCountdown FuseTimer;
    HouseId LastAttacker = HouseId::None;  // none once it is sold, when its loss is not counted
    TargetRef ChargeSource = TargetRef::None;
    int32_t PowerStrength = 0;  // the strength for which its house is credited with power
    GameFrameCountdown ExitTimer;

private:
    const StructureKind* kind_ = nullptr;
};

extern IndexedObjectPool<Structure> StructurePool;

// The last building that a planted charge blew up.
extern StructureId LastDemolishedKind;

// The last building destroyed was the temple, by the ion cannon.
extern bool TempleNuked;

void ReadStructuresSection(std::string_view scenario);
