// The soldiers and civilians in all their actions, laid out as their kinds' tables ask.
#include <algorithm>

#include "tools/datagen/art/build_icon.h"
#include "tools/datagen/art/mesh.h"
#include "tools/datagen/art/sprites.h"
#include "tools/datagen/chance.h"
#include "tools/datagen/effects/billows.h"
#include "tools/datagen/figures/figure.h"
#include "tools/datagen/steps.h"
#include "world/kinds/infantry_kind.h"

namespace datagen {
namespace {

using enum InfantryAction;

// Draws the map frames and the build icon of the infantry kinds and adds both to the build as
// shape files. AddInfantry pairs a kind with its figure by name; ActionFrames then goes through
// DrawingOrder, asks a Performer for the Stance of an action at a stage, and has DrawFigure render
// it in the wanted direction. Frame numbers come from the kind's ActionControls, so two actions
// may land on one frame: a picture whose width is not zero counts as drawn and is left alone. That
// makes the order of the actions part of the result.
constexpr int DirectionCount = 8;
constexpr int Quarter = FullTurn / 4;
// Feet is the middle of the 26 by 30 cell. SetAlight places its flames from the same point, so
// fire and figure move together if it changes.
constexpr FigureView MapView{.Width = 26, .Height = 30, .Feet = {13, 15}};

// For the actions that have one direction only.
constexpr int TurnToViewer = FullTurn * 5 / 8;

// Actions share frames. Those that the player sees most come first, and keep them.
constexpr InfantryAction DrawingOrder[] = {
    Ready,  Guard,  Walk,   FireStanding, Crawl,        FireProne,   Prone,         LieDown,
    GetUp,  Idle1,  Idle2,  ShotDeath,    PiercedDeath, BlastDeath,  BurnDeath,     SpareDeath,
    Cheer1, Cheer2, Cheer3, Cheer4,       MeleeDeath1,  MeleeDeath2, FightingStance};

constexpr Stance AtEase{.GunPitch = -120};
constexpr Stance Carrying{.LeftHand = {22, 26, 24}, .RightHand = {-8, 16, 12}, .GunPitch = 40, .GunYaw = -40};
constexpr Stance Aiming{
    .LeftFoot = {0, 14, 0}, .RightFoot = {4, -12, 0}, .LeftHand = {30, 40, 28}, .RightHand = {-14, 20, 28}};
constexpr Stance Shouldering{.LeftHand = {36, 28, 34}, .RightHand = {-4, 12, 34}};
constexpr Stance WindingUp{
    .LeftFoot = {0, 20, 0}, .LeftHand = {0, 36, 36}, .RightHand = {8, -40, 50}, .Tilt = -30};
constexpr Stance Throwing{.RightFoot = {0, -20, 6}, .RightHand = {-6, 40, 62}, .Tilt = 40};
constexpr Stance Crouching{.LeftFoot = {0, 20, 22},
                           .RightFoot = {0, 0, 24},
                           .LeftHand = {8, 30, 16},
                           .RightHand = {-8, 26, 16},
                           .Shift = {0, -20, -20},
                           .Tilt = 80};
// Also the end of two deaths and the base of crawling. Crawling writes the feet anew from the same
// -10 and 10, so a change of their X here has to be made there too.
constexpr Stance Lying{.LeftFoot = {-10, 0, 0},
                       .RightFoot = {10, 0, 0},
                       .LeftHand = {18, 4, 72},
                       .RightHand = {-10, 4, 56},
                       .Head = {0, -10, 0},
                       .Shift = {0, -62, 8},
                       .Tilt = Quarter - 10};
constexpr Stance Struck{.LeftHand = {-18, 10, 50}, .RightHand = {18, 10, 40}, .Tilt = -40, .GunPitch = 120};
// The negative Tilt lays the body the other way from Lying, whose Tilt is positive.
constexpr Stance OnBack{.LeftFoot = {-14, 0, 0},
                        .RightFoot = {10, 0, 10},
                        .LeftHand = {-26, 0, 44},
                        .RightHand = {26, 0, 24},
                        .Shift = {0, 40, 6},
                        .Tilt = -Quarter,
                        .GunYaw = 90};

// Turns an action and a stage into a Stance, by the kind's Index, Soldier and Civilian. It keeps
// nothing between calls, so frames can be asked for in any order. The kind is held by reference
// and must outlive the performer.
class Performer {
public:
    explicit Performer(const InfantryKind& kind) : kind_(kind) {}

    // The action needs a FrameCount above zero, since the phase is divided by it. ActionFrames
    // asks nothing for an action without frames, but Portrait asks for stage 0 of Guard whatever
    // the table says.
    Stance StanceOf(InfantryAction action, int stage) const {
        const int stages = kind_.ActionControls[action].FrameCount;
        // The last stage falls one step short of the full turn, so a repeated action runs on into
        // stage 0 without a doubled frame. Of 8 stages, stage 2 is a quarter turn.
        const int phase = stage * FullTurn / stages;
        switch (action) {
            case Ready: return Standing();
            case Guard: return BearsArms() ? Aimed() : AtEase;
            case Walk: return Striding(Standing(), phase, 26);
            case FireStanding: return Shot(stage, stages);
            case Crawl: return kind_.Civilian ? Fleeing(phase) : Crawling(phase);
            case FireProne: return ProneShot(stage, stages);
            case Prone: return Lying;
            // The steps are shifted to leave out both ends, which Ready and Prone show already: 2
            // stages ask for steps 1 and 2 out of 0 to 3. GetUp does the same in reverse.
            case LieDown: return Between({Standing(), Crouching, Lying}, stage + 1, stages + 2);
            case GetUp: return Between({Lying, Crouching, Standing()}, stage + 1, stages + 2);
            case Idle1: return LookingRound(phase);
            // Naming Crouching twice holds the pose for a while; the deaths and the throw use the
            // same means.
            case Idle2: return Between({Standing(), Crouching, Crouching, Standing()}, stage, stages);
            case Cheer1:
            case Cheer3: return Cheering(stage, false);
            case Cheer2:
            case Cheer4: return Cheering(stage, true);
            case FightingStance: return Aiming;
            default: return Dying(action, stage, stages);
        }
    }

private:
    bool Throws() const { return kind_.Index == InfantryId::E2; }
    bool Shoulders() const { return kind_.Index == InfantryId::E3; }
    // False for civilians and for the thrower, who therefore stand AtEase and swing their hands
    // when walking.
    bool BearsArms() const { return kind_.Soldier && !Throws(); }

    Stance Standing() const { return Shoulders() ? Shouldering : BearsArms() ? Carrying : AtEase; }
    Stance Aimed() const { return Shoulders() ? Shouldering : Aiming; }

    // Replaces the feet of the given stance and leans it by half the stride. With a stride of 26,
    // phase 0 has both feet under the body and the left one lifted by 14; a quarter turn later the
    // left is 26 ahead, the right 26 behind, and both are on the ground.
    Stance Striding(Stance stance, int phase, int stride) const {
        const int swing = FineSine(phase) * stride / FullSwing;
        const int lift = FineCosine(phase) * 14 / FullSwing;
        stance.LeftFoot = {0, swing, std::max(lift, 0)};
        stance.RightFoot = {0, -swing, std::max(-lift, 0)};
        stance.Tilt += stride / 2;
        // Hands swing against the foot of their own side. A kind that bears arms keeps them where
        // the stance put them, or they would leave the gun.
        if (!BearsArms()) {
            stance.LeftHand.Y -= swing;
            stance.RightHand.Y += swing;
        }
        return stance;
    }

    Stance Fleeing(int phase) const {
        return Striding({.LeftHand = {-8, 10, 66}, .RightHand = {8, 10, 66}, .Tilt = 20}, phase, 34);
    }

    // The sign of reach picks the side. At 14 the left hand goes from 72 to 86, the right falls
    // back from 56 to 42, and the right foot is drawn up to {24, 0, 14} while the left stays
    // stretched; at -14 the sides are exchanged.
    static Stance Crawling(int phase) {
        const int reach = FineSine(phase) * 14 / FullSwing;
        Stance stance = Lying;
        stance.LeftHand.Z += reach;
        stance.RightHand.Z -= reach;
        stance.LeftFoot = {-10 + std::min(reach, 0), 0, std::max(-reach, 0)};
        stance.RightFoot = {10 + std::max(reach, 0), 0, std::max(reach, 0)};
        return stance;
    }

    static Stance Recoiling(Stance stance, int sinceShot) {
        constexpr int BurstStages = 4;
        // Flashes at 0 and 2 stages after the shot. The test for negative values is needed because
        // -2 % 2 is also 0, which would light the stages before the shot.
        stance.Firing = sinceShot >= 0 && sinceShot < BurstStages && sinceShot % 2 == 0;
        if (stance.Firing) stance.Shift.Y -= 5;
        return stance;
    }

    Stance Shot(int stage, int stages) const {
        const int shot = kind_.FireFrame;
        if (!Throws()) return Recoiling(Aimed(), stage - shot);
        // The throw is reached at the kind's FireFrame: with a FireFrame of 4, stages 0 to 4 are
        // steps of 5, as many as there are stances. The stages after it start at step 1 of the
        // return, so Throwing is not shown twice.
        if (stage <= shot)
            return Between({AtEase, Carrying, WindingUp, WindingUp, Throwing}, stage, shot + 1);
        return Between({Throwing, AtEase}, stage - shot, stages - shot);
    }

    // The first frame also shows one who just lies there, so it has no flash.
    Stance ProneShot(int stage, int stages) const {
        if (!Throws()) return Recoiling(Lying, stage - std::max<int>(kind_.ProneFireFrame, 1));
        Stance raised = Lying;
        raised.RightHand = {6, -50, 30};
        return Between({Lying, raised, raised, Lying}, stage, stages);
    }

    Stance LookingRound(int phase) const {
        Stance stance = Standing();
        // Turns up to two thirds of a quarter, about 60 degrees, to one side and then to the
        // other.
        stance.Spin = FineSine(phase) * (Quarter * 2 / 3) / FullSwing;
        return stance;
    }

    static Stance Cheering(int stage, bool jumping) {
        // Stage 1 is the top of the cheer, with the hand at 80 and, when jumping, the body 14 off
        // the ground. Other stages share the lower pose.
        const int height = stage == 1 ? 80 : 56;
        return {.LeftHand = {-8, 0, jumping ? height : 0},
                .RightHand = {8, 0, height},
                .Shift = {0, 0, jumping && stage == 1 ? 14 : 0},
                .GunPitch = Quarter / 2};
    }

    Stance Dying(InfantryAction action, int stage, int stages) const {
        Stance thrown = OnBack;
        // A moment in the air, tilted three quarters of the way to lying on the back.
        thrown.Shift = {0, 20, 60};
        thrown.Tilt = -Quarter * 3 / 4;
        switch (action) {
            case BlastDeath: return Between({Struck, thrown, OnBack, OnBack}, stage, stages);
            case PiercedDeath: return Between({Struck, Crouching, Crouching, Lying, Lying}, stage, stages);
            case BurnDeath:
                // The two Fleeing poses are the widest strides with opposite feet in front, so the
                // burning figure takes a step before it falls.
                return Between({Struck, Fleeing(Quarter), Fleeing(-Quarter), Crouching, Lying, Lying}, stage,
                               stages);
            default: return Between({Standing(), Struck, OnBack, OnBack}, stage, stages);
        }
    }

    const InfantryKind& kind_;
};

void SetAlight(Picture& picture, int stage, int stages) {
    for (uint8_t& pixel : picture.Pixels) {
        // From stage 3 on, the body chars to greys 12 to 14, picked by the old value so that
        // neighbouring colours stay apart. This has to come before DrawFire, or the flames would
        // turn grey as well.
        if (pixel != Clear && pixel != Shadow && stage > 2) pixel = Greys[12 + pixel % 3];
    }
    // Half a sine wave with its peak at 10. Of 8 stages, stage 3 has the full height and stage 7
    // has none.
    const int height = 5 * FineSine((stage + 1) * FullTurn / 2 / stages) / (FullSwing / 2);
    DrawFire(picture, {MapView.Feet.X, MapView.Feet.Y - 4 + 4 * stage / stages}, height, stage);
}

int FrameCountOf(const InfantryKind& kind) {
    int count = 0;
    for (const ActionControl& control : kind.ActionControls) {
        // Looks at the last stage in the last direction only, which gives the size as long as
        // FrameAt grows with both.
        count = std::max(count, control.FrameAt(control.FrameCount - 1, DirectionCount - 1) + 1);
    }
    return count;
}

// Frames of actions that the game never starts stay empty.
Frames ActionFrames(const InfantryKind& kind, const Figure& figure) {
    const Performer performer(kind);
    Frames frames(FrameCountOf(kind));
    for (const InfantryAction action : DrawingOrder) {
        const ActionControl& control = kind.ActionControls[action];
        for (int direction = 0; direction < DirectionCount; ++direction) {
            FigureView view = MapView;
            view.Turn =
                control.FramesPerDirection == 0 ? TurnToViewer : TurnOfFrame(direction, DirectionCount);
            for (int stage = 0; stage < control.FrameCount; ++stage) {
                Picture& frame = frames[control.FrameAt(stage, direction)];
                // An earlier action owns this frame. The skip also passes over SetAlight, so a
                // burning frame that is shared stays as first drawn.
                if (frame.Width != 0) continue;
                frame = DrawFigure(figure, performer.StanceOf(action, stage), view);
                if (action == BurnDeath) SetAlight(frame, stage, control.FrameCount);
            }
        }
    }
    for (Picture& frame : frames) {
        if (frame.Width == 0) frame = Picture(MapView.Width, MapView.Height);
    }
    return frames;
}

Picture Portrait(const InfantryKind& kind, const Figure& figure) {
    const FigureView view{.Width = BuildIconWidth,
                          .Height = PortraitHeight,
                          .Feet = {kind.Soldier ? 13 : 15, 22},
                          .Turn = FullTurn * 9 / 32,
                          .Percent = 180,
                          .GroundShadow = false};
    const Stance showing{.RightHand = {0, 34, 24}, .GunPitch = Quarter / 2};
    // These two get the pose with the right hand held out; the others are shown as they stand on
    // guard.
    const bool holdsSomethingSmall = kind.Index == InfantryId::E2 || kind.Index == InfantryId::E6;
    const Stance stance = holdsSomethingSmall ? showing : Performer(kind).StanceOf(Guard, 0);
    return Rimmed(DrawFigure(figure, stance, view), Greys[14]);
}

}  // namespace

void AddInfantry(Build& build) {
    const FigureSet figures = LoadFigures(build, "figures/people.txt");
    const Face face = LoadFace(build, "tiny");
    for (const InfantryKind& kind : InfantryKinds) {
        const auto found = figures.find(kind.Name.View());
        if (found == figures.end()) {
            build.Complain(kind.Name, "has no figure");
            continue;
        }
        const Figure& figure = found->second;
        build.Add(Archive::Main, kind.Name + ".SHP", ShapeFile(ActionFrames(kind, figure)));
        // Four letters and ICON make eight before the dot. Shorter names are used whole, and kinds
        // that agree in their first four letters would ask for the same icon file.
        build.Add(Archive::Main, KindName(kind.Name.View().substr(0, 4)) + "ICON.SHP",
                  ShapeFile(Frames{BuildIcon(Portrait(kind, figure), face, figure.Caption)}));
    }
}

}  // namespace datagen
