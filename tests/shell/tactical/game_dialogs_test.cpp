/*
 * Drives the modal dialogs with scripted keys and clicks and then looks at what they leave behind:
 * settings, queued events, files in the test's folder and the state of the game. A script is fed
 * to the machine before the dialog is opened, because the dialog holds control until the script
 * closes it. Several tests open dialogs one after another on the same game, so a later step builds
 * on the files, settings or queue that an earlier one left. Changes to the game speed travel as
 * events and need game frames before they show.
 */
#include <gmock/gmock.h>

#include "core/archive_file.h"
#include "core/text.h"
#include "shell/dialogs/control_dialogs.h"
#include "shell/dialogs/expansion_dialog.h"
#include "shell/dialogs/options_menu.h"
#include "shell/dialogs/save_game_dialog.h"
#include "simulation/saves/saved_game.h"
#include "tests/shell/tactical/map_screen_fixture.h"

namespace {

using testing::HasSubstr;

class GameDialogsTest : public MapScreenTest {
protected:
    // The script has to be waiting before open() is called, since the call comes back only when
    // the dialog has closed. Its result is passed on, and a dialog that returns nothing works too.
    template <class Open> auto Operate(Open open, std::string_view script) {
        game_.Machine.Feed(script);
        return open();
    }

    static std::vector<int> Slots(bool withNewSlot) {
        std::vector<int> slots;
        for (const SavedGameEntry& entry : ListSavedGames(withNewSlot)) slots.push_back(entry.Number);
        return slots;
    }
};

TEST_F(GameDialogsTest, SavesLoadsAndDeletes) {
    // An empty description is refused first.
    Operate(RunOptionsMenu,
            "click 160 86\nkey enter\nwait 5\nkey enter\nwait 5\ntype Base\nkey enter\nwait 90\nkey escape");
    ASSERT_EQ(ReadSavedGameTitle(0).value_or(SavedGameTitle{}).Description, "Base");

    // The credits are spoiled after the save, so only a real load can bring back the 5000 that the
    // base started with.
    LocalHouse->Credits = 1;
    Operate(RunOptionsMenu, "key down\nkey down\nkey enter\nkey enter");
    EXPECT_EQ(LocalHouse->Credits, 5000);

    Operate(RunOptionsMenu, "click 160 97\nkey enter\nwait 5\nkey enter\nwait 5\nclick 10 190");
    EXPECT_FALSE(game_.Folder.Has("SAVEGAME.000"));
}

TEST_F(GameDialogsTest, ListsOnlyTheSlotsOwnFilesNewestFirst) {
    // 39 characters leave no room for the mark that is put before an obsolete game's description,
    // which is what the cut further down checks.
    const std::string longest(39, 'D');
    ASSERT_TRUE(WriteSavedGame(0, "sound"));
    ASSERT_TRUE(WriteSavedGame(1, longest));
    ByteBuffer older = game_.Folder.Read("SAVEGAME.001");
    ++older[49];  // its version
    game_.Folder.Write("SAVEGAME.001", older);
    // Long enough for a title, but its description has no end.
    game_.Folder.Write("SAVEGAME.003", std::string(100, 'A'));
    // None of these may pass for a slot. Were SAVEGAME.2 taken as slot 2, that number would no
    // longer be free for the new slot.
    for (const char* name : {"SAVEGAME.BAK", "SAVEGAME.2", "SAVEGAME.-01"}) game_.Folder.Write(name, "junk");
    const auto first = game_.Folder.Path() / "SAVEGAME.000";
    // Slot 0 was written first, so its time is moved an hour ahead to prove that the order comes
    // from the time and not from the number.
    last_write_time(first, last_write_time(first) + std::chrono::hours(1));

    EXPECT_EQ(Slots(false), (std::vector{0, 3, 1}));
    // The new slot heads the list with number 2, the gap between the used slots 1 and 3.
    EXPECT_EQ(Slots(true), (std::vector{2, 0, 3, 1}));
    const std::vector<SavedGameEntry> listed = ListSavedGames(false);
    const std::string mark(TextFor(Text::ObsoleteMark));
    EXPECT_EQ(listed[0].Description, "sound");
    EXPECT_EQ(listed[1].Description, mark);
    // The mark pushes the description to the right and the whole is cut to 39 characters, so the
    // last D's are lost, as many as the mark is long.
    EXPECT_EQ(listed[2].Description, (mark + longest).substr(0, 39));
    EXPECT_EQ(listed[1].Contents, SavedGameEntry::State::Obsolete);
    EXPECT_EQ(listed[2].Contents, SavedGameEntry::State::Obsolete);
}

TEST_F(GameDialogsTest, ASavedGameThatFailsHalfWayLeavesTheGameAndTheMenu) {
    ASSERT_TRUE(WriteSavedGame(0, "damaged"));
    const ByteBuffer saved = game_.Folder.Read("SAVEGAME.000");
    ByteBuffer damaged = saved;
    // Bytes 800 to 999 are spoiled and the start of the file is left as it was, so the title still
    // reads and the load fails only once it is under way.
    std::fill_n(damaged.begin() + 800, 200, 0x7F);
    game_.Folder.Write("SAVEGAME.000", damaged);

    // Refused, then back to the menu, which resumes.
    Operate(RunOptionsMenu,
            "click 160 75\nkey enter\nwait 90\nkey enter\nwait 5\nkey escape\nwait 5\nkey escape");
    EXPECT_TRUE(GameInProgress);
    // Saving again under the same description must give the same bytes as before the failed load.
    // One comparison thus covers all the state that a saved game holds.
    ASSERT_TRUE(WriteSavedGame(0, "damaged"));
    EXPECT_TRUE(game_.Folder.Read("SAVEGAME.000") == saved);
}

TEST_F(GameDialogsTest, TheMenuTakesTheDialogWindow) {
    // The window is emptied first, so the area found afterwards can only have been set by the menu
    // itself.
    SetWindowRect(WindowId::Dialog, {});
    Operate(RunOptionsMenu, "wait 2\nkey escape");
    EXPECT_EQ(TextWindowTable[WindowId::Dialog].Area(), (Rect{48, 50, 224, 100}));
}

TEST_F(GameDialogsTest, AbortingOffersToLeaveToStayAndToRestart) {
    // The three answers run from the least to the most lasting: Escape queues nothing, Left and
    // Enter ask for a restart, and Enter alone queues the exit. The count of 1 at the end also
    // shows that the restart queued no event.
    Operate(RunOptionsMenu, "key up\nkey enter\nwait 5\nkey escape\nwait 5\nkey escape");
    EXPECT_TRUE(OutgoingEventQueue.IsEmpty());
    Operate(RunOptionsMenu, "key up\nkey enter\nwait 5\nkey left\nkey enter");
    EXPECT_TRUE(MissionRestartPending);
    Operate(RunOptionsMenu, "key up\nkey enter\nwait 5\nkey enter");
    ASSERT_EQ(OutgoingEventQueue.Count(), 1);
    EXPECT_EQ(OutgoingEventQueue[0].Type, CommandEventType::Exit);
}

TEST_F(GameDialogsTest, SpeedChangesByOneEventAndIsWrittenAtOnce) {
    game_.Folder.Write("KORVANE.INI", "[Options]\r\n");
    // Moving the slider and escaping must send nothing, and neither must Enter with the speed
    // unchanged.
    Operate(RunGameControlsDialog, "key right\nkey escape");
    Operate(RunGameControlsDialog, "key enter");
    EXPECT_TRUE(OutgoingEventQueue.IsEmpty());

    // By way of the picture controls, where the brightness goes up a page.
    Operate(RunGameControlsDialog,
            "key right\nkey down\nkey left\nclick 160 128\nkey right\nkey escape\nclick 10 190");
    EXPECT_EQ(OutgoingEventQueue.Count(), 1);
    // The new speed of 3 is already in the file while the running game still has 4, because the
    // event is carried out only by the frames run below. The scroll rate needs no event and is 5
    // at once.
    EXPECT_EQ(UserSettings.GameSpeed, 4);
    EXPECT_EQ(UserSettings.ScrollRate, 5);
    EXPECT_EQ(UserSettings.GetBrightness(), 148);
    EXPECT_THAT(game_.Folder.ReadText("KORVANE.INI"), HasSubstr("GameSpeed=3"));
    Run(2);
    EXPECT_EQ(UserSettings.GameSpeed, 3);

    // Starts from the 148 left by the script above, and ends at 128 again.
    Operate(PictureControlsDialog, "key up\nkey up\nkey enter\nkey escape");
    EXPECT_EQ(UserSettings.GetBrightness(), 128);
}

// The picture changes as its sliders move, so it outlasts an Escape from the game controls; the speed
// and scroll rate, which change only when applied, do not.
TEST_F(GameDialogsTest, AnEscapeAfterThePictureControlsKeepsThePictureAndDropsTheSliders) {
    constexpr int BrightnessUpAPage = PictureControls::Neutral + 20;
    // Both rates are set apart from their usual 4 and are missing from the file, so finding 2 and
    // 3 in it shows that the values in force were written, not the moved sliders.
    UserSettings.SetGameSpeed(2);
    UserSettings.SetScrollRate(3);
    game_.Folder.Write("KORVANE.INI", "[Options]\r\nBrightness=128\r\n");

    // To the picture controls, the brightness up a page, back; then both sliders moved, and Escape.
    Operate(RunGameControlsDialog,
            "key down\nkey down\nkey enter\nkey right\nkey escape\nkey up\nkey left\nkey up\nkey right\n"
            "key escape");
    const std::string written = game_.Folder.ReadText("KORVANE.INI");
    EXPECT_THAT(written, HasSubstr("Brightness=" + std::to_string(BrightnessUpAPage)));
    EXPECT_THAT(written, HasSubstr("GameSpeed=2"));
    EXPECT_THAT(written, HasSubstr("ScrollRate=3"));
    EXPECT_EQ(UserSettings.GetBrightness(), BrightnessUpAPage);
    EXPECT_EQ(UserSettings.ScrollRate, 3);
    EXPECT_TRUE(OutgoingEventQueue.IsEmpty());
}

TEST_F(GameDialogsTest, AudioPanelSetsVolumesAndSwitches) {
    Operate(AudioPanelDialog, "click 160 57\nclick 115 161\nkey space\nkey escape");
    EXPECT_EQ(UserSettings.ScoreVolume, 144 - 16);
    EXPECT_EQ(UserSettings.Volume, 224);
    EXPECT_TRUE(UserSettings.IsScoreShuffle);
    EXPECT_FALSE(UserSettings.IsScoreRepeat);
}

TEST_F(GameDialogsTest, ExpansionChooserNamesTheMissionAndSurvivesAnEmptyList) {
    // The background is wanted, but not the missions that lie beside it.
    game_.Folder.Write("TITLE.CPS", ArchiveFile("TITLE.CPS").ReadAll());
    pictures_.Archives.remove_if(
        [](const MixArchive& archive) { return archive.FileName() == "GENERAL.MIX"; });
    EXPECT_FALSE(Operate(ExpansionMissionDialog, "key enter"));

    // All three missions have the same title, so the choice is checked by number and side: SCB98EA
    // gives 98 and Campaign::BadGuy.
    for (const char* name : {"SCG21EA", "SCG22WA", "SCB98EA"})
        game_.WriteScenario(name, "[Basic]\nName=Raid\n");
    EXPECT_TRUE(Operate(ExpansionMissionDialog, "key down\nkey enter"));
    EXPECT_EQ(ScenarioNumber, 98);
    EXPECT_EQ(ScenarioPlayer, Campaign::BadGuy);
}

}  // namespace
