#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/support/game_folder.h"

namespace {

class InstallGame : public testing::Test {
protected:
    void Install(std::string_view version) {
        for (const char* name :
             {"program", "starter/LOCAL.MIX", "starter/GENERAL.MIX", "starter/KORVANE.INI"}) {
            folder.Write(name, version);
        }
        ASSERT_EQ(std::system(KORVANE_SOURCE_FOLDER "/tools/install-game program starter 'my game'"), 0);
    }

    GameFolder folder;
};

TEST_F(InstallGame, RenewsTheProgramAndItsOwnDataButNotThePlayersFiles) {
    Install("old");
    folder.Write("my game/SAVEGAME.000", "mine");
    Install("new");
    EXPECT_EQ(folder.ReadText("my game/korvane"), "new");
    EXPECT_EQ(folder.ReadText("my game/LOCAL.MIX"), "new");
    EXPECT_EQ(folder.ReadText("my game/KORVANE.INI"), "old");
    EXPECT_EQ(folder.ReadText("my game/SAVEGAME.000"), "mine");
}

TEST_F(InstallGame, LeavesAnotherDataSetAlone) {
    folder.Write("my game/local.mix", "theirs");
    folder.Write("my game/korvane.ini", "theirs");
    Install("new");
    EXPECT_EQ(folder.ReadText("my game/korvane"), "new");
    for (const std::string name : {"LOCAL.MIX", "GENERAL.MIX", "KORVANE.INI"}) {
        EXPECT_FALSE(folder.Has("my game/" + name)) << name;
    }
}

TEST_F(InstallGame, LeavesItsOwnSetAloneOnceTheUserHasChangedIt) {
    Install("old");
    folder.Write("my game/GENERAL.MIX", "theirs");
    Install("new");
    EXPECT_EQ(folder.ReadText("my game/GENERAL.MIX"), "theirs");
    EXPECT_EQ(folder.ReadText("my game/LOCAL.MIX"), "old");
}

}  // namespace
