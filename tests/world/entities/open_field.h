// An empty map on which a test puts down just the objects that it needs. GoodGuy is the local player,
// BadGuy the computer.
#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "tests/support/test_game.h"

class OpenField : public testing::Test {
protected:
    static constexpr HouseId Player = HouseId::GoodGuy;
    static constexpr HouseId Computer = HouseId::BadGuy;

    // Each side its own ally only, so that the two fight.
    static constexpr std::string_view TwoSides =
        "[Basic]\nPlayer=GoodGuy\n[GoodGuy]\nAllies=GoodGuy\n[BadGuy]\nAllies=BadGuy\n";

    explicit OpenField(std::string_view scenario = TwoSides) : game(scenario) {}

    // As the scenario puts its objects down: while setting up, so the cell's rules of entry don't apply.
    static GroundVehicle& Put(VehicleId kind, HouseId house, int column, int row) {
        return PlaceInSetup(GroundVehiclePool.Allocate(kind, house), column, row);
    }
    static Infantry& Put(InfantryId kind, HouseId house, int column, int row) {
        return PlaceInSetup(InfantryPool.Allocate(kind, house), column, row);
    }
    static AirUnit& Put(AircraftId kind, HouseId house, int column, int row) {
        return PlaceInSetup(AirUnitPool.Allocate(kind, house), column, row);
    }
    static Structure& Put(StructureId kind, HouseId house, int column, int row) {
        return PlaceInSetup(StructurePool.Allocate(kind, house), column, row);
    }

    template <class Object>
    static Object& Place(Object* object, CellNumber cell, Facing facing = FacingNorth) {
        EXPECT_TRUE(object->PutOnMap(CentreOfCell(cell), facing)) << "cell " << cell;
        return *object;
    }

    static DamageResult Hit(MapEntity& victim, int damage, CombatObject* source = nullptr,
                            WarheadId warhead = WarheadId::Laser) {
        return victim.ApplyDamage(damage, 0, warhead, source);
    }

    TestGame game;

private:
    template <class Object> static Object& PlaceInSetup(Object* object, int column, int row) {
        const SetupScope setup;
        return Place(object, CellAt(column, row));
    }
};
