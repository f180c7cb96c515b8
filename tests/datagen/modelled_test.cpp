/*
 * Builds the vehicles, aircraft and structures once and compares the resulting shape files with
 * the frame counts expected of them and with the game's tables of kinds. Nothing is worth checking
 * if the build reported problems, so the test ends there in that case.
 */
#include <gmock/gmock.h>

#include "graphics/shape_set.h"
#include "tools/datagen/steps.h"
#include "world/kinds/aircraft_kind.h"
#include "world/kinds/structure_kind.h"
#include "world/kinds/vehicle_kind.h"

namespace datagen {
namespace {

TEST(ModelledShapes, HaveTheFramesAndIconsThatTheGameDraws) {
    Build build(KORVANE_DATA_SOURCES, FrenchEdition);
    AddVehiclesAndStructures(build);
    ASSERT_THAT(build.Problems(), testing::IsEmpty());
    // Looks in the Main archive only and returns a view into the build, so it is of use just while
    // the build lives.
    const auto shapes = [&](const std::string& name) {
        return build.Files().Find(Archive::Main, name + ".SHP");
    };

    const std::pair<const char*, int> counts[] = {
        {"BIKE", 32},  {"MTNK", 64},   {"MSAM", 64},     {"MHQ", 64},  {"HARV", 68},
        {"MLRS", 128}, {"APC", 38},    {"BOAT", 192},    {"WAKE", 12}, {"TRAN", 36},
        {"VTOL", 64},  {"LROTOR", 12}, {"PROC", 61},     {"FACT", 49}, {"GUN", 128},
        {"SAM", 128},  {"WEAP", 3},    {"FACTMAKE", 25}, {"WEAP2", 20}};
    for (const auto& [name, count] : counts) EXPECT_EQ(ShapeSetFrameCount(shapes(name)), count) << name;
    // Its ending and archive are those of the winter theater, so the lookup above would not find
    // it.
    EXPECT_EQ(ShapeSetFrameCount(build.Files().Find(Archive::Winter, "SILO.WIN")), 11);

    // Generic because the three tables hold different types; each needs a Name and a Buildable
    // flag. Kinds that cannot be built are passed over, so they may lack an icon.
    const auto expectIcons = [&](const auto& kinds) {
        for (const auto& kind : kinds) {
            if (!kind.Buildable) continue;
            EXPECT_EQ(ShapeSetFrameWidth(shapes(kind.Name + "ICON")), 32) << kind.Name.View();
        }
    };
    expectIcons(VehicleKinds);
    expectIcons(AircraftKinds);
    expectIcons(StructureKinds);
}

}  // namespace
}  // namespace datagen
