/*
 * Soaks a battle and three wars under three seeds each, then breaks a world on purpose to see that
 * the audit tells. The test's parameter seeds both the game and the random player.
 */
#include "tests/soak/soak.h"

#include <gmock/gmock.h>

#include "tests/soak/soak_length.h"
#include "tests/soak/war_scenario.h"
#include "tests/soak/world_audit.h"
#include "tests/support/test_battle.h"

namespace {

using testing::HasSubstr;

class Soaked : public testing::TestWithParam<uint32_t> {
protected:
    void Play(std::string_view scenario, GameSetup setup) {
        setup.Seed = GetParam();
        // The lambda holds setup by reference, which works because Soak is done with it on return.
        Soak(
            game_, [&] { return game_.Start(scenario, setup); }, GetParam(), SoakFrames(1000));
    }

    TestGame game_;
};

TEST_P(Soaked, Battle) {
    Play(BattleScenario, SoloGame());
}

TEST_P(Soaked, SoloWar) {
    Play(WarScenario(SoloHouses), SoloGame());
}

TEST_P(Soaked, LinkedWar) {
    Play(WarScenario(LinkedHouses), LinkedWar(GetParam()));
}

TEST_P(Soaked, CaptureTheFlag) {
    GameSetup setup = LinkedWar(GetParam());
    setup.SpecialOptions.Set(Special::CaptureTheFlag);
    Play(WarScenario(LinkedHouses), setup);
}

INSTANTIATE_TEST_SUITE_P(Seed, Soaked, testing::Values(1, 2, 3));

TEST(WorldAudit, FindsWrongBooksAndLeakedSlots) {
    TestGame game(BattleScenario);
    ++LocalHouse->PowerDrain;
    game.Find(VehicleId::Apc)->LiftFromMap();
    // Exactly these two, in this order: the audit does the houses' books before the objects'
    // whereabouts.
    EXPECT_THAT(AuditWorld(), testing::ElementsAre(HasSubstr("wrong drain"), HasSubstr("leaked")));
}

}  // namespace
