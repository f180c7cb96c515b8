// Drawing the view. Only dirty cells and the objects over them are painted, and a scroll keeps the part of
// the picture that stays on the screen.
#include "graphics/colours.h"
#include "graphics/drawing.h"
#include "graphics/font.h"
#include "shell/display/tactical_display.h"
#include "shell/ui/message_list.h"
#include "world/entities/map_entity.h"
#include "world/map/object_shape.h"

namespace {

// The cells in which an object's picture may show.
template <class Visit> void ForEachCellOf(const MapEntity& object, Visit visit) {
    const CellNumber cell = object.Coord.Cell();
    for (const int16_t offset : object.OccupiedCells()) visit(OffsetCell(cell, offset));

    // An effect counts from where its picture is, which is not its own place when it rides on an object.
    const CellNumber origin =
        object.ClassIdOf() == ClassId::EffectAnim ? object.MidpointCoord().Cell() : cell;
    for (const int16_t offset : object.CoveredCells()) visit(OffsetCell(origin, offset));
}

}  // namespace

void TacticalDisplay::MarkCellDirty(CellNumber cell) {
    if (IsCellOnMap(cell)) dirtyCells_[cell] = true;
    FlagView();
}

void TacticalDisplay::FlagCellsForRedraw(CellNumber origin, CellOffsets offsets) {
    for (const int16_t offset : offsets.subspan(ReachesPanels(offsets) ? 1 : 0)) {
        if (InMapWindow(origin + offset)) (*this)[OffsetCell(origin, offset)].Redraw();
    }
}

std::vector<CellNumber> TacticalDisplay::CellsUnder(const Rect& area) {
    const Rect visible = Intersection(area, ViewArea());
    if (visible.IsEmpty()) return {};

    // In pixels from the map's corner.
    const int left = visible.X - corner_.X + UnitsToPixels(position_.X());
    const int top = visible.Y - corner_.Y + UnitsToPixels(position_.Y());
    const int lastColumn = std::min((left + visible.Width - 1) / CellPixels, MapSide - 1);
    const int lastRow = std::min((top + visible.Height - 1) / CellPixels, MapSide - 1);

    std::vector<CellNumber> cells;
    for (int row = top / CellPixels; row <= lastRow; ++row) {
        for (int column = left / CellPixels; column <= lastColumn; ++column)
            cells.push_back(CellAt(column, row));
    }
    return cells;
}

std::vector<int16_t> TacticalDisplay::CellsUnderText(int x, int y, std::string_view text) {
    // There is room for a frame, and for a second line.
    const Rect area{x, y - 1, TextExtent(text) + CellPixels, CellPixels + 2};

    std::vector<int16_t> offsets;
    if (area.Right() >= ViewArea().Right()) offsets.push_back(PanelsMarker);
    for (const CellNumber cell : CellsUnder(area)) offsets.push_back(OffsetCell(cell, -position_.Cell()));
    return offsets;
}

void TacticalDisplay::FlagScreenArea(const Rect& area) {
    for (const CellNumber cell : CellsUnder(area)) (*this)[cell].Redraw();
}

void TacticalDisplay::FlagBandBoxCells() {
    const Rect box{corner_.X + std::min(bandAnchor_.X, bandCorner_.X),
                   corner_.Y + std::min(bandAnchor_.Y, bandCorner_.Y),
                   std::abs(bandAnchor_.X - bandCorner_.X) + 1, std::abs(bandAnchor_.Y - bandCorner_.Y) + 1};
    for (const int x : {box.X, box.Right() - 1}) FlagScreenArea({x, box.Y, 1, box.Height});
    for (const int y : {box.Y, box.Bottom() - 1}) FlagScreenArea({box.X, y, box.Width, 1});
}

// Two rows of cells under one line and three under more, wherever the view stands in its first row.
void TacticalDisplay::FlagMessageCells() {
    Rect area = ViewArea();
    area.Height = std::min(ScreenMessages.CountLines(), 2) * CellPixels + 1;
    FlagScreenArea(area);
}

// Gives whether all of the view must be drawn.
bool TacticalDisplay::ScrollToDesiredPosition(bool complete) {
    if (position_ == desiredPosition_) return complete;

    const int dx = UnitsToPixels(position_.X()) - UnitsToPixels(desiredPosition_.X());
    const int dy = UnitsToPixels(position_.Y()) - UnitsToPixels(desiredPosition_.Y());
    const Rect view = ViewArea();
    const Rect kept = Intersection(view, {view.X + dx, view.Y + dy, view.Width, view.Height});
    complete = complete || kept.IsEmpty();

    if (!complete && kept != view) {
        MovePlacementCursor(NoCell);
        BlitView(BackPage, BackPage, {kept.X - dx, kept.Y - dy, kept.Width, kept.Height}, {kept.X, kept.Y});
    }
    {
        const SetupScope atOnce;
        SetViewPosition(desiredPosition_);
    }
    if (complete) return true;

    FlagScreenArea({dx > 0 ? view.X : kept.Right(), view.Y, std::abs(dx), view.Height});
    FlagScreenArea({view.X, dy > 0 ? view.Y : kept.Bottom(), view.Width, std::abs(dy)});
    return false;
}

// A cell remembers only three of the objects that reach into it, and no shot or effect. Yet every object
// over a dirty cell must be painted again, and then all the cells under it, or its shadow would deepen.
void TacticalDisplay::FlagObjectsOverDirtyCells() {
    std::vector<MapEntity*> waiting;
    for (SortedLayer& layer : RenderLayers) {
        std::copy_if(layer.begin(), layer.end(), std::back_inserter(waiting), [&](MapEntity* object) {
            return CoordToViewPixel(object->DrawOriginCoord()).has_value();
        });
    }

    const auto takeAlong = [&](MapEntity* object) {
        // Effects are painted whenever the view is, and so is everything for a defeated player.
        bool due = object->RedrawPending || object->ClassIdOf() == ClassId::EffectAnim || PlayerDefeated;
        if (!due)
            ForEachCellOf(*object,
                          [&](CellNumber cell) { due = due || (IsCellDirty(cell) && IsCellInView(cell)); });
        if (!due) return false;

        object->RedrawPending = true;
        ForEachCellOf(*object, [&](CellNumber cell) { MarkCellDirty(cell); });
        return true;
    };
    while (std::erase_if(waiting, takeAlong) > 0) {
    }
}

template <class Visit> void TacticalDisplay::ForEachDirtyCell(Visit visit) {
    for (const CellNumber cell : CellsUnder(ViewArea())) {
        if (!dirtyCells_[cell]) continue;
        if (const auto corner = CoordToViewPixel(CornerOfCell(cell))) visit((*this)[cell], *corner);
    }
}

void TacticalDisplay::DrawShroud(MapCell& cell, ViewPixel corner) {
    if (cell.Revealed) return;
    if (!cell.Seen) {
        const Rect view = ViewArea();
        Rect square{corner.X, corner.Y, CellPixels, CellPixels};
        if (ClipRectToArea(square, view.Width, view.Height) == Clipping::Outside) return;
        FillBox(*DrawPage, {view.X + square.X, view.Y + square.Y, square.Width, square.Height}, BlackColour);
    } else if (const std::optional<int> frame = ShroudEdgeFrame(cell.Number())) {
        DrawObjectShape(ShroudEdgeShapes, *frame, corner.X, corner.Y, ShapeStyle::Translucent, {},
                        TheaterTables.ShroudEdge);
    }
}

void TacticalDisplay::Draw(bool complete) {
    MapScreen::Draw(complete);

    // A message may have changed, and its old letters must go.
    const bool hasMessages = ScreenMessages.CountLines() > 0;
    if (!viewDue_ && !complete && !hasMessages) return;

    if (bandShown_) FlagBandBoxCells();
    if (hasMessages) FlagMessageCells();
    complete = ScrollToDesiredPosition(complete);
    if (complete) {
        dirtyCells_.set();
    } else {
        FlagObjectsOverDirtyCells();
    }

    shroudDue_ = false;
    ForEachDirtyCell([&](MapCell& cell, ViewPixel corner) {
        if (cell.Seen) cell.Draw(corner.X, corner.Y);
        if (!cell.Revealed) shroudDue_ = true;
    });
    for (SortedLayer& layer : RenderLayers) {
        for (MapEntity* object : layer) object->DrawIfDue(complete);
    }
    if (shroudDue_) ForEachDirtyCell([&](MapCell& cell, ViewPixel corner) { DrawShroud(cell, corner); });
    if (bandShown_) {
        DrawRectOutline(MemoryView(*DrawPage, ViewArea()), bandAnchor_.X, bandAnchor_.Y, bandCorner_.X,
                        bandCorner_.Y, WhiteColour);
    }

    dirtyCells_.reset();
    viewDue_ = false;
}
