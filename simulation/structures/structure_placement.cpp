// How a building takes and leaves its place on the map, and the [STRUCTURES] section of a scenario.
#include <algorithm>

#include "core/comma_list.h"
#include "core/profile.h"
#include "simulation/houses/player_house.h"
#include "simulation/structures/structure.h"
#include "simulation/teams/trigger.h"
#include "world/entities/ground_pieces.h"
#include "world/fraction.h"
#include "world/needs.h"

namespace {

// From the top-left corner. An even side's middle is the last unit of the cell before it.
constexpr EnumArray<StructureSize, Coordinate> CentreOffsets = {{
    Coordinate::At(128, 128),
    Coordinate::At(255, 128),
    Coordinate::At(128, 255),
    Coordinate::At(255, 255),
    Coordinate::At(255, 384),
    Coordinate::At(384, 255),
    Coordinate::At(384, 384),
    Coordinate::At(512, 255),
    Coordinate::At(640, 640),
}};

constexpr size_t MaxLineLength = 127;

// The walls are in the same order among the overlays.
OverlayId OverlayOfWall(StructureId wall) {
    // Keeps the distance from Sbag: a wall two places after it among the structures becomes the
    // overlay two places after it. A new wall must therefore go into both lists at the same place.
    return static_cast<OverlayId>(ToInt(OverlayId::Sbag) + ToInt(wall) - ToInt(StructureId::Sbag));
}

bool TouchesBaseOf(HouseId house, CellNumber cell) {
    return std::ranges::any_of(AllOf<CompassDirection>, [&](CompassDirection direction) {
        MapCell* neighbour = WorldMap.Find(NeighbourCell(cell, direction));
        if (!neighbour) return false;
        const Structure* building = As<Structure>(neighbour->NearestObjectTo());
        // Either is enough: the cell itself belongs to the house, or a building of the house is
        // found on it.
        return neighbour->Owner == house || (building && building->OwningHouse() == house);
    });
}

void ReadStructureLine(const CommaList& line) {
    enum Item { HouseItem, KindItem, StrengthItem, CellItem, FacingItem, TriggerItem };

    // A line must reach as far as the facing to be used.
    if (line.Count() <= FacingItem) return;
    const HouseId house = HouseKindFromName(line[HouseItem]);
    const StructureId kind = StructureKindByName(line[KindItem]);
    // A share of full strength, not points: half of WholeFraction on a kind with 400 gives 200.
    const int strength = std::clamp(*line.NumberAt(StrengthItem), 0, WholeFraction);
    const int cell = *line.NumberAt(CellItem);
    const auto facing = static_cast<Facing>(*line.NumberAt(FacingItem));
    // Checked before the allocation, so a bad line takes nothing from the pool.
    if (!PlayerHouseById(house) || kind == StructureId::None || !IsCellOnMap(cell)) return;

    Structure* building = StructurePool.Allocate(kind, house);
    if (!building) return;
    if (!building->PutOnMap(CentreOfCell(static_cast<CellNumber>(cell)), facing)) building->Destroy();
    // PutOnMap answers true for a wall as well, although the building has been destroyed by then,
    // so its result alone can't tell whether there is something left to fill in.
    if (!building->Active) return;  // refused, or a wall

    // With no strength it would be a ruin that falls in its first frame, and its trigger never hears of it.
    building->Strength =
        static_cast<uint16_t>(std::max(ApplyFraction(building->Kind().FullStrength, strength), 1));
    if (Trigger* trigger = TriggerFromName(line[TriggerItem])) trigger->AttachTo(*building);
}

}  // namespace

void ReadStructuresSection(std::string_view scenario) {
    for (const std::string& key : ProfileKeys("STRUCTURES", scenario)) {
        ReadStructureLine(CommaList(ProfileGetString("STRUCTURES", key, "", scenario, MaxLineLength)));
    }
}

bool StructureKind::CanPlaceAt(CellNumber cell) const {
    // The tests are ordered: a cell must be on the map before its footprint is worked out, and
    // each footprint cell must lie in the map window before WorldMap is indexed with it.
    return IsCellOnMap(cell) && std::ranges::all_of(OccupiedCells(true), [cell](int offset) {
               return WorldMap.InMapWindow(cell + offset) &&
                      WorldMap[OffsetCell(cell, offset)].IsClearToPlace();
           });
}

EntryResult Structure::CheckCellEntry(CellNumber cell, CompassDirection /*step*/) const {
    return kind_->CanPlaceAt(cell) ? EntryResult::Free : EntryResult::Impossible;
}

// Wants at least one footprint cell to touch the owner's base and all of them to lie in the map
// window. The loop doesn't stop at the first touch, since a later cell may still be outside. A
// computer house may build anywhere.
bool Structure::IsNearOwnBase(CellNumber cell) const {
    if (!Owner->Human) return true;
    bool touches = false;
    for (const int offset : OccupiedCells(true)) {
        if (!WorldMap.InMapWindow(cell + offset)) return false;
        touches = touches || TouchesBaseOf(OwningHouse(), OffsetCell(cell, offset));
    }
    return touches;
}

Coordinate Structure::MidpointCoord() const {
    return Coord + CentreOffsets[kind_->SizeClass];
}

bool Structure::PutOnMap(Coordinate where, Facing facing) {
    // Tested during set-up too: a refusal further on would leave the building half on the map.
    if (where.IsOffMap() || !kind_->CanPlaceAt(where.Cell())) return false;
    // Answers true when the overlay was laid, though this building no longer exists. A caller has
    // to look at Active before it uses the building further.
    if (kind_->Wall) return TurnIntoWall(where.Cell());
    if (!CombatObject::PutOnMap(where, facing)) return false;

    // Counted only once the base class has accepted the place, so a refusal leaves the owner's
    // tallies untouched. LiftFromMap takes the factory count back.
    Owner->Buildings.Owned.Add(kind_->Type);
    Owner->Buildings.OnMap.Add(kind_->Type);
    CountAsFactory(+1);
    PowerStrength = 0;

    if (IsMultiplayer() || (!SeenByPlayer && WorldMap[Coord].Seen)) RevealTo(LocalHouse);
    if (IsMultiplayer()) NoteDiscovery(true);
    if (!Owner->Human) RevealTo(Owner);
    if (PlayerOwned) FlagPowerGauge();
    return true;
}

bool Structure::TurnIntoWall(CellNumber cell) {
    // When the overlay is refused the building is left alone, and the caller has to destroy it, as
    // ReadStructureLine does.
    if (!StampOverlay(OverlayOfWall(kind_->Type), cell, OwningHouse())) return false;
    SendRadioTo(Radio::OverAndOut);
    Destroy();
    return true;
}

bool Structure::LiftFromMap() {
    if (OffMap || !GameInProgress) return false;
    CountAsFactory(-1);
    // Gives back what Capture passes on as loot; here the result is dropped.
    StopOperating();
    if (Owner->IsLocal()) FlagPowerGauge();
    if (PlayerOwned && SetupNesting == 0) {
        // The sidebar has to be worked out as if the building were already gone. The flag is put
        // back at the end of the block, before the base class does the real lifting.
        const ScopedValue asIfGone(OffMap, true);
        RecalcSidebar();
    }
    return CombatObject::LiftFromMap();
}

void Structure::CountAsFactory(int change) {
    // Null for a kind whose class keeps no factory count. The list of buildables is marked stale
    // either way, since a plain building can also be needed for another.
    if (int32_t* count = Owner->FactoryCountOf(kind_->FactoryClass)) *count += change;
    Owner->BuildablesDirty = true;
}

// Marks the cells under the building, clears them, or only has them redrawn. The base class goes
// first, and its refusal leaves the map as it was.
bool Structure::FlagFootprint(Footprint mode) {
    if (!CombatObject::FlagFootprint(mode)) return false;
    const CellNumber cell = Coord.Cell();
    switch (mode) {
        case Footprint::Lift:
            WorldMap.UnmarkObjectCells(*this, cell);
            ClearBib();
            return true;
        case Footprint::PutDown:
            // Asked before this building's own cells are marked, because it could find them taken
            // by itself afterwards.
            if (!kind_->CanPlaceAt(cell)) return false;
            LayBib();
            WorldMap.MarkObjectCells(*this, cell);
            return true;
        default:
            // Both sets are flagged, as the picture can reach beyond the cells the building stands
            // on.
            FlagCellsForRedraw(cell, OccupiedCells());
            FlagCellsForRedraw(cell, CoveredCells());
            return true;
    }
}

void Structure::LayBib() {
    if (const auto bib = kind_->BibSmudge()) {
        // Stamped with the house's name on it, which is why Capture lays the bib afresh.
        StampSmudge(bib->Smudge, CentreOfCell(OffsetCell(Coord.Cell(), bib->CellOffset)), OwningHouse());
    }
}

void Structure::ClearBib() {
    if (const auto bib = kind_->BibSmudge()) {
        // Uses the same smudge and offset as LayBib, so both must change together.
        SmudgeMark::ClearFootprint(bib->Smudge, OffsetCell(Coord.Cell(), bib->CellOffset));
    }
}
