/*
 * Starts the real program with a script of waits, clicks, keys and pictures, and judges it by its
 * exit code, what it prints, the settings it leaves and the pictures it took. A test first alters
 * the game's folder, arguments or environment where it needs to, since the program sees only what
 * is there when it starts. The pictures also tell how far a run got: one that is missing means
 * that the program had left before that step. Where a screen has to be the menu, it is compared
 * pixel by pixel with a picture of the menu.
 */
#include <gmock/gmock.h>

#include <functional>
#include <random>

#include "core/archive.h"
#include "core/text.h"
#include "tests/program/campaign_scripts.h"
#include "tests/program/game_program.h"
#include "tools/formats/archive_writer.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

constexpr std::string_view ToTheMenu = "wait 900\nshot menu.ppm\n";

TEST(StartUp, SomeSwitchesOnlyAnswer) {
    const struct {
        Language Edition;
        const char* Argument;
        const char* Answer;
    } cases[] = {
        {Language::French, "-h", "Paramètres:"},
        {Language::German, "/?", "außerhalb des Spiels"},
        {Language::French, "-xqz", "Commande d'option invalide."},
    };
    for (const auto& [edition, argument, answer] : cases) {
        GameProgram game(edition);
        game.Arguments = {argument};
        EXPECT_EQ(game.Run(ToTheMenu), 0);
        EXPECT_THAT(game.Output(), HasSubstr(answer));
        // The exit code would be 0 as well if the switch were ignored and the script ran to its
        // end; the missing picture shows that the program left before the menu.
        EXPECT_FALSE(game.Folder.Has("menu.ppm"));
    }
}

// The same archive, but for one member.
ByteBuffer WithoutMember(Bytes archive, std::string_view name) {
    // An archive starts with a 16-bit count and a 32-bit data size, then come the entries of 12
    // bytes, each led by its member's id, then the data.
    constexpr size_t EntrySize = 12;
    ByteReader reader(archive);
    const int count = reader.I16();
    const uint32_t dataSize = reader.U32();
    std::vector<Bytes> kept;
    for (int entry = 0; entry < count; ++entry) {
        const Bytes bytes = reader.Take(EntrySize);
        // A second reader looks at the id, so that the outer one moves on by whole entries.
        if (ByteReader(bytes).U32() != ArchiveFileId(name)) kept.push_back(bytes);
    }
    ByteWriter writer;
    writer.I16(static_cast<int16_t>(kept.size()));
    writer.U32(dataSize);
    for (const Bytes entry : kept) writer.Append(entry);
    // The data is copied whole, the dropped member's bytes included, so that the size in the
    // header stays true and nothing moves within the data. The result is 12 bytes shorter for an
    // entry left out.
    writer.Append(reader.Take(dataSize));
    return writer.Release();
}

TEST(StartUp, AFontOrPaletteMissingFromTheLocalArchiveIsNamed) {
    for (const char* name : {"8point.fnt", "SCOREFNT.FNT", "TEMPERAT.PAL"}) {
        GameProgram game;
        const ByteBuffer local = game.Folder.Read("LOCAL.MIX");
        const ByteBuffer lacking = WithoutMember(local, name);
        // If no entry had the name, the copy would be as long as the original and the run would
        // prove nothing.
        ASSERT_LT(lacking.size(), local.size()) << name;
        game.Folder.Write("LOCAL.MIX", lacking);
        EXPECT_EQ(game.Run(ToTheMenu), 255) << name;
        // The name is expected in capitals however it is written above: 8point.fnt is reported as
        // 8POINT.FNT.
        EXPECT_THAT(game.Errors(), HasSubstr(UpperCase(name)));
    }
}

TEST(StartUp, AMissingOrDamagedFileIsNamed) {
    const struct {
        const char* File;
        bool Removed;
        const char* Message;
        int ExitCode;
    } cases[] = {
        {"KORVANE.INI", true, "SETUP", 0},          {"LOCAL.MIX", true, "LOCAL.MIX", 255},
        {"KORVANE.MIX", false, "KORVANE.MIX", 255}, {"KORVANE.FRE", false, "KORVANE.FRE", 255},
        {"TITLE.CPS", false, "TITLE.CPS", 255},
    };
    for (const auto& [file, removed, message, exitCode] : cases) {
        GameProgram game;
        // Three bytes are fewer than the six of an archive's header. For the removed files this
        // write makes no difference, as the file is deleted next.
        game.Folder.Write(file, "\xFF\xFF\xFF");
        if (removed) fs::remove(game.Folder.Path() / file);
        EXPECT_EQ(game.Run(ToTheMenu), exitCode) << file;
        EXPECT_THAT(game.Errors(), HasSubstr(message));
    }
}

size_t Occurrences(std::string_view text, std::string_view part) {
    size_t count = 0;
    // The search goes on one character after the last find, so overlapping finds count too: "aa"
    // is twice in "aaa".
    for (size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// The mission's start has faded the screen to black when the theater's files are looked for.
TEST(StartUp, ADamagedTheaterArchiveIsToldOfOnTheScreenAndOnStderr) {
    // Six bytes are just the header, which promises entries that do not follow.
    const auto cut = [](Bytes archive) { return ByteBuffer(archive.begin(), archive.begin() + 6); };
    // The size stays and the content goes. As a signed 16-bit count, two bytes of 0xFF read as -1
    // and two of 'Z' as 23130, and the cases below expect a different answer to each.
    const auto filled = [](uint8_t junk) {
        return [junk](Bytes archive) { return ByteBuffer(archive.size(), junk); };
    };
    const struct {
        Language Edition;
        std::function<ByteBuffer(Bytes)> Damage;
        bool Prompts;
        const char* Reason;
    } cases[] = {
        {Language::French, cut, true, "ERREUR DE FICHIER(TGREEN.MRF): No such file or directory.\n"},
        {Language::German, cut, true, "DATEIFEHLER(TGREEN.MRF): No such file or directory.\n"},
        {Language::French, filled(0xFF), true, "ERREUR DE FICHIER(TGREEN.MRF): No such file or directory.\n"},
        {Language::French, filled('Z'), false, "Fichier .MIX corrumpu \"TEMPERAT.MIX\""},
    };
    // The window that the prompt prints in, inside its outline.
    constexpr Rect Inside = {10, 77, 300, 96};
    constexpr uint32_t White = 0xFFFFFF;
    // The window has 300 by 96, or 28800, pixels, so this asks for less than two in a hundred.
    constexpr int FewestInkPixels = 500;

    for (const auto& [edition, damage, prompts, reason] : cases) {
        GameProgram game(edition);
        game.Folder.Write("TEMPERAT.MIX", damage(game.Folder.Read("TEMPERAT.MIX")));
        EXPECT_EQ(game.Run(ToTheSides + "click 80 100\nwait 400\nshot prompt.ppm\nkey space\nwait 60\n"), 255)
            << reason;
        // Exactly one, so that a message printed again on a second try fails as well.
        EXPECT_EQ(Occurrences(game.Errors(), reason), 1u) << game.Output();
        if (!prompts) continue;

        const Screenshot prompt = game.Shot("prompt.ppm");
        int ink = 0;
        for (int y = Inside.Y; y < Inside.Y + Inside.Height; ++y) {
            for (int x = Inside.X; x < Inside.X + Inside.Width; ++x) ink += prompt.At(x, y) == White;
        }
        // Two colours are the ground and the letters. A single stray pixel would satisfy that, so
        // the count of white ones must also be that of a text.
        EXPECT_EQ(prompt.ColourCount(Inside), 2) << reason;
        EXPECT_GT(ink, FewestInkPixels) << reason;
    }
}

TEST(StartUp, ALongSettingsFileIsKeptWhole) {
    GameProgram game;
    // The one long line puts the key to be changed beyond the first 65536 bytes of the file.
    const std::string notes = "[Notes]\r\n" + std::string(70'000, 'x') + "=1\r\n";
    game.Folder.Write("KORVANE.INI", notes + "[Intro]\r\nPlayIntro=Yes\r\n");
    ASSERT_EQ(game.Run("wait 5"), 0) << game.Output();

    const std::string settings = game.Folder.ReadText("KORVANE.INI");
    EXPECT_TRUE(settings.starts_with(notes));
    EXPECT_THAT(settings.substr(notes.size()), HasSubstr("PlayIntro=No"));
}

// Reading stops at a NUL; the start's rewrite keeps every byte of the file, and puts the key that it
// sets where the next start reads it.
TEST(StartUp, ASettingsFileWithANulKeepsAllButTheKeyThatTheStartSets) {
    // A first run supplies settings as the program itself leaves them, to be cut in two at a
    // section's start.
    GameProgram installed;
    ASSERT_EQ(installed.Run("wait 5"), 0) << installed.Output();
    const std::string fresh = installed.Folder.ReadText("KORVANE.INI");
    const size_t options = fresh.find("[Options]");
    ASSERT_NE(options, std::string::npos);

    // The fixed seed gives the same junk, and so the same place of the first NUL, on every run.
    std::mt19937 random(1);
    std::string junk(64 * 1024, '\0');
    for (char& byte : junk) byte = static_cast<char>(random());
    const size_t nul = junk.find('\0');

    const struct {
        std::string ahead, rest;
    } cases[] = {
        {fresh.substr(0, options), '\0' + fresh.substr(options)},
        {junk.substr(0, nul), junk.substr(nul)},
    };
    for (const auto& [ahead, rest] : cases) {
        GameProgram game;
        game.Folder.Write("KORVANE.INI", ahead + rest);
        ASSERT_EQ(game.Run("wait 5"), 0) << game.Output();
        // The whole file is compared, so a byte lost or changed on either side of the NUL fails.
        // The new section stands before the NUL, as what follows it is not read.
        EXPECT_EQ(game.Folder.ReadText("KORVANE.INI"), ahead + "\r\n[Intro]\r\nPlayIntro=No\r\n" + rest)
            << rest.size() << " bytes after the NUL";
    }
}

// The player's name and phone book are his own.
TEST(StartUp, TheSettingsKeepTheModeThatTheirOwnerGaveThem) {
    GameProgram game;
    const fs::path settings = game.Folder.Path() / "KORVANE.INI";
    fs::permissions(settings, fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_EQ(game.Run("wait 5"), 0) << game.Output();
    // Shows that the file was rewritten; on an untouched file the mode would prove nothing.
    EXPECT_THAT(game.Folder.ReadText("KORVANE.INI"), HasSubstr("PlayIntro=No"));
    EXPECT_EQ(fs::status(settings).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST(StartUp, AnEmptyScriptEndsTheProgram) {
    GameProgram game;
    game.Start("");
    // A limit of its own, so that a program that waits for more script fails here after half a
    // minute.
    EXPECT_EQ(game.Finish(std::chrono::seconds(30)), 0) << game.Output();
}

TEST(StartUp, TheMenuIsLeftByItsLastButton) {
    GameProgram game;
    ASSERT_EQ(game.Run(std::string(ToTheMenu) + "key up\nkey enter\nwait 600\nshot after.ppm"), 0)
        << game.Output();
    // Tells a drawn menu from a blank screen.
    EXPECT_GT(game.Shot("menu.ppm").ColourCount(), 8);
    // A script that runs out also ends with 0, so only the missing picture shows that the button
    // ended the program.
    EXPECT_FALSE(game.Folder.Has("after.ppm"));
}

TEST(StartUp, AMissionThatCannotBeginLeadsBackToTheMenu) {
    GameProgram installed;
    ASSERT_EQ(installed.Run(ToTheMenu), 0);

    // An add-on's archive comes ahead of the game's own, so this replaces the first mission.
    GameProgram game;
    formats::ArchiveWriter addOn;
    // All four variants are replaced, SCG01EA.INI to SCG01ED.INI, so that none of them can begin,
    // whichever is chosen.
    for (const char variant : std::string_view("ABCD")) {
        ASSERT_TRUE(addOn.Add(Formatted("SCG01E%c.INI", variant), BytesOf("[MAP]\r\nTheater=NOWHERE\r\n")));
    }
    game.Folder.Write("SCZZ.MIX", addOn.Build());
    const std::string script = std::string(ToTheMenu) +
                               "key down\nkey enter\nwait 400\nclick 80 100\nwait 400\nkey enter\nwait 300\n"
                               "shot again.ppm\nkey up\nkey enter\nwait 60\n";
    ASSERT_EQ(game.Run(script), 0) << game.Output();
    constexpr int LargestCursor = 32 * 24;  // it rests where the side was clicked
    // The same menu may differ only where the cursor is, which is fewer than 768 pixels.
    EXPECT_LT(game.Shot("again.ppm").PixelsUnlike(installed.Shot("menu.ppm")), LargestCursor);
}

// The frame's wait reads no keys during a playback, so that the playback sees them.
TEST(StartUp, AKeyEndsThePlaybackThatTheIdleMenuStarts) {
    GameProgram game;
    game.Arguments.push_back("-ATTRACT");
    const std::string script = std::string(ToTheMenu) +
                               "wait 3700\nshot playing.ppm\nkey s\nwait 300\nshot after.ppm\n"
                               "key up\nkey enter\nwait 60\n";
    ASSERT_EQ(game.Run(script), 0) << game.Output();
    const Screenshot menu = game.Shot("menu.ppm");
    // More than half of the screen must have changed, which a moved cursor or a lit button could
    // not do.
    EXPECT_GT(game.Shot("playing.ppm").PixelsUnlike(menu), Screenshot::Width * Screenshot::Height / 2);
    // No allowance for the cursor here, as the script never moves it.
    EXPECT_EQ(game.Shot("after.ppm").PixelsUnlike(menu), 0);
}

TEST(StartUp, TheDiscIsKnownByItsLabel) {
    GameProgram installed;
    ASSERT_EQ(installed.Run(ToTheMenu), 0);

    for (const std::string label : {"VEK", "OTHER"}) {
        GameProgram game;
        const fs::path disc = game.Folder.Path() / label;
        fs::create_directory(disc);
        for (const char* name : {"MOVIES.MIX", "GENERAL.MIX", "SCORES.MIX"}) {
            // Moved rather than copied, so that the game's own folder no longer has them.
            fs::rename(game.Folder.Path() / name, disc / name);
        }
        game.Arguments.clear();
        game.Environment["KORVANE_DISC"] = disc;

        // Escape does nothing in the menu, and cancels the request for the disc.
        const bool known = label == "VEK";
        EXPECT_EQ(game.Run(std::string(ToTheMenu) + "key escape\nwait 60"), known ? 0 : 255) << game.Output();
        // Works both ways: with the right label the menu must match exactly, and with the other
        // one the picture must differ from it.
        EXPECT_EQ(game.Shot("menu.ppm").PixelsUnlike(installed.Shot("menu.ppm")) == 0, known);
    }
}

}  // namespace
