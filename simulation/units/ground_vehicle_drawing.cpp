// How a ground vehicle looks. Its pictures hold 32 facings, stored anticlockwise, for the body and
// after those for the turret; a few kinds have more.
#include <iterator>

#include "core/archive.h"
#include "simulation/houses/player_house.h"
#include "simulation/units/ground_vehicle.h"
#include "world/fraction.h"
#include "world/kinds/kind_shapes.h"
#include "world/map/object_shape.h"
#include "world/needs.h"

namespace {

// Both by a facing's frame, clockwise from north.
// clang-format off
constexpr ViewPixel RecoilOffsets[FacingFrameCount] = {
    {0, 1},   {0, 1},   {0, 1},   {-1, 1},  {-1, 1},  {-1, 1},  {-1, 0},  {-1, 0},
    {-1, 0},  {-1, 0},  {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}, {0, -1},
    {0, -1},  {0, -1},  {0, -1},  {1, -1},  {1, -1},  {1, -1},  {1, 0},   {1, 0},
    {1, 0},   {1, 0},   {1, 1},   {1, 1},   {1, 1},   {1, 1},   {0, 1},   {0, 1},
};
// Where the turret sits on a body of each facing, in pixels with y growing downward. Facing north,
// entry 0 puts it 2 down; facing south, entry 16 puts it 5 up, so it stays toward the rear. There
// must be one entry for each facing frame.
constexpr ViewPixel TurretMountOffsets[FacingFrameCount] = {
    {1, 2},   {-1, 1},  {-2, 0},  {-3, 0},  {-3, 1},  {-4, -1}, {-4, -1}, {-5, -2},
    {-5, -3}, {-5, -3}, {-3, -3}, {-3, -4}, {-3, -4}, {-3, -5}, {-2, -5}, {-1, -5},
    {0, -5},  {1, -6},  {2, -5},  {3, -5},  {4, -5},  {6, -4},  {6, -3},  {6, -3},
    {6, -3},  {5, -1},  {5, -1},  {4, 0},   {3, 0},   {2, 0},   {2, 1},   {1, 2},
};
// clang-format on

ViewPixel RecoilOffset(Facing facing) {
    // The push is against the shot: a gun facing north, frame 0, moves one pixel down.
    return RecoilOffsets[FrameOfFacing(facing)];
}

ViewPixel TurretMountOffset(Facing facing) {
    return TurretMountOffsets[FrameOfFacing(facing)];
}

int BaseFrame(Facing facing) {
    // Turns the clockwise count into the stored anticlockwise one. East is 8 and gives 24. North
    // gives 32, which the remainder brings back to 0.
    return (FacingFrameCount - FrameOfFacing(facing)) % FacingFrameCount;
}

// Due north and due south are not eastward, so pictures with only two sides show their west one
// for them.
bool HeadsEastward(Facing facing) {
    const CompassDirection direction = NearestDirection(facing);
    return direction >= CompassDirection::NorthEast && direction <= CompassDirection::SouthEast;
}

// Four frames to each of eight directions, played forward and back.
int HarvestFrame(Facing facing, int stage) {
    // Stages 0 to 5 show 0, 1, 2, 3, 2, 1, and stage 6 begins again at 0.
    constexpr int Bob[] = {0, 1, 2, 3, 2, 1};
    return FacingFrameCount + (BaseFrame(facing) + 2) / 4 * 4 + Bob[stage % std::ssize(Bob)];
}

}  // namespace

uint32_t GroundVehicle::LayerSortKey() const {
    // A landing craft lies beneath the passengers who are walking off it.
    const bool isUnloading = Is(VehicleId::Lst) && Tethered;
    // An unloading craft gets its key from a point a whole cell further north than usual, which
    // puts it earlier in the drawing order.
    return Coord.Moved(0, isUnloading ? -CellUnits / 2 : CellUnits / 2).Bits;
}

CellOffsets GroundVehicle::CoveredCells() const {
    // Static, because the caller receives a view of these offsets rather than a copy.
    static constexpr int16_t BowAndStern[] = {-3, -2, 2, 3};
    if (Is(VehicleId::Boat)) return BowAndStern;

    // A launcher sits behind the middle, and so reaches beyond the body's square.
    const bool hasLauncher = Is(VehicleId::Msam) || Is(VehicleId::Mlrs);
    // Each of these draws something beyond the body's own square, so twice the width has to be
    // covered.
    const bool isLarge = Selected || AttackAnimating || Kind().LargeImage || Burning || hasLauncher;
    return ::CoveredCells(isLarge ? 2 * CellPixels : CellPixels, Coord).subspan(1);
}

int GroundVehicle::PipTotal() const {
    // A transporter shows one pip for each passenger. For a harvester the pips follow the load,
    // and AnswerAttacker uses them to tell whether there is anything to bring home.
    if (Kind().Transporter) return Cargo.Count();
    return Kind().Harvester ? ApplyFraction(Kind().MaxPips(), LoadRatio()) : 0;
}

// These two wear the colours of their house's buildings.
Bytes GroundVehicle::ColourRemap() const {
    if (Is(VehicleId::Mcv) || Is(VehicleId::Harv)) return Owner->ColourRemap(false, Blink.IsLit());
    return TargetingLayer::ColourRemap();
}

// The order of the tests matters: creatures and the Boat have picture layouts of their own, so
// they must be sorted out before any of the shared frame numbers are used.
int GroundVehicle::BodyFrame() const {
    constexpr int NorthEastDoorFrame = 32;
    constexpr int NorthWestDoorFrame = 35;
    const Facing facing = BodyFacing.Current;

    if (Kind().Creature) return CreatureFrame();
    if (Is(VehicleId::Boat)) return GunboatFrame();
    if (Kind().FixedBody) return 0;
    // Harvesting may still be set while the vehicle drives or turns; it then needs its ordinary
    // facing pictures.
    if (Harvesting && !Driving && !IsValidTarget(NavTarget) && !BodyFacing.IsTurning()) {
        return HarvestFrame(facing, AnimCounter.Stage);
    }
    if (Kind().AnimatedBody) return AnimCounter.Stage;
    // Door pictures exist for two facings only. North-east has frames 32 to 34, so Door.Frame()
    // must stay below 3 or it would show the north-west ones.
    if (!IsDoorClosed() && facing == FacingNorthEast) return NorthEastDoorFrame + Door.Frame();
    if (!IsDoorClosed() && facing == FacingNorthWest) return NorthWestDoorFrame + Door.Frame();
    return BaseFrame(facing);
}

int GroundVehicle::CreatureFrame() const {
    constexpr int FirstWalkFrame = 16;
    constexpr int FirstAttackFrame = 80;
    // Creature pictures also run anticlockwise: east, two eighths round, becomes 6.
    const int direction =
        ToInt(Turned(CompassDirection::North, -ToInt(NearestDirection(BodyFacing.Current))));

    if (AttackAnimating) return FirstAttackFrame + direction * CreatureAttackStages() + AnimCounter.Stage;
    // Example: direction 6 at stage 3 gives 16 + 48 + 3 = 67. Eight directions of eight stages
    // fill 16 to 79, just up to the first attack frame.
    if (Driving) return FirstWalkFrame + direction * CreatureWalkStages + AnimCounter.Stage;
    return direction;
}

// It heads west or east, in three states of repair.
int GroundVehicle::GunboatFrame() const {
    constexpr int StatesOfRepair = 3;
    int group = HeadsEastward(BodyFacing.Current) ? StatesOfRepair : 0;
    if (IsBadlyHurt()) ++group;
    // Adds to the step above. Heading east with both tests true makes group 5, so due east shows 5
    // * 32 + 24 = 184.
    if (StrengthFraction() < WholeFraction / 4) ++group;
    return group * FacingFrameCount + BaseFrame(BodyFacing.Current);
}

int GroundVehicle::TurretFrame() const {
    // Group 0 is the body, so turrets start at frame 32. An Mlrs facing north shows 64 with one
    // rocket left and 96 with none.
    int group = 1;
    if (Is(VehicleId::Mlrs) && AmmoLeft == 1) group = 2;
    if (Is(VehicleId::Mlrs) && AmmoLeft == 0) group = 3;
    return group * FacingFrameCount + BaseFrame(TurretFacing.Current);
}

void GroundVehicle::DrawBody(int x, int y) {
    if (Kind().Image.empty()) return;

    // The flag is drawn outside this test, so a carrier that is invisible still gives itself away.
    if (CloakDrawMode(false) != CloakLook::Invisible) {
        // The parts go from back to front: wake, hull, turret, then passengers.
        if (Is(VehicleId::Boat)) DrawWake(x, y);
        DrawHull(x, y);
        if (Kind().HasTurret && !Kind().FixedBody) DrawTurret(x, y);
        if (Is(VehicleId::Lst)) DrawPassengers();
    }
    if (CarriesFlag()) DrawFlag(x, y);
    TargetingLayer::DrawBody(x, y);
}

void GroundVehicle::DrawWake(int x, int y) const {
    constexpr int WakeStages = 6;
    // Eastward uses frames 0 to 5 and the rest 6 to 11. Stage 8 heading west gives 2 + 6 = 8.
    int frame = AnimCounter.Stage % WakeStages;
    if (!HeadsEastward(BodyFacing.Current)) {
        frame += WakeStages;
        x += 4;
    }
    DrawObjectShape(WakeShapes, frame, x - 1, y + 3, ShapeStyle::Centred);
}

void GroundVehicle::DrawHull(int x, int y) const {
    constexpr int DishHeight = 5;
    const ViewPixel recoil = Is(VehicleId::Arty) && Firing ? RecoilOffset(BodyFacing.Current) : ViewPixel{};
    DrawWithEffects(Kind().Image, BodyFrame(), x + recoil.X, y + recoil.Y);

    if (Kind().SpinningDish) {
        // The dish turns with the game's frame count and not with the body, so it spins even when
        // the vehicle stands still.
        DrawWithEffects(Kind().Image, FacingFrameCount + GameFrame % FacingFrameCount, x, y - DishHeight);
    }
}

void GroundVehicle::DrawTurret(int x, int y) const {
    constexpr int RoofHeight = 4;
    ViewPixel mount;
    // The mount follows the body's facing, while the recoil below follows the turret's, since the
    // two turn independently.
    if (Is(VehicleId::Mlrs) || Is(VehicleId::Msam)) mount = TurretMountOffset(BodyFacing.Current);
    if (Is(VehicleId::Jeep) || Is(VehicleId::Bggy)) mount.Y = -RoofHeight;

    const ViewPixel recoil = Firing ? RecoilOffset(TurretFacing.Current) : ViewPixel{};
    DrawWithEffects(Kind().Image, TurretFrame(), x + mount.X + recoil.X, y + mount.Y + recoil.Y);
}

void GroundVehicle::DrawPassengers() const {
    // DeckPlace measures from the corner of the cell, while Coord is the middle of the craft,
    // hence half a cell back both ways.
    const Coordinate deck = Coord.Moved(-CellUnits / 2, -CellUnits / 2);
    int place = 0;
    // Passengers in the cargo are chained through NextInCell, the same link that joins the
    // occupiers of a cell.
    for (MapEntity* passenger = Cargo.First(); passenger; passenger = passenger->NextInCell) {
        // The place advances even for a passenger who is out of view, so the others keep their
        // spots on the deck.
        if (const auto pixel = CoordToViewPixel(deck + DeckPlace(place++))) {
            passenger->DrawBody(pixel->X, pixel->Y);
        }
    }
}

void GroundVehicle::DrawFlag(int x, int y) const {
    const PlayerHouse* house = PlayerHouseById(FlagHouse);
    // Without a house there are no colours to draw the flag in, so nothing is shown.
    if (!house) return;
    DrawObjectShape(CachedFileData("FLAGFLY.SHP"), GameFrame % FlagFrameCount, x, y, ShapeStyle::Object,
                    house->ColourRemap(false, false), TheaterTables.UnitShadow);
}
