// Tanks, cars, harvesters, transports, boats and creatures.
#pragma once

#include <string_view>

#include "world/entities/rotating_turret.h"
#include "world/pool.h"

class GroundVehicle final : public TargetingLayer {
public:
    static constexpr ClassId Class = ClassId::GroundVehicle;

    GroundVehicle() = default;  // blank, for a saved game to fill
    GroundVehicle(VehicleId kind, HouseId house);

    void Destroy() override;
    void Think() override;
    ClassId ClassIdOf() const override { return Class; }
    TargetRef ToTargetRef() const override;
    void Fields(SavedRecord& record) override;

    bool PickUpFlag(HouseId house);
    bool DropFlag();

    HouseId FlagHouse = HouseId::None;  // whose flag it carries
};

extern IndexedObjectPool<GroundVehicle> GroundVehiclePool;

void ReadUnitsSection(std::string_view scenario);
