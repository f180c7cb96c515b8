/*
 * Loads what the first menu needs, in an order where the early steps serve the later ones. Fonts,
 * language text and a first palette come before the mouse check and the search for the disc, so
 * that a message box can be shown by then. The archives, the title, the world, the sound and the
 * player's settings follow. A file that can't be done without ends the program through
 * FailForFile. StartAtOnce leaves out the black-out, the logo and the title.
 */
#include "shell/program/preparation.h"

#include "core/archive.h"
#include "core/archive_file.h"
#include "core/edition.h"
#include "core/mono.h"
#include "core/needs.h"
#include "graphics/font.h"
#include "graphics/keyboard.h"
#include "graphics/language_text.h"
#include "graphics/mouse.h"
#include "graphics/packed_shape.h"
#include "graphics/page_table.h"
#include "graphics/video_mode.h"
#include "media/music.h"
#include "media/speech.h"
#include "netplay/multiplayer.h"
#include "shell/program/archives.h"
#include "shell/program/start_up.h"
#include "shell/screens/movies.h"
#include "shell/screens/pictures.h"
#include "shell/settings/game_settings.h"
#include "shell/ui/cursor_guards.h"
#include "shell/ui/message_box.h"
#include "shell/ui/styled_text.h"
#include "simulation/game_frame.h"
#include "world/map/theater_data.h"
#include "world/needs.h"

namespace {

bool StartsAtOnce() {
    return SpecialOptions.Has(Special::StartAtOnce);
}

// An empty file counts as a missing one.
Bytes NeededFile(std::string_view name) {
    const Bytes contents = CachedFileData(name);
    if (contents.empty()) FailForFile(name);
    return contents;
}

// Tries the font by selecting it: a height of zero means that the data is no usable font. The font
// stays selected, which is why LoadFonts selects the eight-point one at its end.
Bytes NeededFont(std::string_view name) {
    const Bytes font = NeededFile(name);
    SelectFont(font);
    if (FontHeight == 0) FailForFile(name);
    return font;
}

void PrepareKeyboard() {
    using enum KeyboardFlag;
    ClearKeyboardFlags(
        {NoMerge, PassAll, PassXoff, PassBreak, PassScroll, PassPause, PassPrint, PassTask, Releases});
    FlushKeys();
}

void LoadFonts() {
    Fonts = {.SixPoint = NeededFont("6point.fnt"),
             .EightPoint = NeededFont("8point.fnt"),
             .ThreePoint = NeededFont("3point.fnt"),
             .Led = NeededFont("LED.FNT"),
             .Vcr = NeededFont("VCR.FNT"),
             .Gradient = NeededFont("GRAD6FNT.FNT"),
             .Score = NeededFont("SCOREFNT.FNT")};
    SelectFont(Fonts.EightPoint);
}

// Hides are counted, so each show takes one away: a count of 3 needs two calls, and a count of 0
// or 1 none.
void HideCursorAtMostOnce() {
    while (CursorHideCount() > 1) ShowCursor();
}

void LoadFirstCursor() {
    constexpr size_t CursorScratchSize = 20'000;
    // Static, so that the buffer outlives this call and the cursor code can go on using it.
    static std::array<uint8_t, CursorScratchSize> scratch;
    SetCursorScratch(scratch);

    const Bytes shapes = CachedFileData("MOUSE.SHP");
    // Missing cursor shapes don't stop the program, as a missing font does.
    if (!MouseAvailable || shapes.empty()) return;
    SetCursorShape(0, 0, ShapeFromFile(shapes, 0));
    HideCursorAtMostOnce();
}

// A loose file wins over the archives.
void LoadLanguageText() {
    // LanguageText refers to these bytes after the function has returned, so the buffer has to be
    // static.
    static ByteBuffer loose;
    SearchPathFile file(ThisEdition.LanguageFile);
    if (file.Exists()) loose = file.ReadAll();
    LanguageText = file.Exists() ? Bytes(loose) : CachedFileData(ThisEdition.LanguageFile);
    // The word for Ok serves as a probe: if it can't be found, the text file is missing or of no
    // use.
    if (TextFor(Text::Ok).empty()) FailForFile(ThisEdition.LanguageFile);
}

// The boxes that may come up ahead of the title need some palette.
void LoadFirstPalette() {
    constexpr std::string_view Name = "TEMPERAT.PAL";
    const Bytes palette = NeededFile(Name);
    // A longer file will do, but a shorter one could not fill the palette.
    if (palette.size() < GamePalette.size()) FailForFile(Name);
    GamePalette = PaletteFrom(palette);
}

void InsistOnMouse() {
    constexpr int NoMouseExitCode = 1;
    if (MouseAvailable) return;
    // The box is drawn in the colours that LoadFirstPalette has read, so they must be on the
    // screen first.
    SetPalette(GamePalette);
    ShowMessageBoxTexts(Text::None, ThisEdition.StartUp.NoMouse, Text::Ok);
    StopProgram(ThisEdition.StartUp.NoMouse, NoMouseExitCode);
}

void ShowLogoAndTitle() {
    PlayIntroMovie(IntroReel::Logo);
    ForgetPalette();
    LoadTitlePicture();

    const CursorHidden hidden;
    WaitRetrace(TestRetracePolarity());
    SetPalette(PaletteBuffer);
    ShowOnScreen(BackPage);
}

}  // namespace

void PrepareGame() {
    PrepareKeyboard();
    OpenLocalArchive();
    LoadFonts();
    LoadFirstCursor();
    if (!StartsAtOnce()) BlackOut();
    LoadLanguageText();
    LoadFirstPalette();
    InsistOnMouse();

    FindGameDisc();
    OpenGameArchives();
    // Comes before the caching, so that the title stands on the screen while the archives are
    // read.
    if (!StartsAtOnce()) ShowLogoAndTitle();
    CacheGameArchives();
    MonoClear();

    PrepareWorld();
    UserSettings.ApplyScoreVolume();
    AllocateSpeechBuffer();
    PushNormalCursor();
    HideCursorAtMostOnce();
    ScanMultiplayerScenarios();

    // Replaces the palette that LoadFirstPalette supplied for the early boxes.
    GamePalette = TheaterPalette = PaletteBuffer;
    UserSettings.LoadFromIni();
    CacheAlternativeSounds();
    MusicReady = true;
}
