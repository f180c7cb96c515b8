#include <sys/stat.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <tuple>

#include "tests/support/game_folder.h"

namespace {

namespace fs = std::filesystem;

// Each file of a folder, by name, as its inode and the time it was last written.
std::map<std::string, std::tuple<ino_t, time_t, long>> Stamps(const fs::path& folder) {
    std::map<std::string, std::tuple<ino_t, time_t, long>> stamps;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        struct stat status {};
        ::stat(entry.path().c_str(), &status);
        stamps[entry.path().filename()] = {status.st_ino, status.st_mtim.tv_sec, status.st_mtim.tv_nsec};
    }
    return stamps;
}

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

// As ./play does before every start, also when the player's home has since become read-only.
TEST_F(InstallGame, WritesNothingWhenNothingHasChanged) {
    Install("same");
    const fs::path game = folder.Path() / "my game";
    const auto before = Stamps(game);
    fs::permissions(game, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    Install("same");
    fs::permissions(game, fs::perms::owner_write, fs::perm_options::add);
    EXPECT_EQ(Stamps(game), before);
}

}  // namespace
