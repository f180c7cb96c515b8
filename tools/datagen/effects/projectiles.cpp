// Shells, rockets and bombs in flight, and the side bar's icons of the special weapons.
#include "tools/datagen/art/build_icon.h"
#include "tools/datagen/art/mesh.h"
#include "tools/datagen/art/sprites.h"
#include "tools/datagen/chance.h"
#include "tools/datagen/effects/billows.h"
#include "tools/datagen/steps.h"
#include "world/geometry.h"
#include "world/kinds/projectile_kind.h"

namespace datagen {
namespace {

// Tumbling divides a full turn by such a count, so 6 frames stand 60 degrees apart and 8 stand 45
// apart, and the last leads back to the first.
constexpr int BombletTumbleFrames = 6;
constexpr int GrenadeTumbleFrames = 8;

Picture Shell() {
    Picture picture(5, 5);
    picture.Disc(CentreOf(picture), 1, Flames[4]);
    picture.Fill({1, 1, 2, 2}, Flames[1]);
    return picture;
}

// The body is drawn on a picture of its own first, so that its silhouette holds the body and the
// nose but not the flame.
Frames Rocket(int halfLength, uint8_t nose) {
    return FramesOf(FacingFrameCount, [&](int frame) {
        Picture picture(11, 11);
        // Distances count from the centre, and negative ones lie behind it. With a half length of
        // 3 the body runs from -3 to 3, the nose covers 2 to 3 and the flame -4 to -3.
        const auto at = [&](int ahead) { return PointAround(CentreOf(picture), ahead, TurnOfFrame(frame)); };
        picture.Line(at(-halfLength), at(halfLength), Greys[1]);
        picture.Line(at(halfLength - 1), at(halfLength), nose);
        Picture rocket(picture.Width, picture.Height);
        // The silhouette lies one pixel lower and goes down first, so that the rocket covers it
        // where they overlap. The flame comes last and paints over the body's rear end.
        rocket.Paste(Silhouette(picture, Greys[11]), {0, 1});
        rocket.Paste(picture, {});
        rocket.Line(at(-halfLength - 1), at(-halfLength), Flames[2]);
        return rocket;
    });
}

// The grey dot at one end makes the two ends differ. Without it the line would look the same after
// half a turn, and the tumbling would seem twice as fast.
Frames Tumbling(int count, int halfLength, Ramp colours) {
    return FramesOf(count, [&](int frame) {
        Picture picture(5, 5);
        const auto at = [&](int ahead) {
            return PointAround(CentreOf(picture), ahead, frame * FullTurn / count);
        };
        picture.Disc(CentreOf(picture), 1, colours[6]);
        picture.Line(at(-halfLength), at(halfLength), colours[4]);
        picture.Disc(at(halfLength), 0, Greys[2]);
        return picture;
    });
}

// Draws the missile nose to tail or, when it falls, turned over by pasting its rows in reverse.
// Both ways fill rows 1 to 26 of the picture: rising, row 0 goes to 1 and row 25 to 26; falling,
// row 0 goes to 26 and row 25 to 1.
Picture AtomicMissile(const Sprites& symbols, bool rising) {
    Picture picture(15, 44);
    if (rising) {
        // Runs from the far end of the trail to the missile, so that nearer billows cover farther
        // ones: ball 4 has size 6 at height 40, ball 0 has size 14 at height 28. The missile is
        // pasted afterwards and covers them all.
        for (int ball = 4; ball >= 0; --ball)
            DrawBillow(picture, {{7, 28 + 3 * ball}, 14 - 2 * ball, Stuff::Fire, ball});
    }
    const Picture missile = Stretched(symbols["missile"], 7, 26);
    for (int y = 0; y < missile.Height; ++y) {
        picture.Paste(missile.Cropped({0, y, missile.Width, 1}), {4, rising ? 1 + y : missile.Height - y});
    }
    return picture;
}

Picture BeamPortrait(const Sprites& symbols) {
    Picture picture(BuildIconWidth, PortraitHeight, Steels[7]);
    // The seed comes from a fixed word, so that the stars fall in the same places at each build.
    Dice dice(SeedOf("stars"));
    // Multiplying by 8/3 spreads the twelve stars over columns 0, 2, 5, 8 and so on to 29, with no
    // column used twice. Only the height is left to chance.
    for (int star = 0; star < 12; ++star) picture.Set(star * 8 / 3, dice.Roll(0, 13), Steels[star % 3]);
    // Two discs of one size, the second 2 pixels lower, leave a thin blue rim above the green.
    picture.Disc({20, 53}, 40, Blues[4]);
    picture.Disc({20, 55}, 40, Leaves[3]);
    FillTriangle(picture, {11, 7}, {19, 16}, {25, 15}, ink::Cyan);
    picture.Line({11, 7}, {22, 16}, ink::White);
    picture.Disc({22, 15}, 2, ink::White);
    // Pasted after the beam, so that it covers the point where the beam starts.
    picture.Paste(symbols["satellite"], {4, 1});
    return picture;
}

// The cloud is built from the ground up: a wide base, three billows of stem, then the cap. The
// cap's middle billow is drawn last and a pixel higher, so it lies over the two beside it.
Picture MissilePortrait() {
    Picture picture(BuildIconWidth, PortraitHeight, Flames[7]);
    for (const int x : {7, 25, 12, 20}) DrawBillow(picture, {{x, 17}, 14, Stuff::Fire, 4});
    for (const int y : {15, 12, 9}) DrawBillow(picture, {{16, y}, 10, Stuff::Fire, 1});
    for (const int x : {10, 22, 16})
        DrawBillow(picture, {{x, x == 16 ? 5 : 6}, 18, Stuff::Fire, x == 16 ? 0 : 2});
    return picture;
}

Picture RaidPortrait(const Sprites& symbols) {
    Picture picture(BuildIconWidth, PortraitHeight, Steels[3]);
    for (const Point place : {Point{7, 12}, {25, 12}, {16, 6}}) {
        // Each silhouette goes down just before its own plane, a pixel right and below, so a later
        // plane also covers what lies under it.
        PasteCentred(picture, Silhouette(symbols["plane"], Steels[6]), {place.X + 1, place.Y + 1});
        PasteCentred(picture, symbols["plane"], place);
    }
    return picture;
}

}  // namespace

void AddProjectiles(Build& build) {
    const Sprites symbols(build);
    const auto add = [&](ProjectileId id, const Frames& frames) {
        // The file takes its name from the kind's entry in ProjectileKinds, so a change of name
        // there renames the picture too.
        build.Add(Archive::Main, ProjectileKinds[id].Name + ".SHP", ShapeFile(frames));
    };
    // The other kinds are never seen, or share the picture of one of these.
    add(ProjectileId::TankShell, {Shell()});
    add(ProjectileId::LightRocket, Rocket(3, Olives[4]));
    add(ProjectileId::SamMissile, Rocket(4, ink::Red));
    add(ProjectileId::Bomblet, Tumbling(BombletTumbleFrames, 2, Bricks));
    add(ProjectileId::Grenade, Tumbling(GrenadeTumbleFrames, 1, Leaves));
    add(ProjectileId::AtomicUp, {AtomicMissile(symbols, true)});
    add(ProjectileId::AtomicDown, {AtomicMissile(symbols, false)});
}

void AddSpecialWeaponIcons(Build& build) {
    const Sprites symbols(build);
    const Face face = LoadFace(build, "tiny");
    const auto add = [&](std::string_view name, const Picture& portrait, std::string_view caption) {
        build.Add(Archive::Main, name, ShapeFile(Frames{BuildIcon(portrait, face, caption)}));
    };
    add("IONICON.SHP", BeamPortrait(symbols), build.InLanguage("RAYON", "STRAHL"));
    add("ATOMICON.SHP", MissilePortrait(), build.InLanguage("ATOME", "ATOM"));
    add("BOMBICON.SHP", RaidPortrait(symbols), build.InLanguage("RAID", "BOMBER"));
}

}  // namespace datagen
