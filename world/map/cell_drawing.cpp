// How a cell looks, in the tactical view and on the radar.
#include "core/archive.h"
#include "graphics/icon_set.h"
#include "simulation/houses/player_house.h"
#include "simulation/structures/structure.h"
#include "world/kinds/overlay_kind.h"
#include "world/kinds/smudge_kind.h"
#include "world/kinds/tile_set_kind.h"
#include "world/map/cell_map.h"
#include "world/map/object_shape.h"
#include "world/needs.h"

namespace {

constexpr int ClearPatternSide = 4;  // cells

// Of the PlacementIcons.
constexpr int FitsIcon = 0;
constexpr int BlockedIcon = 2;

void DrawIcon(Bytes iconSet, int icon, int x, int y) {
    if (DrawPage)
        DrawTileIcon(*DrawPage, iconSet, icon, x, y, {}, TextWindowTable[WindowId::Tactical].Area());
}

}  // namespace

int MapCell::ClearIconIndex() const {
    // The clear template repeats in blocks of 4 × 4 icons: row 5, column 6 gives 1 * 4 + 2 = 6.
    // The picture follows from the cell's place alone, so a cell without a template needs no
    // stored icon.
    return RowOf(Number()) % ClearPatternSide * ClearPatternSide + ColumnOf(Number()) % ClearPatternSide;
}

void MapCell::DrawGround(int x, int y) const {
    if (Template == TileSetId::None) {
        DrawIcon(TileSetKinds[TileSetId::Clear1].Image, ClearIconIndex(), x, y);
    } else {
        DrawIcon(TileSetKinds[Template].Image, Icon, x, y);
    }
}

// Back to front: each layer covers what was drawn before it, so the order of the steps matters.
// Ground, smudge and placement icon are placed by the cell's corner, overlay and flag by its
// centre.
void MapCell::Draw(int x, int y) {
    const int centreX = x + CellPixels / 2;
    const int centreY = y + CellPixels / 2;

    DrawGround(x, y);
    if (Smudge != SmudgeId::None) SmudgeKinds[Smudge].DrawInCell(SmudgeData, x, y);
    if (Overlay != OverlayId::None) {
        DrawObjectShape(OverlayKinds[Overlay].Image, OverlayData, centreX, centreY,
                        ShapeStyle::Centred | ShapeStyle::Translucent, {}, TheaterTables.UnitShadow);
    }
    if (UnderPlacement)
        DrawIcon(PlacementIcons, IsPlacementLegal() && IsClearToPlace() ? FitsIcon : BlockedIcon, x, y);
    // Owner is looked up only for a cell with a flag, and a house that isn't found leaves the flag
    // undrawn.
    if (const PlayerHouse* house = HasFlag ? PlayerHouseById(Owner) : nullptr) {
        DrawObjectShape(CachedFileData("FLAGFLY.SHP"), GameFrame % FlagFrameCount, centreX, centreY,
                        ShapeStyle::Object, house->ColourRemap(false, false), TheaterTables.UnitShadow);
    }
}

// A building's colour comes first, even when the land is skipped. Without a building, skipLand
// leaves the point transparent.
uint8_t MapCell::RadarColor(bool skipLand) {
    if (const auto* building = As<Structure>(NearestObjectTo()))
        return building->Owner->Kind->StructureRadarColour;
    return skipLand ? TransparentColour : LandTable[land_].RadarColour;
}
