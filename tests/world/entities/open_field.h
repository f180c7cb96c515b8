// An empty map on which a test puts single objects. GoodGuy is the local player, BadGuy the computer.
#pragma once

#include <gtest/gtest.h>

#include "tests/support/test_game.h"

class OpenField : public testing::Test {
protected:
    static constexpr HouseId Player = HouseId::GoodGuy;
    static constexpr HouseId Computer = HouseId::BadGuy;

    static GroundVehicle& Put(VehicleId kind, HouseId house, int column, int row) {
        return Place(*GroundVehiclePool.Allocate(kind, house), column, row);
    }
    static Infantry& Put(InfantryId kind, HouseId house, int column, int row) {
        return Place(*InfantryPool.Allocate(kind, house), column, row);
    }
    static AirUnit& Put(AircraftId kind, HouseId house, int column, int row) {
        return Place(*AirUnitPool.Allocate(kind, house), column, row);
    }
    static Structure& Put(StructureId kind, HouseId house, int column, int row) {
        return Place(*StructurePool.Allocate(kind, house), column, row);
    }

    static DamageResult Hit(MapEntity& victim, int damage, CombatObject* source) {
        return victim.ApplyDamage(damage, 0, WarheadId::Laser, source);
    }

    TestGame game{"[Basic]\nPlayer=GoodGuy\n[GoodGuy]\nAllies=GoodGuy\n[BadGuy]\nAllies=BadGuy\n"};

private:
    template <class Object> static Object& Place(Object& object, int column, int row) {
        const SetupScope setup;
        EXPECT_TRUE(object.PutOnMap(CentreOfCell(CellAt(column, row))));
        return object;
    }
};
