// The starter data's interface art, infantry, creatures, projectiles and effects, against what the game asks
// of them.
#include <gmock/gmock.h>

#include <algorithm>

#include "graphics/shape_set.h"
#include "tools/datagen/steps.h"
#include "world/kinds/effect_anim_kind.h"
#include "world/kinds/house_kind.h"
#include "world/kinds/infantry_kind.h"
#include "world/kinds/projectile_kind.h"

namespace datagen {
namespace {

// Built on first use and kept for the whole run, since the tests share it. The views that Shapes
// returns point into it and stay valid for that reason.
const Build& Art() {
    static const Build art = [] {
        Build build(KORVANE_DATA_SOURCES, GermanEdition);
        for (const auto step : {AddCursors, AddPanels, AddSpecialWeaponIcons, AddInfantry, AddCreatures,
                                AddProjectiles, AddEffects}) {
            step(build);
        }
        return build;
    }();
    return art;
}

Bytes Shapes(std::string_view name) {
    return Art().Files().Find(Archive::Main, name);
}

// Colour 0 counts as empty, so a frame that unpacks properly but holds nothing else still fails.
// The pixels are looked at only if unpacking gave a size other than 0.
bool ShowsSomething(Bytes shapes, int frame) {
    ByteBuffer pixels(ShapeSetFrameWidth(shapes) * ShapeSetFrameHeight(shapes));
    return UnpackShapeFrame(shapes, frame, pixels) != 0 &&
           std::ranges::any_of(pixels, [](uint8_t pixel) { return pixel != 0; });
}

TEST(StarterFigures, FilesHaveTheFramesThatTheGameCountsOn) {
    EXPECT_THAT(Art().Problems(), testing::IsEmpty());
    // The cursors are in the Local archive, where Shapes does not look, and their frame count is
    // taken straight from the first two bytes.
    EXPECT_EQ(ByteReader(Art().Files().Find(Archive::Local, "MOUSE.SHP")).U16(), 178);

    // Exact counts, so a surplus frame fails as much as a missing one. The names are std::string
    // so that the file ending can be added with a plus.
    const std::pair<std::string, int> counts[] = {
        {"CLOCK", 109},  {"PIPS", 8},     {"SELECT", 3},  {"FLAGFLY", 14}, {"OPTIONS", 18}, {"POWER", 1},
        {"TABS", 1},     {"STRIP", 1},    {"STRIPUP", 3}, {"STRIPDN", 3},  {"BTN-UP", 3},   {"BTN-DN", 3},
        {"BTN-PLUS", 3}, {"BTN-MINS", 3}, {"BTN-PL", 3},  {"BTN-ST", 3},   {"IONICON", 1},  {"ATOMICON", 1},
        {"BOMBICON", 1}, {"E1", 532},     {"E2", 660},    {"E3", 548},     {"E6", 248},     {"ZEVO", 468},
        {"C1", 375},     {"TULM", 258},   {"TRIC", 196},  {"TREX", 184},   {"STEG", 198},   {"RAPT", 184},
        {"BOMBLET", 6},  {"BOMB", 8},
    };
    for (const auto& [name, count] : counts)
        EXPECT_EQ(ShapeSetFrameCount(Shapes(name + ".SHP")), count) << name;
    for (const HouseKind& house : HouseKinds) {
        // The suffix of the house serves as the file's extension, giving each house a radar file
        // of its own.
        EXPECT_EQ(ShapeSetFrameCount(Shapes("RADAR." + std::string(house.Suffix))), 42) << house.Name;
    }
}

TEST(StarterFigures, InfantryHaveIconsAndNeverVanishInAnActionThatTheGameStarts) {
    using enum InfantryAction;
    for (const InfantryKind& kind : InfantryKinds) {
        SCOPED_TRACE(kind.Name.View());
        // Icons are named after the first four letters of the kind; a shorter name is used whole,
        // as substr stops at its end.
        const Bytes icon = Shapes(std::string(kind.Name.View().substr(0, 4)) + "ICON.SHP");
        EXPECT_EQ(ShapeSetFrameWidth(icon), 32);
        EXPECT_EQ(ShapeSetFrameHeight(icon), 24);

        const Bytes shapes = Shapes(kind.Name + ".SHP");
        for (const InfantryAction action : AllOf<InfantryAction>) {
            // The gestures and everything from Spare1 on may lack pictures. This leans on the
            // order of the enumerators, so a new action placed after Spare1 would go unchecked.
            if ((action >= Gesture1 && action <= Gesture8) || action >= Spare1) continue;
            const ActionControl& control = kind.ActionControls[action];
            // One counter runs through the frames of the action with eight variants of each: with
            // a FrameCount of 3 it goes from 0 to 23, and 10 asks for FrameAt(1, 2).
            for (int i = 0; i < 8 * control.FrameCount; ++i) {
                // The plus turns the number into an int, so that a small integer type is not
                // printed as a character.
                ASSERT_TRUE(ShowsSomething(shapes, control.FrameAt(i / 8, i % 8))) << +ToInt(action);
            }
        }
    }
}

TEST(StarterFigures, EffectsReachTheirMiddleAndLoopFramesAndShotsHaveTheirFacings) {
    for (const EffectAnimKind& kind : EffectAnimKinds) {
        // Frame numbers count from 0 and need one added, while the two sums that are already ends
        // do not. A MiddleFrame of 9, a listing of frames 0 to 5 and a loop from 2 up to 6 need
        // max(10, 6, 3, 6) = 10 frames.
        const int needed = std::max({kind.MiddleFrame + 1, kind.FirstFrame + kind.ListedFrameCount,
                                     kind.LoopStart + 1, kind.ListedLoopEnd});
        EXPECT_GE(ShapeSetFrameCount(Shapes(kind.Name + ".SHP")), needed) << kind.Name.View();
    }
    for (const ProjectileKind& kind : ProjectileKinds) {
        if (kind.Invisible) continue;
        // Frame 31 is the last of 32 facings, so drawing it shows that the file reaches that far.
        EXPECT_TRUE(ShowsSomething(Shapes(kind.Name + ".SHP"), kind.NoFacings ? 0 : 31)) << kind.Name.View();
    }
}

}  // namespace
}  // namespace datagen
