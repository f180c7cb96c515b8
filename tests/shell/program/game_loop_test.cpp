/*
 * Checks how the game loop and the code around it treat state that outlasts one call: chat lines,
 * dialog requests, player settings and opened archives. Tests set globals directly or feed timed
 * keys to the simulated machine, then run a frame or call the function under test. ScopedValue
 * restores those globals that the tests change for a while.
 */
#include "shell/program/game_loop.h"

#include <fstream>
#include <iterator>

#include "core/archive_file.h"
#include "core/needs.h"
#include "core/search_path.h"
#include "netplay/multiplayer.h"
#include "shell/display/command_keys.h"
#include "shell/program/playback.h"
#include "shell/ui/message_box.h"
#include "shell/ui/message_list.h"
#include "shell/ui/needs.h"
#include "simulation/scenario/multiplayer_game.h"
#include "simulation/scenario/scenario.h"
#include "tests/shell/tactical/map_screen_fixture.h"
#include "tools/formats/archive_writer.h"
#include "world/game_state.h"

namespace {

class GameLoopTest : public MapScreenTest {
protected:
    // Starts an empty list and drops any line being typed. The list is global, so tests that type
    // clear it again when they finish.
    static void ResetMessages() { ScreenMessages.Init(0, 0, 6, 21, 7); }
};

TEST_F(GameLoopTest, LettersTypedIntoTheChatLineGiveNoOrders) {
    const ScopedValue<GameMode> linked(GameType, GameMode::NullModem);
    ResetMessages();
    // With a unit selected, a letter that slipped past the chat line could give it an order, which
    // the empty event queue below rules out.
    ASSERT_TRUE(game_.Find(VehicleId::Jeep)->AddToSelection());

    for (const Key key : {Key::F1, Key::S, Key::Space, Key::X}) HandleCommandKey(key);
    EXPECT_EQ(ScreenMessages.GetEditText(), "s x");
    EXPECT_EQ(OutgoingEventQueue.Count(), 0);
    EXPECT_EQ(DialogRequest, RequestedDialog::None);
    ResetMessages();
}

// Over a link there is one other player, so only the first and the last key of the range begin a line.
TEST_F(GameLoopTest, OnALinkTheFirstAndLastFunctionKeysOfTheHousesBeginALine) {
    struct Case {
        GameMode Mode;
        int Houses;
        std::vector<int> Opening;  // F1 is 0
    };
    // With 4 houses the range is F1 to F4, so offsets 0 and 3 open a line; with 6 it is F1 to F6,
    // so 0 and 5 do.
    const Case cases[] = {
        {GameMode::NullModem, 4, {0, 3}},
        {GameMode::Modem, 6, {0, 5}},
        {GameMode::SinglePlayer, 4, {}},
    };
    for (const Case& test : cases) {
        const ScopedValue<GameMode> mode(GameType, test.Mode);
        const ScopedValue<int> houses(MultiplayerHouseCount, test.Houses);
        std::vector<int> opening;
        for (int key = 0; key < 10; ++key) {
            // A line left open by one key would make every later key seem to open one.
            ResetMessages();
            HandleCommandKey(KeyCode::FromBits(static_cast<uint16_t>(ToInt(Key::F1) + key)));
            if (ScreenMessages.IsEditing()) opening.push_back(key);
        }
        ResetMessages();
        HandleCommandKey({Key::F1, KeyBit::Shift});
        EXPECT_FALSE(ScreenMessages.IsEditing()) << "with Shift";
        EXPECT_EQ(opening, test.Opening) << test.Houses << " houses, mode " << ToInt(test.Mode);
    }
    ResetMessages();
}

TEST_F(GameLoopTest, ThePlayersOwnSettingsComeBackAfterAPlaybackAndALinkedGame) {
    std::ifstream recording(std::string(KORVANE_BUILD_FOLDER) + "/data/french/RECORD.BIN", std::ios::binary);
    const ByteBuffer recorded{std::istreambuf_iterator<char>(recording), {}};
    game_.Folder.Write(RecordFileName, recorded);

    // The speed must differ from the recorded one; the check after BeginPlayback makes sure that
    // there is a change to undo.
    UserSettings.SetGameSpeed(1);
    UserSettings.SetScoreVolume(50);
    const Flags<Special> options = SpecialOptions;
    ASSERT_TRUE(BeginPlayback());
    ASSERT_NE(UserSettings.GameSpeed, 1);
    WindUpGame();
    EXPECT_FALSE(PlaybackActive);
    EXPECT_EQ(UserSettings.GameSpeed, 1);
    EXPECT_EQ(UserSettings.ScoreVolume, 50);
    EXPECT_EQ(SpecialOptions, options);

    // Silencing the music for a game must not cost the player the chosen volume either.
    UserSettings.SilenceScore();
    WindUpGame();
    EXPECT_EQ(UserSettings.ScoreVolume, 50);
}

TEST_F(GameLoopTest, ADialogAskedForAsAMissionEndsIsNotServedInTheNext) {
    DialogRequest = RequestedDialog::Options;
    // The restart is handled within the next frame, which has to drop the waiting request instead
    // of showing its dialog in the new mission.
    MissionRestartPending = true;
    RunGameFrame();
    EXPECT_TRUE(GameInProgress);
    EXPECT_EQ(DialogRequest, RequestedDialog::None);

    DialogRequest = RequestedDialog::Resign;
    ResetForNewGame();
    EXPECT_EQ(DialogRequest, RequestedDialog::None);
}

TEST_F(GameLoopTest, AQuestionOfResigningIsDroppedWhenItsMissionEndsBehindIt) {
    DialogRequest = RequestedDialog::Resign;
    MissionRestartPending = true;
    // Enter comes only after 30 ticks, as a way out should the box stay open. The restart behind
    // it has to close the question, and the answer then counts as no.
    game_.Machine.Feed("wait 30\nkey enter");
    EXPECT_FALSE(ShowYesNoBox());
    EXPECT_TRUE(GameInProgress);
}

TEST_F(GameLoopTest, TheMapCheckStopsAtACellThatIsWrong) {
    constexpr int BoxWait = 120;
    // Tells by the clock whether a message box came up: a box holds the frame until the key
    // arrives after 120 ticks, while a frame without one is done sooner.
    const auto ticksOfAFrame = [this] {
        game_.Machine.Feed("wait " + std::to_string(BoxWait) + "\nkey enter");
        const uint32_t start = SystemTimer.Elapsed();
        RunGameFrame();
        const auto ticks = static_cast<int>(SystemTimer.Elapsed() - start);
        game_.Machine.RunTicks(BoxWait);  // the key goes, if no box took it
        return ticks;
    };
    // The jeep is allocated but never put on the map, so a cell that lists it as an overlapper
    // contradicts the jeep's own state.
    MapDisplay[CellAt(20, 20)].AddOverlapper(*GroundVehiclePool.Allocate(VehicleId::Jeep, HouseId::GoodGuy));
    EXPECT_LT(ticksOfAFrame(), BoxWait) << "the check is off by default";

    const ScopedValue checking(MapCheckOn, true);
    EXPECT_GE(ticksOfAFrame(), BoxWait) << "a box waits for the key";
    MapDisplay[CellAt(20, 20)].Overlappers = {};
    EXPECT_LT(ticksOfAFrame(), BoxWait);
}

TEST_F(GameLoopTest, EachDiscThatIsAskedForHasItsOwnArchivesOpened) {
    // Each disc's general archive holds its own label, so reading DISC.TXT tells whose archive is
    // open. The other two archives are there but empty.
    for (const std::string label : {"TAV", "VEK"}) {
        formats::ArchiveWriter general;
        ASSERT_TRUE(general.Add("DISC.TXT", BytesOf(label)));
        game_.Folder.Write(label + "/GENERAL.MIX", general.Build());
        for (const char* name : {"/MOVIES.MIX", "/SCORES.MIX"}) {
            game_.Folder.Write(label + name, formats::ArchiveWriter().Build());
        }
    }
    const ScopedValue<std::vector<std::string>> path(SearchPathList, {"D:\\"});
    const auto onDisc = [] { return ArchiveFile("DISC.TXT").ReadText(); };

    game_.Folder.InsertDisc("TAV");
    ASSERT_TRUE(RequestGameDisc(GameDisc::FirstSide));
    EXPECT_EQ(onDisc(), "TAV");
    game_.Folder.InsertDisc("VEK");
    ASSERT_TRUE(RequestGameDisc(GameDisc::SecondSide));
    EXPECT_EQ(onDisc(), "VEK");
    // Any disc will do here, so the one already in stays in use.
    ASSERT_TRUE(RequestGameDisc(GameDisc::Any));
    EXPECT_EQ(onDisc(), "VEK");
}

}  // namespace
