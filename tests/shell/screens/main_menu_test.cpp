#include "shell/screens/main_menu.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/record.h"
#include "core/ticks.h"
#include "media/digital_sound.h"
#include "media/music.h"
#include "shell/program/command_line.h"
#include "simulation/events/recording.h"
#include "tests/shell/tactical/map_screen_fixture.h"
#include "tests/support/heard_sound.h"
#include "tools/formats/sample_writer.h"

namespace {

constexpr platform::SoundFormat TuneFormat = {22'050, 8, 1};
constexpr int SamplesPerTick = TuneFormat.Rate / TicksPerSecond;
constexpr int MenuTimeOutTicks = 60 * TicksPerSecond;
constexpr int AFewSeconds = 5 * TicksPerSecond;

// The title menu over a sound card. Its tune holds one level from end to end, so that a fade or a fresh
// start shows in what is heard as a break in that level.
class MainMenu : public MapScreenTest {
protected:
    static constexpr int TuneTicks = 100 * TicksPerSecond;  // longer than any test: it never loops

    void SetUp() override {
        MapScreenTest::SetUp();
        ASSERT_TRUE(StartDigitalSound({.Card = 1}));
        game_.Folder.Write("MAP1.AUD", formats::WriteSample(ByteBuffer(TuneTicks * SamplesPerTick, 0xC0),
                                                            TuneFormat, SampleCoding::Raw));
        ThemeMusic.ScanThemeFiles();
        MusicReady = true;
        UserSettings.ApplyScoreVolume();
    }

    void TearDown() override {
        ThemeMusic.Stop();
        MusicReady = false;
        StopDigitalSound();
        MapScreenTest::TearDown();
    }

    // How long, in ticks, each unbroken stretch of the tune at its full level lasted.
    std::vector<int> TuneStretches() const {
        const std::vector<int>& left = heard_.Left;
        const int full = left.empty() ? 0 : *std::max_element(left.begin(), left.end());
        std::vector<int> stretches;
        for (auto at = left.begin(); at != left.end();) {
            const auto start = std::find(at, left.end(), full);
            at = std::find_if(start, left.end(), [full](int sample) { return sample != full; });
            if (at != start) stretches.push_back(static_cast<int>(at - start) / SamplesPerTick);
        }
        return stretches;
    }

    HeardSound heard_;
};

// The first button has the highlight, and the up key wraps round to the last: the way out, the intro and
// the load are the first, second and fourth from the end, with or without the expansion missions.
const std::string Exit = "key up\nkey enter\n";
const std::string Intro = "key up\nkey up\nkey enter\n";
const std::string Load = "key up\nkey up\nkey up\nkey up\nkey enter\n";
const std::string PastTheTimeOut = "wait " + std::to_string(MenuTimeOutTicks + 2 * TicksPerSecond) + "\n";

TEST_F(MainMenu, TheTitleTuneGoesOnWhileTheMenuComesBackAndStartsAgainAfterTheIntro) {
    const std::string noSavedGames = "wait 60\nkey enter\n";
    game_.Machine.Feed("wait 120\n" + Load + noSavedGames + "wait 120\n" + PastTheTimeOut + Intro +
                       "wait 600\n" + Exit);
    EXPECT_FALSE(RunMainMenu(false));

    const std::vector<int> stretches = TuneStretches();
    ASSERT_EQ(stretches.size(), 2u) << testing::PrintToString(stretches);
    EXPECT_GT(stretches[0], MenuTimeOutTicks + AFewSeconds);  // across the load and the time-out
    EXPECT_GT(stretches[1], AFewSeconds);
}

// A recorded game whose mission the disc lacks is the way to a mission that cannot begin.
TEST_F(MainMenu, TheTitleTuneStartsAgainWhenAMissionCannotBegin) {
    RecordingHeader header = SoloGame();
    header.ScenarioNumber = 99;
    ByteWriter writer;
    Record record(writer);
    header.Fields(record);
    game_.Folder.Write(RecordFileName, writer.Data());
    const ScopedValue<bool> attract(AttractMode, true);

    const std::string unreadable = "wait 120\nkey enter\n";
    game_.Machine.Feed("wait 120\n" + PastTheTimeOut + unreadable + "wait 600\n" + Exit);
    EXPECT_FALSE(RunMainMenu(false));

    const std::vector<int> stretches = TuneStretches();
    ASSERT_EQ(stretches.size(), 2u) << testing::PrintToString(stretches);
    EXPECT_GE(stretches[0], MenuTimeOutTicks);
    EXPECT_GT(stretches[1], AFewSeconds);
}

}  // namespace
