/*
 * Walks the map a few cells per logic frame, lists those that can grow or spread Xeronite, and
 * changes some of them only when a pass is complete. Step hands each cell to Examine, which fills
 * the two lists; EndPass draws from them, empties them and turns the direction round. The CellMap
 * and MapCell methods set a field's starting density, put a value on it and harvest it.
 */
#include "world/map/resource_scan.h"

#include <algorithm>

#include "core/random.h"
#include "world/entities/ground_pieces.h"
#include "world/entities/terrain_feature.h"
#include "world/map/cell_map.h"
#include "world/options.h"
#include "world/saved_record.h"

namespace {

constexpr int CellsPerStep = 30;
constexpr int SpreadingDensity = 7;
constexpr int SeedDensity = 1;
constexpr int EntriesForTree = 3;
constexpr int CreditsPerDensity = 25;

// By the number of neighbours that hold Xeronite.
constexpr uint8_t DensityAmongNeighbours[] = {0, 1, 3, 4, 6, 7, 8, 10, FullDensity};

OverlayId RandomResourceKind() {
    return static_cast<OverlayId>(RandomInSpan(ToInt(OverlayId::Xn1), ToInt(OverlayId::Xn12)));
}

bool CanGrow(const MapCell& cell) {
    return cell.Land() == LandClass::Xeronite && cell.OverlayData < FullDensity;
}

bool CanSpread(const MapCell& cell) {
    return cell.Land() == LandClass::Xeronite && cell.OverlayData >= SpreadingDensity;
}

bool IsIntactBridge(TileSetId ground) {
    return ground == TileSetId::Bridge1 || ground == TileSetId::Bridge2 || ground == TileSetId::Bridge3 ||
           ground == TileSetId::Bridge4;
}

bool CanTakeSeed(MapCell& cell) {
    return !cell.FindAnyObject() && cell.Land() == LandClass::Open && cell.Overlay == OverlayId::None &&
           !IsIntactBridge(cell.Template);
}

void Grow(MapCell& cell) {
    // The cell was listed earlier in the pass and may have been harvested since, or have reached
    // full density, so it is tested again.
    if (!CanGrow(cell)) return;
    ++cell.OverlayData;
    cell.Redraw();
}

// Seeds at most one neighbour, the first that can take it. The random start keeps one direction
// from being favoured: from 3, the order is 3 to 7 and then 0 to 2.
void SpreadFrom(MapCell& source) {
    if (!WorldMap.InMapWindow(source.Number())) return;
    const int firstDirection = RandomInSpan(0, ToInt(CompassDirection::NorthWest));
    for (const CompassDirection direction : AllOf<CompassDirection>) {
        MapCell& neighbour = source.Adjacent(Turned(direction, firstDirection));
        if (!CanTakeSeed(neighbour)) continue;
        StampOverlay(RandomResourceKind(), neighbour.Number());
        if (neighbour.HasResource()) neighbour.OverlayData = SeedDensity;
        return;
    }
}

}  // namespace

void ResourceScan::Candidates::Add(CellNumber cell) {
    // Once 50 cells are held, each new one overwrites a random entry, so cells met late in a pass
    // still get in.
    const int place = count_ < Capacity ? count_++ : RandomInSpan(0, count_ - 1);
    cells_[place] = cell;
}

// The list must not be empty. The entry stays in it, so two draws can give the same cell.
CellNumber ResourceScan::Candidates::Draw() const {
    return cells_[RandomInSpan(0, count_ - 1)];
}

void ResourceScan::Candidates::Fields(SavedRecord& record) {
    for (CellNumber& cell : cells_) record.Cell16(cell);
    record.I32(count_);
    record.Require(count_ >= 0 && count_ <= Capacity);
}

void ResourceScan::Step() {
    if (!SpecialOptions.HasAny({Special::ResourceGrows, Special::ResourceSpreads})) return;

    const int end = std::min(position_ + CellsPerStep, MapCellCount);
    for (; position_ < end; ++position_) {
        // On a backward pass position 0 stands for the last cell of the map, so the position
        // itself counts up either way.
        Examine(WorldMap[static_cast<CellNumber>(forward_ ? position_ : MapCellCount - 1 - position_)]);
    }
    if (position_ == MapCellCount) EndPass();
}

void ResourceScan::Examine(MapCell& cell) {
    if (SpecialOptions.Has(Special::ResourceGrows) && CanGrow(cell)) growing_.Add(cell.Number());

    // A tree seeds even where the fields themselves do not spread.
    const TerrainFeature* tree = cell.FindTerrainObject();
    const bool seeds = tree && tree->Kind().SpreadsResource;
    if (!seeds && !(SpecialOptions.Has(Special::ResourceSpreads) && CanSpread(cell))) return;
    // Each entry is one chance in the draw: beside three cells with one entry each, a tree holds
    // three of the six.
    for (int entry = 0; entry < (tree ? EntriesForTree : 1); ++entry) spreading_.Add(cell.Number());
}

void ResourceScan::EndPass() {
    position_ = 0;
    // Late entries are the likeliest to survive in a full list, so turning round moves that
    // advantage to the other end of the map.
    forward_ = !forward_;

    const int draws = SpecialOptions.Has(Special::FastResource) || IsMultiplayer() ? 2 : 1;
    for (int i = 0; i < draws && !growing_.IsEmpty(); ++i) Grow(WorldMap[growing_.Draw()]);
    for (int i = 0; i < draws && !spreading_.IsEmpty(); ++i) SpreadFrom(WorldMap[spreading_.Draw()]);
    growing_.Clear();
    spreading_.Clear();
}

void ResourceScan::Fields(SavedRecord& record) {
    growing_.Fields(record);
    spreading_.Fields(record);
    record.U16(position_);
    record.Require(position_ <= MapCellCount);
    record.Bits32({&forward_});
}

void CellMap::GrowResource() {
    resourceScan_.Step();
}

int CellMap::InitResourceField() {
    int total = 0;

    // The window's last row is left as the scenario has it; visiting it would change every later draw.
    for (int row = window_.Y; row < window_.EndY() - 1; ++row) {
        for (int column = window_.X; column < window_.EndX(); ++column) {
            total += cells_[CellAt(column, row)].ResourceValue(true);
        }
    }
    return total;
}

// Goes by the overlay, whereas growing, spreading and harvesting go by the cell's land class.
bool MapCell::HasResource() const {
    return Overlay != OverlayId::None && OverlayKinds[Overlay].Land == LandClass::Xeronite;
}

// Sets the density as well as returning the value, even without a new random kind. Four neighbours
// with Xeronite give density 6, worth 25 * 7 = 175 credits.
int MapCell::ResourceValue(bool rerandomise) {
    if (!HasResource()) return 0;
    if (rerandomise) Overlay = RandomResourceKind();

    int neighbours = 0;
    for (const CompassDirection direction : AllOf<CompassDirection>) {
        if (Adjacent(direction).HasResource()) ++neighbours;
    }
    OverlayData = DensityAmongNeighbours[neighbours];
    return CreditsPerDensity * (OverlayData + 1);
}

// Returns what was really taken. From density 5, asking for 2 leaves 3; asking for 8 yields 5 and
// clears the overlay, after which the land class must be worked out again.
int MapCell::HarvestResource(int amount) {
    if (amount <= 0 || land_ != LandClass::Xeronite) return 0;
    const int density = OverlayData;
    if (amount < density) {
        OverlayData = static_cast<uint8_t>(density - amount);
        return amount;
    }
    ClearOverlay();
    RecomputeLand();
    return density;
}
