/*
 * Paints the radar panel: the player list, an animation frame, a closed cover or the map with its
 * view box. Draw picks one of these, and for the map either plots the whole of it or just the
 * cells in replotList_. CellPlot paints a single cell, from the ground up to the units on it. The
 * corner marks of the view box lie on top of the cells, so drawnBox_ and each cell's UnderRadarBox
 * remember where they are, and moving the box plots the uncovered cells again. Cells that found no
 * room in the list are found later by their AwaitsRadar flag.
 */
#include <algorithm>
#include <numeric>

#include "core/archive.h"
#include "core/pixels.h"
#include "graphics/drawing.h"
#include "graphics/icon_set.h"
#include "shell/display/radar_layer.h"
#include "shell/ui/boxes.h"
#include "shell/ui/styled_text.h"
#include "simulation/houses/player_house.h"
#include "simulation/scenario/multiplayer_game.h"
#include "world/entities/combat_object.h"
#include "world/entities/terrain_feature.h"
#include "world/kinds/overlay_kind.h"
#include "world/kinds/tile_set_kind.h"
#include "world/map/theater_data.h"
#include "world/options.h"

namespace {

constexpr Rect Area = RadarGeometry::Area;
constexpr Rect Panel{240, 8, 80, 69};  // with the frame around it
constexpr int Zoom = RadarGeometry::ZoomedCellPixels;
constexpr uint8_t TerrainColour = 60;
constexpr uint8_t ViewBoxColour = DialogTextColour;

// The view, in cells, as it is beside the side bar.
constexpr int BoxColumns = 10;
constexpr int BoxRows = 8;

// The cells under the marks at the view's corners.
constexpr int16_t UnderRestingBox[] = {0, 1, 8, 9, 64, 73, 384, 393, 448, 449, 456, 457};
constexpr int16_t UnderZoomedPulse[] = {-65, -64, -55, -54, -1, 10, 447, 458, 511, 512, 521, 522};
constexpr auto UnderPulse = [] {
    // Eight rows by eight columns make 64 cells, less the four corner cells of the view itself,
    // which leaves 60. The size has to follow any change to the lists, or unused entries would
    // stand for offset 0.
    std::array<int16_t, 60> offsets{};
    size_t count = 0;
    for (const int row : {-3, -2, -1, 0, 7, 8, 9, 10}) {
        for (const int column : {-3, -2, -1, 0, 9, 10, 11, 12}) {
            const bool isCorner =
                (row == 0 || row == BoxRows - 1) && (column == 0 || column == BoxColumns - 1);
            if (!isCorner) offsets[count++] = CellAt(column, row);
        }
    }
    return offsets;
}();

CellOffsets CellsUnderBox(bool zoomed, int pulse) {
    // At rest one list serves both scales. During a pulse the marks reach further out in cells
    // when unzoomed, where a cell is a single pixel.
    if (pulse == 0) return UnderRestingBox;
    return zoomed ? CellOffsets(UnderZoomedPulse) : UnderPulse;
}

MemoryView MapView(const RadarGeometry& geometry) {
    // A view within a view: the radar's area first, then the map's part of it, so pixel positions
    // count from the map's own corner.
    return {MemoryView(BackPage, Area), geometry.MapArea()};
}

void DrawCover(int frame) {
    const std::string_view suffix = IsCreatureMode() ? "JP" : LocalHouse->Kind->Suffix;
    DrawInterfaceShape(CachedFileData("RADAR." + std::string(suffix)), frame, Panel.X, Panel.Y);
}

// The one or nine pixels of a cell.
class CellPlot {
public:
    CellPlot(const RadarGeometry& geometry, MapCell& cell)
        : view_(MapView(geometry)),
          at_(geometry.PixelOf(cell.Number())),
          size_(geometry.PixelsPerCell()),
          cell_(cell) {}

    void Draw() {
        // An unseen cell is plain black. For a seen one, TransparentColour means that the cell
        // gives no colour of its own and the ground has to be drawn.
        const uint8_t colour = cell_.Seen ? cell_.RadarColor(true) : BlackColour;
        colour == TransparentColour ? DrawGround() : Fill(colour);
        // Stops here for black, so nothing that stands in an unseen cell is drawn over it.
        if (colour == BlackColour) return;
        DrawOverlay();
        DrawTerrain();
        DrawUnits();
    }

private:
    bool IsZoomed() const { return size_ == Zoom; }
    void Fill(uint8_t colour) { FillSquare(at_.X, at_.Y, colour, size_, view_); }

    // Unzoomed, the middle pixel stands for all.
    void DrawPixels(Bytes pixels, const ColourTable& table) {
        // Too few pixels for a three by three block means there is nothing to draw.
        if (pixels.size() < Zoom * Zoom) return;
        for (int i = 0; i < size_ * size_; ++i) {
            // Zoomed, i runs over nine pixels row by row, so 5 is the last one of the middle row.
            // Unzoomed, the loop runs once and takes pixel 4.
            const uint8_t colour = pixels[IsZoomed() ? i : Zoom * Zoom / 2];
            if (colour != TransparentColour)
                WritePixel(view_, at_.X + i % Zoom, at_.Y + i / Zoom, table[colour]);
        }
    }

    void DrawGround() {
        if (IsZoomed()) {
            const TileSetKind* kind = TileSetKindByIndex(cell_.Template);
            // A cell whose template has no kind is drawn as clear ground. If no samples can be
            // had, the plain fill below is used.
            const auto pixels =
                kind ? SampleRadarIconPixels(kind->Image, cell_.Icon)
                     : SampleRadarIconPixels(TileSetKinds[TileSetId::Clear1].Image, cell_.ClearIconIndex());
            if (pixels) return CopyLinearToView({at_.X, at_.Y, Zoom, Zoom}, *pixels, view_);
        }
        Fill(cell_.RadarColor(false));
    }

    void DrawOverlay() {
        const OverlayKind* kind = OverlayKindByIndex(cell_.Overlay);
        if (!kind || !kind->OnRadar) return;
        DrawPixels(kind->RadarPixels(cell_.OverlayData),
                   kind->Resource ? TheaterTables.Green : TheaterTables.RadarShade);
    }

    void DrawTerrain() {
        std::vector<const TerrainFeature*> features;
        const auto& [first, second, third] = cell_.Overlappers;
        // Terrain can reach into cells it does not stand in, so the overlappers are looked at
        // along with the first occupier.
        for (const MapEntity* object : {cell_.FirstOccupier(), first, second, third}) {
            if (const auto* feature = As<TerrainFeature>(object); feature && feature->Active) {
                features.push_back(feature);
            }
        }
        if (features.empty()) return;
        // A single pixel can't show shapes, so one colour stands for any number of features.
        if (!IsZoomed()) return Fill(TerrainColour);

        // Features lower in the sort order are drawn first, and those after them cover them.
        std::sort(features.begin(), features.end(),
                  [](const auto* a, const auto* b) { return a->LayerSortKey() < b->LayerSortKey(); });
        for (const TerrainFeature* feature : features) {
            DrawPixels(feature->RadarPixels(cell_.Number()), TheaterTables.RadarShade);
        }
    }

    void DrawUnits() {
        // The added 1 keeps the quotient within 0 to 2. In a cell of 256 units this is 86, and the
        // last unit, 255, gives 2; dividing by 85 would give 3, a pixel of the next cell.
        constexpr int unitsPerPixel = CellUnits / Zoom + 1;
        for (MapEntity* object = cell_.FirstOccupier(); object; object = object->NextInCell) {
            const CombatObject* unit = AsCombatObject(object);
            if (!unit || unit->ClassIdOf() == ClassId::Structure) continue;
            // A cloaked unit shows up just for houses allied with its owner.
            if (unit->CloakState == Cloaking::Cloaked && !unit->Owner->IsAllyOfHouse(LocalHouse)) continue;

            const uint8_t colour = unit->Owner->Kind->UnitRadarColour;
            // Zoomed infantry take one pixel at their place in the cell, so several can be told
            // apart. Other units fill the cell, covering what was drawn before them.
            if (IsZoomed() && unit->ClassIdOf() == ClassId::Infantry) {
                WritePixel(view_, at_.X + unit->Coord.XInCell() / unitsPerPixel,
                           at_.Y + unit->Coord.YInCell() / unitsPerPixel, colour);
            } else {
                Fill(colour);
            }
        }
    }

    MemoryView view_;
    Point at_;
    int size_;
    MapCell& cell_;
};

// A mark at each corner. A pulse moves the marks outward, with their arms still reaching the corners.
void DrawCornerMarks(const MemoryView& view, const Rect& box, int pulse) {
    // At rest an arm still has a length of 1. With a left edge at 10 and a pulse of 3, the mark
    // starts at 7 and its arm ends at 10.
    const int arm = std::max(pulse, 1);
    for (const int across : {-1, 1}) {
        for (const int down : {-1, 1}) {
            const int x = (across < 0 ? box.X : box.Right() - 1) + across * pulse;
            const int y = (down < 0 ? box.Y : box.Bottom() - 1) + down * pulse;
            DrawLine(view, x, y, x - across * arm, y, ViewBoxColour);
            DrawLine(view, x, y, x, y - down * arm, ViewBoxColour);
        }
    }
}

std::string ListedName(const PlayerHouse& house) {
    constexpr size_t longest = 9;
    // A human player is found by colour and side together, and the name stays empty if nobody
    // matches.
    std::string name(house.Human ? "" : TextFor(Text::ComputerPlayer));
    for (int player = 0; house.Human && player < PlayerCount; ++player) {
        if (PlayerIds[player] == MakePlayerId(house.ColourIndex, house.Side)) name = PlayerNames[player];
    }
    // Names of up to nine characters are left whole; longer ones become nine and a full stop.
    return name.size() > longest ? name.substr(0, longest) + "." : name;
}

void DrawPlayerLine(const PlayerHouse& house, int y) {
    // The colour index is checked before it is used on the table. A defeated house is listed in
    // grey.
    const bool coloured = !house.Defeated && house.ColourIndex < PlayerColourCount;
    const uint8_t colour = coloured ? PlayerTextColours[house.ColourIndex] : DarkGreyColour;
    const TextStyle style = coloured ? TextStyle::Dialog : TextStyle::Plain;
    // The 64-bit starting value makes the whole sum run in 64 bits.
    const int64_t kills = std::accumulate(house.UnitKills.begin(), house.UnitKills.end(), int64_t{}) +
                          std::accumulate(house.BuildingKills.begin(), house.BuildingKills.end(), int64_t{});
    PrintStyledText(ListedName(house), Area.X, y, colour, BlackColour, style);
    PrintStyledText(std::to_string(kills), Area.Right() - 2, y, colour, BlackColour,
                    style | TextStyle::Right);
}

}  // namespace

// Picks nine pixels from an icon, each from the middle of one ninth of it. Were CellPixels 24, the
// spacing would be 8 and the samples at 4, 12 and 20 in both directions. Gives nothing if the set
// can't be read, its icons have another size, or the icon has no tile.
std::optional<std::array<uint8_t, 9>> SampleRadarIconPixels(Bytes iconSet, int icon) {
    constexpr int spacing = CellPixels / Zoom;
    const std::optional<IconSet> icons = SelectIconSet(iconSet);
    if (!icons || icons->Width != CellPixels || icons->Height != CellPixels) return std::nullopt;
    // The cast turns a negative icon into a huge number, so one comparison turns down both ends.
    if (static_cast<size_t>(icon) >= icons->Map.size()) return std::nullopt;
    const size_t tile = icons->Map[icon];
    if (tile >= icons->SeeThrough.size()) return std::nullopt;

    const Bytes pixels = icons->Pixels.subspan(tile * CellPixels * CellPixels);
    std::array<uint8_t, 9> samples{};
    auto sample = samples.begin();
    for (int y = spacing / 2; y < CellPixels; y += spacing) {
        for (int x = spacing / 2; x < CellPixels; x += spacing) *sample++ = pixels[y * CellPixels + x];
    }
    return samples;
}

void RadarLayer::Draw(bool complete) {
    TacticalDisplay::Draw(complete);
    // While the side bar is hidden the flags stay set, so the work is done when it is shown again.
    if (!IsSidebarShown() || (!complete && !radarDue_ && !fullDrawDue_)) return;

    const DrawingOn page(BackPage);
    // The exchange comes first so that the flag is cleared even on a complete draw; the other way
    // round, the short circuit would leave it set.
    const bool whole = std::exchange(fullDrawDue_, false) || complete;
    // Cleared before drawing, because DrawFlaggedCells can set it again for cells still waiting.
    radarDue_ = false;
    if (playerListShown_) {
        DrawPlayerList();
    } else if (IsSwitching()) {
        DrawAnimationFrame();
    } else if (!on_) {
        DrawCover(hasBeenOn_ ? ClosedFrame : UnusedFrame);
    } else if (whole) {
        DrawWholeMap();
    } else {
        DrawFlaggedCells();
    }
}

void RadarLayer::DrawWholeMap() {
    DrawCover(OpenFrame);
    // Grey fills the border around a map smaller than the area. Without a margin the area is
    // simply blacked out.
    FillBox(BackPage, Area, geometry_.Margin == Point{} ? BlackColour : DarkGreyColour);
    for (CellNumber cell = 0; cell < MapCellCount; ++cell) PlotCell(cell);
    // Forced, as the fill has wiped the marks even if the view has not moved.
    DrawViewBox(true);
}

void RadarLayer::DrawFlaggedCells() {
    bool boxHit = false;
    for (const CellNumber cell : replotList_) {
        (*this)[cell].AwaitsRadar = false;
        PlotCell(cell);
        // A cell under the marks has just been painted over them, so the box has to be drawn
        // again.
        boxHit = boxHit || (*this)[cell].UnderRadarBox;
    }
    DrawViewBox(boxHit);

    // A full list may have turned cells away. They still carry AwaitsRadar, so once the list is
    // empty the map is searched for them. The size has to be read before the clearing.
    const bool wasFull = replotList_.size() == ReplotLimit;
    replotList_.clear();
    if (wasFull) CollectFlaggedCells();
}

void RadarLayer::CollectFlaggedCells() {
    for (CellNumber cell = 0; cell < MapCellCount && replotList_.size() < ReplotLimit; ++cell) {
        // Flagged cells outside the map window are passed over and keep their flag.
        if (!(*this)[cell].AwaitsRadar || !InMapWindow(cell)) continue;
        replotList_.push_back(cell);
        // Makes the next Draw go on with what was collected.
        radarDue_ = true;
    }
}

void RadarLayer::PlotCell(CellNumber cell) {
    if (IsCellOnRadar(cell) && InMapWindow(cell)) CellPlot(geometry_, (*this)[cell]).Draw();
}

void RadarLayer::DrawViewBox(bool force) {
    const ViewBox box{ViewPosition().Cell(), pulse_};
    // A change of pulse alone is not enough to draw the box, which is why Pulse forces it.
    if (box.Cell == drawnBox_.Cell && !force) return;
    // Has to come before drawnBox_ is replaced, since MarkViewBoxCells works from it. The old
    // cells are plotted first and the new marks drawn over them, for the two may overlap.
    if (drawnBox_.Cell != NoCell && drawnBox_ != box) MarkViewBoxCells(false);

    const Point corner = geometry_.PixelOf(box.Cell);
    const int size = geometry_.PixelsPerCell();
    DrawCornerMarks(MapView(geometry_), {corner.X, corner.Y, BoxColumns * size, BoxRows * size}, box.Pulse);
    drawnBox_ = box;
    MarkViewBoxCells(true);
}

// A cell that is no longer covered is plotted again.
void RadarLayer::MarkViewBoxCells(bool covered) {
    for (const int16_t offset : CellsUnderBox(geometry_.Zoomed, drawnBox_.Pulse)) {
        // Near the edge of the map an offset can lead off it, and there is then no cell to mark.
        MapCell* cell = Find(drawnBox_.Cell + offset);
        if (!cell) continue;
        cell->UnderRadarBox = covered;
        if (!covered) PlotCell(cell->Number());
    }
}

// One step of the pulse, to be called while pulse_ is above 0. The count goes on under the player
// list, but nothing is drawn there. Otherwise the box goes into BackPage at once, and the request
// gets it copied to the screen.
void RadarLayer::Pulse() {
    --pulse_;
    if (playerListShown_) return;
    DrawViewBox(true);
    RequestRedraw(Redraw::Partial);
}

void RadarLayer::DrawAnimationFrame() {
    {
        // The box would otherwise stray into the tabs and the side bar, which are not drawn with it.
        MemoryView panel(BackPage, Panel);
        const DrawingOn page(panel);
        // Positions count from the panel's corner here, not the screen's, hence the subtraction.
        DrawStyledBox({Area.X - Panel.X - 1, -1, Area.Width + 2, Area.Height + 2}, BoxStyle::GreyRaised);
    }
    FillBox(BackPage, Area, TransparentColour);
    DrawCover(frame_);
}

void RadarLayer::DrawPlayerList() const {
    constexpr int lineHeight = 7;
    DrawCover(OpenFrame);
    FillBox(BackPage, Area, BlackColour);
    PrintTextId(Text::NameLabel, Area.X, Area.Y, LightGreyColour, TransparentColour, TextStyle::Plain);
    PrintTextId(Text::KillsHeading, Area.Right() - 2, Area.Y, LightGreyColour, TransparentColour,
                TextStyle::Plain | TextStyle::Right);
    DrawLine(BackPage, Area.X, Area.Y + lineHeight, Area.Right() - 1, Area.Y + lineHeight, LightGreyColour);

    // The list begins two pixels under the heading's line.
    int y = Area.Y + lineHeight + 2;
    for (int seat = 0; seat < MultiplayerHouseCount; ++seat) {
        const PlayerHouse* house = PlayerHouseById(HouseOfSeat(seat));
        // A seat without a house uses up no line, so the list has no gaps.
        if (!house) continue;
        DrawPlayerLine(*house, y);
        y += lineHeight;
    }
}
