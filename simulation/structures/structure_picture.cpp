// A building's animation, and the choice of its picture.
#include <algorithm>

#include "graphics/shape_set.h"
#include "simulation/houses/player_house.h"
#include "simulation/structures/structure.h"
#include "world/fraction.h"
#include "world/kinds/kind_shapes.h"
#include "world/map/object_shape.h"
#include "world/needs.h"
#include "world/options.h"

namespace {

constexpr int PackedYardStage = 23;  // where the yard, played backwards, looks like its vehicle
constexpr int ChargedLaserFrame = 3;
constexpr int RepairMarkFrame = 2;

// Offsets into the shape sets.
constexpr int FiringTurretFrames = 32;
// Added on top of FiringTurretFrames: a damaged turret that is firing shows its facing frame plus
// 96.
constexpr int DamagedTurretFrames = 64;

// The first frame counts too: first frame 4 with a count of 6 ends at 9.
int LastFrameOf(const AnimControl& control) {
    return control.FirstFrame + control.FrameCount - 1;
}

// Exactly half strength still looks whole.
bool LooksDamaged(const Structure& building) {
    return building.StrengthFraction() < WholeFraction / 2;
}

// The damaged pictures follow those of the animations.
int FirstDamagedFrame(const StructureKind& kind) {
    using enum StructureAnim;
    // Takes the highest frame that these four states reach and adds one. If Idle ends at 3 and
    // Active at 9, the damaged set starts at 10, and frame 2 has its damaged twin at 12.
    int first = 0;
    for (const StructureAnim state : {Idle, Active, Unloading, Leaving}) {
        first = std::max(first, LastFrameOf(kind.AnimControls[state]) + 1);
    }
    return first;
}

int SiloLevelOf(const PlayerHouse& house) {
    // A house without storage has nothing to divide by, so its silos look empty.
    if (house.Capacity == 0) return 0;
    // Widened before the multiplication so that a large store can't overflow. A full house comes
    // out at SiloLevels, one past the last picture, which the clamp brings back.
    const int64_t level = int64_t{house.StoredXeronite} * SiloLevels / house.Capacity;
    return static_cast<int>(std::clamp<int64_t>(level, 0, SiloLevels - 1));
}

}  // namespace

AnimControl Structure::AnimControl() const {
    return AnimState == StructureAnim::None ? ::AnimControl{} : kind_->AnimControls[AnimState];
}

// Applies the state at once when there is none yet, during set-up, or for BuildUp. Otherwise it
// only waits in RequestedState until ApplyRequestedState takes it up, and a later request replaces
// an earlier one.
void Structure::SetAnimState(StructureAnim state) {
    RequestedState = state;
    if (AnimState != StructureAnim::None && state != StructureAnim::BuildUp && SetupNesting == 0) return;
    AnimState = std::exchange(RequestedState, StructureAnim::None);
    RestartAnimation(kind_->SpeedScaledAnim && IsBuilt());
}

void Structure::ApplyRequestedState() {
    const StructureAnim state = std::exchange(RequestedState, StructureAnim::None);
    // Asking for the state already shown doesn't start its animation over.
    if (state == StructureAnim::None || state == AnimState) return;
    AnimState = state;
    RestartAnimation(!IsBuilt() || AnimState == StructureAnim::Idle);
}

// Goes back to the state's first frame. A scaled rate follows the game speed setting, an unscaled
// one is used as the table gives it.
void Structure::RestartAnimation(bool scaled) {
    const ::AnimControl control = AnimControl();
    AnimCounter.Restart(control.FirstFrame,
                        scaled ? CurrentPlaySettings().SpeedToDelay(control.Rate) : control.Rate);
}

// True when the stage advanced.
bool Structure::StepAnimation() {
    const bool advanced = AnimCounter.Step();
    if (advanced && Is(StructureId::Sam)) Redraw();
    if (std::exchange(Door.NeedsRedraw, false)) Redraw();

    // A working turret or laser tower runs the counter for its own ends.
    if ((kind_->HasTurret || Is(StructureId::Lasr)) && !IsGoingUpOrDown()) return advanced;

    const ::AnimControl control = AnimControl();
    if (!advanced) {
        // A rate of 0 never moves the counter on, so such an animation counts as done at once;
        // otherwise a mission waiting for AnimDone would hang.
        if (control.Rate == 0) AnimDone = true;
        return false;
    }

    // An animation of a single frame never steps onto its last one.
    const int stage = AnimCounter.Stage;
    if (stage == LastFrameOf(control) || control.FrameCount <= 1) AnimDone = true;
    // Ends the yard's sale before the animation has run out, at the stage where the vehicle can
    // take its place.
    if (PacksUp() && Mission == MissionId::Selling && stage == PackedYardStage) AnimDone = true;
    // Tested past the last frame, not on it, so the last picture gets its full time before the
    // loop starts again.
    if (stage > LastFrameOf(control)) RestartAnimation(!IsBuilt() || AnimState == StructureAnim::Idle);
    Redraw();
    return true;
}

int Structure::BodyFrame() const {
    const int stage = AnimCounter.Stage;
    // The counter runs forward in a sale too and only the picture is mirrored: with frames 0 to
    // 19, stage 5 shows frame 14.
    if (!IsBuilt()) return Mission == MissionId::Selling ? LastFrameOf(AnimControl()) - stage : stage;
    return kind_->HasTurret ? TurretFrame() : PlainFrame();
}

int Structure::PlainFrame() const {
    const int frameCount = ShapeSetFrameCount(kind_->Image);
    if (Strength <= 1) return frameCount - 1;  // the ruin

    const bool damaged = LooksDamaged(*this);
    int frame = AnimCounter.Stage;
    // While charging, the tower shows the counter's stage; charged, it holds its last charging
    // frame; at rest it shows frame 0 whatever the counter says.
    if (Is(StructureId::Lasr)) frame = LaserCharged ? ChargedLaserFrame : LaserCharging ? frame : 0;
    if (Is(StructureId::Weap)) return damaged ? 1 : 0;
    // The fullness levels fill one run of frames, and the damaged ones follow in a second run of
    // the same length. Each silo shows the fill of the whole house, not a share of its own.
    if (Is(StructureId::Silo)) return frame + SiloLevelOf(*Owner) + (damaged ? SiloLevels : 0);
    if (!damaged) return frame;
    // A theater image has a single damaged picture, just before the ruin; other kinds have a
    // damaged twin for each frame of their animations.
    return kind_->TheaterImage ? frameCount - 2 : frame + FirstDamagedFrame(*kind_);
}

int Structure::TurretFrame() const {
    // The pictures run against the order of the facings. Facing frame 0 would give
    // FacingFrameCount, one past the end, which the remainder brings back to 0.
    int frame = (FacingFrameCount - FrameOfFacing(BodyFacing.Current)) % FacingFrameCount;
    if (Is(StructureId::Sam)) {
        const auto state = Status<SamState>();
        const bool turns = state == SamState::AimingFirst || state == SamState::FiringFirst ||
                           state == SamState::TurningBack;
        frame = turns ? frame + RaisedSamFrames : AnimCounter.Stage;
    } else if (Firing) {
        frame += FiringTurretFrames;
    }
    return LooksDamaged(*this) ? frame + DamagedTurretFrames : frame;
}

void Structure::DrawBody(int x, int y) {
    DrawWithEffects(IsBuilt() ? kind_->Image : kind_->BuildUpShape, BodyFrame(), x, y);
    if (IsBuilt()) {
        // A visitor shows over the floor, and under the factory's roof.
        if (Tethered && Contact && !Contact->OffMap) Contact->DrawIfDue(true);
        // The ruin, at a strength of 1 or less, has no roof to draw. The door frames repeat in a
        // damaged set FactoryDoorFrames further on.
        if (Is(StructureId::Weap) && Strength > 1) {
            DrawWithEffects(FactoryRoofShapes, Door.Frame() + (LooksDamaged(*this) ? FactoryDoorFrames : 0),
                            x, y);
        }
        if (Repairing && RepairBlink)
            DrawObjectShape(SelectionShapes, RepairMarkFrame, x, y, ShapeStyle::Centred);
    }
    CombatObject::DrawBody(x, y);
}

// Follows the fill of the owner's whole storage, so buildings of one kind and owner show the same
// number.
int Structure::PipTotal() const {
    return ApplyFraction(kind_->MaxPips(), Owner->StorageFraction());
}

Bytes Structure::ColourRemap() const {
    return Owner->ColourRemap(false, Blink.IsLit());
}

// The kinds that units stand on or walk out of sort early, so that those are drawn over them.
uint32_t Structure::LayerSortKey() const {
    // A smaller Y sorts earlier. This kind takes its own Coord, Pyle and Proc their middle, and
    // the rest a point a third of their height below the middle: one cell for a building three
    // cells high.
    if (Is(StructureId::Fix)) return Coord.Bits;
    if (Is(StructureId::Pyle) || Is(StructureId::Proc)) return MidpointCoord().Bits;
    return MidpointCoord().Moved(0, kind_->HeightInCells() * CellUnits / 3).Bits;
}
