// Helicopters and planes. The body's facing is the way it travels, the nose's the way it points.
#pragma once

#include "world/entities/mobile_unit.h"
#include "world/kinds/aircraft_kind.h"
#include "world/pool.h"

class AirUnit final : public MobileUnit {
public:
    static constexpr ClassId Class = ClassId::AirUnit;
    static constexpr int FlyingHeight = 24;

    AirUnit() = default;  // blank, for a saved game to fill
    AirUnit(AircraftId kind, HouseId house);

    void Destroy() override;
    void Think() override;
    ClassId ClassIdOf() const override { return Class; }
    const AircraftKind& Kind() const override { return *kind_; }
    TargetRef ToTargetRef() const override;
    void DrawBody(int x, int y) override;
    void Fields(SavedRecord& record) override;

    FlightMotion Flight;
    HeadingPair NoseFacing;
    bool Landing = false;
    bool TakingOff = false;
    bool AttackRun = false;
    int32_t Altitude = FlyingHeight;

private:
    const AircraftKind* kind_ = nullptr;
};

extern IndexedObjectPool<AirUnit> AirUnitPool;
