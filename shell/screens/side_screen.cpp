/*
 * Shows an animated picture with two emblems, waits for a click on one of them and starts the
 * campaign that belongs to it. ChooseSide may play the intro first, then AskForSide runs the
 * animation, the battle noise and the labels until a side is chosen, and its answer goes into
 * PlayerSide and ScenarioPlayer. The picture is built up in BackPage, while the labels are effects
 * typed straight onto the screen during the waits between frames.
 */
#include "shell/screens/side_screen.h"

#include <algorithm>
#include <optional>

#include "core/edition.h"
#include "graphics/keyboard.h"
#include "graphics/page_table.h"
#include "graphics/video_mode.h"
#include "shell/screens/movies.h"
#include "shell/screens/pictures.h"
#include "shell/screens/score_effects.h"
#include "shell/ui/cursor_guards.h"
#include "simulation/scenario/scenario.h"
#include "world/needs.h"
#include "world/options.h"

namespace {

// Covers rows 22 to 177 and so stays clear of the labels from row 180 on. They aren't in BackPage,
// and copying a taller band would wipe them.
constexpr Rect PictureBand = {0, 22, ScreenWidth, 156};
constexpr Rect LabelBand = {0, 180, ScreenWidth, 20};

struct SideOffer {
    Rect Emblem;
    HouseId Side;
    Campaign Scenarios;
    int RestingFrame;  // of the animation, once this side is chosen
};

constexpr SideOffer Offers[] = {
    {.Emblem = {19, 49, 129, 101},
     .Side = HouseId::GoodGuy,
     .Scenarios = Campaign::GoodGuy,
     .RestingFrame = 0},
    {.Emblem = {161, 49, 139, 101},
     .Side = HouseId::BadGuy,
     .Scenarios = Campaign::BadGuy,
     .RestingFrame = 14},
};

void TypeLabels() {
    const EditionScreens& layout = ThisEdition.Screens;
    TypeText(Text::FirstSideName, {0, 180}, Ink::Yellow);
    if (layout.FirstSideNameContinues) TypeText(Text::FirstSideNameContinued, {0, 187}, Ink::Yellow);
    TypeText(Text::SecondSideName, {180, 180}, Ink::Red);
    TypeText(Text::ChooseSide, {layout.ChooseSideX, layout.ChooseSideY}, Ink::Grey);
}

const SideOffer* TakeClickedOffer() {
    while (PeekKey()) {
        // Anything but a left click is taken out of the queue and dropped, as is a click outside
        // both emblems.
        if (TakeKey().WithoutModifiers() != LeftPress) continue;
        for (const SideOffer& offer : Offers) {
            if (offer.Emblem.Contains(MouseClickX, MouseClickY)) return &offer;
        }
    }
    return nullptr;
}

void ShowBand(const StageAnimation& animation, int frame) {
    animation.Draw(frame);
    // Only the copy to the screen can disturb the cursor, so it is hidden just for that.
    const CursorHidden hidden;
    ShowOnScreen(BackPage, PictureBand);
}

// Returns when the chosen side has had its say and the animation has come to rest on it.
const SideOffer& AskForSide(bool afterIntro) {
    constexpr int BattleVolume = 64;

    const Stage stage;
    const StageSample battle("STRUGGLE.AUD");
    const StageSample firstVoice(ThisEdition.Screens.FirstSideVoice);
    const StageSample secondVoice(ThisEdition.Screens.SecondSideVoice);
    const StageAnimation animation("CHOOSE.DLT");
    // A missing animation has no frames, and the remainder below must not be taken by zero.
    const int frameCount = std::max(animation.FrameCount(), 1);

    // The intro's last picture gives way to the first frame without a black one between them.
    ClearView(BackPage);
    if (!afterIntro) BlankScreen();
    ShowBand(animation, 0);
    ForgetPalette();
    SetPalette(animation.Palette);
    TypeLabels();
    FlushKeys();

    // Stays empty until the labels are typed. From then on the cursor is shown until this function
    // returns.
    std::optional<CursorShown> cursor;
    const SideOffer* chosen = nullptr;
    for (int frame = 0;; frame = (frame + 1) % frameCount) {
        ShowBand(animation, frame);
        if (!battle.IsPlaying()) battle.PlayAtVolume(BattleVolume);
        WaitScoreFrames(3);
        if (!cursor && !AreScoreEffectsBusy()) cursor.emplace();

        // The first choice stands, and later clicks are not looked at.
        if (!chosen) {
            chosen = TakeClickedOffer();
            if (chosen)
                (chosen->Side == HouseId::GoodGuy ? firstVoice : secondVoice).PlayAtVolume(FullVolume);
        }
        // An animation of only 10 frames would never reach frame 14, so it rests on its last,
        // frame 9.
        const bool atRest = chosen && frame == std::min(chosen->RestingFrame, frameCount - 1);
        // If the voice is still speaking when the resting frame comes by, the animation goes round
        // once more. The result points into the constant table, so it outlives the stage and the
        // samples.
        if (atRest && !firstVoice.IsPlaying() && !secondVoice.IsPlaying()) return *chosen;
    }
}

}  // namespace

void ChooseSide() {
    const CursorHidden hidden;
    const bool withIntro = SpecialOptions.Has(Special::StartAtOnce);
    if (withIntro) {
        SwitchDisplayMode(GameDisplayMode);
        MovieSkipFadeOut = true;
        // The last picture is kept, and AskForSide is told so that it doesn't blank the screen.
        PlayMovie("INTRO2", ThemeId::None, AfterMovie::KeepPicture);
    }

    const SideOffer& chosen = AskForSide(withIntro);
    PlayerSide = chosen.Side;
    ScenarioPlayer = chosen.Scenarios;
    // Only the labels are wiped; the picture stays.
    FillBox(VideoPage, LabelBand, 0);
    FlushKeys();

    const bool firstSide = chosen.Side == HouseId::GoodGuy;
    if (!IsCreatureMode()) {
        // A movie that can't be opened is passed over.
        if (const auto movie = OpenMovie(firstSide ? "TAV1.KFM" : "VEK1PRE.KFM")) movie->Play();
    }
    if (firstSide) {
        PaletteFile nearlyBlack{};
        nearlyBlack.fill(1);
        BlankScreen();
        ForgetPalette();  // the movie has written colours of its own
        SetPalette(nearlyBlack);
    } else {
        MovieSkipFadeOut = true;
    }
}
