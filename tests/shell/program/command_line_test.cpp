/*
 * Feeds argument lists to ReadProgramArguments and checks the result and the global settings it
 * leaves behind. The fixture gives those globals known values for each test and puts the old ones
 * back; between calls within a test, flags that must not carry over are cleared by hand.
 */
#include "shell/program/command_line.h"

#include <gtest/gtest.h>

#include "core/search_path.h"
#include "media/digital_sound.h"
#include "world/game_state.h"
#include "world/options.h"

namespace {

// What any switch in the table below leaves set, even an unknown one, except "-ordeal", which goes
// without the health bars.
constexpr Flags<Special> FirstGame = {Special::EnemyHealthBars, Special::ScatterOnTheMove,
                                      Special::ResourceGrows, Special::ResourceSpreads,
                                      Special::FastResource};
constexpr Flags<Special> Resources = {Special::ScatterOnTheMove, Special::ResourceGrows,
                                      Special::ResourceSpreads, Special::FastResource};

class CommandLine : public testing::Test {
protected:
    ScopedValue<Flags<Special>> options_{SpecialOptions, {}};
    ScopedValue<bool> hidden_{HiddenModeFlag, false};
    ScopedValue<bool> silent_{SoundDisabled, false};
    ScopedValue<std::vector<std::string>> path_{SearchPathList, {}};
};

// docs/hidden_options.md lists these texts.
TEST_F(CommandLine, HiddenSwitchesAreKnownByTheirTextInAnyCase) {
    // "-plunges" is one letter longer than a known text: the whole text has to match, and an
    // unknown one is ignored without failing.
    const struct {
        std::string_view Argument;
        Flags<Special> Options;
        bool HiddenMode;
    } cases[] = {
        {"-wildlife", FirstGame | Special::Creatures, true},
        {"-STROLL", FirstGame | Special::Easy, false},
        {"-ordeal", Resources | Special::Hard, false},
        {"-Plunge", FirstGame | Special::StartAtOnce, false},
        {"-plunges", FirstGame, false},
    };
    for (const auto& [argument, options, hiddenMode] : cases) {
        // The first case turns the mode on, which would spoil the cases after it.
        HiddenModeFlag = false;
        const std::string_view arguments[] = {argument};
        ASSERT_TRUE(ReadProgramArguments(arguments)) << argument;
        EXPECT_EQ(SpecialOptions, options) << argument;
        EXPECT_EQ(HiddenModeFlag, hiddenMode) << argument;
    }
}

TEST_F(CommandLine, APathKeepsItsCaseAndSoundIsSwitchedOffOnlyByQs) {
    // The path keeps its capitals, is cut at the semicolon and gains a closing backslash.
    const std::string_view arguments[] = {"-x", "-cdGame/Data;?:", "-xQq"};
    ASSERT_TRUE(ReadProgramArguments(arguments));
    EXPECT_TRUE(SoundDisabled);
    ASSERT_FALSE(SearchPathList.empty());
    EXPECT_EQ(SearchPathList.front(), "Game/Data\\");

    SoundDisabled = false;
    // One unknown letter after -X fails the whole call, even behind a valid Q.
    const std::string_view bad[] = {"-x", "-XQZ"};
    EXPECT_FALSE(ReadProgramArguments(bad));
    SoundDisabled = false;
    const std::string_view alone[] = {"-X"};
    ASSERT_TRUE(ReadProgramArguments(alone));
    EXPECT_FALSE(SoundDisabled);
}

}  // namespace
