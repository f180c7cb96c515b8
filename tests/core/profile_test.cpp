/*
 * Checks how INI-style text, made of [section] headers and key=value lines, is read and edited.
 * The readers work on a view of the text, while the editing functions change a std::string in
 * place, so edits are checked by comparing the whole text or by reading the value back.
 * ProfileFile splits the bytes of a file into an editable Text and a Rest, and Contents joins the
 * two again.
 */
#include "core/profile.h"

#include <gmock/gmock.h>

#include <random>

#include "core/sound_card_settings.h"

namespace {

// A header counts only at the start of its line, so "x [Hidden]" opens no section and Key=1
// belongs to none. The last line has no line end, and looking up Last gives the fallback.
constexpr std::string_view Text =
    "x [Hidden]\r\nKey=1\r\n"
    "[SOUND]\r\n\r\nCardType=9\r\nCARD = e0 \r\nEmpty=\r\n; a remark\r\nPort=0x220\r\nIRQ=7 or so\r\n\r\n"
    "[Language]\r\nLanguage=FRA\r\nLast=unended";

TEST(Profile, ReadsAValueOrTheFallback) {
    // Names match whatever their case, but only as a whole: Type does not find CardType. Spaces
    // round the value are dropped, which leaves "e0". Empty= gives the fallback, and so does
    // Language when asked for in the wrong section.
    const struct {
        const char *section, *key, *value;
    } cases[] = {{"sound", "Card", "e0"},        {"Sound", "Empty", "-"}, {"Sound", "Language", "-"},
                 {"Sound", "Type", "-"},         {"Hidden", "Key", "-"},  {"Language", "Last", "-"},
                 {"Language", "language", "FRA"}};
    for (const auto& [section, key, value] : cases)
        EXPECT_EQ(ProfileGetString(section, key, "-", Text), value) << key;

    // The line of Bare ends in a line feed without a carriage return, so its value is not read,
    // yet the line after it is.
    constexpr std::string_view OneLineFeedAlone = "[A]\r\nBare=1\nNext=2\r\n";
    EXPECT_EQ(ProfileGetString("A", "Bare", "-", OneLineFeedAlone), "-");
    EXPECT_EQ(ProfileGetString("A", "Next", "-", OneLineFeedAlone), "2");

    EXPECT_EQ(ProfileGetInt("Sound", "DMA", -3, Text), -3);
    // The fallback is for a missing key. Card is there but does not start with a decimal digit, so
    // it gives 0 and not -3.
    EXPECT_EQ(ProfileGetInt("Sound", "Card", -3, Text), 0);
    // Empty exists as a key even though ProfileGetString treats it as having no value.
    EXPECT_TRUE(ProfileHasSection("sound", Text) && ProfileHasKey("Sound", "Empty", Text));
    EXPECT_FALSE(ProfileHasSection("Hidden", Text) || ProfileHasKey("Sound", "Language", Text));
    EXPECT_THAT(ProfileKeys("Sound", Text), testing::ElementsAre("CardType", "CARD", "Empty", "Port", "IRQ"));
}

TEST(Profile, ReadsTheSoundCard) {
    SoundCardSettings settings;
    EXPECT_FALSE(ReadSoundCardSettings(Text, settings));
    // Card and Port are read as hexadecimal with or without the 0x, so e0 is 224 here although
    // ProfileGetInt makes 0 of it. IRQ stops at the first character after the 7.
    EXPECT_THAT((std::vector{settings.Card, settings.Port, settings.IRQ}),
                testing::ElementsAre(0xE0, 0x220, 7));
    EXPECT_TRUE(ReadSoundCardSettings("", settings));
    EXPECT_EQ(settings.Language, "FR");
}

TEST(Profile, PutsALineInItsPlace) {
    // An existing key is replaced where it stands, and a new one goes right under its header,
    // ahead of blank lines. A missing section is added at the end after a blank line, a k in [B]
    // is left alone, and an unended last line gains its line end.
    const struct {
        const char *before, *after;
    } cases[] = {{"", "\r\n[A]\r\nk=v\r\n"},
                 {"[A]\r\nx=1\r\nK=old\r\ny=2\r\n", "[A]\r\nx=1\r\nk=v\r\ny=2\r\n"},
                 {"[a]\r\nx=1\r\n[B]\r\nk=2\r\n", "[a]\r\nk=v\r\nx=1\r\n[B]\r\nk=2\r\n"},
                 {"[A]\r\n\r\n[B]\r\n", "[A]\r\nk=v\r\n\r\n[B]\r\n"},
                 {"[A]\r\nk=unended", "[A]\r\nk=v\r\n"},
                 {"[A]", "[A]\r\nk=v\r\n"}};
    for (const auto& [before, after] : cases) {
        std::string text = before;
        // The value is cut at its line break, so it cannot bring a header of its own into the
        // text.
        ProfilePutString("A", "k", "v\r\n[Smuggled]", text);
        EXPECT_EQ(text, after);
    }
}

TEST(Profile, ALineMayBeOfAnyLength) {
    const std::string value(5000, 'v');
    std::string text;
    ProfilePutString("A", "k", value, text);
    EXPECT_EQ(ProfileGetString("A", "k", "", text), value);
    // The last argument caps the length, here at 3 of the 5000 characters.
    EXPECT_EQ(ProfileGetString("A", "k", "", text, 3), "vvv");
}

TEST(Profile, RemovesAKeyOrAllOfASection) {
    std::string text = "[A]\r\nx=1\r\ny=2\r\n\r\n[B]\r\nx=3\r\n";
    ProfileDeleteKey("A", "x", text);
    EXPECT_EQ(text, "[A]\r\ny=2\r\n\r\n[B]\r\nx=3\r\n");
    // Clearing takes the keys away but leaves the header and the blank line before the next
    // section.
    ProfileClearSection("A", text);
    ProfileClearSection("B", text);
    EXPECT_EQ(text, "[A]\r\n\r\n[B]\r\n");
}

TEST(Profile, AValuePutIntoAnyJumbleCanBeReadBack) {
    constexpr std::string_view Pieces[] = {"[A]", "[", "k", "=", "\r\n", "\n", "\r", " "};
    // The fixed seed gives the same texts on each run, so a failing round can be repeated.
    std::mt19937 random(1);
    for (int round = 0; round < 5000; ++round) {
        std::string text;
        for (int piece = 0; piece < round % 12; ++piece) text += Pieces[random() % std::size(Pieces)];
        const std::string jumble = text;
        // These two results are dropped; the calls only have to get through the jumble before it
        // is changed.
        ProfileKeys("A", text);
        ProfileGetString("A", "k", "", text);
        ProfilePutInt("A", "k", round, text);
        // The fallback of -1 can't be mistaken for a value, as round starts at 0. The message
        // shows the copy, because the put has changed text by now.
        ASSERT_EQ(ProfileGetInt("A", "k", -1, text), round) << testing::PrintToString(jumble);
    }
}

TEST(Profile, AFileIsReadAndChangedAheadOfItsFirstNulAndKeptWholeAfterIt) {
    using namespace std::string_literals;
    // The strings need the s suffix, since a plain literal would end at its first NUL. Rest begins
    // with that NUL, so a file without one has an empty Rest.
    const struct {
        std::string file, text, rest;
    } cases[] = {
        {"[A]\r\nk=1\r\n", "[A]\r\nk=1\r\n", ""},
        {"[A]\r\n\0[B]\r\nk=1\r\n\0\xFF"s, "[A]\r\n", "\0[B]\r\nk=1\r\n\0\xFF"s},
        {"\0[A]\r\n"s, "", "\0[A]\r\n"s},
        {"", "", ""},
    };
    for (const auto& [file, text, rest] : cases) {
        const ProfileFile whole(BytesOf(file));
        EXPECT_EQ(whole.Text, text) << testing::PrintToString(file);
        EXPECT_EQ(whole.Rest, rest) << testing::PrintToString(file);
        EXPECT_EQ(TextOf(whole.Contents()), file);
    }

    // A key goes where the next reading finds it, ahead of the NUL, even if it also stands after it.
    ProfileFile settings(BytesOf("[A]\r\nk=1\r\n\0[B]\r\nk=2\r\n"s));
    ProfilePutInt("A", "k", 3, settings.Text);
    ProfilePutInt("B", "k", 4, settings.Text);
    EXPECT_EQ(TextOf(settings.Contents()), "[A]\r\nk=3\r\n\r\n[B]\r\nk=4\r\n\0[B]\r\nk=2\r\n"s);
}

}  // namespace
