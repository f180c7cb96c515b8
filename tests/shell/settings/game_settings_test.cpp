/*
 * Runs the player's settings against a file in the test's own folder. Many tests write that file
 * through Load, change a setting, save, and then look at the text or at a fresh GameSettings, so
 * that writing and reading are both checked. The special options and the house count are globals,
 * set anew for each test by the fixture.
 */
#include "shell/settings/game_settings.h"

#include <gmock/gmock.h>

#include "core/record.h"
#include "simulation/scenario/multiplayer_game.h"
#include "tests/support/game_folder.h"
#include "tests/support/test_machine.h"
#include "world/game_state.h"
#include "world/map/theater_data.h"

// These tests link without the simulation.
int MultiplayerHouseCount = 4;

namespace {

using testing::HasSubstr;
using testing::Not;

struct Settings : testing::Test {
    void Load(const std::string& options) {
        folder.Write(SettingsFileName, "[Options]\r\n" + options);
        settings.LoadFromIni();
    }

    TestMachine machine;
    GameFolder folder;
    ScopedValue<Flags<Special>> special{SpecialOptions, Special::ScatterOnTheMove};
    ScopedValue<int> houses{MultiplayerHouseCount, 4};
    GameSettings settings;
};

TEST_F(Settings, AbsentKeysHaveOtherDefaultsThanAnAbsentFile) {
    // There is no file yet, so this must come before Load, which leaves one behind.
    settings.LoadFromIni();
    EXPECT_EQ(settings.Volume, 224);
    EXPECT_TRUE(settings.DeathAnnounce);
    Load("");
    EXPECT_EQ(settings.Volume, 160);
    EXPECT_EQ(settings.ScoreVolume, 255);
    EXPECT_FALSE(settings.DeathAnnounce);
}

TEST_F(Settings, OddValuesAreHeldInRange) {
    // Not all of this is plain cutting off: a brightness of 255 comes out as 256.
    Load("GameSpeed=-1\r\nScrollRate=99\r\nVolume=999\r\nTint=-4\r\nBrightness=255\r\nContrast=9999\r\n");
    EXPECT_EQ(settings.GameSpeed, 0);
    EXPECT_EQ(settings.ScrollRate, 7);
    EXPECT_EQ(settings.Volume, 255);
    EXPECT_EQ(settings.GetTint(), 0);
    EXPECT_EQ(settings.GetBrightness(), 256);
    EXPECT_EQ(settings.GetContrast(), 256);
}

TEST_F(Settings, SavingKeepsAllElseInALongFile) {
    // The key behind the 30,000 letters shows whether anything after the long line was lost.
    const std::string rest = "[PhoneBook]\r\nLong=" + std::string(30'000, 'x') + "\r\nLast=1\r\n";
    Load("Brightness=255\r\n" + rest);
    settings.SetScoreShuffle(true);
    ASSERT_TRUE(settings.SaveToIni());

    const std::string text = folder.ReadText(SettingsFileName);
    EXPECT_TRUE(text.ends_with(rest));
    EXPECT_THAT(text, HasSubstr("Brightness=256\r\n"));
    EXPECT_THAT(text, Not(HasSubstr("SlowPalette")));

    GameSettings again;
    again.LoadFromIni();
    EXPECT_EQ(again.GetBrightness(), 256);
    EXPECT_TRUE(again.IsScoreShuffle);
}

TEST_F(Settings, SavingKeepsAllAfterANulAndPutsTheKeysAheadOfIt) {
    using namespace std::string_literals;
    const std::string rest = "\0[Notes]\r\nSeen=1\r\n\xFF\0"s;
    folder.Write(SettingsFileName, "[Options]\r\nVolume=10\r\n" + rest);
    settings.LoadFromIni();
    settings.SetScoreShuffle(true);
    ASSERT_TRUE(settings.SaveToIni());

    const std::string text = folder.ReadText(SettingsFileName);
    // Must hold before the next check, which finds the part ahead by subtracting the size of the
    // kept part.
    ASSERT_TRUE(text.ends_with(rest)) << testing::PrintToString(text);
    EXPECT_THAT(text.substr(0, text.size() - rest.size()), HasSubstr("IsScoreShuffle=1\r\n"));
    GameSettings again;
    again.LoadFromIni();
    EXPECT_EQ(again.Volume, 10);
    EXPECT_TRUE(again.IsScoreShuffle);
}

TEST_F(Settings, HiddenKeysCountOnlyWithTheirOwnText) {
    // A plain 1, another key's text and no text at all: none counts, so the bits stay at 0x20, the
    // fixture's starting option.
    Load("TrueNames=1\r\nCombat=Rollcall\r\nPlayers=\r\n");
    EXPECT_EQ(SpecialOptions.Bits(), 0x20u);
    EXPECT_EQ(MultiplayerHouseCount, 4);

    Load(
        "TrueNames=ROLLCALL\r\nPlayers=Fullhouse\r\nRotation=Backandforth\r\nHelipad=Bareslab\r\n"
        "MCV=Strikecamp\r\nBibs=Baresoil\r\nTreeTarget=Firewood\r\nCombat=Holdtheline\r\nScores=Encore\r\n"
        "CombatIQ=Sharpwits\r\nOverrun=Treadmarks\r\nSounds=Otherears\r\nScrolling=Sidestep\r\n");
    // 0x20 is not among these bits, so at least one of the texts switches the starting option off.
    EXPECT_EQ(SpecialOptions.Bits(), 0x0EC43C50u);
    EXPECT_EQ(MultiplayerHouseCount, 6);
}

TEST_F(Settings, TheSilenceOfALinkedGameIsNeverSavedAsThePlayersOwn) {
    Load("ScoreVolume=200\r\n");
    settings.SilenceScore();
    // The second call finds a volume of 0 and must not take that for the player's own.
    settings.SilenceScore();
    EXPECT_EQ(settings.ScoreVolume, 0);
    ASSERT_TRUE(settings.SaveToIni());
    EXPECT_THAT(folder.ReadText(SettingsFileName), HasSubstr("ScoreVolume=200\r\n"));
    settings.RestoreScore();
    EXPECT_EQ(settings.ScoreVolume, 200);

    // A volume that the player sets meanwhile is the player's.
    settings.SilenceScore();
    settings.SetScoreVolume(90);
    ASSERT_TRUE(settings.SaveToIni());
    EXPECT_THAT(folder.ReadText(SettingsFileName), HasSubstr("ScoreVolume=90\r\n"));
    settings.RestoreScore();
    EXPECT_EQ(settings.ScoreVolume, 90);
}

TEST_F(Settings, PictureControlsRebuildAndShowThePalette) {
    TheaterPalette.fill(40);
    settings.SetBrightness(0);
    EXPECT_NEAR(PaletteShadow[0], 20, 1);
    EXPECT_EQ(PaletteShadow.back(), 40);

    // Set to 128 first, since the 0 above would darken the colours as well. The 36 expected below
    // is halfway from 40 to 32.
    settings.SetBrightness(128);
    settings.SetContrast(0);
    EXPECT_NEAR(GamePalette[0], 36, 1);

    // Without colour the second part rises to the strongest, 60, and not to the average, about 27.
    const PaletteFile grey = AdjustPalette({60, 10, 10}, {.Color = 0});
    EXPECT_NEAR(grey[1], 60, 1);
}

TEST_F(Settings, ARecordingsSettingsAreReadInTheirOrderAndHeldInRange) {
    // Two four-byte numbers, 99 and -1, then six single bytes and four bytes of flags, lowest byte
    // first. The 99 is held at 7 and the -1 at 0; 0x14 has two bits set, for the shuffle and the
    // free scrolling.
    const ByteBuffer header = {99, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 100, 2, 3, 255, 5, 6, 0x14, 0, 0, 0};
    ByteReader reader(header);
    Record record(reader);
    settings.Fields(record);

    EXPECT_TRUE(record.Ok());
    EXPECT_EQ((std::vector<int>{settings.GameSpeed, settings.ScrollRate, settings.GetBrightness(),
                                settings.Volume, settings.ScoreVolume, settings.GetContrast(),
                                settings.GetColor(), settings.GetTint()}),
              (std::vector{7, 0, 72, 2, 3, 256, 5, 6}));
    EXPECT_TRUE(settings.IsScoreShuffle && settings.FreeScrolling);
    EXPECT_FALSE(settings.AutoScroll || settings.IsScoreRepeat || settings.DeathAnnounce);
}

}  // namespace
