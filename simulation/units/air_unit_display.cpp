// How an aircraft is drawn, and how it answers the player's hand.
#include <algorithm>

#include "simulation/houses/player_house.h"
#include "simulation/structures/structure.h"
#include "simulation/units/air_unit.h"
#include "simulation/units/vehicle_voices.h"
#include "world/fraction.h"
#include "world/kinds/kind_shapes.h"
#include "world/map/cell_map.h"
#include "world/map/object_shape.h"

namespace {

// All in pixels.
constexpr int HoverBob[] = {0, 0, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0, -1, -1, -1, 0};
constexpr int ShadowShiftX = 1;
constexpr int ShadowShiftY = 2;
constexpr int RotorHeight = 2;
// How far each rotor stands from the centre for each of the eight headings: 8 pixels facing north,
// 10 facing east.
constexpr EnumArray<CompassDirection, int> TwinRotorReach = {{8, 9, 10, 9, 8, 9, 10, 9}};

// The rotor's pictures: first the blur of flight, then the blades of idling.
constexpr int BlurFrames = 4;
// These follow the blur pictures, so flight uses 0 to 3 and idling 4 to 11.
constexpr int BladeFrames = 8;

// From this speed on, in map units a frame, the jump jet leans forward.
constexpr int LeaningSpeed = 30;

}  // namespace

uint32_t AirUnit::LayerSortKey() const {
    // It is sorted as if it stood half a cell further down the map than it does.
    return Coord.Moved(0, CellUnits / 2).Bits;
}

CellOffsets AirUnit::CoveredCells() const {
    static constexpr int16_t WithRaisedBody[] = {-63, -64,  -65,  -1,   0,    1,    63,  64,
                                                 65,  -127, -128, -129, -191, -192, -193};
    // From the first pixel of height the wide list applies, since the body is drawn up to 24
    // pixels above its own cell. FlagFootprint redraws by this list, so a cell missing from it
    // could keep a stale picture.
    return Altitude > 0 ? WithRaisedBody : kind_->CoveredCells();
}

int AirUnit::BodyFrame() const {
    // The door's pictures come after the full circle of facings and show no heading.
    if (!Door.Is(DoorAnimator::State::Closed)) return FacingFrameCount + Door.Frame();

    // The pictures run counter-clockwise.
    const int frame = (FacingFrameCount - FrameOfFacing(NoseFacing.Current)) % FacingFrameCount;
    return Is(AircraftId::Vtol) && Flight.Speed() >= LeaningSpeed ? FacingFrameCount + frame : frame;
}

void AirUnit::DrawBody(int x, int y) {
    const bool hovering = Altitude == FlyingHeight && !kind_->FixedWing;
    // The counter moves on before it is read. It wraps from 255 to 0, and as 256 is a multiple of
    // the table's 16 entries, the bob doesn't jump there.
    const int bob = hovering ? HoverBob[++HoverCounter % std::size(HoverBob)] : 0;
    const int frame = BodyFrame();

    // The shadow stays at the ground position while the body rises by Altitude, and the gap
    // between them shows the height. A more deeply cloaked aircraft casts none.
    if (CloakDrawMode(false) <= CloakLook::Darkened) {
        DrawObjectShape(kind_->Image, frame, x + ShadowShiftX, y + ShadowShiftY, ShapeStyle::Shadow);
    }
    DrawWithEffects(kind_->Image, frame, x, y - Altitude + bob);
    if (kind_->Rotors) DrawRotors(x, y - Altitude - RotorHeight);
    CombatObject::DrawBody(x, y - Altitude);
}

void AirUnit::DrawRotors(int x, int y) const {
    const bool flying = Altitude > 0;
    // In flight stage 6 gives picture 2; on the ground stage 13 gives 4 + 5, picture 9.
    const int frame = flying ? AnimCounter.Stage % BlurFrames : BlurFrames + AnimCounter.Stage % BladeFrames;
    const ShapeDrawFlags style = flying ? ShapeStyle::Shadow : ShapeStyle::Centred | ShapeStyle::Translucent;
    // The lambda holds these by reference, so each draw uses the position that the last move left
    // behind.
    int16_t rotorX = static_cast<int16_t>(x);
    int16_t rotorY = static_cast<int16_t>(y);
    const auto draw = [&](Bytes shapes) {
        DrawObjectShape(shapes, frame, rotorX, rotorY, style, {}, TheaterTables.UnitShadow);
    };

    if (!Is(AircraftId::Tran)) return draw(RightRotorShapes);

    // The front rotor stands ahead of the centre, the back one as far behind it.
    const int reach = TwinRotorReach[NearestDirection(NoseFacing.Current)];
    // MoveXYByFacing takes y before x.
    MoveXYByFacing(reach, NoseFacing.Current, rotorY, rotorX);
    draw(RightRotorShapes);
    // This starts from the front rotor, not the centre. With a reach of 9 it goes 18 back and ends
    // 9 behind the centre.
    MoveXYByFacing(2 * reach, static_cast<Facing>(NoseFacing.Current + FacingSouth), rotorY, rotorX);
    draw(LeftRotorShapes);
}

int AirUnit::PipTotal() const {
    if (kind_->Transporter) return Cargo.Count();
    if (AmmoLeft == 0) return 0;
    // With ammo left, at least one pip shows, even where the fraction comes out at 0; no pips
    // means that it is empty.
    return std::max(ApplyFraction(kind_->MaxPips(), FractionOf(AmmoLeft, kind_->AmmoCapacity)), 1);
}

CursorAction AirUnit::ActionOnObject(MapEntity& object) {
    const CursorAction action = CombatObject::ActionOnObject(object);
    Structure* host = As<Structure>(&object);
    // The host is asked by radio only after the cheaper tests pass. Its consent puts Enter ahead
    // of whatever the base class chose.
    if (PlayerOwned && host && Owner->IsAlliedWith(host) &&
        SendRadioTo(Radio::MayIBoard, host) == Radio::Roger) {
        return CursorAction::Enter;
    }
    // Acting on itself means unloading, as OrderOnObject shows, so an empty aircraft offers
    // nothing.
    if (action == CursorAction::SelfAct && Cargo.IsEmpty()) return CursorAction::None;
    if (action == CursorAction::Attack && !IsArmed()) return CursorAction::None;
    return action;
}

CursorAction AirUnit::ActionOnCell(CellNumber cell) {
    const CursorAction action = CombatObject::ActionOnCell(cell);
    const MapCell* ground = WorldMap.Find(cell);
    // A cell that can't be found counts as unseen, so an unlinked game blocks the move there too.
    if (action == CursorAction::Move && !IsMultiplayer() && !(ground && ground->Seen)) {
        return CursorAction::BlockedMove;
    }
    return action == CursorAction::Attack && !IsArmed() ? CursorAction::None : action;
}

void AirUnit::OrderOnObject(CursorAction action, MapEntity& object) {
    // The host goes in as the destination, not as the target to attack. The base class still
    // receives the action afterwards.
    if (action == CursorAction::Enter)
        OrderFromPlayer(MissionId::Enter, TargetRef::None, object.ToTargetRef());
    if (action == CursorAction::SelfAct) OrderFromPlayer(MissionId::Unload, TargetRef::None, TargetRef::None);
    MobileUnit::OrderOnObject(action, object);
}

void AirUnit::VoiceSelect() {
    PlayCrewAnswer(Answer::Select, AirUnitPool.IndexOf(this));
}

void AirUnit::VoiceMove() {
    PlayCrewAnswer(Answer::Move, AirUnitPool.IndexOf(this));
}

void AirUnit::VoiceAttack() {
    PlayCrewAnswer(Answer::Attack, AirUnitPool.IndexOf(this));
}
