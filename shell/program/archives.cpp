/*
 * Opens the game's archives and changes those that depend on the disc in the drive. Lasting
 * archives are only ever added, while the movies, general and scores archives sit in optionals so
 * that RequestGameDisc can close and reopen them when another disc is found. That function reads
 * the disc's label, prompts until a fitting disc is in or the player cancels, and takes up the
 * interrupted music again. OpenGameArchives fills in whatever is not open yet, and has to run
 * before CacheGameArchives, which finds its archives by name.
 */
#include "shell/program/archives.h"

#include <list>
#include <optional>

#include "core/archive.h"
#include "core/archive_file.h"
#include "core/edition.h"
#include "core/game_disc.h"
#include "core/needs.h"
#include "core/search_path.h"
#include "core/text.h"
#include "graphics/font.h"
#include "graphics/keyboard.h"
#include "graphics/language_text.h"
#include "graphics/mouse.h"
#include "graphics/palette.h"
#include "media/music.h"
#include "platform/files.h"
#include "shell/program/start_up.h"
#include "shell/ui/cursor_guards.h"
#include "shell/ui/message_box.h"
#include "world/game_state.h"
#include "world/map/theater_data.h"
#include "world/options.h"

namespace {

// The order is that of the GameDisc values: DiscInDrive turns an index into a disc, and PromptFor
// turns a disc into an index.
constexpr std::string_view DiscLabels[] = {"TAV", "VEK", "HALVEN"};
constexpr std::string_view ShapesArchiveName = "KORVANE.MIX";

// A list never moves its elements, so each archive keeps its address while others are added.
std::list<MixArchive> LastingArchives;
std::optional<MixArchive> MoviesArchive;
std::optional<MixArchive> GeneralArchive;
std::optional<MixArchive> ScoresArchive;

// The disc whose archives are open.
GameDisc CurrentDisc = GameDisc::Any;

// An archive asks for the wanted disc as it opens. These open from the disc that was just found.
void OpenFromDisc(std::optional<MixArchive>& archive, std::string_view name) {
    const ScopedValue noCheck(RequiredDisc, GameDisc::NoCheck);
    archive.emplace(name);
}

// All three are closed before the first is opened, so nothing of the former disc stays open beside
// the new one. The themes are scanned last because they depend on the new scores archive.
void ReopenDiscArchives() {
    MoviesArchive.reset();
    GeneralArchive.reset();
    ScoresArchive.reset();
    OpenFromDisc(MoviesArchive, "MOVIES.MIX");
    OpenFromDisc(GeneralArchive, "GENERAL.MIX");
    OpenFromDisc(ScoresArchive, "SCORES.MIX");
    ThemeMusic.ScanThemeFiles();
}

// A disc counts only with a known label and a readable movies.mix. A label of "vek" matches index
// 1 in any letter case; a foreign disc gives the same empty result as an empty drive.
std::optional<GameDisc> DiscInDrive(int drive) {
    const std::optional<std::string> label = platform::DiscLabel();
    if (!label || !platform::CanReadFile(Formatted("%c:movies.mix", DriveLetter(drive)))) return {};
    for (size_t index = 0; index < std::size(DiscLabels); ++index) {
        if (EqualsIgnoringCase(*label, DiscLabels[index])) return static_cast<GameDisc>(index);
    }
    return {};
}

std::string PromptFor(GameDisc disc) {
    if (disc == GameDisc::Any) return std::string(TextFor(Text::InsertAnyDisc));
    if (disc == GameDisc::AddOn) return std::string(TextFor(Text::InsertExpansionDisc));
    // Players count discs from one, so the disc of value 0 is announced as 1, with the label
    // "TAV".
    return FormatText(Text::InsertSideDisc, ToInt(disc) + 1, DiscLabels[ToInt(disc)]);
}

// The prompt can come up over any screen, so it puts back all that it changes.
bool AskForDisc(GameDisc disc) {
    const DrawingOn screen(VideoPage);
    const CursorShown cursor;
    const Bytes font = CurrentFont;
    // A copy of the table's contents, since the message box may write its own colours into the
    // same table.
    const ByteBuffer textColours(TextRemapTable().begin(), TextRemapTable().end());
    const PaletteFile palette = PaletteShadow;

    SetPalette(GamePalette);
    // Keys pressed before the prompt came up must not answer it.
    FlushKeys();
    if (ShowMessageBoxTexts(Text::None, PromptFor(disc), Text::Ok, Text::Cancel) != 0) return false;

    SetPalette(palette);
    SelectFont(font);
    std::copy(textColours.begin(), textColours.end(), TextRemapTable().begin());
    return true;
}

bool Complain(Text complaint, Text secondButton) {
    SetPalette(GamePalette);
    const CursorShown cursor;
    return ShowMessageBoxById(Text::None, complaint, Text::Ok, secondButton) == 0;
}

// Add-ons bring archives of their own, here or anywhere on the search path.
void OpenAllMatching(std::string_view pattern, bool cache) {
    std::vector<std::string> folders = SearchPathList;
    // The empty name stands for the current folder and goes first. As a name that is already open
    // is skipped, a file there wins over one of the same name on the search path.
    folders.insert(folders.begin(), "");
    for (const std::string& folder : folders) {
        for (const platform::FolderEntry& entry : platform::FindFiles(folder + std::string(pattern))) {
            // SCORES.MIX also fits the pattern "SC*.MIX", but it belongs to the disc and must stay
            // replaceable, so it is kept out of the lasting archives.
            if (entry.IsFolder || entry.Name == "SCORES.MIX" || FindArchiveByName(entry.Name)) continue;
            MixArchive& archive = LastingArchives.emplace_back(entry.Name);
            if (cache) archive.LoadCache();
        }
    }
}

}  // namespace

Bytes InterfacePalette() {
    return GamePalette;
}

// True once a fitting disc is in the drive and its archives are open. When the player cancels, the
// archives stay as they were and the music stays stopped.
bool RequestGameDisc(GameDisc disc) {
    if (disc == GameDisc::NoCheck) return true;
    const int drive = FirstCdDrive();
    if (drive == NoCdDrive || disc > GameDisc::AddOn) return false;

    ThemeId interrupted = ThemeId::None;
    std::optional<GameDisc> found;
    while (!(found = DiscInDrive(drive)) || (disc != GameDisc::Any && disc != *found)) {
        // Only the first pass notes the theme, because Stop comes right after and a later pass
        // might find none playing.
        if (interrupted == ThemeId::None) interrupted = ThemeMusic.CurrentTheme();
        ThemeMusic.Stop();
        if (!AskForDisc(disc)) return false;
    }
    // CurrentDisc starts as Any, so the first disc found opens the archives too. The same disc put
    // back costs nothing.
    if (*found != CurrentDisc) {
        CurrentDisc = *found;
        ReopenDiscArchives();
    }
    if (interrupted != ThemeId::None) ThemeMusic.QueueTheme(interrupted);
    return true;
}

void OpenLocalArchive() {
    constexpr std::string_view Name = "LOCAL.MIX";
    // Opening this archive must not raise a disc prompt, which could not be drawn without it.
    const ScopedValue noCheck(RequiredDisc, GameDisc::NoCheck);
    if (!LastingArchives.emplace_back(Name).LoadCache()) FailForFile(Name);
}

void FindGameDisc() {
    // Files on a search path take the place of the disc, so no archive is to ask for one.
    if (!SearchPathList.empty()) {
        RequiredDisc = GameDisc::NoCheck;
        return;
    }
    // Tries again after each Ok until a disc is added to the path. A missing drive cannot be
    // mended by waiting, so that ends the program.
    for (SearchPathResult result; (result = SetSearchPath("?:\\")) != SearchPathResult::Added;) {
        if (result == SearchPathResult::NoDiscDrive) {
            Complain(Text::NoDiscDrive, Text::None);
            StopProgram(TextFor(Text::NoDiscDrive), FatalExitCode);
        }
        if (!Complain(Text::InsertAnyDisc, Text::Cancel)) StopProgram(ThisEdition.NoGameDisc, FatalExitCode);
    }
    InsistOnRequiredDisc();
    RequiredDisc = GameDisc::Any;
}

void OpenGameArchives() {
    OpenAllMatching("SC*.MIX", true);
    OpenAllMatching("SS*.MIX", false);

    // Opened anew, so that it comes behind the add-ons and they can replace its members.
    OpenFromDisc(GeneralArchive, "GENERAL.MIX");
    LastingArchives.emplace_back(ShapesArchiveName);
    LastingArchives.emplace_back("TRANSIT.MIX");
    // A disc request may have opened this one and the scores already.
    if (!MoviesArchive) OpenFromDisc(MoviesArchive, "MOVIES.MIX");
    if (!ScoresArchive) {
        OpenFromDisc(ScoresArchive, "SCORES.MIX");
        ThemeMusic.ScanThemeFiles();
    }
    if (FileExists(ThisEdition.SpeechArchive)) LastingArchives.emplace_back(ThisEdition.SpeechArchive);
    LastingArchives.emplace_back(ThisEdition.SoundArchive);
}

// The game cannot go on without the shapes, so a failure there is fatal. The sounds may fail to
// load into memory, and the result is not looked at.
void CacheGameArchives() {
    if (!CacheArchive(ShapesArchiveName)) FailForFile(ShapesArchiveName);
    if (IsDigitalSoundOn() && !SoundDisabled) CacheArchive(ThisEdition.SoundArchive);
}

void CacheAlternativeSounds() {
    if (IsDigitalSoundOn() && SpecialOptions.Has(Special::AlternativeSounds)) {
        LastingArchives.emplace_back(ThisEdition.AlternativeSoundArchive).LoadCache();
    }
}
