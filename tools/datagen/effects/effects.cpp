// The effect animations: explosions, sprays, fires, smoke, the special weapons and the crates' symbols.
#include <algorithm>
#include <set>

#include "tools/datagen/art/mesh.h"
#include "tools/datagen/art/sprites.h"
#include "tools/datagen/chance.h"
#include "tools/datagen/effects/billows.h"
#include "tools/datagen/steps.h"
#include "world/kinds/effect_anim_kind.h"

namespace datagen {
namespace {

constexpr int DirectionCount = 8;

// From 0 to 256 over the frames of an animation.
int Progress(int frame, int count) {
    // Counting from frame + 1 makes the last frame reach 256 exactly, while the first is already
    // under way: of 12 frames, frame 0 gives 21.
    return (frame + 1) * 256 / count;
}

// From 0 to 256, fast at first.
int EasedOut(int progress) {
    // Half way, 128, already gives 192.
    return 256 - (256 - progress) * (256 - progress) / 256;
}

// Whole until `from`, then thinning out to almost nothing.
int DensityAt(int progress, int from) {
    // At 256 the density is 41, so a trace of the billow is left in the last frame.
    return progress <= from ? 256 : 256 - (progress - from) * 215 / (256 - from);
}

// The game redraws only the cells within a kind's size, so its pictures keep within it.
Picture CanvasOf(const EffectAnimKind& kind) {
    return {kind.Size, kind.Size};
}

// What sets one Explosion apart from another. The defaults let each case in FramesOfEffect name
// only what differs from a plain fireball.
struct Blast {
    int FrameCount;
    Stuff Made = Stuff::Fire;
    int Cooling = 11;  // steps, over the whole animation
    int Sparks = 0;
};

// Explosion starts the same dice afresh for every frame and rolls for its balls first, always
// equally often. So each spark gets the same angle and final reach in every frame, and only its
// progress outwards changes. Rolling a different number of times in some frames would make the
// sparks jump about.
void DrawSparks(Picture& picture, int count, int progress, Dice& dice) {
    for (int spark = 0; spark < count; ++spark) {
        const int angle = dice.Roll(0, FullTurn);
        const int reach = dice.Roll(picture.Width / 3, picture.Width / 2 - 1) * EasedOut(progress) / 256;
        // Sparks are gone for the last fifth or so of the animation, which also keeps the colour
        // index below at 6 or less.
        if (progress > 200) continue;
        picture.Line(PointAround(CentreOf(picture), reach * 7 / 8, angle),
                     PointAround(CentreOf(picture), reach, angle), Flames[progress / 32]);
    }
}

// Builds a fireball from overlapping billows that swell and drift apart while they cool. Each
// ball's place, size and seed depend on its number and the kind's name, not on the frame, so a
// ball can be followed through the whole animation.
Frames Explosion(const EffectAnimKind& kind, const Blast& blast) {
    return FramesOf(blast.FrameCount, [&](int frame) {
        Picture picture = CanvasOf(kind);
        // Made anew in each frame on purpose: the same rolls must come out every time, or the
        // balls would flicker.
        Dice dice(SeedOf(kind.Name));
        const int progress = Progress(frame, blast.FrameCount);
        // Eased twice for a violent start: at a quarter of the time, progress 64, it is 112 after
        // the first pass and 175 of 256 after the second.
        const int swell = EasedOut(EasedOut(progress));
        const int count = 5 + kind.Size / 5;
        // From the rim to the heart, which stays hot longest.
        for (int ball = count - 1; ball >= 0; --ball) {
            // Steps of 38 % of a turn, close to the golden angle, keep successive balls from
            // lining up in spokes; the roll roughens the pattern.
            const int angle = ball * FullTurn * 38 / 100 + dice.Roll(0, 80);
            // The square root spreads the balls evenly over the disc instead of crowding the
            // middle. It is at most 7, so a kind of Size 30 throws its centres no more than 7
            // pixels out.
            const int reach = kind.Size * SquareRoot(ball * 64 / count) / 30 * swell / 256;
            const Point place = PointAround(CentreOf(picture), reach, angle);
            // In quarters of a pixel, so half to three quarters of Size here is about an eighth to
            // a fifth of it in pixels. The 40 gives balls some body in the first frame, and 296 is
            // 256 + 40, which makes the full swell come out whole.
            const int radius = kind.Size * dice.Roll(50, 76) / 100 * (swell + 40) / 296;
            // Outer balls start up to three and a half steps cooler, so soot closes in from the
            // rim. With Cooling 11 the heart ends at step 9, past FirstSootGlow; with 7 it ends at
            // 5 and still burns.
            const int step = (progress * blast.Cooling + ball * 900 / count) / 256 - 2;
            DrawBillow(picture, {{place.X, place.Y - kind.Size * progress / 256 / 14},
                                 radius,
                                 blast.Made,
                                 step,
                                 DensityAt(progress, 140),
                                 Scramble(ball, 0, 0)});
        }
        DrawSparks(picture, blast.Sparks, progress, dice);
        return picture;
    });
}

// Strikes begin one frame apart and live four frames each, so five of them take 4 + 5 - 1 = 8
// frames and overlap.
Frames BulletStrikes(const EffectAnimKind& kind, int count) {
    constexpr int Life = 4;
    return FramesOf(Life + count - 1, [&](int frame) {
        Picture picture = CanvasOf(kind);
        for (int strike = 0; strike < count; ++strike) {
            const int age = frame - strike;
            if (age < 0 || age >= Life) continue;
            // The first hits the middle; the rest are scattered on a circle of 5 pixels around it.
            const Point place = PointAround(CentreOf(picture), strike == 0 ? 0 : 5, strike * 390);
            // One frame of fire, then dust that climbs a pixel a frame. The radius goes 6, 8, 10,
            // 12 quarters while the density falls 256, 201, 146, 91.
            DrawBillow(picture, {{place.X, place.Y - age},
                                 6 + 2 * age,
                                 age == 0 ? Stuff::Fire : Stuff::Dust,
                                 age - 1,
                                 256 - 55 * age,
                                 Scramble(strike, age, 0)});
        }
        return picture;
    });
}

Frames SmokePuff(const EffectAnimKind& kind) {
    constexpr int Count = 7;
    return FramesOf(Count, [&](int frame) {
        Picture picture = CanvasOf(kind);
        // The puff grows from 6 to 18 quarters and starts to thin after a quarter of its life. A
        // new seed in each frame makes its grain churn.
        DrawBillow(picture, {CentreOf(picture), 6 + 2 * frame, Stuff::Haze, 0,
                             DensityAt(Progress(frame, Count), 64), Scramble(frame, 0, 0)});
        return picture;
    });
}

// A jet from the middle of the picture, which reaches its full length at the kind's middle frame.
Frames Spray(const EffectAnimKind& kind, EffectId north, Stuff stuff) {
    constexpr int Length = 30;
    constexpr int Gouts = 10;
    // Needs the eight ids to follow `north` clockwise without a gap; each is 128 units further
    // round.
    const int heading = (ToInt(kind.Index) - ToInt(north)) * FullTurn / DirectionCount;
    return FramesOf(kind.MiddleFrame + 4, [&](int frame) {
        // A fixed 74 by 74 pixels, whatever kind.Size says. The farthest gout is 30 pixels out
        // with a radius of 22 quarters, which still fits in the 37 from the middle to the edge.
        Picture picture(2 * Length + 14, 2 * Length + 14);
        for (int gout = 0; gout < Gouts; ++gout) {
            // Gouts leave two thirds of a frame apart and fly a pixel per unit of age. In frame 0
            // gout 0 has age 3, gout 1 has age 1, and gout 2 is still to come.
            const int age = 3 * frame + 3 - 2 * gout;  // in thirds of a frame
            if (age < 0 || age > Length - 4) continue;
            // From -16 to 16, and fixed for each gout, so that it flies straight while the jet as
            // a whole looks uneven.
            const int waver = static_cast<int>(Scramble(gout, 0, 0) % 33) - 16;
            DrawBillow(picture,
                       {PointAround(CentreOf(picture), 4 + age, heading + waver), 5 + age * 2 / 3, stuff,
                        age / 5, DensityAt(age * 256 / Length, 150), Scramble(gout, frame, 0)});
        }
        return picture;
    });
}

Frames Fire(const EffectAnimKind& kind) {
    // Exactly one period of DrawFire, so the last frame leads back into the first.
    return FramesOf(FirePeriod, [&](int frame) {
        Picture picture = CanvasOf(kind);
        const Point foot{kind.Size / 2, kind.Size * 2 / 3};
        const int height = kind.Index == EffectId::Fire3 ? 9 : kind.Size * 3 / 5;
        if (kind.Index == EffectId::Fire1) {
            // The small side flames come first, so that the main one overlaps them.
            for (const int side : {-5, 5}) DrawFire(picture, {foot.X + side, foot.Y - 1}, 9, frame);
        }
        DrawFire(picture, foot, height, frame);
        return picture;
    });
}

// Grows until the loop starts, and dies down after it.
Frames Blaze(const EffectAnimKind& kind, int count, int loopEnd, int height) {
    return FramesOf(count, [&](int frame) {
        Picture picture = CanvasOf(kind);
        // The least of three limits: full height, growth and dying down. The 2 is the smallest
        // height that DrawFire draws, so frame 0 is not blank. LoopStart is a divisor and must not
        // be zero. With six frames from loopEnd on, the flame is whole at loopEnd and then loses a
        // sixth each frame; with only one it does not shrink at all.
        const int grown = std::min({height, 2 + height * frame / kind.LoopStart,
                                    height * (count - frame) / std::max(count - loopEnd, 1)});
        // The foot moves down when the flame is taller than half the picture, so that its tip is
        // not cut off.
        DrawFire(picture, {kind.Size / 2, std::max(kind.Size / 2, height)}, grown, frame);
        return picture;
    });
}

// Puffs leave at even gaps, so that the column repeats from the loop's start to its end.
Frames SmokeColumn(const EffectAnimKind& kind, int period, Stuff stuff, int step) {
    constexpr int PuffsInPeriod = 4;
    // A puff outlives the period, so puffs of two periods are in the air together once the column
    // has built up.
    const int life = 2 * period;
    return FramesOf(kind.LoopStart + period + 1, [&](int frame) {
        Picture picture = CanvasOf(kind);
        for (int puff = 0; puff * period / PuffsInPeriod <= frame; ++puff) {
            const int age = frame - puff * period / PuffsInPeriod;
            if (age >= life) continue;
            const int progress = age * 256 / life;
            // Puffs four apart share a seed and leave exactly one period apart. With a period of
            // 24, puffs 0 and 4 leave at frames 0 and 24 and look alike at the same age, without
            // which the loop would show a jump.
            const uint32_t seed = Scramble(puff % PuffsInPeriod, 0, 0);
            // Grows with the square of the age, so the column bends more the higher it gets. By
            // the end of its life a puff has moved nearly 4 to 8 pixels to the right, depending on
            // its seed.
            const int drift = progress * progress * (4 + static_cast<int>(seed % 5)) / 65536;
            const Point place{kind.Size / 2 + drift,
                              kind.Size / 2 + 2 - (kind.Size / 2 - 1) * progress / 256};
            // A puff widens and thins as it rises, and turns up to two steps lighter.
            DrawBillow(picture, {place, 5 + progress / 22, stuff, step - progress / 90,
                                 DensityAt(progress, 70), seed});
        }
        return picture;
    });
}

Frames CannonFlash(const EffectAnimKind& kind) {
    Picture picture = CanvasOf(kind);
    // The wider haze goes down first, so that the fire sits in the middle of it.
    DrawBillow(picture, {CentreOf(picture), 22, Stuff::Haze, 0, 200});
    DrawBillow(picture, {CentreOf(picture), 14, Stuff::Fire, 0});
    return {picture};
}

// The eight directions follow each other counter-clockwise in one file.
template <class Draw> Frames InEveryDirection(const EffectAnimKind& kind, Draw draw) {
    // ListedFrameCount has to be the count for one direction, not for the file. With 4 stages,
    // frame 9 is stage 1 of the third direction.
    const int stages = kind.ListedFrameCount;
    return FramesOf(DirectionCount * stages, [&](int frame) {
        Picture picture = CanvasOf(kind);
        draw(picture, TurnOfFrame(frame / stages, DirectionCount), frame % stages, stages);
        return picture;
    });
}

void DrawGunFlash(Picture& picture, int heading, int stage, int) {
    // Every other stage is blank, which makes the gun flicker.
    if (stage % 2 != 0) return;
    const Point muzzle = CentreOf(picture);
    // Drawn from the outside in: the long streak, a hotter disc over its root, and the hottest
    // stroke on top. The streak loses a pixel with each lit stage.
    picture.Line(muzzle, PointAround(muzzle, 7 - stage / 2, heading), Flames[3]);
    picture.Disc(PointAround(muzzle, 2, heading), 1, Flames[2]);
    picture.Line(muzzle, PointAround(muzzle, 3, heading), Flames[0]);
}

void DrawLaunchBlast(Picture& picture, int heading, int stage, int stages) {
    const int progress = Progress(stage, stages);
    for (int ball = 3; ball >= 0; --ball) {
        // The minus sign throws the blast out behind the launcher, opposite to `heading`. Fully
        // eased out, ball 3 is 17 pixels back and ball 0 only 2.
        const Point place =
            PointAround(CentreOf(picture), -(2 + 5 * ball) * EasedOut(progress) / 256, heading);
        // The far balls turn to smoke first: ball 3 from stage 2, ball 0 not before stage 5.
        DrawBillow(picture, {place, 8 + 2 * ball + stage / 2, stage + ball < 5 ? Stuff::Fire : Stuff::Smoke,
                             2 + ball / 2, DensityAt(progress, 60), Scramble(ball, 0, 0)});
    }
}

// The game stands this picture's foot half a cell below the point that is struck.
Frames OrbitalBeam(const EffectAnimKind& kind) {
    constexpr int Height = 200;
    return FramesOf(kind.ListedFrameCount, [&](int frame) {
        Picture picture(kind.Size, Height);
        // Twelve rows up from the bottom edge, so that the widest disc below, of radius 6 * 11 / 6
        // = 11, ends on the last row.
        const Point spot{kind.Size / 2, Height - 12};
        const int untilStrike = kind.MiddleFrame - frame;
        // A warning ring that closes in on the spot by a pixel a frame and is gone when the beam
        // strikes.
        if (untilStrike > 0) DrawRing(picture, spot, untilStrike, Blues[untilStrike / 3]);
        // A thin beam thickens slowly until three frames before the strike. Then the half width
        // runs 2, 3, 5, 6 up to the strike and shrinks again after it. Five frames past the strike
        // it is -1, and the loop below draws nothing.
        const int halfWidth = untilStrike > 3 ? frame / 4 : 6 - std::abs(untilStrike) * 3 / 2;
        // Wide shells first, each narrower one over them, which leaves a white core in blue edges.
        // With a half width of 6, shells 0 to 2 are white.
        for (int shell = halfWidth; shell >= 0; --shell) {
            const uint8_t colour = 2 * shell < halfWidth ? ink::White : Blues[shell / 2];
            picture.Fill({spot.X - shell, 0, 2 * shell + 1, spot.Y}, colour);
            picture.Disc(spot, shell * 11 / 6, colour);
        }
        return picture;
    });
}

// Layers billows into a ring of fire on the ground, a stem and a cap that climbs 28 pixels. The
// order of drawing is the order of depth, so moving a call changes what covers what.
Frames MushroomCloud(const EffectAnimKind& kind) {
    const int count = kind.MiddleFrame + 9;
    return FramesOf(count, [&](int frame) {
        Picture picture = CanvasOf(kind);
        const int progress = Progress(frame, count);
        const int swell = EasedOut(progress);
        const Point ground{kind.Size / 2, kind.Size / 2 + 10};
        const Point cap{ground.X, ground.Y - 28 * swell / 256};
        const auto ball = [&](Point place, int radius, int step) {
            // Cooling goes with the square of progress: only 2 steps at half time but 9 at the
            // end, so the cloud glows long and then darkens quickly.
            DrawBillow(picture, {place, radius, Stuff::Fire, step + progress * progress / 7000,
                                 DensityAt(progress, 195), Scramble(radius, step, 0)});
        };
        const auto wreath = [&](Point centre, int reach, int radius, int step) {
            for (int place = 0; place < 14; ++place) {
                // Goes from the back of the ring to the front, switching sides each time, so that
                // nearer balls cover farther ones.
                const int angle = (place + 1) / 2 * FullTurn / 14 * (place % 2 == 0 ? 1 : -1);
                const Point offset = PointAround({}, reach * swell / 256, angle);
                // Halving the height flattens the circle into a ring seen at a slant.
                ball({centre.X + offset.X, centre.Y + offset.Y / 2}, radius, step);
            }
        };
        wreath(ground, 27, 14 + swell / 18, 4);
        // The stem fills whatever gap there is between ground and cap, so it lengthens as the cap
        // climbs.
        for (int y = ground.Y; y > cap.Y; y -= 4) ball({ground.X, y}, 22, 1);
        wreath(cap, 15, 22 + swell / 16, 1);
        ball({cap.X, cap.Y - 3}, 30 + swell / 12, -1);
        // For three frames a flash of radius 12, 18 and 24 covers what was drawn near the ground.
        if (frame < 3) picture.Disc(ground, 12 + 6 * frame, Flames[0]);
        return picture;
    });
}

Frames SiloExhaust(const EffectAnimKind& kind) {
    return Explosion(kind, {.FrameCount = kind.MiddleFrame + 5, .Made = Stuff::Smoke, .Cooling = 7});
}

// A badge that rises from an opened crate and shrinks away.
Frames CrateSymbol(const EffectAnimKind& kind, const Picture& symbol) {
    constexpr int Count = 16;
    return FramesOf(Count, [&](int frame) {
        Picture picture = CanvasOf(kind);
        const Point centre{kind.Size / 2, kind.Size / 2 - frame * 3 / 4};
        // The disc opens over 3, 6 and 9 pixels and closes over 8, 5 and 2 in the last three
        // frames.
        const int radius = std::min({9, 3 + 3 * frame, 3 * (Count - frame) - 1});
        picture.Disc(centre, radius, Steels[7]);
        DrawRing(picture, centre, radius, frame % 4 < 2 ? ink::White : ink::Cyan);
        // Only while the disc is nearly full size, frames 2 to 13, as the symbol is pasted at a
        // fixed size.
        if (radius > 7) PasteCentred(picture, symbol, centre);
        return picture;
    });
}

Frames ClosingRings(const EffectAnimKind& kind) {
    constexpr int Count = 6;
    return FramesOf(Count, [&](int frame) {
        Picture picture = CanvasOf(kind);
        // The outer ring closes twice as fast, from 11 and 6 pixels, so that both meet at radius 1
        // in the last frame.
        for (const int radius : {Count - frame, 2 * (Count - frame) - 1}) {
            DrawRing(picture, CentreOf(picture), radius, ink::White);
        }
        return picture;
    });
}

bool IsAmong(EffectId id, EffectId north) {
    // Counts on the eight directions being neighbours in the enum, north first.
    return id >= north && ToInt(id) < ToInt(north) + DirectionCount;
}

// For the first kind of each name. Empty for a creature's death, which is in the creature's own file.
Frames FramesOfEffect(const EffectAnimKind& kind, const Sprites& symbols) {
    using enum EffectId;
    if (IsAmong(kind.Index, FlameNorth)) return Spray(kind, FlameNorth, Stuff::Fire);
    if (IsAmong(kind.Index, ChemNorth)) return Spray(kind, ChemNorth, Stuff::Gas);
    switch (kind.Index) {
        case Fball1: return Explosion(kind, {.FrameCount = 18, .Sparks = 14});
        case Frag1: return Explosion(kind, {.FrameCount = 14, .Sparks = 18});
        case Frag3: return Explosion(kind, {.FrameCount = 16, .Sparks = 24});
        case ArtExp1: return Explosion(kind, {.FrameCount = 14, .Cooling = 15, .Sparks = 10});
        case VehHit1: return Explosion(kind, {.FrameCount = 12, .Sparks = 8});
        case SmallBlast: return Explosion(kind, {.FrameCount = 10, .Sparks = 6});
        case VehHit3: return Explosion(kind, {.FrameCount = 8, .Sparks = 7});
        case Napalm1:
        case Napalm2:
        case Napalm3: return Explosion(kind, {.FrameCount = 14, .Cooling = 7});
        case ChemBall: return Explosion(kind, {.FrameCount = 14, .Made = Stuff::Gas, .Cooling = 7});
        case Smokey: return SmokePuff(kind);
        case Piff: return BulletStrikes(kind, 1);
        case PiffPiff: return BulletStrikes(kind, 5);
        case Fire1:
        case Fire2:
        case Fire3:
        case Fire4: return Fire(kind);
        case BurnS:
        case BurnM:
        case BurnL: return Blaze(kind, kind.ListedLoopEnd + 6, kind.ListedLoopEnd, kind.Size * 2 / 3);
        case Flmspt: return Blaze(kind, kind.ListedLoopEnd + 1, kind.ListedLoopEnd, kind.Size / 2);
        case SmokeM: return SmokeColumn(kind, 24, Stuff::Smoke, 10);
        case Smokland: return SmokeColumn(kind, kind.ListedLoopEnd - kind.LoopStart, Stuff::Signal, 0);
        case Gunfire: return CannonFlash(kind);
        case SamfireNorth: return InEveryDirection(kind, DrawLaunchBlast);
        case MinigunNorth: return InEveryDirection(kind, DrawGunFlash);
        case IonSfx: return OrbitalBeam(kind);
        case AtomSfx: return MushroomCloud(kind);
        case AtomDoor: return SiloExhaust(kind);
        case MoveFlash: return ClosingRings(kind);
        case Deviator: return CrateSymbol(kind, symbols["plane"]);
        case Dollar: return CrateSymbol(kind, symbols["coin"]);
        case Earth: return CrateSymbol(kind, symbols["satellite"]);
        case Empulse: return CrateSymbol(kind, symbols["bolt"]);
        case Invun: return CrateSymbol(kind, symbols["wrench"]);
        case Mine: return CrateSymbol(kind, symbols["mine"]);
        case Rapid: return CrateSymbol(kind, symbols["haste"]);
        case Stealth2: return CrateSymbol(kind, symbols["eye"]);
        case Missile2: return CrateSymbol(kind, symbols["missile"]);
        // No frames means no file: AddEffects passes over the kind without a complaint.
        default: return {};
    }
}

}  // namespace

// Draws one shape file for each distinct name in the table of kinds. The symbols are loaded once,
// before the loop, and shared by all crate effects.
void AddEffects(Build& build) {
    const Sprites symbols(build);
    std::set<std::string_view> names;
    for (const EffectAnimKind& kind : EffectAnimKinds) {
        // Kinds may share a file, and adding it twice would be reported as a clash of ids. The
        // name is used up even if the first kind yields no frames, so that kind must be the one
        // FramesOfEffect handles.
        if (!names.insert(kind.Name).second) continue;
        const Frames frames = FramesOfEffect(kind, symbols);
        if (!frames.empty()) build.Add(Archive::Main, kind.Name + ".SHP", ShapeFile(frames));
    }
}

}  // namespace datagen
