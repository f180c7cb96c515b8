/*
 * Plays the closing sequence of each campaign. The first side's movies depend on TempleNuked, with
 * the score shown between them. The second side sees its score first and then picks one of four
 * movies by clicking on a picture. That picture, its palette and its sounds are loaded before the
 * movie that leads up to it.
 */
#include "shell/screens/endings.h"

#include "core/edition.h"
#include "core/text.h"
#include "graphics/keyboard.h"
#include "graphics/page_table.h"
#include "graphics/video_mode.h"
#include "shell/screens/movies.h"
#include "shell/screens/pictures.h"
#include "shell/screens/score_effects.h"
#include "shell/ui/cursor_guards.h"
#include "simulation/structures/structure.h"
#include "world/needs.h"

namespace {

constexpr int SampleVolume = 128;
constexpr Rect CaptionBand = {0, 180, ScreenWidth, 20};

int WaitForTarget(const StageSample& drone) {
    const CursorShown shown;
    // Only a left click inside the picture ends this loop; other keys are taken and dropped. The
    // drone is started again whenever it has run out.
    for (;; WaitScoreFrames(1)) {
        if (!PeekKey()) {
            if (!drone.IsPlaying()) drone.PlayAtVolume(SampleVolume);
        } else if (TakeKey().WithoutModifiers() == LeftPress) {
            if (const auto ending = EndingAt({MouseClickX, MouseClickY})) return *ending;
        }
    }
}

int ChooseEnding() {
    const MemoryCanvas picture(ScreenWidth, ScreenHeight);
    LoadCompressedPicture("SATSEL.CPS");
    // A copy of its own, so that the picture stays whole whatever the movie draws on the back
    // page.
    BlitView(BackPage, picture, picture.Bounds(), {});
    const ByteBuffer palette = LoadIfPresent("SATSEL.PAL");
    const StageSample speech(ThisEdition.Screens.FinalSpeech);
    const StageSample drone("LOOPIE6M.AUD");

    PlayMovie("VEKFINAL", ThemeId::None, AfterMovie::KeepPicture);
    const Stage stage;
    WaitRetrace(RetracePolarity);
    ForgetPalette();  // the movie has written colours of its own
    SetPalette(palette.empty() ? PaletteBuffer : PaletteFrom(palette));
    ShowOnScreen(picture);

    speech.PlayAtVolume(SampleVolume);
    do {
        if (!drone.IsPlaying()) drone.PlayAtVolume(SampleVolume);
        WaitScoreFrames(1);
        // Throws away what is pressed during the speech, so that an early click doesn't choose an
        // ending.
        FlushKeys();
    } while (speech.IsPlaying());

    TypeText(Text::ChooseTarget, {CaptionBand.X, CaptionBand.Y}, Ink::Red);
    const int ending = WaitForTarget(drone);
    FillBox(VideoPage, CaptionBand, 0);
    FlushKeys();
    return ending;
}

}  // namespace

// The quarters are numbered from the upper right by way of the left: upper right 1, upper left 2,
// lower left 3, lower right 4. Rows 22 to 177 count, both included.
std::optional<int> EndingAt(Point click) {
    if (click.Y < 22 || click.Y > 177) return std::nullopt;
    const bool upper = click.Y < ScreenHeight / 2;
    if (click.X < ScreenWidth / 2) return upper ? 2 : 3;
    return upper ? 1 : 4;
}

void PlayFirstSideEnding() {
    const CursorHidden hidden;
    PlayMovie(TempleNuked ? "TAVFINB" : "TAVFINA");
    ShowMissionScore();
    PlayMovie(TempleNuked ? "TAVEND2" : "TAVEND1");
    PlayPreviews();
}

void PlaySecondSideEnding() {
    const CursorHidden hidden;
    ShowMissionScore();
    const int ending = ChooseEnding();
    MovieSkipFadeOut = true;
    PlayMovie(Formatted("VEKEND%d", ending));

    // Here even an edition that otherwise has no teaser shows it.
    ShowTrailer();
    ShowStillThenMovie("QV2TEASE");
}
