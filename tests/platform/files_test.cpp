/*
 * Checks the file layer, which gives DOS-style names, wildcards, drives and error codes to a
 * case-sensitive file system, and two console helpers. Nearly every file test begins with a
 * GameFolder, and relative paths then refer to that folder. The replacement tests look at the
 * result through plain system calls, because content, mode, owner and group must all survive the
 * exchange. Those that change the umask or resource limits put them back, since such settings
 * belong to the whole process.
 */
#include "platform/files.h"

#include <gmock/gmock.h>
#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>

#include "platform/console.h"
#include "tests/support/game_folder.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> Names(std::string_view pattern) {
    std::vector<std::string> names;
    for (const FolderEntry& entry : FindFiles(pattern)) names.push_back(entry.Name);
    return names;
}

TEST(Files, NamesAreBlindToCaseAndToTheSeparator) {
    const GameFolder folder;
    folder.Write("Data/Local.mix", "old");

    EXPECT_TRUE(CanReadFile("DATA\\LOCAL.MIX"));
    EXPECT_TRUE(CanReadFile("c:data/local.MIX"));
    // In turn: a folder, a file that lies only in a subfolder, an empty name, and a drive that
    // does not exist.
    for (const char* name : {"DATA", "LOCAL.MIX", "", "E:DATA\\LOCAL.MIX"})
        EXPECT_FALSE(CanReadFile(name)) << name;

    File file;
    ASSERT_EQ(file.Open("DATA\\LOCAL.MIX", OpenMode::Write), FileError::None);
    file.Write(BytesOf("new"));
    // The file is still open here, so the write must be visible without a close. It must also have
    // gone into the existing mixed-case file.
    EXPECT_EQ(folder.ReadText("Data/Local.mix"), "new");
}

TEST(Files, WildcardsFindNamesWithTheirSizesAndDates) {
    const GameFolder folder;
    // Written out of order and in mixed case, so that the sorted, upper-case result can't come
    // from the folder's own order. "SaveGame.*" also takes the name without an extension, but
    // neither SAVEGAMES.1 nor the name that starts with a dot.
    for (const char* name :
         {"savegame.002", "SAVEGAME.001", "SAVEGAME", "SAVEGAMES.1", "SC01.MIX", ".SAVEGAME.7"}) {
        folder.Write(name, "abc");
    }
    EXPECT_THAT(Names("SaveGame.*"), ElementsAre("SAVEGAME", "SAVEGAME.001", "SAVEGAME.002"));
    EXPECT_THAT(Names("SC??.M*X"), ElementsAre("SC01.MIX"));
    EXPECT_THAT(Names("NOWHERE\\*.*"), IsEmpty());

    const auto written = std::filesystem::last_write_time("SAVEGAME.001");
    std::filesystem::last_write_time("savegame.002", written - std::chrono::seconds(10));
    const std::vector<FolderEntry> found = FindFiles("SAVEGAME.00?");
    ASSERT_EQ(found.size(), 2u);
    // Ten seconds come out as 10'000'000'000, so WrittenAt counts nanoseconds.
    EXPECT_EQ(found[0].WrittenAt - found[1].WrittenAt, 10'000'000'000);
    EXPECT_EQ(found[0].Size, 3u);
}

TEST(Files, TheDiscIsAReadOnlyFolderLabelledByItsName) {
    const GameFolder folder;
    EXPECT_EQ(DiscDrive(), std::nullopt);

    ::setenv("KORVANE_DISC", "tav/", 1);
    // Drives count from A as 0, which makes D number 3. The drive exists as soon as the variable
    // is set, but it has no label until its folder exists.
    EXPECT_EQ(DiscDrive(), 3);
    EXPECT_EQ(DiscLabel(), std::nullopt);

    folder.Write("tav/Movies.mix", "x");
    folder.Write("elsewhere/file", "x");
    // The disc's path is relative, so this move shows that it does not follow the current folder.
    ASSERT_TRUE(ChangeDirectory("ELSEWHERE"));
    EXPECT_EQ(DiscLabel(), "TAV");
    EXPECT_TRUE(CanReadFile("D:movies.mix"));
    EXPECT_EQ(File().Open("D:\\MOVIES.MIX", OpenMode::Write), FileError::Denied);
    EXPECT_EQ(RemoveFile("D:\\MOVIES.MIX"), FileError::Denied);
    EXPECT_EQ(ReplaceFile("D:\\MOVIES.MIX", {}), FileError::Denied);
}

TEST(Files, AReplacementThatFailsLeavesTheEarlierFileWhole) {
    const GameFolder folder;
    folder.Write("hallfame.dat", "first");
    ASSERT_EQ(ReplaceFile("HALLFAME.DAT", BytesOf("second")), FileError::None);

    rlimit usual{};
    ::getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit drops, to 4 bytes; the hard limit stays, so the old value can be
    // restored. "the third" has 9 bytes and can't be written in full.
    const rlimit nearlyFull = {4, usual.rlim_max};
    // Writing past the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets
    // the write fail with an error that ReplaceFile can report.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    ::setrlimit(RLIMIT_FSIZE, &nearlyFull);
    const FileError error = ReplaceFile("HALLFAME.DAT", BytesOf("the third"));
    ::setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);

    EXPECT_EQ(error, FileError::NoSpace);
    EXPECT_EQ(folder.ReadText("hallfame.dat"), "second");
    // One entry means that the failed attempt left no partial file beside the old one.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), {}), 1);
}

mode_t ModeOf(const char* name) {
    struct stat status {};
    ::stat(name, &status);
    // The mask strips the file type and keeps the permission, set-id and sticky bits.
    return status.st_mode & 07777;
}

TEST(Files, AReplacementKeepsTheModeOfTheFileItReplaces) {
    const GameFolder folder;
    // With this mask a newly created file can't get 0664 or 0666: 0666 without 022 is 0644. Those
    // modes survive only if they are set explicitly, while a file with no predecessor ends up as
    // 0644.
    const mode_t mask = ::umask(022);
    for (const mode_t mode : {0600, 0640, 0604, 0664, 0666}) {
        folder.Write("KORVANE.INI", "old");
        ::chmod("KORVANE.INI", mode);
        ASSERT_EQ(ReplaceFile("KORVANE.INI", BytesOf("new")), FileError::None);
        EXPECT_EQ(ModeOf("KORVANE.INI"), mode) << std::oct << mode;
    }
    ASSERT_EQ(ReplaceFile("SAVEGAME.000", BytesOf("new")), FileError::None);
    EXPECT_EQ(ModeOf("SAVEGAME.000"), 0644u);
    ::umask(mask);
}

TEST(Files, AReplacementKeepsTheOwnerOfTheFileItReplaces) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root may give a file to another user";
    const GameFolder folder;
    constexpr uid_t Owner = 12345;
    constexpr gid_t Group = 54321;
    folder.Write("HALLFAME.DAT", "old");
    ASSERT_EQ(::chown("HALLFAME.DAT", Owner, Group), 0);
    ASSERT_EQ(ReplaceFile("HALLFAME.DAT", BytesOf("new")), FileError::None);
    struct stat status {};
    ASSERT_EQ(::stat("HALLFAME.DAT", &status), 0);
    EXPECT_EQ(status.st_uid, Owner);
    EXPECT_EQ(status.st_gid, Group);
}

// A player outside the file's group can't keep it: the group that the file has then gets no more than
// everyone else.
TEST(FilesDeathTest, AReplacementThatCannotKeepTheGroupOpensItToNoOtherGroup) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root may play another user";
    const GameFolder folder;
    constexpr uid_t Player = 65534;
    constexpr gid_t PlayersGroup = 65534;
    constexpr gid_t AnotherGroup = 54321;
    folder.Write("KORVANE.INI", "old");
    ASSERT_EQ(::chown("KORVANE.INI", Player, AnotherGroup), 0);
    ASSERT_EQ(::chmod("KORVANE.INI", 0664), 0);
    // The player is not root and needs write access to the folder itself to put a new file there.
    ASSERT_EQ(::chmod(".", 0777), 0);

    // Exit codes of the child process, so that a failed setup can be told from a wrong result.
    enum Outcome { AsExpected, NotAsExpected, NotThePlayer, NotWritten };
    // The child gives up root for good, which leaves the test process untouched. Groups must go
    // before the user, because after setuid the process may no longer change them. The group's
    // bits then shrink to those of everyone else: 0664 becomes 0644.
    EXPECT_EXIT(
        {
            if (::setgroups(0, nullptr) != 0 || ::setgid(PlayersGroup) != 0 || ::setuid(Player) != 0)
                std::_Exit(NotThePlayer);
            if (ReplaceFile("KORVANE.INI", BytesOf("new")) != FileError::None) std::_Exit(NotWritten);
            struct stat status {};
            const bool expected = ::stat("KORVANE.INI", &status) == 0 && status.st_uid == Player &&
                                  status.st_gid == PlayersGroup && (status.st_mode & 07777) == 0644;
            std::_Exit(expected ? AsExpected : NotAsExpected);
        },
        testing::ExitedWithCode(AsExpected), "");
}

TEST(Console, TurnsCodePage437IntoUtf8) {
    // The octal escapes are code page bytes: 0x82 is é, 0x81 is ü, 0xE1 is ß and 0xC4 is the line.
    // The newline passes through as it is.
    EXPECT_EQ(Utf8FromCodePage437("M\202moire verf\201gbar \341 \304\n"), "Mémoire verfügbar ß ─\n");
}

TEST(Console, DoesNotWaitForAKeyInAHeadlessRun) {
    ::setenv("KORVANE_SCRIPT", "script", 1);
    EXPECT_EQ(WaitForConsoleKey(), std::nullopt);
    ::unsetenv("KORVANE_SCRIPT");
}

}  // namespace
}  // namespace platform
