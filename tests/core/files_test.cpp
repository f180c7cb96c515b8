/*
 * Checks file access in layers: plain files with retry prompts, the search path, archives with
 * their cache, and the table of file handles. Each test works in a GameFolder of its own, and
 * CoreStandIn supplies the answers to error windows and disc requests. Where the program would
 * end, the statement runs in a child process whose exit code and stderr are compared. Open
 * archives form a global list in order of opening, so the order and lifetime of the MixArchive
 * objects decide which member is found.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include <utility>

#include "core/archive.h"
#include "core/file_handles.h"
#include "core/loaded_data.h"
#include "tests/support/core_stand_ins.h"
#include "tests/support/game_folder.h"
#include "tests/support/served_files.h"
#include "tools/formats/archive_writer.h"

namespace {

using testing::ElementsAre;
using testing::ExitedWithCode;

// Each pair is a member's name and its text. A name that the writer refuses fails the calling
// test.
ByteBuffer ArchiveOf(std::initializer_list<std::pair<std::string_view, std::string_view>> members) {
    formats::ArchiveWriter writer;
    for (const auto& [name, text] : members) EXPECT_TRUE(writer.Add(name, BytesOf(text)));
    return writer.Build();
}

// The id of "ABCDE" is negative, and so comes first.
const ByteBuffer HandMadeArchive = {2,    0,    5,    0,    0,  0,                    //
                                    0xC7, 0x84, 0x86, 0x88, 0,  0, 0, 0, 2, 0, 0, 0,  //
                                    0x41, 0x42, 0x43, 0x44, 2,  0, 0, 0, 3, 0, 0, 0,  //
                                    'h',  'i',  'y',  'o',  'u'};

class GameFiles : public testing::Test {
protected:
    // The hooks capture locals of the test by reference, so they must be gone before the next test
    // runs.
    ~GameFiles() override { CoreStandIn = {}; }

    GameFolder folder_;
};

TEST_F(GameFiles, AClosedFileIsOpenedForOneOperation) {
    RetryFile file("A.DAT");
    EXPECT_FALSE(file.Exists() || file.Delete());
    file.Write(BytesOf("a longer text"));
    // A write to a closed file replaces the contents: 5 bytes remain, not the earlier 13.
    EXPECT_EQ(file.Write(BytesOf("short")), 5u);
    EXPECT_EQ(file.Size(), 5u);
    EXPECT_EQ(file.ReadText(), "short");
    EXPECT_FALSE(file.IsOpen());
    EXPECT_TRUE(file.Delete());
    EXPECT_FALSE(folder_.Has("A.DAT"));
}

TEST_F(GameFiles, AMissingFileCanBeRetried) {
    // The handler puts the file in place and returns true to retry, so the pending open succeeds.
    CoreStandIn.OnFileErrorWindow = [&](std::string_view message) {
        EXPECT_EQ(
            message,
            "ERREUR DE FICHIER(A.DAT): No such file or directory.  Appuyez sur une touche pour recommencer."
            " Appuyez sur Echap pour quitter le programme.");
        folder_.Write("A.DAT", "back");
        return true;
    };
    EXPECT_EQ(RetryFile("A.DAT").ReadText(), "back");
}

TEST_F(GameFiles, EscapeAndOtherErrorsEndTheProgram) {
    EXPECT_EXIT(RetryFile("A.DAT").Exists(true), ExitedWithCode(255), "recommencer");
    // Nothing was opened, so the descriptor is bad. This message offers no retry.
    EXPECT_EXIT(RetryFile("A.DAT").Seek(0), ExitedWithCode(255),
                "Bad file number.  Appuyez sur une touche pour quitter");
    // On Linux, a write to /dev/full fails for lack of space.
    EXPECT_EXIT(RetryFile("/dev/full").Write(BytesOf("x")), ExitedWithCode(255), "No space left");

    CoreStandIn.FileErrorPlace = PromptPlace::ConsoleNoRetry;
    // The death test compares stderr alone, so the child first sends its standard output there.
    EXPECT_EXIT((::dup2(STDERR_FILENO, STDOUT_FILENO), RetryFile("A.DAT").Open()), ExitedWithCode(255),
                "directory. \n Appuyez sur une touche pour quitter le programme.\n");
}

TEST_F(GameFiles, TheEndAfterAPromptGivesItsReasonOnStderr) {
    const auto silentWindow = [](std::string_view) { return false; };
    // The hook is set inside the statement, and so in the child process alone.
    EXPECT_EXIT((CoreStandIn.OnFileErrorWindow = silentWindow, RetryFile("A.DAT").Exists(true)),
                ExitedWithCode(255), "^ERREUR DE FICHIER\\(A\\.DAT\\): No such file or directory\\.$");
}

TEST_F(GameFiles, TheSearchPathTakesFoldersAndTheDiscDrive) {
    EXPECT_EQ(SetSearchPath("?:\\"), SearchPathResult::NoDiscDrive);
    folder_.InsertDisc("TAV");
    // The drive exists now, but its disc folder holds no file yet.
    EXPECT_EQ(SetSearchPath("?:\\"), SearchPathResult::DriveEmpty);

    // Each file contains its own path. A is on the disc alone, B also in the data folder, and C in
    // the current folder too, so each lookup shows which place comes first.
    for (const char* name : {"TAV/A", "TAV/B", "TAV/C", "data/B", "data/C", "C"}) folder_.Write(name, name);
    const std::string longFolder(500, 'X');
    EXPECT_EQ(SetSearchPath(longFolder + ";DATA;;E:;?:\\"), SearchPathResult::Added);
    // The empty item is dropped, a folder gains a backslash, a bare drive keeps its colon, and ?:
    // becomes the letter of the disc drive.
    EXPECT_THAT(SearchPathList, ElementsAre(longFolder + "\\", "DATA\\", "E:", "D:\\"));

    EXPECT_EQ(SearchPathFile("A").ReadText(), "TAV/A");
    EXPECT_EQ(SearchPathFile("B").Name(), "DATA\\B");
    EXPECT_EQ(SearchPathFile("C").Name(), "C");
    EXPECT_EQ(SearchPathFile("NONE").Name(), "NONE");
}

TEST_F(GameFiles, ArchivesMatchBytesWorkedOutByHand) {
    EXPECT_EQ(ArchiveOf({{"abcd", "you"}, {"ABCDE", "hi"}}), HandMadeArchive);

    folder_.Write("HAND.MIX", HandMadeArchive);
    const MixArchive archive("HAND.MIX");
    // Data starts after a header of 6 bytes and two entries of 12, at 30, and abcd lies 2 bytes
    // into it. Once the archive is cached, the offset counts from the start of the data.
    EXPECT_EQ(FindInArchives("abcd")->Offset, 32u);
    EXPECT_TRUE(CachedFileData("abcd").empty());

    EXPECT_FALSE(CacheArchive("OTHER.MIX"));
    EXPECT_TRUE(CacheArchive("hand.mix"));
    EXPECT_EQ(FindInArchives("abcd")->Offset, 2u);
    EXPECT_EQ(TextOf(CachedFileData("abcd")), "you");
    EXPECT_EQ(TextOf(CachedFileData("abcde")), "hi");
}

TEST_F(GameFiles, ALooseFileBeatsTheFirstArchiveWhichBeatsTheSecond) {
    folder_.Write("1.MIX", ArchiveOf({{"A", "first"}, {"B", "first"}}));
    folder_.Write("2.MIX", ArchiveOf({{"B", "second"}}));
    folder_.Write("A", "loose");
    auto first = std::make_unique<MixArchive>("1.MIX");
    const MixArchive missing("NONE.MIX"), second("2.MIX");
    EXPECT_EQ(ArchiveFile("A").ReadText(), "loose");
    EXPECT_EQ(ArchiveFile("B").ReadText(), "first");

    first.reset();
    // The archive that failed to open isn't in the list, so the second one is now its head.
    EXPECT_EQ(OpenArchives, &second);
    EXPECT_EQ(ArchiveFile("B").ReadText(), "second");
}

TEST_F(GameFiles, AMemberOfANestedArchiveKeepsToItsOwnBytes) {
    const ByteBuffer inner = ArchiveOf({{"A", "aaa"}, {"B", "0123456789"}, {"C", "ccc"}});
    folder_.Write("OUTER.MIX", ArchiveOf({{"A1", "padding"}, {"IN", TextOf(inner)}}));

    for (const char* cached : {"NONE", "OUTER.MIX", "IN"}) {
        SCOPED_TRACE(cached);
        // The archives are opened anew in each pass, so that no cache carries over. Reads must
        // agree whether nothing, the outer or the inner archive is cached.
        const MixArchive outer("OUTER.MIX"), nested("IN");
        CacheArchive(cached);
        ArchiveFile file("B");
        file.Open();
        // Seeks are clamped to the member's 10 bytes: -10 gives 0, and 10 past the end gives 10.
        // Writing to a member stores nothing.
        EXPECT_EQ(file.Seek(-10), 0u);
        EXPECT_EQ(file.Seek(10, SeekFrom::End), 10u);
        EXPECT_EQ(file.Seek(-4, SeekFrom::Current), 6u);
        EXPECT_EQ(file.Write(BytesOf("x")), 0u);
        EXPECT_EQ(file.ReadText(), "6789");
    }
}

TEST_F(GameFiles, DamagedArchivesAndEntriesAreRefused) {
    // Changes one byte of the good archive and cuts the file to the given length.
    const auto opened = [&](size_t position, uint8_t value, size_t length = HandMadeArchive.size()) {
        ByteBuffer bytes = HandMadeArchive;
        bytes[position] = value;
        folder_.Write("BAD.MIX", Bytes(bytes).first(length));
        return std::make_unique<MixArchive>("BAD.MIX");
    };
    EXPECT_FALSE(opened(1, 0x80)->IsOpen());
    // Three entries would need 6 + 36 bytes, more than the 35 in the file.
    EXPECT_FALSE(opened(0, 3)->IsOpen());
    EXPECT_FALSE(opened(0, 0, 5)->IsOpen());
    {
        // Byte 26 is the size of the second entry. 2 + 4 reaches past the 5 bytes of data, so that
        // entry alone is refused.
        const auto archive = opened(26, 4);
        EXPECT_FALSE(FileExists("ABCD"));
        EXPECT_TRUE(FileExists("ABCDE"));
    }
    // Writing 2 changes nothing here; the cut to 33 bytes leaves three of the five data bytes.
    const auto cutShort = opened(0, 2, 33);
    EXPECT_EQ(ArchiveFile("ABCD").ReadText(), "y");
    EXPECT_EXIT(cutShort->LoadCache(), ExitedWithCode(255),
                "corrumpu \"BAD.MIX\". Essai de lecture de 5, mais 3 obtenu");
}

TEST_F(GameFiles, AFailureAsksForTheDiscAndLooksTheNameUpAgain) {
    // The disc needs some file, or the drive would count as empty and not join the search path.
    folder_.Write("TAV/OTHER", "");
    folder_.Write("VEK/A", "from the disc");
    folder_.InsertDisc("TAV");
    SetSearchPath("?:\\");
    // The request swaps the disc, so A is found when the name is looked up again.
    CoreStandIn.OnDiscRequest = [&](GameDisc) { return folder_.InsertDisc("VEK"), true; };
    EXPECT_EQ(ArchiveFile("A").ReadText(), "from the disc");
    EXPECT_EXIT(ArchiveFile("NONE").Open(), ExitedWithCode(255), "FICHIER\\(NONE\\): No such file");

    CoreStandIn.OnDiscRequest = [](GameDisc) { return false; };
    EXPECT_EXIT(MixArchive("ANY.MIX"), ExitedWithCode(255),
                "^Le disque de Korvane demand.+ est introuvable\\.$");
}

TEST_F(GameFiles, ARequestForTheDiscMayDestroyArchivesThatAreInUse) {
    folder_.Write("1.MIX", ArchiveOf({{"A", "first"}}));
    folder_.Write("2.MIX", ArchiveOf({{"B", "second"}}));
    auto old = std::make_unique<MixArchive>("1.MIX");
    old->LoadCache();
    ArchiveFile file("A");
    file.Open();

    // The old archive is destroyed while the new one is being opened. The list must not keep the
    // old one, and the open file must still read its cached bytes.
    CoreStandIn.OnDiscRequest = [&](GameDisc) { return old.reset(), true; };
    const MixArchive archive("2.MIX");
    EXPECT_EQ(OpenArchives, &archive);
    EXPECT_EQ(file.ReadText(), "first");
}

// What is kept from file data, by the data's address, goes when either loads.
TEST_F(GameFiles, ReadingAWholeFileOrCachingAnArchiveCountsAsALoad) {
    folder_.Write("1.MIX", ArchiveOf({{"A", "first"}}));
    folder_.Write("B.DAT", "second");
    MixArchive archive("1.MIX");
    uint32_t generation = LoadedDataGeneration();
    const auto loaded = [&generation] {
        return std::exchange(generation, LoadedDataGeneration()) != generation;
    };

    EXPECT_EQ(RetryFile("B.DAT").ReadText(), "second");
    EXPECT_TRUE(loaded());
    EXPECT_TRUE(archive.LoadCache());
    EXPECT_TRUE(loaded());
    // A second LoadCache succeeds without loading, so the generation stays as it was.
    EXPECT_TRUE(archive.LoadCache());
    EXPECT_FALSE(loaded());
    EXPECT_EQ(TextOf(CachedFileData("A")), "first");
    EXPECT_FALSE(loaded());
}

TEST_F(GameFiles, ThereAreTenHandles) {
    ServedFiles served = {{"A", BytesOf("hidden")}};
    // The later entry for a name replaces the earlier one, hence a size of 3 and not 6.
    served.Add("A", "abc");
    for (int index = 0; index < 10; ++index) EXPECT_EQ(OpenFileHandle("A"), static_cast<FileHandle>(index));
    EXPECT_EQ(OpenFileHandle("A"), FileHandle::None);

    // Handles -1 and 10 lie just outside the table; asking their size or closing them must do no
    // harm.
    for (int index = -1; index <= 10; ++index) {
        const auto handle = static_cast<FileHandle>(index);
        EXPECT_EQ(FileHandleSize(handle), index >= 0 && index < 10 ? 3u : 0u);
        CloseFileHandle(handle);
        EXPECT_EQ(FileHandleSize(handle), 0u);
    }
}

}  // namespace
