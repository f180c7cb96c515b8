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

// A saved game of the mission under way in slot 0, and in slot 1 the same with a slash in its win movie's
// name. Slot 1 is newer, so the load dialog lists it first.
void SaveTheMissionAndADamagedCopy(GameProgram& game) {
    // In the globals block, behind the list of selected objects: waypoints, direction, variant, credits,
    // carry-over, build level, briefing movie, bookmarks, grace frames, briefing and action movie.
    constexpr size_t BehindTheSelection = 56 + 1 + 1 + 4 + 4 + 4 + 14 + 8 + 4 + 512 + 14;
    constexpr size_t MovieName = 14;

    ASSERT_EQ(game.Run(AllianceBase + SaveTheGame), 0) << game.Output();
    ByteBuffer saved = game.Folder.Read("SAVEGAME.000");
    ByteReader reader(saved);
    uint32_t selected = 0;
    size_t count = 0;
    for (; selected < 100; ++selected) {
        count = saved.size() - BehindTheSelection - 4 * selected - 4;
        reader.Seek(count);
        if (reader.U32() == selected) break;
    }
    ASSERT_LT(selected, 100u);
    const size_t winMovie = count - 2 * MovieName;
    ASSERT_EQ(TextOf(Bytes(saved).subspan(winMovie, 6)), "TAVWIN");
    saved[winMovie + 1] = '/';
    game.Folder.Write("SAVEGAME.001", saved);
    const auto damaged = game.Folder.Path() / "SAVEGAME.001";
    last_write_time(damaged, last_write_time(damaged) + std::chrono::hours(1));
}

const std::string LoadTheSecondListed = "key enter\nwait 30\nkey down\nkey enter\nwait 120\n";
const std::string LoadTheFirstListed =
    "key enter\nwait 30\nshot dialog.ppm\nkey enter\nwait 120\nshot refused.ppm\n";
const std::string Look = "move 100 100\nwait 10\n";
// Where the box that refuses the load prints its line, over the empty part of the list.
constexpr Rect RefusalLine{80, 88, 160, 12};
constexpr int LetteredPixels = 150;

TEST(Campaign, ADamagedSavedGameIsRefusedAndTheMissionGoesOn) {
    GameProgram game;
    SaveTheMissionAndADamagedCopy(game);
    const std::string fromTheOptions = "key escape\nwait 30\nclick 160 76\nwait 30\n";
    const std::string backToTheMission = "key enter\nwait 30\nkey escape\nwait 30\nkey escape\nwait 60\n";
    ASSERT_EQ(game.Run("wait 900\nkey down\nkey down\n" + LoadTheSecondListed + Look + "shot before.ppm\n" +
                       fromTheOptions + LoadTheFirstListed + backToTheMission + Look + "shot after.ppm"),
              0)
        << game.Output();

    EXPECT_GT(game.Shot("refused.ppm").PixelsUnlike(game.Shot("dialog.ppm"), RefusalLine), LetteredPixels);
    EXPECT_LT(game.Shot("after.ppm").PixelsUnlike(game.Shot("before.ppm")),
              Screenshot::Width * Screenshot::Height / 20);
}

TEST(Campaign, ADamagedSavedGameIsRefusedAndTheMainMenuStaysAsItWas) {
    GameProgram game;
    SaveTheMissionAndADamagedCopy(game);
    const std::string backToTheMenu = "key enter\nwait 30\nkey escape\nwait 200\nshot menu-after.ppm\n";
    ASSERT_EQ(game.Run("wait 900\nshot menu.ppm\nkey down\nkey down\n" + LoadTheFirstListed + backToTheMenu +
                       "key down\nkey down\n" + LoadTheSecondListed + Look + "shot game.ppm"),
              0)
        << game.Output();

    EXPECT_GT(game.Shot("refused.ppm").PixelsUnlike(game.Shot("dialog.ppm"), RefusalLine), LetteredPixels);
    EXPECT_EQ(game.Shot("menu-after.ppm").PixelsUnlike(game.Shot("menu.ppm")), 0);
    EXPECT_GT(game.Shot("game.ppm").PixelsUnlike(game.Shot("menu.ppm")),
              Screenshot::Width * Screenshot::Height / 2);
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
