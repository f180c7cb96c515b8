/*
 * Checks how generated files are collected in a DataSet, packed into archives and watched over by
 * a Build. DataSet::Add returns nothing on success and otherwise the name of the file already
 * holding the id, and Build turns such refusals into lines of text that pile up in Problems
 * instead of stopping the run.
 */
#include "tools/datagen/data_set.h"

#include <gmock/gmock.h>

#include "tools/datagen/build.h"
#include "tools/datagen/source_text.h"

namespace datagen {
namespace {

using testing::ElementsAre;

TEST(DataSet, RefusesAnIdThatIsTakenInAnyArchiveOpenAtTheSameTime) {
    DataSet files;
    EXPECT_EQ(files.Add(Archive::Main, "AAAAC", {1}), std::nullopt);
    // The first word counts double, so one more there makes up for two less in the second.
    EXPECT_EQ(files.Add(Archive::General, "BAAAA", {2}), "AAAAC");
    EXPECT_EQ(files.Add(Archive::Winter, "aaaac", {3}), "AAAAC");

    // Two theater archives may both hold the name, while a second one in the same archive is
    // refused and leaves the first bytes, 5, in place.
    EXPECT_EQ(files.Add(Archive::Desert, "CLOCK.MRF", {4}), std::nullopt);
    EXPECT_EQ(files.Add(Archive::Winter, "CLOCK.MRF", {5}), std::nullopt);
    EXPECT_EQ(files.Add(Archive::Winter, "CLOCK.MRF", {6}), "CLOCK.MRF");
    EXPECT_THAT(files.Find(Archive::Winter, "clock.mrf"), ElementsAre(5));
    // This name shares its id with AAAAC, which Main does hold, yet the lookup does not hand out
    // that file.
    EXPECT_TRUE(files.Find(Archive::Main, "BAAAA").empty());
    EXPECT_THAT(files.Names(Archive::Winter), ElementsAre("CLOCK.MRF"));
    EXPECT_THAT(files.Names(Archive::Speech), ElementsAre());
}

TEST(DataSet, PacksMembersIntoTheEditionsArchives) {
    DataSet files;
    ASSERT_EQ(files.Add(Archive::Speech, "ABCD", {7}), std::nullopt);
    files.AddLoose("expand.dat", {9});

    FileMap packed = files.Pack(GermanEdition).value();
    // A 16-bit member count, the 32-bit size of the data, then per member its id, offset and size,
    // and last the data: 2 + 4 + 12 + 1 = 19 bytes.
    EXPECT_THAT(packed["SPEEC2.MIX"],
                ElementsAre(1, 0, 1, 0, 0, 0, 'A', 'B', 'C', 'D', 0, 0, 0, 0, 1, 0, 0, 0, 7));
    // An archive without members is still written, as a header of zeros.
    EXPECT_THAT(packed["MOVIES.MIX"], ElementsAre(0, 0, 0, 0, 0, 0));
    EXPECT_THAT(packed["EXPAND.DAT"], ElementsAre(9));
    EXPECT_FALSE(packed.contains("SPEEC3.MIX"));
}

TEST(Build, ReportsMissingSourcesEmptyFilesAndClashes) {
    Build build(KORVANE_DATA_SOURCES, FrenchEdition);
    build.ReadLines("absent.txt");
    // An empty file is reported but still takes its id, which is why the next line clashes with
    // it.
    build.Add(Archive::Main, "A.SHP", {});
    build.Add(Archive::Local, "A.SHP", {1});
    EXPECT_THAT(build.Problems(),
                ElementsAre("absent.txt: cannot be read", "A.SHP: is empty, or too much for its format",
                            "A.SHP: has the same file id as A.SHP"));
}

TEST(SourceText, TurnsUtf8IntoCodePage437) {
    // The results are bytes of code page 437, where É is 0x90 and é is 0x82. It has no œ, and a
    // lone 0xC3 is the start of an unfinished UTF-8 character; both give nullopt.
    EXPECT_EQ(CodePage437FromUtf8("Été ß█"), "\x90t\x82 \xE1\xDB");
    EXPECT_EQ(CodePage437FromUtf8("cœur"), std::nullopt);
    EXPECT_EQ(CodePage437FromUtf8("cut \xC3"), std::nullopt);
}

}  // namespace
}  // namespace datagen
