/*
 * Sends one infantryman across an otherwise empty map and checks the routes that SearchPath finds,
 * how OptimizePath shortens a list of steps, and which cell FindFreeCellFacing picks. Obstacles
 * are mostly made by setting the vehicle occupancy of cells directly, without creating objects. A
 * route is then compared as a string of digits, by its cost, or by the cell it ends in. The
 * fixture is built anew for each test, so obstacles do not carry over.
 */
#include "simulation/paths/path_search.h"

#include <gtest/gtest.h>

#include <random>

#include "tests/support/test_game.h"

namespace {

constexpr CellNumber Start = CellAt(10, 20);

// Steps are written as their numbers: 0 north, 2 east, 4 south, 6 west.
std::string Spelled(const CellPath& path) {
    std::string steps;
    // Length includes the closing None, so a path has Length - 1 real steps, and one that goes
    // nowhere has Length 1.
    for (int i = 0; i < path.Length - 1; ++i) steps += static_cast<char>('0' + ToInt(path.Steps[i]));
    EXPECT_EQ(path.Steps[path.Length - 1], CompassDirection::None);
    return steps;
}

class PathSearch : public testing::Test {
protected:
    static void Block(CellNumber cell, bool blocked = true) {
        WorldMap[cell].Occupancy.Set(Occupant::Vehicle, blocked);
    }

    static void BlockColumn(int column, int firstRow, int lastRow) {
        for (int row = firstRow; row <= lastRow; ++row) Block(CellAt(column, row));
    }

    CellPath To(CellNumber destination, int maxLength = CellPath::UsualLength) const {
        return SearchPath(CellEntries(walker_), destination, maxLength, EntryResult::StandingFriend);
    }

    // Where the path ends; it must pass through open cells only.
    CellNumber EndOf(const CellPath& path) const {
        CellNumber cell = path.Start;
        for (int i = 0; i < path.Length - 1; ++i) {
            cell = NeighbourCell(cell, path.Steps[i]);
            EXPECT_EQ(walker_.CheckCellEntry(cell), EntryResult::Free) << Spelled(path) << " at step " << i;
        }
        return cell;
    }

    // Cell 1290 is 20 * 64 + 10, the same cell as Start; the two must be changed together. The
    // game is declared before walker_ because the reference is looked up in it.
    TestGame game_{"[INFANTRY]\n0=GoodGuy,E1,256,1290,0,Guard,0,None\n"};
    Infantry& walker_ = *game_.Find(InfantryId::E1);
};

TEST_F(PathSearch, CrossesOpenGroundInAStraightLine) {
    EXPECT_EQ(Spelled(To(Start)), "");
    EXPECT_EQ(To(Start).Cost, 0);
    EXPECT_EQ(Spelled(To(CellAt(15, 20))), "22222");
    EXPECT_EQ(To(CellAt(15, 20)).Cost, 5);
    EXPECT_EQ(Spelled(To(CellAt(7, 17))), "777");
    // A limit of 4 leaves room for three steps and the closing None.
    EXPECT_EQ(Spelled(To(CellAt(30, 20), 4)), "222");

    Block(CellAt(15, 20));
    EXPECT_EQ(Spelled(To(CellAt(15, 20))), "2222");
}

TEST_F(PathSearch, TakesTheShorterWayRoundAndTheClockwiseOneOnATie) {
    BlockColumn(12, 19, 21);
    // Both ways round cost four steps. This one passes below the column through row 22, and the
    // longer column that follows closes it.
    EXPECT_EQ(Spelled(To(CellAt(14, 20))), "3311");

    BlockColumn(12, 22, 25);
    EXPECT_EQ(Spelled(To(CellAt(14, 20))), "1133");
}

TEST_F(PathSearch, StopsShortOfADestinationThatIsWalledIn) {
    const CellNumber goal = CellAt(20, 20);
    for (const CompassDirection side : AllOf<CompassDirection>) Block(NeighbourCell(goal, side));
    // The ring of blocked cells includes column 19, so the nearest the walker can get on this side
    // is column 18.
    EXPECT_EQ(EndOf(To(goal)), CellAt(18, 20));
}

TEST_F(PathSearch, NeverLeadsThroughAnObstacleInAnyMaze) {
    std::minstd_rand random(1);
    int arrivals = 0;
    for (int maze = 0; maze < 200; ++maze) {
        // Works out as 10, 20, 30, 40 or 50 per cent, in turn.
        const unsigned density = 10 + maze % 5 * 10;
        for (CellNumber cell = 0; cell < MapCellCount; ++cell) {
            // Each cell is set or cleared anew, which wipes the previous maze. Start stays open
            // because the walker stands there.
            Block(cell, cell != Start && random() % 100 < density);
        }
        const auto goal = static_cast<CellNumber>(random() % MapCellCount);
        arrivals += EndOf(To(goal)) == goal;
    }
    // Without this the test would also pass if the search gave up in every maze.
    EXPECT_GT(arrivals, 80);
}

TEST_F(PathSearch, SurvivesATraceThatBacksUpToItsStart) {
    for (const CellNumber cell : {CellAt(11, 20), CellAt(12, 20), CellAt(12, 21), CellAt(12, 22)})
        Block(cell);
    EXPECT_EQ(EndOf(To(CellAt(12, 23))), CellAt(12, 23));
}

TEST_F(PathSearch, SurvivesATraceThatUnwindsToItsFirstStep) {
    BlockColumn(10, 18, 19);
    BlockColumn(12, 18, 21);
    BlockColumn(14, 19, 21);
    for (const CellNumber cell : {CellAt(11, 18), CellAt(9, 19), CellAt(13, 19), CellAt(16, 19),
                                  CellAt(10, 21), CellAt(11, 21), CellAt(13, 21)}) {
        Block(cell);
    }
    EXPECT_EQ(EndOf(To(CellAt(16, 20))), CellAt(16, 20));
}

TEST_F(PathSearch, WeighsAFriendInTheWayOnlyWhenItIsAccepted) {
    ASSERT_TRUE(VehicleKinds[VehicleId::Jeep].CreateAt(HouseId::GoodGuy, CellAt(12, 20)));
    const CellPath through = To(CellAt(14, 20));
    EXPECT_EQ(Spelled(through), "2222");
    // Four plain steps would cost 4. Three of them cost 3 here, so entering the friend's cell
    // counts 10.
    EXPECT_EQ(through.Cost, 13);

    const CellPath round =
        SearchPath(CellEntries(walker_), CellAt(14, 20), CellPath::UsualLength, EntryResult::WillClear);
    EXPECT_EQ(Spelled(round), "2312");
    EXPECT_EQ(round.Cost, 4);
}

TEST_F(PathSearch, AWaryTeamKeepsClearOfThreatsWhileItCan) {
    TeamKind& kind = *TeamKindPool.Allocate();
    kind.AvoidsThreats = true;
    walker_.Team = TeamPool.Allocate(kind, walker_.Owner);
    walker_.Team->Strength = 10;
    const auto threaten = [&](CellNumber cell) {
        walker_.Owner->RegionThreat[CellMap::ZoneOfCell(cell)] = 50;
    };
    const CellNumber goal = CellAt(40, 20);
    const std::string straight(30, '2');

    threaten(CellAt(24, 20));
    EXPECT_NE(Spelled(To(goal)), straight);
    EXPECT_EQ(EndOf(To(goal)), goal);

    // Now the threat spans the map from top to bottom. No detour is left, so the team goes
    // straight through.
    for (int row = 0; row < MapSide; ++row) threaten(CellAt(24, row));
    EXPECT_EQ(Spelled(To(goal)), straight);
    walker_.Team = nullptr;
}

TEST_F(PathSearch, TheOptimiserStraightensSteps) {
    const auto optimised = [&](std::string_view steps) {
        // The steps go in without a closing None; OptimizePath must add it, since Spelled expects
        // one.
        CellPath path{.Start = Start, .Length = static_cast<int>(steps.size())};
        for (int i = 0; i < path.Length; ++i) path.Steps[i] = static_cast<CompassDirection>(steps[i] - '0');
        OptimizePath(CellEntries(walker_), path, EntryResult::Free);
        return Spelled(path);
    };
    const std::pair<const char*, const char*> cases[] = {{"0122", "0122"}, {"02", "1"},  {"06", "7"},
                                                         {"03", "2"},      {"14", "2"},  {"2040", "1"},
                                                         {"0044", ""},     {"13", "22"}, {"0246", ""}};
    // Opposite steps cancel, as in 0044, and a pair of turns merges: north then south-east, 03, is
    // one step east, 2.
    for (const auto& [before, after] : cases) EXPECT_EQ(optimised(before), after) << before;

    Block(CellAt(11, 20));
    // Straightening 13 into 22 would lead through the blocked cell, so the steps must stay as they
    // are.
    EXPECT_EQ(optimised("13"), "13");
}

TEST_F(PathSearch, FindsAGatheringCellOnTheNearSide) {
    const CellNumber centre = CellAt(30, 20);
    EXPECT_EQ(FindFreeCellFacing(walker_, Start, centre, 2, 4), CellAt(28, 21));
    BlockColumn(28, 18, 21);
    EXPECT_EQ(FindFreeCellFacing(walker_, Start, centre, 2, 4), CellAt(27, 22));
    // With the last argument lowered from 4 to 3 the answer is NoCell, not a cell farther out.
    EXPECT_EQ(FindFreeCellFacing(walker_, Start, centre, 2, 3), NoCell);
}

}  // namespace
