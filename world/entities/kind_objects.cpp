// What the kinds do in the live world. It is kept apart from their tables, which need none of it.
#include "world/map/object_shape.h"
#include "world/pools.h"

namespace {

// The cast is unchecked, so the caller must have matched ClassIdOf to Kind first.
template <class Kind> auto IdOf(const EntityKind& kind) {
    return static_cast<const Kind&>(kind).Index;
}

// Takes over the object: if it can't be placed it is destroyed, so that a failed creation does not
// keep its pool slot. An object that was refused must not be used afterwards.
bool PlaceOrFree(MapEntity& object, Coordinate where, Facing facing) {
    if (!where.IsNone() && object.PutOnMap(where, facing)) return true;
    object.Destroy();
    return false;
}

// Without a house nothing is made, whereas CreateObject by itself would give the object to
// Neutral.
bool CreateCombatObjectAt(const EntityKind& kind, PlayerHouse* house, CellNumber cell) {
    MapEntity* object = house ? kind.CreateObject(house) : nullptr;
    if (!object) return false;

    const Coordinate centre = CentreOfCell(cell);
    switch (object->ClassIdOf()) {
        case ClassId::GroundVehicle: return PlaceOrFree(*object, centre, RandomFacing());
        case ClassId::Infantry:
            // Soldiers share a cell, so one is put on a free spot near the centre. If the cell has
            // none to give, PlaceOrFree frees the soldier.
            return PlaceOrFree(*object, WorldMap[cell].FreeSpotCoord(false, centre), FacingEast);
        default: return PlaceOrFree(*object, centre, FacingNorth);
    }
}

struct FactorySearch {
    const CombatKind& Product;
    HouseId House;
    bool RequireBuildable;
    bool AllowBusy;

    // A factory must make this class of product, stand on the map, belong to the house, not be
    // selling, and be of a side that may own the product. A running job and CanBuild count only as
    // the two flags ask.
    bool Accepts(const Structure& factory) const {
        return factory.Kind().FactoryClass == Product.ClassIdOf() && !factory.OffMap &&
               factory.OwningHouse() == House && factory.Mission != MissionId::Selling &&
               Product.OwnerMask().Has(factory.Side) && (AllowBusy || !factory.Job) &&
               (!RequireBuildable || factory.Owner->CanBuild(factory.Side, &Product));
    }

    // Walks the pool from its last active entry back to the first, and takes the first that is
    // accepted.
    Structure* Newest() const {
        for (int index = StructurePool.Count() - 1; index >= 0; --index) {
            if (Structure& factory = StructurePool.ActiveAt(index); Accepts(factory)) return &factory;
        }
        return nullptr;
    }

    // The primary factory wins only if it is accepted as well. One that is busy or being sold is
    // passed over for the newest that will do.
    Structure* PrimaryOrNewest() const {
        for (Structure& factory : StructurePool) {
            if (factory.Primary && Accepts(factory)) return &factory;
        }
        return Newest();
    }
};

}  // namespace

int EntityKind::PriceFor(HouseId house) const {
    return BuildTime(LocalHouse && LocalHouse->Id() == house);
}

// Ground pieces and terrain ignore the house. Aircraft have no case here, so for them the answer
// is false.
bool EntityKind::CreateAt(HouseId house, CellNumber cell) const {
    if (!IsCellOnMap(cell)) return false;
    switch (ClassIdOf()) {
        case ClassId::TileSetKind: return StampTemplate(IdOf<TileSetKind>(*this), cell);
        case ClassId::OverlayKind: return StampOverlay(IdOf<OverlayKind>(*this), cell);
        case ClassId::SmudgeKind: return StampSmudge(IdOf<SmudgeKind>(*this), CentreOfCell(cell));
        case ClassId::TerrainKind: return PlantTerrain(IdOf<TerrainKind>(*this), cell) != nullptr;
        case ClassId::InfantryKind:
        case ClassId::VehicleKind:
        case ClassId::StructureKind: return CreateCombatObjectAt(*this, PlayerHouseById(house), cell);
        default: return false;
    }
}

// The object is only allocated and is still off the map. The caller has to place it or destroy it,
// as CreateCombatObjectAt does through PlaceOrFree.
MapEntity* EntityKind::CreateObject(PlayerHouse* house) const {
    const HouseId owner = house ? house->Id() : HouseId::Neutral;
    switch (ClassIdOf()) {
        case ClassId::TileSetKind: return TileSetPiecePool.Allocate(IdOf<TileSetKind>(*this));
        case ClassId::OverlayKind: return OverlayPiecePool.Allocate(IdOf<OverlayKind>(*this));
        case ClassId::SmudgeKind: return SmudgeMarkPool.Allocate(IdOf<SmudgeKind>(*this));
        case ClassId::TerrainKind: return TerrainFeaturePool.Allocate(IdOf<TerrainKind>(*this));
        case ClassId::InfantryKind: return InfantryPool.Allocate(IdOf<InfantryKind>(*this), owner);
        case ClassId::VehicleKind: return GroundVehiclePool.Allocate(IdOf<VehicleKind>(*this), owner);
        case ClassId::AircraftKind: return AirUnitPool.Allocate(IdOf<AircraftKind>(*this), owner);
        case ClassId::StructureKind:
            return StructurePool.Allocate(static_cast<const StructureKind&>(*this).Type, owner);
        default: return nullptr;
    }
}

Structure* EntityKind::FindFactory(HouseId house, bool requireBuildable, bool allowBusy) const {
    const auto search = [&](bool evenBusy) {
        // The cast to CombatKind holds only for the kinds that have a case below, so search may
        // not be called before the switch.
        return FactorySearch{static_cast<const CombatKind&>(*this), house, requireBuildable, evenBusy};
    };
    switch (ClassIdOf()) {
        case ClassId::InfantryKind:
        case ClassId::VehicleKind: return search(allowBusy).PrimaryOrNewest();
        // Aircraft ignore allowBusy: a factory with a job still counts.
        case ClassId::AircraftKind: return search(true).PrimaryOrNewest();
        // For structures the primary mark plays no part.
        case ClassId::StructureKind: return search(allowBusy).Newest();
        default: return nullptr;
    }
}

void OverlayKind::DrawInCell(int frame, int x, int y) const {
    const Rect view = TextWindowTable[WindowId::Tactical].Area();
    // The shape is drawn centred and in the coordinates of the whole screen, hence the view's
    // corner and half a cell. With the view at 8 and x at 48, the centre is 56 plus half of
    // CellPixels.
    DrawObjectShape(ImageData(), frame, view.X + x + CellPixels / 2, view.Y + y + CellPixels / 2,
                    ShapeStyle::Centred | ShapeStyle::Translucent, {}, TheaterTables.UnitShadow,
                    WindowId::Screen);
}

void SmudgeKind::DrawInCell(int frame, int x, int y) const {
    DrawObjectShape(ImageData(), frame, x, y, ShapeStyle::Plain);
}
