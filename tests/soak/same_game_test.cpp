/*
 * Plays the same war twice and expects the same shared state after each frame, on two linked
 * machines or in a repeated solo game. Play returns one digest a frame, which is cheap to keep;
 * only when two lists differ does ExpectSameGame play both games again, up to the first differing
 * frame, and compare them in full. That relies on each game being repeatable from its seed.
 * Further tests check that SharedState notices a small change, and print checksums for comparing
 * builds.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "core/random.h"
#include "simulation/events/sync_checksum.h"
#include "tests/soak/random_player.h"
#include "tests/soak/shared_state.h"
#include "tests/soak/soak_length.h"
#include "tests/soak/war_scenario.h"
#include "world/selection.h"

namespace {

constexpr int SliceFrames = 1000;

struct Machine {
    std::string Scenario;
    GameSetup Setup;
    bool Fidgets = false;
};

// What a player does that is no order: he scrolls, selects, points, sees more of the map and hears voices.
void Fidget(std::minstd_rand& dice) {
    const auto cell = static_cast<CellNumber>(dice() % MapCellCount);
    ShellStandIn.View.TopLeft = cell;
    ShellStandIn.Mouse = CentreOfCell(cell);
    if (WorldMap.InMapWindow(cell)) WorldMap.RevealAround(false, 2, cell);
    if (dice() % 16 == 0) DeselectAll();
    NextTableRandom();

    const auto objects = OnMap<CombatObject>([](const MapEntity&) { return true; }, GroundVehiclePool,
                                             InfantryPool, AirUnitPool, StructurePool);
    // Guards the remainders below, which would divide by zero.
    if (objects.empty()) return;
    CombatObject& object = *objects[dice() % objects.size()];
    object.AddToSelection();
    object.ActionOnCell(cell);
    object.ActionOnObject(*objects[dice() % objects.size()]);
}

// The digest of the shared state after each frame.
std::vector<uint32_t> Play(TestGame& game, const Machine& machine, int frames) {
    // View and mouse are global and would otherwise carry over from the game before.
    ShellStandIn = {};
    EXPECT_TRUE(game.Start(machine.Scenario, machine.Setup));
    RandomPlayer player(game, machine.Setup.Seed);
    // Default seeded, so the fidgets are the same when a game is played again to find a
    // difference.
    std::minstd_rand dice;
    std::vector<uint32_t> digests;
    while (GameFrame < frames && GameInProgress && !game.Outcome) {
        if (machine.Fidgets) Fidget(dice);
        player.Play();
        game.RunFrame();
        digests.push_back(SharedState().Digest());
    }
    return digests;
}

void ExpectSameGame(TestGame& game, const Machine& first, const Machine& second) {
    const int frames = SoakFrames(SliceFrames);
    const std::vector<uint32_t> ours = Play(game, first, frames);
    const std::vector<uint32_t> theirs = Play(game, second, frames);
    // Two games that stop early could agree on very little. A longer soak may end before its last
    // frame, but not before 1000 frames.
    ASSERT_GE(static_cast<int>(ours.size()), std::min(frames, SliceFrames));
    if (ours == theirs) return;

    const auto parting = std::mismatch(ours.begin(), ours.end(), theirs.begin(), theirs.end()).first;
    // Entry 0 is the state after frame 1, so lists that first differ at index 41 part in frame 42.
    const int frame = static_cast<int>(parting - ours.begin()) + 1;
    Play(game, first, frame);
    // The constructor copies the world as it stands, so this has to come before the second game
    // replaces it.
    const SharedState expected;
    Play(game, second, frame);
    ADD_FAILURE() << "The games part in frame " << frame << ":\n" << SharedState().DifferenceFrom(expected);
}

class SameGame : public testing::TestWithParam<uint32_t> {
protected:
    TestGame game_;
};

// The second machine also has the first one's game behind it.
TEST_P(SameGame, OnEveryLinkedMachine) {
    const std::string scenario = WarScenario(LinkedHouses);
    ExpectSameGame(game_, {scenario, LinkedWar(GetParam(), 0)},
                   {scenario, LinkedWar(GetParam(), 1 + GetParam() % 2), true});
}

TEST_P(SameGame, WhenASoloGameIsRepeated) {
    Machine machine{WarScenario(SoloHouses), SoloGame()};
    machine.Setup.Seed = GetParam();
    ExpectSameGame(game_, machine, machine);
}

INSTANTIATE_TEST_SUITE_P(Seed, SameGame, testing::Values(1, 2, 3));

TEST(SharedState, NoticesWhatTheSyncChecksumDoesNot) {
    TestGame game(WarScenario(LinkedHouses), LinkedWar(1));
    const SharedState before;
    // Slot 3 must hold a soldier in this scenario. The report has to start with him, which also
    // shows that nothing ahead of him changed.
    ++InfantryPool.At(3)->ReloadCountdown;
    EXPECT_NE(SharedState().Digest(), before.Digest());
    EXPECT_TRUE(SharedState().DifferenceFrom(before).starts_with("soldier 3,"));
}

// tests/soak/compare-builds holds the lines of two builds against each other.
TEST(LongBattle, DISABLED_PrintsItsChecksums) {
    // GoogleTest skips a test with this prefix unless it is asked to run disabled ones.
    TestGame game(WarScenario(LinkedHouses), LinkedWar(1));
    RandomPlayer player(game, 1);
    while (GameFrame < SoakFrames(SliceFrames) && GameInProgress) {
        player.Play();
        game.RunFrame();
        ComputeSyncChecksum();
        std::printf("frame %d %08X %08X\n", GameFrame, SyncChecksum, SharedState().Digest());
    }
}

}  // namespace
