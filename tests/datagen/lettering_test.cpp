// The fonts and the language texts, read back as the game reads them.
#include <gmock/gmock.h>

#include <fstream>

#include "graphics/font.h"
#include "graphics/language_text.h"
#include "tools/datagen/source_text.h"
#include "tools/datagen/steps.h"
#include "tools/datagen/text_names.h"

namespace datagen {
namespace {

using testing::Contains;
using testing::IsEmpty;

// The sources can be replaced, which lets the test of faults supply its own texts.
Build BuildLettering(const Edition& edition, const std::filesystem::path& sources = KORVANE_DATA_SOURCES) {
    Build build(sources, edition);
    AddFonts(build);
    AddLanguageTexts(build);
    return build;
}

// The letters that end a format's conversions.
std::string Conversions(std::string_view text) {
    // Digits between the percent sign and the letter are skipped, so "%02d:%02d" gives "dd". The
    // order is kept, as arguments are passed by position. A percent sign that ends the text gives
    // '%', which matches nothing in the table of arguments.
    std::string letters;
    for (size_t at = text.find('%'); at != text.npos; at = text.find('%', at + 1)) {
        const size_t letter = text.find_first_not_of("0123456789", at + 1);
        letters += letter == text.npos ? '%' : text[letter];
    }
    return letters;
}

TEST(StarterTexts, EveryTextIsThereInBothLanguagesAndTakesItsArguments) {
    // Texts that are not listed must take no arguments: looking one up below adds an empty string
    // for it, which is why the map is not const.
    std::map<Text, std::string> arguments = {
        {Text::InsertSideDisc, "ds"}, {Text::HoursAndMinutes, "dd"}, {Text::Minutes, "d"},
        {Text::OpenGame, "s"},        {Text::GameUnderWay, "s"},     {Text::ToPlayerPrefix, "s"},
        {Text::ConnectionLost, "s"},  {Text::PlayerLeft, "s"},       {Text::PlayerDefeated, "s"},
        {Text::ChatLine, "ss"},       {Text::ReconnectingTo, "s"},   {Text::TimeAllowed, "d"},
        {Text::AllianceFormed, "ss"}, {Text::AllianceBroken, "ss"},  {Text::OptionsChanged, "s"}};

    for (const Edition* edition : {&FrenchEdition, &GermanEdition}) {
        const Build build = BuildLettering(*edition);
        EXPECT_THAT(build.Problems(), IsEmpty());
        // A view into the build, which therefore has to live as long as the loop.
        const Bytes file = build.Files().Find(Archive::Local, edition->LanguageFile);
        for (const auto& [name, id] : NamedTexts) {
            const std::string_view text = IndexedString(file, LanguageFileIndex(id, *edition));
            // Text::None is the one entry that has to be empty.
            EXPECT_EQ(text.empty(), id == Text::None) << name;
            EXPECT_EQ(Conversions(text), arguments[id]) << name;
        }
    }
}

TEST(StarterTexts, TheGermanFileIsOneLowerFromCancelOn) {
    const Build build = BuildLettering(GermanEdition);
    const Bytes file = build.Files().Find(Archive::Local, "KORVANE.GER");
    // These are positions in the file itself, without LanguageFileIndex, so a mistake in that
    // conversion can't hide here. 0x94 is ö in code page 437.
    EXPECT_EQ(IndexedString(file, 26), "Vorspann");
    EXPECT_EQ(IndexedString(file, 27), "Abbruch");
    EXPECT_EQ(IndexedString(file, 58), "L\x94schen");
}

TEST(StarterTexts, FaultsInTheSourceAreReportedByLine) {
    const std::filesystem::path sources = std::filesystem::path(testing::TempDir()) / "korvane-faulty-texts";
    // Clears away what a run that broke off may have left behind.
    std::filesystem::remove_all(sources);
    std::filesystem::create_directories(sources);
    std::filesystem::copy(std::filesystem::path(KORVANE_DATA_SOURCES) / "fonts", sources / "fonts");
    std::ofstream(sources / "texts.txt")
        << "[score 12]\nYes | Oui | Ja\nNo | ñ | Ne\nPerhaps | a | b\nOk | OK\n";

    const Build build = BuildLettering(FrenchEdition, sources);
    // One build reports all five, so a fault does not keep later lines from being checked. Other
    // problems may stand beside them, such as further texts that are missing.
    for (const char* problem :
         {"texts.txt:2: is 6 pixels too wide: Oui", "texts.txt:3: has a character that its font lacks",
          "texts.txt:4: names no text of the game", "texts.txt:5: wants a French and a German text",
          "texts.txt: lacks Cancel"}) {
        EXPECT_THAT(build.Problems(), Contains(problem));
    }
    // Reached even when an expectation above fails, as EXPECT_THAT does not end the test.
    std::filesystem::remove_all(sources);
}

TEST(StarterFonts, EveryFontHasAsciiAndTheLettersOfBothLanguages) {
    // The characters are looked up as code page 437 bytes, so the accented letters are converted
    // first; ASCII is the same in both.
    std::string wanted = CodePage437FromUtf8("àâäçéèêëîïôöùûüÿßÄÇÉÖÜ«»").value();
    for (char character = ' '; character <= '~'; ++character) wanted += character;

    const Build build = BuildLettering(FrenchEdition);
    // A global that the text drawing shares. At 0 it adds nothing to an advance, so an advance
    // above 0 has to come from the character itself.
    FontXSpacing = 0;
    for (const char* name :
         {"8point.fnt", "3point.fnt", "6point.fnt", "SCOREFNT.FNT", "LED.FNT", "VCR.FNT", "GRAD6FNT.FNT"}) {
        const Bytes font = build.Files().Find(Archive::Local, name);
        ASSERT_FALSE(font.empty()) << name;
        SelectFont(font);
        for (const char character : wanted) EXPECT_GT(CharAdvance(character), 0) << name << ' ' << character;
    }
}

}  // namespace
}  // namespace datagen
