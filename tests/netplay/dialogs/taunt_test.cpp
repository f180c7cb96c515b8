// The computer players' taunts. Here the real message list is linked, not its stand-in.
#include <gtest/gtest.h>

#include "core/random.h"
#include "netplay/session/chat.h"
#include "shell/ui/message_list.h"
#include "tests/support/test_game.h"
#include "world/needs.h"

namespace {

// Machines that differ in their last chat line and in their local draws still draw alike from the
// game's generator, or they would fall out of step.
TEST(ComputerTaunt, DrawsAlikeOnEveryMachine) {
    const TestGame game("", LinkedGame(3, 0));
    TestGame::House(PlayerHouseIds[2]).Human = false;

    for (uint32_t seed = 1; seed <= 40; ++seed) {
        std::optional<uint32_t> drawn;
        for (const std::string line : {"", "so it goes"}) {
            SeedRandomNumber(seed);
            RandomGenerators.TableIndex = static_cast<uint8_t>(line.size());
            LastChatLine = line;
            ShowComputerTaunt();
            EXPECT_NE(RandomGenerators.Congruential, seed);
            EXPECT_EQ(RandomGenerators.Congruential, drawn.value_or(RandomGenerators.Congruential)) << seed;
            drawn = RandomGenerators.Congruential;
        }
    }
    EXPECT_GT(ScreenMessages.CountLines(), 0);
}

}  // namespace
