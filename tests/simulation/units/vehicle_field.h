// An open map on which vehicles drive, harvest and fight: they arrive as in play, where a cell's rules of
// entry apply, and the test can flood or sow the ground under them.
#pragma once

#include "tests/world/entities/open_field.h"

// Gives vehicle tests one way to put things on the map, change the ground and ask where vehicles
// are. The Put overloads are told apart by the type of the kind; each takes an object from its
// pool and hands it to Place, and the reference stays with the pool. Flood, Sow and the count of
// claimed cells all go through ForCells, which does no clipping, so a rectangle must lie within
// the map.
class VehicleField : public OpenField {
protected:
    VehicleField() : OpenField("[Basic]\nPlayer=GoodGuy\n") {}

    static GroundVehicle& Put(VehicleId kind, CellNumber cell, Facing facing = FacingNorth,
                              HouseId house = Player) {
        return Place(GroundVehiclePool.Allocate(kind, house), cell, facing);
    }

    static Infantry& Put(InfantryId kind, CellNumber cell, HouseId house = Player) {
        return Place(InfantryPool.Allocate(kind, house), cell);
    }

    static Structure& Put(StructureId kind, CellNumber cell, HouseId house = Player) {
        // The scope has to last until Place has returned, so it needs a name.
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
            // Land is worked out from the cell's contents and does not follow a change by itself.
            cell.RecomputeLand();
        });
    }

    static void Sow(int column, int row, int width, int height, uint8_t density) {
        ForCells(column, row, width, height, [density](MapCell& cell) {
            cell.Overlay = OverlayId::Xn1;
            cell.OverlayData = density;
            // A player's harvester ignores a field that has not been seen.
            cell.Seen = true;
            cell.RecomputeLand();
        });
    }

    static int CellsClaimedByVehicles() {
        int claimed = 0;
        ForCells(0, 0, MapSide, MapSide,
                 [&](MapCell& cell) { claimed += cell.Occupancy.Has(Occupant::Vehicle); });
        return claimed;
    }

    bool Arrives(const GroundVehicle& vehicle, CellNumber cell) {
        // The centre alone is not enough, since a vehicle may cross it while still driving.
        return game.RunUntil([&] { return vehicle.Coord == CentreOfCell(cell) && !vehicle.Driving; });
    }
};
