/*
 * Pins the map's arithmetic: packed coordinates, cell numbers, facings, scattering and the cells
 * that a picture overlaps. The expected values fix rounding and wrapping to the unit, because a
 * result off by one can end in another cell or picture. Only the scattering test touches shared
 * state, the random seed; the others work on plain values.
 */
#include "world/geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numbers>
#include <set>
#include <vector>

#include "core/random.h"

namespace {

TEST(Coordinate, PacksCellAndPlaceAndWrapsEachHalfApart) {
    // y fills the upper half and x the lower, 256 units to a cell: row 20 gives 20 * 256 + 128 =
    // 0x1480, column 10 gives 0x0A80.
    const Coordinate centre = CentreOfCell(20 * 64 + 10);
    EXPECT_EQ(centre.Bits, 0x14800A80u);
    EXPECT_EQ(centre.Cell(), 1290);
    EXPECT_EQ(centre.CellCorner().Bits, 0x14000A00u);

    const Coordinate west = Coordinate{0x01000000}.Moved(-1, 0);
    EXPECT_EQ(west.Bits, 0x0100FFFFu);
    EXPECT_TRUE(west.IsOffMap());
    EXPECT_EQ((west + Coordinate::At(1, 0)).Bits, 0x01000000u);
    EXPECT_FALSE(Coordinate{0x3FFF3FFF}.IsOffMap());
    EXPECT_TRUE(Coordinate{0x40000000}.IsOffMap());
}

TEST(Coordinate, DistanceIsTheLongerSideAndHalfTheShorter) {
    // 3 cells are 768 units and 4 are 1024: 1024 + 768 / 2 = 1408.
    EXPECT_EQ(CoordinateDistance(CentreOfCell(0), CentreOfCell(CellAt(3, 4))), 1408);
    EXPECT_EQ(CoordinateDistance(Coordinate::At(101, 7), Coordinate::At(0, 10)), 102);
    EXPECT_EQ(CoordinateDistance(Coordinate::At(-10, 0), Coordinate::At(10, 0)), 20);
}

TEST(Coordinate, PixelsAndUnitsRoundToTheNearest) {
    const int units[] = {0,   11,  21,  32,  43,  53,  64,  75,  85,  96,  107, 117,
                         128, 139, 149, 160, 171, 181, 192, 203, 213, 224, 235, 245};
    for (int pixels = 0; pixels < 24; ++pixels) {
        EXPECT_EQ(PixelsToUnits(pixels), units[pixels]);
        EXPECT_EQ(UnitsToPixels(units[pixels]), pixels);
    }
}

TEST(CellNumber, NeighboursWrapAtTheSidesOfTheMap) {
    EXPECT_EQ(NeighbourCell(CellAt(0, 5), CompassDirection::West), CellAt(63, 4));
    EXPECT_EQ(NeighbourCell(CellAt(7, 5), CompassDirection::SouthWest), CellAt(6, 6));
    EXPECT_FALSE(IsCellOnMap(NeighbourCell(5, CompassDirection::North)));
}

TEST(Facing, SineFollowsTheCurveButForFourEntries) {
    // Cosine reads the same entries a quarter turn on: 128 + 64 is 192, and 230 + 64 wraps round
    // to 38.
    const std::map<int, int> irregular = {{38, 101}, {44, 111}, {172, -111}, {192, -126}};
    for (int i = 0; i < 256; ++i) {
        const int curve = static_cast<int>(127 * std::sin(std::numbers::pi * i / 128));
        EXPECT_EQ(Sine(static_cast<Facing>(i)), irregular.contains(i) ? irregular.at(i) : curve) << i;
    }
    EXPECT_EQ(Cosine(128), -126);
    EXPECT_EQ(Cosine(230), 101);
}

TEST(Facing, MovesRoundDownBeforeNorthIsSubtracted) {
    const Coordinate from = Coordinate::At(1000, 1000);
    // North: 100 * 127 / 128 rounds down to 99, so y is 901. South: 100 * -126 / 128 is -98.4 and
    // rounds down to -99, hence 1099; cutting towards zero would give 1098.
    EXPECT_EQ(CoordMove(100, FacingNorth, from), Coordinate::At(1000, 901));
    EXPECT_EQ(CoordMove(100, FacingSouth, from), Coordinate::At(1000, 1099));
    EXPECT_EQ(CoordMove(100, FacingSouthWest, from), Coordinate::At(930, 1070));
    EXPECT_EQ(CoordMove(-100, FacingEast, from), Coordinate::At(900, 1000));
    EXPECT_EQ(CoordFacing(from, Coordinate::At(990, 1010)), FacingSouthWest);
}

TEST(Facing, ScatteringStaysOnTheMap) {
    SeedRandomNumber(1);
    const Coordinate corner = Coordinate::At(5, 5);
    std::set<uint32_t> reached;
    for (int i = 0; i < 200; ++i) reached.insert(CoordScatter(true, 200, corner).Bits);
    // Within 200 units of (5, 5) the map has no cell but cell 0, so only its centre and the
    // unmoved start turn up.
    EXPECT_EQ(reached, (std::set{corner.Bits, CentreOfCell(0).Bits}));
}

TEST(HeadingPair, TurnsTheShorterWayAndReportsANewPicture) {
    // An exact half turn goes down from 0, so a rate of 10 ends at 246; a rate of 200 turns by
    // only 127, to 129. A picture spans several facings: 250 to 4 stays in one, while 0 to 5 and
    // 250 to 249 each enter another.
    const struct {
        Facing current, desired;
        int rate;
        Facing after;
        bool newFrame;
    } cases[] = {{0, 128, 10, 246, true},  {0, 3, 10, 3, false},   {0, 5, 10, 5, true},
                 {0, 128, 200, 129, true}, {250, 9, 10, 4, false}, {250, 249, 1, 249, true},
                 {40, 40, 5, 40, false},   {40, 90, 0, 40, false}};
    for (const auto& test : cases) {
        HeadingPair heading{test.current, test.desired};
        EXPECT_EQ(heading.Rotate(test.rate), test.newFrame) << +test.current << " to " << +test.desired;
        EXPECT_EQ(heading.Current, test.after);
    }
}

TEST(CoveredCells, ListsTheCellsThatAPictureSpillsInto) {
    const struct {
        // 12 pixels are 128 units, so around (64, 192) the picture just touches the west and south
        // sides; one unit further it covers three more cells.
        int size, x, y;
        std::vector<int16_t> cells;
    } cases[] = {
        {24, 128, 128, {0}},
        {24, 129, 127, {0, -64, 1, -63}},
        {12, 64, 192, {0}},
        {12, 63, 193, {0, -1, 64, 63}},
        {26, 0, 150, {0, -1, 64, 63}},
        {30, 128, 255, {0, -1, 1, 64, 65, 63}},
        {48, 128, 128, {0, -1, 1, -64, 64, -65, 65, 63, -63}},
    };
    for (const auto& test : cases) {
        const CellOffsets cells = CoveredCells(test.size, Coordinate::At(0x500 + test.x, 0x700 + test.y));
        EXPECT_EQ(std::vector(cells.begin(), cells.end()), test.cells) << test.size << " at " << test.x;
    }
    EXPECT_EQ(CoveredCells(49, {}).size(), 25u);
}

}  // namespace
