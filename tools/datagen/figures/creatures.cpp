// The four beasts of the hidden campaign: standing, walking, attacking and dying.
#include <algorithm>

#include "tools/datagen/art/build_icon.h"
#include "tools/datagen/art/mesh.h"
#include "tools/datagen/art/sprites.h"
#include "tools/datagen/chance.h"
#include "tools/datagen/figures/figure.h"
#include "tools/datagen/steps.h"
#include "world/kinds/effect_anim_kind.h"

namespace datagen {
namespace {

constexpr int DirectionCount = 8;
constexpr int WalkStages = 8;
// As a view's turn this faces east, and its negative west. As a roll it lays the creature on its
// right side.
constexpr int Quarter = FullTurn / 4;

struct Creature {
    EffectId Death;  // has the creature's name, and its frames at the end of the creature's
    int AttackStages;
    int Size;  // of the picture
    // How far a foot swings ahead of its rest and behind it, in tenths of a pixel. The attack and
    // the fall are scaled by it too.
    int Stride;
    // How high the body must be raised to lie on its side without sinking into the ground.
    int HalfGirth;
    bool Bites;
};

constexpr Creature Creatures[] = {
    {.Death = EffectId::Tric, .AttackStages = 12, .Size = 36, .Stride = 20, .HalfGirth = 36, .Bites = false},
    {.Death = EffectId::Trex, .AttackStages = 8, .Size = 48, .Stride = 36, .HalfGirth = 30, .Bites = true},
    {.Death = EffectId::Steg, .AttackStages = 12, .Size = 36, .Stride = 18, .HalfGirth = 34, .Bites = false},
    {.Death = EffectId::Rapt, .AttackStages = 8, .Size = 26, .Stride = 24, .HalfGirth = 14, .Bites = true},
};

// One foot leads by as much as the other trails, and each is lifted only while it moves forward.
// With a stride of 20, stage 0 has both feet level and the left raised by 10; at stage 2 the left
// is 20 ahead and both are on the ground.
Stance Walking(const Creature& creature, int stage) {
    const int phase = stage * FullTurn / WalkStages;
    const int swing = FineSine(phase) * creature.Stride / FullSwing;
    const int lift = FineCosine(phase) * creature.Stride / 2 / FullSwing;
    const Vector leading{0, swing, std::max(lift, 0)};
    const Vector trailing{0, -swing, std::max(-lift, 0)};
    // Each hand moves with the opposite foot, which gives four-legged beasts a crosswise gait.
    return {.LeftFoot = leading,
            .RightFoot = trailing,
            .LeftHand = trailing,
            .RightHand = leading,
            .Head = {swing / 4, 0, 0},
            .Tail = {-swing, 0, 0}};
}

// Both kinds of attack start and end at rest, so that they join the standing frames without a
// jump.
Stance Attacking(const Creature& creature, int stage) {
    const Stance gaping{.Head = {0, -8, 14}, .Jaw = {0, -4, -26}, .Tail = {0, 0, -10}};
    // A longer stride brings the head down farther: by 48 for a stride of 36, by 24 for one of 24.
    const Stance biting{.Head = {0, 14, -2 * creature.Stride + 24}, .Tail = {0, 0, 24}, .Tilt = 24};
    const Stance backing{.Head = {0, -6, -12}, .Tail = {36, 10, 20}, .Shift = {0, -14, 0}};
    const Stance butting{.Head = {0, 8, 22}, .Tail = {-36, 10, 20}, .Shift = {0, 20, 0}};
    return creature.Bites ? Between({{}, gaping, biting, {}}, stage, creature.AttackStages)
                          : Between({{}, backing, butting, {}}, stage, creature.AttackStages);
}

Stance Dying(const Creature& creature, int stage, int stages) {
    const Stance rearing{.Head = {0, -6, 20}, .Jaw = {0, -4, -24}, .Tilt = -30};
    // The roll about the feet swings height over to the right and the right side down below the
    // ground. The shift brings the body back to the left and lifts it by its half girth: a point
    // 36 to the right of the middle rolls to -36 and ends at 0.
    const Stance fallen{.Jaw = {0, 0, -12},
                        .Tail = {0, 10, -24},
                        .Shift = {-2 * creature.Stride, 0, creature.HalfGirth},
                        .Roll = Quarter};
    Stance twitching = fallen;
    // One jerk of a leg and the tail, before the two equal keys at the end hold the body still.
    twitching.LeftFoot = twitching.Tail = {-16, 16, 0};
    return Between({{}, rearing, fallen, twitching, fallen, fallen}, stage, stages);
}

Frames CreatureFrames(const Creature& creature, const Figure& figure) {
    Frames frames;
    FigureView view{
        .Width = creature.Size, .Height = creature.Size, .Feet = {creature.Size / 2, creature.Size * 5 / 8}};
    // Adds all stages of one direction before the next, so that within a round a frame's place is
    // direction * stages + stage.
    const auto addRound = [&](int stages, auto stanceAt) {
        for (int direction = 0; direction < DirectionCount; ++direction) {
            view.Turn = TurnOfFrame(direction, DirectionCount);
            for (int stage = 0; stage < stages; ++stage) {
                frames.push_back(DrawFigure(figure, stanceAt(creature, stage), view));
            }
        }
    };
    const auto standing = [](const Creature&, int) { return Stance{}; };
    // The rounds follow each other without gaps, so a change to one moves all later frames.
    // Standing and the spare round take 8 frames each and walking 64; with 12 attack stages the
    // attack takes 96, and dying begins at frame 176.
    addRound(1, standing);
    addRound(1, standing);  // the game passes over these
    addRound(WalkStages, Walking);
    addRound(creature.AttackStages, Attacking);

    // Dying is drawn in a single direction, facing west.
    view.Turn = -Quarter;
    // The length comes from the effect's own entry, so that the file holds as many dying frames as
    // the effect lists.
    const int stages = EffectAnimKinds[creature.Death].ListedFrameCount;
    for (int stage = 0; stage < stages; ++stage) {
        frames.push_back(DrawFigure(figure, Dying(creature, stage, stages), view));
    }
    return frames;
}

}  // namespace

void AddCreatures(Build& build) {
    FigureSet figures = LoadFigures(build, "figures/creatures.txt");
    const Face face = LoadFace(build, "tiny");
    for (const Creature& creature : Creatures) {
        const KindName name = EffectAnimKinds[creature.Death].Name;
        // The lookup adds an empty figure when the source has none of this name, which is why the
        // set is not const and why the test below looks for limbs.
        const Figure& figure = figures[std::string(name.View())];
        if (figure.Limbs.empty()) build.Complain(name, "has no figure");
        build.Add(Archive::Main, name + ".SHP", ShapeFile(CreatureFrames(creature, figure)));

        // The portrait looks east from near the lower edge. The percentage grows as the creature's
        // frame shrinks, so that small beasts fill the icon as well as large ones.
        const FigureView view{.Width = BuildIconWidth,
                              .Height = PortraitHeight,
                              .Feet = {BuildIconWidth / 2, PortraitHeight - 2},
                              .Turn = Quarter,
                              .Percent = 100 * BuildIconWidth / creature.Size,
                              .GroundShadow = false};
        const Picture portrait = Rimmed(DrawFigure(figure, {}, view), Greys[14]);
        build.Add(Archive::Main, name + "ICON.SHP",
                  ShapeFile(Frames{BuildIcon(portrait, face, figure.Caption)}));
    }
}

}  // namespace datagen
