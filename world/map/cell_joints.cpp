// Walls and concrete, whose pictures depend on what their neighbours hold.
#include <algorithm>
#include <initializer_list>

#include "core/random.h"
#include "world/entities/map_entity.h"
#include "world/kinds/overlay_kind.h"
#include "world/map/map_cell.h"

namespace {

using enum CompassDirection;

// A wall's data: its damage stage above, and below a bit for each side on which it is joined.
constexpr int DamageStage = 16;

// A lone piece falls at the stage that has no picture without joints. Wood has them all.
constexpr struct {
    OverlayId Wall;
    int Stage;
} LastStagesAlone[] = {
    {OverlayId::Brik, 3}, {OverlayId::Sbag, 1}, {OverlayId::Cycl, 2}, {OverlayId::Barb, 1}};

// One bit for each direction, lowest first, in which the neighbour holds this overlay.
int NeighboursWith(MapCell& cell, OverlayId overlay, std::span<const CompassDirection> directions) {
    int bits = 0;
    for (size_t i = 0; i < directions.size(); ++i) {
        if (cell.Adjacent(directions[i]).Overlay == overlay) bits |= 1 << i;
    }
    return bits;
}

// A set of patterns of five neighbours.
class Patterns {
public:
    constexpr Patterns(std::initializer_list<int> patterns) {
        for (const int pattern : patterns) bits_ |= uint32_t{1} << pattern;
    }
    constexpr bool Has(int pattern) const { return (bits_ >> pattern & 1) != 0; }

private:
    uint32_t bits_ = 0;
};

// Concrete is laid in pairs of columns, and each half has its own shapes.
struct ConcreteHalf {
    struct Shape {
        uint8_t Frame;
        Patterns For;
    };

    std::array<CompassDirection, 5> Neighbours;
    CompassDirection NextPair;  // the side away from its own partner
    uint8_t PlainFrame;
    std::array<Shape, 3> Shapes;

    constexpr uint8_t FrameFor(int pattern) const {
        for (const Shape& shape : Shapes) {
            if (shape.For.Has(pattern)) return shape.Frame;
        }
        return PlainFrame;
    }
};

constexpr ConcreteHalf EvenColumn = {
    .Neighbours = {North, South, SouthWest, West, NorthWest},
    .NextPair = West,
    .PlainFrame = 0,
    .Shapes = {{{.Frame = 9, .For = {4, 6, 7, 10, 12, 14}},
                {.Frame = 11, .For = {9, 16, 17, 19, 24, 25}},
                {.Frame = 3, .For = {11, 13, 15, 20, 21, 22, 23, 26, 27, 29, 30, 31}}}}};

constexpr ConcreteHalf OddColumn = {
    .Neighbours = {North, NorthEast, East, SouthEast, South},
    .NextPair = East,
    .PlainFrame = 1,
    .Shapes = {{{.Frame = 10, .For = {2, 3, 5, 6, 7, 19}},
                {.Frame = 8, .For = {8, 12, 20, 24, 25, 28}},
                {.Frame = 2, .For = {10, 11, 13, 15, 21, 22, 23, 26, 27, 29, 30, 31}}}}};

}  // namespace

bool MapCell::HasWall() const {
    return Overlay != OverlayId::None && OverlayKinds[Overlay].Wall;
}

void MapCell::UpdateWallConnections() {
    for (const CompassDirection side : {North, East, South, West}) Adjacent(side).JoinWall();
    JoinWall();
}

void MapCell::JoinWall() {
    if (!HasWall()) return;
    const int stage = OverlayData / DamageStage;
    const int joints = NeighboursWith(*this, Overlay, std::array{North, East, South, West});
    OverlayData = static_cast<uint8_t>(stage * DamageStage + joints);

    const auto isLastStage = [&](const auto& row) { return row.Wall == Overlay && row.Stage == stage; };
    if (joints == 0 && std::any_of(std::begin(LastStagesAlone), std::end(LastStagesAlone), isLastStage)) {
        ClearOverlay();
        DetachTargetEverywhere(ToTargetRef());
    }
    RecomputeLand();
    Redraw();
}

bool MapCell::DamageWall(int damage) {
    if (!HasWall()) return false;
    const OverlayKind& wall = OverlayKinds[Overlay];
    if (damage < wall.DamagePoints && RandomInSpan(0, wall.DamagePoints) >= damage) return false;

    OverlayData = static_cast<uint8_t>(OverlayData + DamageStage);
    if (OverlayData / DamageStage < wall.DamageLevels) return false;

    DetachTargetEverywhere(ToTargetRef());
    Owner = HouseId::None;
    ClearOverlay();
    RecomputeLand();
    Redraw();
    for (const CompassDirection side : {North, West, South, East}) Adjacent(side).UpdateWallConnections();
    return true;
}

void MapCell::JoinConcrete() {
    const ConcreteHalf& half = ColumnOf(Number()) % 2 == 0 ? EvenColumn : OddColumn;
    const auto hasConcrete = [this](CompassDirection side) {
        return Adjacent(side).Overlay == OverlayId::Conc;
    };

    if (Overlay == OverlayId::Conc) {
        const uint8_t frame = half.FrameFor(NeighboursWith(*this, OverlayId::Conc, half.Neighbours));
        if (frame == OverlayData) return;
        OverlayData = frame;
        Redraw();
    } else if (hasConcrete(half.NextPair) && (hasConcrete(North) || hasConcrete(South))) {
        OverlayKinds[OverlayId::Conc].CreateAt(HouseId::None, Number());
    }
}
