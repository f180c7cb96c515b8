// A house's flag, in a game of capture the flag: on a cell, or on the vehicle that has taken it.
#include "core/random.h"
#include "simulation/houses/player_house.h"
#include "simulation/units/ground_vehicle.h"
#include "world/needs.h"

namespace {

bool TryFlagAt(CellNumber cell, HouseId house) {
    return WorldMap.InMapWindow(cell) && WorldMap[cell].PlaceFlag(house);
}

// Gives the cell that took the flag, or NoCell. `turn` is the sense in which each ring is walked.
CellNumber PlaceFlagNear(CellNumber cell, HouseId house, int turn) {
    constexpr int Directions = ToInt(CompassDirection::Count);

    if (TryFlagAt(cell, house)) return cell;
    for (int ring = 1; ring < MapSide / 2; ++ring) {
        const auto first = static_cast<CompassDirection>(RandomInSpan(0, Directions - 1));
        for (int step = 0; step < Directions; ++step) {
            const Coordinate spot =
                CoordMove(ring * CellUnits, FacingOf(Turned(first, step * turn)), CentreOfCell(cell));
            if (!spot.IsOffMap() && TryFlagAt(spot.Cell(), house)) return spot.Cell();
        }
    }
    return NoCell;
}

void SetOverlay(CellNumber cell, OverlayId overlay) {
    MapCell& ground = WorldMap[cell];
    ground.Overlay = overlay;
    ground.OverlayData = 0;
    ground.RecomputeLand();
    ground.Redraw();
    FlagRadarCell(cell);
}

}  // namespace

bool PlayerHouse::PlantFlag(bool setHome, CellNumber cell) {
    // Drawn even when the cell is refused: linked machines and recordings count on it.
    const int turn = TossCoin() ? 1 : -1;
    if (!WorldMap.InMapWindow(cell)) return false;

    RemoveFlag(setHome, FlagLocation);
    const CellNumber planted = PlaceFlagNear(cell, Id(), turn);
    if (planted == NoCell) return false;
    FlagLocation = CellRef(planted);
    if (setHome || FlagHomeCell == 0) {
        SetOverlay(planted, OverlayId::Fpls);
        FlagHomeCell = planted;
    }
    return true;
}

bool PlayerHouse::GiveFlagTo(bool clearHome, GroundVehicle* vehicle) {
    if (!vehicle || vehicle->OffMap) return false;
    RemoveFlag(clearHome, FlagLocation);
    vehicle->PickUpFlag(Id());
    FlagLocation = vehicle->ToTargetRef();
    return true;
}

bool PlayerHouse::RemoveFlag(bool clearHome, TargetRef flag) {
    if (!IsValidTarget(flag)) return false;
    bool removed = false;
    if (GroundVehicle* carrier = TargetRefToVehicle(flag)) {
        removed = carrier->DropFlag();
    } else if (KindOf(flag) == TargetKind::Cell && WorldMap.InMapWindow(IndexOf(flag))) {
        removed = WorldMap[TargetRefToCell(flag)].RemoveFlag();
    }
    if (removed && flag == FlagLocation) FlagLocation = TargetRef::None;
    if (clearHome) RemoveFlagHome();
    return removed;
}

void PlayerHouse::RemoveFlagHome() {
    if (FlagHomeCell == 0) return;
    SetOverlay(FlagHomeCell, OverlayId::None);
    WorldMap.RequestRedraw(Redraw::Partial);
    FlagHomeCell = 0;
}
