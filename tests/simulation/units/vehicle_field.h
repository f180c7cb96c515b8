// An open map on which a test puts down just the objects that it needs.
#pragma once

#include <gtest/gtest.h>

#include "tests/support/test_game.h"

class VehicleField : public testing::Test {
protected:
    static constexpr HouseId Player = HouseId::GoodGuy;
    static constexpr HouseId Computer = HouseId::BadGuy;

    template <class Object>
    static Object& Place(Object* object, CellNumber cell, Facing facing = FacingNorth) {
        EXPECT_TRUE(object->PutOnMap(CentreOfCell(cell), facing)) << "cell " << cell;
        return *object;
    }

    static GroundVehicle& Put(VehicleId kind, CellNumber cell, Facing facing = FacingNorth,
                              HouseId house = Player) {
        return Place(GroundVehiclePool.Allocate(kind, house), cell, facing);
    }

    static Infantry& Put(InfantryId kind, CellNumber cell, HouseId house = Player) {
        return Place(InfantryPool.Allocate(kind, house), cell);
    }

    static Structure& Put(StructureId kind, CellNumber cell, HouseId house = Player) {
        const SetupScope setup;
        return Place(StructurePool.Allocate(kind, house), cell);
    }

    template <class Change> static void ForCells(int column, int row, int width, int height, Change change) {
        for (int y = row; y < row + height; ++y) {
            for (int x = column; x < column + width; ++x) change(WorldMap[CellAt(x, y)]);
        }
    }

    static void Flood(int column, int row, int width, int height) {
        ForCells(column, row, width, height, [](MapCell& cell) {
            cell.Template = TileSetId::W1;
            cell.RecomputeLand();
        });
    }

    static void Sow(int column, int row, int width, int height, uint8_t density) {
        ForCells(column, row, width, height, [density](MapCell& cell) {
            cell.Overlay = OverlayId::Xn1;
            cell.OverlayData = density;
            cell.Seen = true;
            cell.RecomputeLand();
        });
    }

    static DamageResult Hit(MapEntity& victim, int damage, CombatObject* source = nullptr,
                            WarheadId warhead = WarheadId::Laser) {
        return victim.ApplyDamage(damage, 0, warhead, source);
    }

    static int CellsClaimedByVehicles() {
        int claimed = 0;
        ForCells(0, 0, MapSide, MapSide,
                 [&](MapCell& cell) { claimed += cell.Occupancy.Has(Occupant::Vehicle); });
        return claimed;
    }

    bool Arrives(const GroundVehicle& vehicle, CellNumber cell) {
        return game.RunUntil([&] { return vehicle.Coord == CentreOfCell(cell) && !vehicle.Driving; });
    }

    TestGame game{"[Basic]\nPlayer=GoodGuy\n"};
};
