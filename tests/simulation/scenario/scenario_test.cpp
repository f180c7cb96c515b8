/*
 * Follows a mission from the choice of its scenario file through loading, multiplayer set-up and
 * play to its end and whatever comes next. TestGame starts a scenario from text, and ShellStandIn
 * records the movies, boxes and calls the game makes and answers its questions. Much of the state
 * is global and is therefore set or cleared just before the step under test. The MissionEnds tests
 * raise a pending flag and run one frame, in which the mission flow goes all the way to the next
 * mission or out of the game.
 */
#include <gmock/gmock.h>

#include <functional>
#include <set>

#include "simulation/game_frame.h"
#include "simulation/houses/base_plan.h"
#include "simulation/houses/player_scores.h"
#include "simulation/saves/saved_game.h"
#include "simulation/scenario/mission_flow.h"
#include "simulation/scenario/mission_score.h"
#include "simulation/structures/structure.h"
#include "tests/support/test_game.h"

namespace {

using testing::ElementsAre;

// Each movie is named after its key, so the list of movies played shows directly which keys were
// used and in what order.
constexpr std::string_view WithMovies = R"(
    [Basic]
    Intro=INTRO
    Brief=BRIEF
    Action=ACTION
    Win=WIN
    Lose=LOSE
    [Briefing]
    1=Go.
)";

// A side other than GoodGuy gets the BadGuy campaign.
GameSetup Mission(int number, HouseId side = HouseId::GoodGuy) {
    return {.ScenarioNumber = number,
            .ScenarioPlayer = side == HouseId::GoodGuy ? Campaign::GoodGuy : Campaign::BadGuy,
            .PlayerSide = side};
}

TEST(ScenarioFileName, SpellsItsCodesAndPicksAmongTheFilesThatExist) {
    TestGame game;
    // The name is built from SC, a letter for the campaign, the number in two digits, a letter for
    // the direction and one for the variant.
    EXPECT_EQ(ScenarioFileName(3, Campaign::BadGuy, Direction::West, Variant::C), "SCB03WC");
    EXPECT_EQ(ScenarioFileName(12, Campaign::Special, Direction::East, Variant::Lost), "SCJ12EL");
    // With no matching file to choose from, a random variant comes out as X.
    EXPECT_EQ(ScenarioFileName(1, Campaign::TwoPlayer, Direction::East, Variant::Random), "SCM01EX");

    // C is left out on purpose: the search for variants ends at the gap, so D is not picked
    // although its file exists.
    for (const char* name : {"SCG02EA", "SCG02EB", "SCG02ED"}) game.WriteScenario(name, "");
    std::set<std::string> names;
    for (int i = 0; i < 60; ++i) {
        names.insert(ScenarioFileName(2, Campaign::GoodGuy, Direction::Random, Variant::Random));
    }
    // The direction is drawn as well. West has no files and gives X, while 60 draws are enough for
    // all three names to turn up.
    EXPECT_THAT(names, ElementsAre("SCG02EA", "SCG02EB", "SCG02WX"));
}

TEST(ScenarioLoading, WorksOutBuildLevelAndCarriedCredits) {
    // BuildLevel is ignored for mission 15, which uses its own number, and obeyed for 16, even
    // when it is 0. Without the line, mission 21 gets level 21. Money is a percentage of the 1000
    // carried: 50 gives 500, a cap of 300 cuts that to 300, and 10000 would give 100000 but stops
    // at 65535.
    const struct {
        int Number;
        const char* Lines;
        int Level;
        int Credits;
    } cases[] = {
        {15, "BuildLevel=3", 15, 1000},
        {16, "BuildLevel=3\nCarryOverMoney=50", 3, 500},
        {21, "CarryOverMoney=50\nCarryOverCap=300", 21, 300},
        {21, "BuildLevel=0\nCarryOverMoney=10000", 0, 65535},
        {21, "BuildLevel=99", 99, 1000},
    };
    TestGame game;
    for (const auto& [number, lines, level, credits] : cases) {
        CarriedCredits = 1000;
        ASSERT_TRUE(game.Start(std::string("[Basic]\nPlayer=BadGuy\n") + lines, Mission(number)));
        EXPECT_EQ(ScenarioBuildLevel, level) << lines;
        EXPECT_EQ(LocalHouse->Credits, credits) << lines;
        // The Player line decides the house, even though the mission belongs to the other
        // campaign.
        EXPECT_EQ(LocalHouse->Id(), HouseId::BadGuy);
        EXPECT_TRUE(LocalHouse->Human);
    }
}

TEST(ScenarioLoading, TakesTextsSafely) {
    TestGame game("[Basic]\nWin=..\\OUT\nLose=ABCDEFGHIJKLMNOP\n[Briefing]\n1=One\n2=two.\n4=Never");
    EXPECT_EQ(BriefingText, "One two. ");
    // A movie name that holds a path is not used; x takes its place.
    EXPECT_EQ(WinMovie, "x");
    // Thirteen characters are kept of the sixteen.
    EXPECT_EQ(LoseMovie, "ABCDEFGHIJKLM");

    game.WriteScenario("MISSFRE", "[SCG16EA]\n1=" + std::string(300, 'a') + "\n2=" + std::string(300, 'b'));
    game.Start("A");
    // The mission file's text replaces the scenario's own and is cut at 511 characters: 300, a
    // blank and 210.
    EXPECT_EQ(BriefingText, std::string(300, 'a') + " " + std::string(210, 'b'));
    // For each character the sum is doubled and the character added. The file is the letter A and
    // a line end: 65 * 2 + 13 = 143, then 143 * 2 + 10 = 296.
    EXPECT_EQ(ScenarioChecksum, ('A' * 2 + '\r') * 2u + '\n');
}

TEST(ScenarioLoading, AsksForTheScenariosDisc) {
    TestGame game;
    const std::pair<GameSetup, GameDisc> cases[] = {{Mission(1, HouseId::BadGuy), GameDisc::Any},
                                                    {Mission(2), GameDisc::FirstSide},
                                                    {Mission(2, HouseId::BadGuy), GameDisc::SecondSide},
                                                    {Mission(20), GameDisc::AddOn}};
    for (const auto& [setup, disc] : cases) {
        // Reset each time, so that a disc asked for by the previous case cannot pass for this
        // one's.
        RequiredDisc = GameDisc::Any;
        game.Start("", setup);
        EXPECT_EQ(RequiredDisc, disc);
    }
}

TEST(ScenarioLoading, RefusesWhatCannotBePlayed) {
    GameSetup badColour = LinkedGame();
    badColour.PlayerIds[1] = MakePlayerId(6, HouseId::GoodGuy);
    const std::pair<const char*, GameSetup> cases[] = {{"[Basic]\nPlayer=Nobody", SoloGame()},
                                                       {"[MAP]\nWidth=64", SoloGame()},
                                                       {"", LinkedGame(5)},
                                                       {"", badColour}};
    TestGame game;
    for (const auto& [scenario, setup] : cases) {
        ShellStandIn.Boxes.clear();
        EXPECT_FALSE(game.Start(scenario, setup)) << scenario;
        EXPECT_THAT(ShellStandIn.Boxes, ElementsAre(Text::ScenarioUnreadable));
        // A failed start must still undo its set-up: the nesting count returns to zero and no
        // houses are left behind.
        EXPECT_EQ(SetupNesting, 0);
        EXPECT_EQ(PlayerHousePool.Count(), 0);
    }
    EXPECT_FALSE(LoadMission("MISSING"));
}

int CratesOnMap() {
    int count = 0;
    for (CellNumber cell = 0; cell < MapCellCount; ++cell)
        count += WorldMap[cell].Overlay == OverlayId::Wcrate;
    return count;
}

// With 64 cells to a row these are columns 8 and 53 of rows 8 and 53.
constexpr std::string_view FourCorners = "[Waypoints]\n0=520\n1=565\n2=3400\n3=3445";

TEST(MultiplayerStart, GivesEachPlayerACornerAndForces) {
    GameSetup setup = LinkedGame(2, 1);
    setup.BuildLevel = 0;
    setup.UnitCount = 10;
    setup.Crates = true;
    setup.SpecialOptions = Special::CaptureTheFlag;
    TestGame game(FourCorners, setup);

    const HouseId first = PlayerHouseIds[0];
    const HouseId second = PlayerHouseIds[1];
    EXPECT_EQ(LocalHouse->Id(), second);
    EXPECT_EQ(LocalHouse->Name, "Player1");
    EXPECT_EQ(LocalHouse->Credits, 5000);
    EXPECT_EQ(PlayerHousePool.Count(), 4 + 2);
    // The two sides get different forces from the same UnitCount of 10: six Mtnk for the first
    // player, twelve Ltnk for the second.
    EXPECT_EQ(game.Count(VehicleId::Mtnk, first), 6);
    EXPECT_EQ(game.Count(VehicleId::Ltnk, second), 12);
    EXPECT_EQ(game.Count(InfantryId::E1, first), 4);
    EXPECT_EQ(CratesOnMap(), 2);

    const GroundVehicle& one = *game.Find(VehicleId::Mcv, first);
    const GroundVehicle& other = *game.Find(VehicleId::Mcv, second);
    // Which corner a player draws is not fixed, so each of the four is accepted.
    EXPECT_THAT(one.Coord.Cell(), testing::AnyOf(520, 565, 3400, 3445));
    EXPECT_THAT(other.Coord.Cell(), testing::AnyOf(520, 565, 3400, 3445));
    EXPECT_EQ(other.FlagHouse, second);
}

TEST(MultiplayerStart, FillsFreeSeatsWithAlliedComputers) {
    GameSetup setup = LinkedGame(3);
    setup.BuildLevel = 2;
    setup.UnitCount = 5;
    setup.ComputerPlayers = true;
    TestGame game(FourCorners, setup);

    // Gathers the houses afresh on each call, since the test starts a second game and pointers
    // from the first would be out of date.
    const auto computers = [] {
        std::vector<PlayerHouse*> found;
        for (int seat = 0; seat < MultiplayerHouseCount; ++seat) {
            if (!PlayerHouseById(HouseOfSeat(seat))->Human)
                found.push_back(PlayerHouseById(HouseOfSeat(seat)));
        }
        return found;
    };
    const PlayerHouse& lone = *computers().at(0);
    // The computer's side is not fixed either, so the expected vehicles and their numbers follow
    // from it.
    const bool first = lone.Side == HouseId::GoodGuy;
    // Colours 0 to 2 belong to the three human players.
    EXPECT_GE(lone.ColourIndex, 3);
    EXPECT_EQ(game.Count(VehicleId::Mcv, lone.Id()), 0);
    EXPECT_EQ(game.Count(first ? VehicleId::Mtnk : VehicleId::Ltnk, lone.Id()), first ? 6 : 12);
    EXPECT_EQ(game.Count(first ? VehicleId::Jeep : VehicleId::Bggy, lone.Id()), 3);
    EXPECT_EQ(game.Find(InfantryId::E1, lone.Id())->Mission, MissionId::TimedHunt);

    // More houses than start cells.
    MultiplayerHouseCount = 6;
    ASSERT_TRUE(game.Start(FourCorners, setup));
    ASSERT_EQ(computers().size(), 3u);
    EXPECT_TRUE(computers()[0]->IsAllyOfHouse(computers()[2]));
    EXPECT_FALSE(computers()[0]->IsAllyOfHouse(LocalHouse));
    for (const PlayerHouse* house : computers()) EXPECT_EQ(game.Count(InfantryId::E1, house->Id()), 1);
}

TEST(LogicFrame, CountsTimeAndDropsCratesOnlyInALinkedGame) {
    TestGame game;
    for (const GameSetup& setup : {SoloGame(), LinkedGame()}) {
        game.Start(FourCorners, setup);
        CrateTimerOn = true;
        game.Run(10);
        // The crate timer is switched on for both games, but only the linked one may act on it.
        EXPECT_EQ(CratesOnMap(), IsMultiplayer() ? 1 : 0);
        // Ten frames count 40 ticks, four to a frame.
        EXPECT_EQ(MissionScore.ElapsedTicks, 40u);
        EXPECT_EQ(EventGraceFrames, 440);
    }
    // The timer was set ten frames ago to a whole multiple of 900, at least seven of them; adding
    // the ten frames back recovers that value.
    EXPECT_EQ((CrateTimer.Remaining() + 10) % 900, 0);
    EXPECT_GE(CrateTimer.Remaining() + 10, 7 * 900);
}

TEST(LogicFrame, SkipsNoObjectBehindOneThatLeaves) {
    TestGame game("");
    for (const CellNumber cell : {700, 701, 702}) StartEffect(EffectId::Piff, CentreOfCell(cell));
    ASSERT_TRUE(game.RunUntil([] { return EffectAnimPool.Count() < 3; }));
    // The three effects start together and end in the same frame. If removing one made the loop
    // pass over its neighbour, some would still be there when the count first drops.
    EXPECT_EQ(EffectAnimPool.Count(), 0);
}

TEST(MissionFlow, PlaysTheMoviesThatSuitTheMission) {
    const std::pair<GameSetup, std::vector<std::string>> cases[] = {
        {Mission(1), {"INTRO", "ACTION"}},
        {Mission(1, HouseId::BadGuy), {"BRIEF", "ACTION"}},
        {Mission(2), {"INTRO", "BRIEF", "ACTION"}},
        {Mission(20), {"BRIEF", "ACTION"}},
    };
    TestGame game;
    for (const auto& [setup, movies] : cases) {
        ShellStandIn.Movies.clear();
        game.Start(WithMovies, setup);
        EXPECT_EQ(ShellStandIn.Movies, movies);
    }

    // The objective stands in for an add-on mission's missing movie.
    EXPECT_THAT(ShellStandIn.Objectives, ElementsAre("Go. "));
    // Without the movie file there is nothing to replay, so the dialog answers Resume. Once
    // BRIEF.KFM exists, it can answer ReplayMovie.
    EXPECT_EQ(ShowBriefingDialog(Text::ReplayMovie, Text::Ok), BriefingAnswer::Resume);
    game.Folder.Write("BRIEF.KFM", "");
    game.Start(WithMovies, Mission(20));
    EXPECT_EQ(ShellStandIn.Objectives.size(), 2u);
    EXPECT_EQ(ShowBriefingDialog(Text::ReplayMovie, Text::Ok), BriefingAnswer::ReplayMovie);
}

class MissionEnds : public testing::Test {
protected:
    MissionEnds() { game.FollowsMissionFlow = true; }

    // Takes the flag by reference, so one helper serves a win, a loss and a restart. The movies
    // are cleared first, which leaves only those played by the ending and what follows it.
    void End(bool& pending) {
        ShellStandIn.Movies.clear();
        pending = true;
        game.RunFrame();
    }

    TestGame game;
};

TEST_F(MissionEnds, AWinCarriesCreditsAndSabotageIntoTheNextMission) {
    game.Start(WithMovies, Mission(6));
    game.WriteScenario("SCG07EB", R"(
        [STRUCTURES]
        000=GoodGuy,NUKE,256,200,0,None
        001=BadGuy,NUKE,256,1200,0,None
        002=BadGuy,NUKE,256,1210,0,None
        [Base]
        Count=1
        000=NUKE,587210240
    )");
    // The choice of region after a win sets the variant, which is why the next mission loads as
    // SCG07EB.
    ShellStandIn.OnChooseWorldRegion = [] { ScenarioVariant = Variant::B; };
    LocalHouse->Credits = 700;
    LocalHouse->MissileParts[1] = false;
    // The building type blown up in this mission is taken from the enemy in the next. The NUKE at
    // 1200 goes, while the one at 1210 and the player's own stay, which leaves two. The base plan
    // loses its entry as well.
    LastDemolishedKind = StructureId::Nuke;
    // A restart is asked for in the same frame; the win must take precedence.
    MissionRestartPending = true;
    End(MissionWonPending);

    EXPECT_EQ(ScenarioName, "SCG07EB");
    EXPECT_EQ(ShellStandIn.Movies.front(), "WIN");
    EXPECT_EQ(ShellStandIn.Calls("ShowMissionScore"), 1);
    EXPECT_TRUE(ShellStandIn.Boxes.empty());
    EXPECT_EQ(LocalHouse->Credits, 700);
    EXPECT_THAT(LocalHouse->MissileParts, ElementsAre(true, false, true));
    EXPECT_EQ(game.Count(StructureId::Nuke), 2);
    EXPECT_EQ(game.Find(StructureId::Nuke, HouseId::BadGuy)->Coord.Cell(), 1210);
    EXPECT_TRUE(ComputerBasePlan.Nodes.IsEmpty());
    // The demolition is used up by one mission and must not affect another.
    EXPECT_EQ(LastDemolishedKind, StructureId::None);
}

TEST_F(MissionEnds, TheAirfieldSkipsAMissionAndAMissingOneEndsTheGame) {
    game.Start("", Mission(6));
    // An airfield makes the win in mission 6 lead to 8 instead of 7. No file for 8 is written
    // here, so the load fails and the game ends with a message.
    LastDemolishedKind = StructureId::Afld;
    End(MissionWonPending);
    EXPECT_EQ(ScenarioName, "SCG08EA");
    EXPECT_THAT(ShellStandIn.Boxes, ElementsAre(Text::ScenarioUnreadable));
    EXPECT_FALSE(GameInProgress);
}

// Only the win of the mission in which the airfield fell may skip the next one. Whatever sets the
// mission up again in between forgets the demolition, so the skipped mission is played, with its own
// airfield standing.
TEST_F(MissionEnds, ADemolitionCountsOnlyForTheWinThatFollowsIt) {
    constexpr std::string_view Sabotage = R"(
        [STRUCTURES]
        000=BadGuy,AFLD,256,1300,0,None
        001=BadGuy,NUKE,256,2080,0,None
        [INFANTRY]
        000=GoodGuy,ZEVO,256,1100,0,Sleep,0,None
    )";
    const auto demolish = [this] {
        game.Find(StructureId::Afld)->PlantCharge(*game.Find(InfantryId::Zevo));
        ASSERT_TRUE(game.RunUntil([] { return TestGame::Count(StructureId::Afld) == 0; }, 100));
    };
    // Each case does something between the demolition and the win, and names the mission expected
    // next. Only the first goes straight to the win and so skips to 8.
    const struct {
        const char* Between;
        std::function<void()> SetUpAgain;
        const char* Next;
    } cases[] = {
        {"nothing", [] {}, "SCG08EA"},
        {"a loss and a retry", [this] { End(MissionLostPending); }, "SCG07EA"},
        {"a restart from the options", [this] { End(MissionRestartPending); }, "SCG07EA"},
        {"a new game", [&] { game.Start(Sabotage, Mission(6)); }, "SCG07EA"},
        {"a saved game loaded", [] { ASSERT_TRUE(ReadSavedGame(1)); }, "SCG07EA"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Between);
        game.Start(Sabotage, Mission(6));
        // Only mission 7 has an airfield, so counting airfields tells which mission was really
        // loaded and whether its own was left standing.
        game.WriteScenario("SCG07EA", "[STRUCTURES]\n000=BadGuy,AFLD,256,1300,0,None");
        game.WriteScenario("SCG08EA", "");
        // Saved before the charge goes off, for the case that loads it again.
        ASSERT_TRUE(WriteSavedGame(1, "Before the charge"));
        demolish();
        each.SetUpAgain();
        ASSERT_TRUE(GameInProgress);
        End(MissionWonPending);

        EXPECT_EQ(ScenarioName, each.Next);
        EXPECT_EQ(game.Count(StructureId::Afld), std::string_view(each.Next) == "SCG07EA" ? 1 : 0);
    }
}

TEST_F(MissionEnds, ALossOffersTheMissionAgainWithoutItsBriefing) {
    game.Start(WithMovies, Mission(2));
    // The first answer tries the mission again, the second gives up.
    ShellStandIn.BoxAnswers = {0, 1};
    End(MissionLostPending);
    EXPECT_THAT(ShellStandIn.Movies, ElementsAre("LOSE", "INTRO", "ACTION"));
    EXPECT_TRUE(GameInProgress);
    End(MissionLostPending);
    EXPECT_FALSE(GameInProgress);

    for (bool* pending : {&MissionLostPending, &MissionRestartPending}) {
        game.Start(WithMovies, Mission(2));
        // The file is replaced while the mission runs, so setting it up again fails, and the game
        // must end rather than go on half loaded.
        game.WriteScenario("SCG02EA", "[Basic]\nPlayer=Nobody");
        End(*pending);
        EXPECT_FALSE(GameInProgress);
    }
}

TEST_F(MissionEnds, AddOnAndLinkedGamesEndAtTheirScore) {
    game.Start("", Mission(20));
    End(MissionWonPending);
    EXPECT_FALSE(GameInProgress);
    EXPECT_EQ(ShellStandIn.Calls("ShowMissionScore"), 1);

    for (int round = 0; round < 5; ++round) {
        game.Start(FourCorners, LinkedGame());
        End(round % 2 ? MissionWonPending : MissionLostPending);
        EXPECT_FALSE(GameInProgress);
    }
    EXPECT_EQ(ShellStandIn.Calls("ShowMultiplayerScore"), 5);
    EXPECT_EQ(PlayerScoreRounds, 5);
    // Five rounds have been played, but there are only four score columns, so the current one
    // stays at 3, the last.
    EXPECT_EQ(CurrentScoreRound, 3);
}

TEST_F(MissionEnds, TheLastMissionEndsTheProgram) {
    game.Start("[Basic]\nPlayer=BadGuy", Mission(13, HouseId::BadGuy));
    const auto win = [this] {
        // The win ends the process, so the check has to run on the way out: the handler sets exit
        // code 0 only if the ending played exactly once. It uses the global ShellStandIn because
        // atexit takes a plain function that cannot capture anything.
        std::atexit([] { std::_Exit(ShellStandIn.Calls("PlaySecondSideEnding") == 1 ? 0 : 1); });
        End(MissionWonPending);
    };
    // The win runs in a child process, so its exit does not end the test program. If it returned
    // instead of exiting, the test would fail.
    EXPECT_EXIT(win(), testing::ExitedWithCode(0), "");
}

}  // namespace
