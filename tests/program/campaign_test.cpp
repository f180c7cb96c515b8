#include <gmock/gmock.h>

#include "tests/program/campaign_scripts.h"
#include "tests/program/game_program.h"

namespace {

using testing::HasSubstr;

const std::string OrderBase = ToTheSides + R"(
click 240 100
wait 2500
click 204 68  # the construction vehicle
wait 20
click 204 68
wait 400
click 264 100  # a power plant, for which the troops make room
drag 130 115 238 196
click 228 116
click 228 116 right
wait 2600
click 264 100
click 180 140
wait 2000
drag 130 85 238 196
)";

int SavedScenarioNumber(const GameProgram& game) {
    constexpr size_t BehindTheDescription = 44;
    const std::string saved = game.Folder.ReadText("SAVEGAME.000");
    return saved.size() > BehindTheDescription ? saved[BehindTheDescription] : 0;
}

// `captions`: where the world map told of both sides' advance, before it asked for a region.
void ExpectWinToLeadOn(Language language, const std::string& base, const std::string& region,
                       const Rect& captions) {
    GameProgram game(language);
    const std::string toTheNextMission = "type Ada\nkey enter\nwait 2500\nshot map.ppm\nclick " + region +
                                         "\nwait 1200\nkey space\nwait 3500\n";
    ASSERT_EQ(game.Run(base + RazeTheOutpost + toTheNextMission + SaveTheGame), 0) << game.Output();
    EXPECT_THAT(game.Folder.ReadText("HALLFAME.DAT"), HasSubstr("ADA"));
    EXPECT_EQ(SavedScenarioNumber(game), 2);
    // Cleared, and not brought back by the frames that followed.
    EXPECT_EQ(game.Shot("map.ppm").ColourCount(captions), 1);
}

TEST(Campaign, TheAlliancesFirstMissionIsWonAndLeadsToTheSecond) {
    ExpectWinToLeadOn(Language::French, AllianceBase, "198 14", {0, 0, 107, 21});
}

TEST(Campaign, TheOrdersFirstMissionIsWonAndLeadsToTheSecond) {
    ExpectWinToLeadOn(Language::German, OrderBase, "172 30", {204, 0, 107, 21});
}

TEST(Campaign, AScriptAlwaysGivesTheSamePicture) {
    GameProgram first;
    GameProgram second;
    for (GameProgram* game : {&first, &second}) game->Start(AllianceBase + "shot base.ppm");
    for (GameProgram* game : {&first, &second}) ASSERT_EQ(game->Finish(), 0) << game->Output();
    EXPECT_GT(first.Shot("base.ppm").ColourCount(), 40);
    EXPECT_EQ(first.Shot("base.ppm").PixelsUnlike(second.Shot("base.ppm")), 0);
}

TEST(Campaign, ASavedGameIsTakenUpAfterARestart) {
    const std::string look = "move 100 100\nwait 10\nshot game.ppm";
    GameProgram game;
    ASSERT_EQ(game.Run(AllianceBase + SaveTheGame + "key escape\n" + look), 0) << game.Output();
    const Screenshot saved = game.Shot("game.ppm");

    // The picture is taken as soon as the game has faded in, so that only what is animated differs.
    ASSERT_EQ(game.Run("wait 900\nkey down\nkey down\nkey enter\nwait 30\nkey enter\nwait 120\n" + look), 0)
        << game.Output();
    EXPECT_LT(game.Shot("game.ppm").PixelsUnlike(saved), Screenshot::Width * Screenshot::Height / 20);
}

}  // namespace
