// Soldiers and civilians.
#pragma once

#include <string_view>

#include "world/entities/mobile_unit.h"
#include "world/kinds/infantry_kind.h"
#include "world/pool.h"

class Infantry final : public MobileUnit {
public:
    static constexpr ClassId Class = ClassId::Infantry;

    Infantry() = default;  // blank, for a saved game to fill
    Infantry(InfantryId kind, HouseId house);

    void Destroy() override;
    void Think() override;
    ClassId ClassIdOf() const override { return Class; }
    const InfantryKind& Kind() const override { return *kind_; }
    TargetRef ToTargetRef() const override;
    void DrawBody(int x, int y) override;
    void Fields(SavedRecord& record) override;

    int RecordKill();
    bool PlayAction(InfantryAction action, bool force = false);

    GameFrameCountdown CheerTimer;
    bool CrewSurvivor = false;  // a civilian who climbed out of a wreck or a sold building
    bool CheerDue = false;
    bool Prone = false;
    bool FightingStance = false;
    uint8_t Fear = 0;

private:
    const InfantryKind* kind_ = nullptr;
};

extern IndexedObjectPool<Infantry> InfantryPool;

void ReadInfantrySection(std::string_view scenario);
