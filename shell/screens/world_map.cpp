// The map between two campaign missions, on which the player picks where the next one takes place.
#include <algorithm>

#include "core/edition.h"
#include "graphics/keyboard.h"
#include "graphics/language_text.h"
#include "graphics/page_table.h"
#include "graphics/video_mode.h"
#include "media/music.h"
#include "media/speech.h"
#include "shell/screens/country_facts.h"
#include "shell/screens/pictures.h"
#include "shell/screens/score_effects.h"
#include "shell/ui/cursor_guards.h"
#include "simulation/houses/player_house.h"
#include "simulation/scenario/campaign_map.h"
#include "world/map/theater_data.h"
#include "world/needs.h"

namespace {

constexpr int LoudLevel = 110;
constexpr int TextColumnY = 160;
constexpr Ink MapInk = Ink::Green;

// The files and places of one of the four maps.
struct MapDesign {
    std::string_view Zoom;
    std::string_view Continent;
    std::string_view ClickMap;
    std::string_view DarkPalette;
    // Three of the four designs leave this at 0; the second side's final map puts its text at 200.
    int TextColumnX = 0;
};

// A side other than GoodGuy gets the second side's files. The members are views, so the characters
// behind ThisEdition.Screens must live as long as the design.
MapDesign DesignOf(const Crossroads& crossroads) {
    const EditionScreens& files = ThisEdition.Screens;
    if (crossroads.Side == HouseId::GoodGuy) {
        if (crossroads.IsFinalMap())
            return {files.FirstSideZoom, files.FirstSideFinalMap, "CLICK_EB.CPS", "DARK_B.PAL"};
        return {files.FirstSideZoom, "EUROPE.DLT", "CLICK_E.CPS", "DARK_E.PAL"};
    }
    if (crossroads.IsFinalMap())
        return {files.SecondSideZoom, files.SecondSideFinalMap, "CLICK_SA.CPS", "DARK_SA.PAL", 200};
    return {files.SecondSideZoom, "AFRICA.DLT", "CLICK_A.CPS", "DARK_E.PAL"};
}

// The regions that can be chosen shimmer.
void CyclePalette(int ticks, PaletteFile& palette) {
    constexpr int TicksPerRotation = 4;
    // Kept between calls, because AskForRegion waits for input one tick at a time: a count that
    // began at 0 on each call would never reach 4, and the shimmer would stop. A call for 16 ticks
    // makes 4 rotations wherever the count stands.
    static int ticksCycled = 0;

    for (int tick = 0; tick < ticks; ++tick) {
        WaitScoreFrames(1);
        if (++ticksCycled % TicksPerRotation != 0) continue;
        // The rotation is done in the caller's palette and not in a copy, so each one goes on from
        // the last. The palette stays rotated afterwards.
        RotateColours(palette, FirstShimmerColour, LastShimmerColour);
        SetPalette(palette);
    }
}

void WaitForAnyPress() {
    // Presses made before the wait are thrown away, or an old click would end it at once.
    FlushKeys();
    while (!ScoreScreenSkipped) {
        // TakeKey removes the key whichever kind it is. A release is dropped and the wait goes on,
        // so letting go of the button that chose the region does not close the readout.
        if (PeekKey() && !TakeKey().Has(KeyBit::Release)) return;
        WaitScoreFrames(1);
    }
}

// In the quarter of the screen that lies away from the country.
void CountryReadout(HouseId side, int row, Point country) {
    constexpr int LinePitch = 8;
    const auto lengthOf = [](Text text) { return static_cast<int>(TextFor(text).size()); };

    const CountryFacts facts = FactsOfSector(side, row);
    // A country at {160, 160} has its readout start at {8, 8}, and one at {100, 40} at {136, 104}.
    // ReadoutAlwaysLeft overrides the column but not the row.
    Point at = {country.X > 128 || ThisEdition.Screens.ReadoutAlwaysLeft ? 8 : 136,
                country.Y > 100 ? 8 : 104};
    TypeText(facts.Name, at, Ink::Yellow);
    // Three frames for each character: a name of ten letters holds the facts back for 30 frames.
    WaitScoreFrames(3 * lengthOf(facts.Name));
    for (const CountryFact& fact : facts.Facts) {
        at.Y += LinePitch;
        // The pace hangs on the order of the text ids, so renumbering Text changes it, and each
        // label needs a text three places further on.
        TypeText(fact.Label, at, MapInk);
        // The length of another text, for an uneven pace.
        WaitScoreFrames(lengthOf(static_cast<Text>(ToInt(fact.Label) + 3)));
        TypeText(fact.Value, {at.X + WidthOf(TextFor(fact.Label)), at.Y}, Ink::White);
    }
    TypeText(Text::ClickToContinue, {ThisEdition.Screens.ReadoutPromptX, 193}, Ink::Aqua);
    // This comes before the wait for a press, whose flush then also drops what was pressed while
    // the text was being typed.
    WaitForScoreEffects();
    WaitForAnyPress();
}

// Plays the map as a sequence of steps that must run in the order in which ChooseWorldRegion calls
// them. BackPage carries the picture from one step to the next, and two canvases carry what later
// steps need: ShowFronts fills plainContinent_, and on a final map AskForRegion fills
// underClickMap_. ShowChosen reads one or the other.
class WorldMapScreen {
public:
    explicit WorldMapScreen(const Crossroads& crossroads) : crossroads_(crossroads) {}

    void ShowGlobe() const;
    void ZoomIn() const;
    void ShowFronts();
    void BlinkChoices() const;
    const RegionChoice& AskForRegion();
    void ShowChosen(const RegionChoice& choice) const;

private:
    bool IsFirstSide() const { return crossroads_.Side == HouseId::GoodGuy; }
    void PlayZoomSounds(int frame) const;
    void DissolveUnderCaption(int frame, const Rect& caption) const;
    const RegionChoice* ChoiceUnderMouse() const;

    // Held by reference, so the crossroads must outlive the screen. It stands first because
    // members are initialised in the order of their declaration: finalMap_ and design_ read it,
    // and continent_ in turn needs design_.
    const Crossroads& crossroads_;
    const bool finalMap_ = crossroads_.IsFinalMap();
    const MapDesign design_ = DesignOf(crossroads_);
    StageAnimation continent_{design_.Continent};
    // Frame 0 of the continent, without any fronts. ShowChosen paints the chosen country on it.
    MemoryCanvas plainContinent_{ScreenWidth, ScreenHeight};
    // The final map's last frame is made from the frame that the click map took the place of.
    MemoryCanvas underClickMap_{ScreenWidth, ScreenHeight};

    StageSample appear_{"APPEAR1.AUD"};
    StageSample sweep_{"SFX4.AUD"};
    StageSample typing_{"TEXT2.AUD"};
    StageSample searching_{"TARGET1.AUD"};
    StageSample lockedOn_{"TARGET2.AUD"};
    StageSample newTarget_{"NEWTARG1.AUD"};
    StageSample closingIn_{"BEEPY2.AUD"};
    StageSample blink_{"BEEPY3.AUD"};
    StageSample beep_{"BEEPY6.AUD"};
    StageSample confirm_{"WORLD2.AUD"};
    StageSample advance_{"COUNTRY1.AUD"};
    StageSample scold_{"SCOLD1.AUD"};
};

void WorldMapScreen::ShowGlobe() const {
    constexpr int TicksPerFrame = 4;

    const StageAnimation grey("GREYERTH.DLT");
    BlackOut();
    ClearView(BackPage);
    grey.Draw(0);
    appear_.Play(LoudLevel);
    DissolveCopy(ScreenPage.Bounds(), BackPage, VideoPage);
    // Only VideoPage gets these two pixels in colour 0. BackPage keeps the frame as it was drawn.
    FillBox(VideoPage, {237, 92, 1, 2}, 0);
    FadeTo(grey.Palette, QuickFade);
    grey.PlayOn(TicksPerFrame);

    const StageAnimation colouring("E-BWTOCL.DLT");
    // The second animation brings its own palette. Waiting for the retrace keeps the change of
    // colours from falling in the middle of a screen refresh.
    WaitRetrace(RetracePolarity);
    SetPalette(colouring.Palette);
    colouring.Show(0);
    colouring.PlayOn(TicksPerFrame);
}

// The numbers are frames of the zoom animation and hold for both sides' files, so a zoom with
// other timing needs other numbers. One frame can start two samples: at 70 both typing_ and
// closingIn_ play. A number beyond the last frame is simply never reached.
void WorldMapScreen::PlayZoomSounds(int frame) const {
    const auto isAmong = [frame](std::initializer_list<int> frames) {
        return std::ranges::find(frames, frame) != frames.end();
    };
    if (isAmong({16, 33, 44, 70, 73})) typing_.Play();
    if (isAmong({21, 27})) searching_.Play();
    if (isAmong({45, 47, 49})) beep_.Play();
    if (isAmong({51})) confirm_.Play();
    if (isAmong({70, 72})) closingIn_.Play();
    if (isAmong({74})) lockedOn_.Play(LoudLevel);
}

void WorldMapScreen::ZoomIn() const {
    constexpr int SweepLevel = 130;

    // Speech can still be active after it is cancelled, so the loop waits for its end before the
    // sounds of the zoom begin.
    CancelSpeech();
    while (IsSpeechActive()) WaitScoreFrames(1);

    const StageAnimation zoom(design_.Zoom);
    sweep_.Play(SweepLevel);
    typing_.Play();
    for (int frame = 0; frame < zoom.FrameCount(); ++frame) {
        // Called before the frame is shown, so that the sound starts with its picture and not
        // three frames later.
        PlayZoomSounds(frame);
        zoom.Show(frame);
        WaitScoreFrames(3);
    }
}

// The caption stays on the screen while the map changes around it. For the while, BackPage holds the
// caption in its strip; the strip is then put back, for the next frame is made from what BackPage holds.
void WorldMapScreen::DissolveUnderCaption(int frame, const Rect& caption) const {
    advance_.Play();
    continent_.Draw(frame);
    const MemoryCanvas strip(caption.Width, caption.Height);
    // Saved after the new frame is drawn, so that the strip holds that frame's pixels, and before
    // the fetch from the screen overwrites them.
    BlitView(BackPage, strip, caption, {});
    FetchFromScreen(BackPage, caption);
    DissolveCopy(ScreenPage.Bounds(), BackPage, VideoPage, 1, true);
    BlitView(strip, BackPage, strip.Bounds(), {caption.X, caption.Y});
}

void WorldMapScreen::ShowFronts() {
    constexpr int TicksToLook = 85;

    SetPalette(continent_.Palette);
    continent_.Show(0);
    // The copy has to be taken here, while BackPage still holds frame 0 alone; the next Show puts
    // a front on it.
    BlitView(BackPage, plainContinent_, plainContinent_.Bounds(), {});
    // The fronts are three frames in a row. A WonFrame of 3 shows 3 here and dissolves to 4 and
    // then 5; a WonFrame of 0 has nothing to add to the frame already shown, and goes on to 1 and
    // 2.
    if (crossroads_.WonFrame != 0) continent_.Show(crossroads_.WonFrame);
    WaitScoreFrames(45);

    const int x = IsFirstSide() ? 0 : 204;
    TypeText(IsFirstSide() ? Text::FirstSideAdvance : Text::SecondSideAdvance, {x, 2}, MapInk);
    typing_.Play();
    WaitScoreFrames(60);
    DissolveUnderCaption(crossroads_.WonFrame + 1, {x, 1, 120, 8});
    WaitScoreFrames(TicksToLook);
    // Wiping the screen is enough, since DissolveUnderCaption has already taken the caption out of
    // BackPage.
    FillBox(VideoPage, x, 0, x + 106, 8, BlackColour);

    // A final map has no second caption, but it still dissolves to its third frame below, with a
    // strip that holds no text.
    if (!finalMap_) {
        TypeText(IsFirstSide() ? Text::SecondSideAdvance : Text::FirstSideAdvance, {x, 12}, MapInk);
        WaitScoreFrames(65);
    }
    DissolveUnderCaption(crossroads_.WonFrame + 2, {x, 11, 120, 8});
    if (!finalMap_) WaitScoreFrames(TicksToLook);
    FillBox(VideoPage, x, 12, x + 106, 20, BlackColour);

    TypeText(Text::MapAnalysisLine1, {0, TextColumnY}, MapInk);
    WaitScoreFrames(20);
    TypeText(Text::MapAnalysisLine2, {0, TextColumnY + 10}, MapInk);
    WaitScoreFrames(20);
    TypeText(Text::MapAnalysisLine3, {0, TextColumnY + 20}, MapInk);
    WaitScoreFrames(50);
    if (finalMap_) {
        // The analysis makes way on a final map. The column is blackened on BackPage too, so that
        // the dissolve brings in a black area instead of map.
        FillBox(BackPage, 0, TextColumnY, 120, TextColumnY + 26, BlackColour);
        DissolveCopy(ScreenPage.Bounds(), BackPage, VideoPage);
    }
}

void WorldMapScreen::BlinkChoices() const {
    constexpr int TicksPerFrame = 6;
    constexpr int HeldFrame = 4;

    // The final map keeps its last frame for the readout.
    const int count = finalMap_ ? continent_.FrameCount() - 4 : BlinkFrameCount;
    // On a final map the last frame shown is LoopFrame + FrameCount - 5, so a LoopFrame of 3 stops
    // one short of the end.
    for (int frame = 0; frame < count; ++frame) {
        if (frame == 0 || frame == 2) blink_.Play();
        if (frame == 6) newTarget_.Play();
        continent_.Show(crossroads_.LoopFrame + frame);
        WaitScoreFrames(frame == HeldFrame && !finalMap_ ? 2 * TicksPerFrame : TicksPerFrame);
    }
}

// Finds the region by colour: BackPage holds the click map, and each choice knows which of its
// colours it accepts. The place is that of the click, not where the mouse has moved since. The
// result points at an element of Choices(), which must stay alive until ShowChosen is done with
// it.
const RegionChoice* WorldMapScreen::ChoiceUnderMouse() const {
    for (const RegionChoice& choice : crossroads_.Choices()) {
        if (choice.Accepts(ReadPixel(BackPage, MouseClickX, MouseClickY))) {
            confirm_.Play();
            return &choice;
        }
        scold_.Play();
    }
    return nullptr;
}

const RegionChoice& WorldMapScreen::AskForRegion() {
    // Must come before the click map is loaded, which replaces what BackPage holds.
    if (finalMap_) BlitView(BackPage, underClickMap_, underClickMap_.Bounds(), {});
    LoadCompressedPicture(design_.ClickMap);
    TypeText(Text::ChooseRegionLine1, {design_.TextColumnX, TextColumnY}, Ink::White);
    // The shimmer also serves as the pause between the two lines.
    CyclePalette(16, continent_.Palette);
    TypeText(Text::ChooseRegionLine2, {design_.TextColumnX, TextColumnY + 10}, Ink::White);
    CyclePalette(24, continent_.Palette);

    // Lifts the caller's CursorHidden until a region is chosen.
    const CursorShown shown;
    // Clicks made during the animations must not choose a region.
    FlushKeys();
    // An accepted region is the only way out. ScoreScreenSkipped is not looked at here, so the
    // caller can count on a choice.
    for (;;) {
        CyclePalette(1, continent_.Palette);
        while (PeekKey()) {
            if (TakeKey().Number() != Key::LeftButton) continue;
            if (const RegionChoice* choice = ChoiceUnderMouse()) return *choice;
        }
    }
}

void WorldMapScreen::ShowChosen(const RegionChoice& choice) const {
    const ByteBuffer darkFile = LoadIfPresent(design_.DarkPalette);
    // Without the file the map keeps its brightness. The palette used instead is the one that
    // CyclePalette has been rotating, so the colours do not jump.
    const PaletteFile dark = darkFile.empty() ? continent_.Palette : PaletteFrom(darkFile);
    if (finalMap_) {
        // The click map has to leave BackPage first, because Show makes the last frame from what
        // lies there.
        BlitView(underClickMap_, BackPage, BackPage.Bounds(), {});
        SetPalette(dark);
        continent_.Show(continent_.FrameCount() - 1);
        // Not a real centre, but a point that steers the readout: {160, 0} puts it at {8, 104},
        // and {160, 160} at {8, 8}.
        CountryReadout(crossroads_.Side, FinalSectorRow, {160, IsFirstSide() ? 0 : 160});
        return;
    }
    const Point centre = CountryCentre(crossroads_.Side, choice.Country);
    const ByteBuffer countries = LoadIfPresent(IsFirstSide() ? "COUNTRYE.SHP" : "COUNTRYA.SHP");
    // Painted on the plain continent, so the fronts are gone from the picture that follows.
    DrawCentredOnStage(plainContinent_, countries, choice.Country, centre);
    ShowOnScreen(plainContinent_);
    FadeTo(dark, QuickFade);
    CountryReadout(crossroads_.Side, SectorRowOf(choice.ClickColour), centre);
}

}  // namespace

void ChooseWorldRegion() {
    const Crossroads* crossroads = FindCrossroads(LocalHouse->Id(), ScenarioNumber, ScenarioDirection);
    // Most of the campaign state is untouched in this case: direction and variant stay as they
    // were, and no screen is shown.
    if (!crossroads) return;

    const CursorHidden hidden;
    const Stage stage;
    ThemeMusic.QueueTheme(ThemeId::Title);
    WorldMapScreen map(*crossroads);
    map.ShowGlobe();
    map.ZoomIn();
    map.ShowFronts();
    map.BlinkChoices();

    const RegionChoice& choice = map.AskForRegion();
    // Set only now, because FindCrossroads needed the direction the player came from. ShowChosen
    // works from the crossroads already found and does not read the new values.
    ScenarioDirection = choice.NextDirection;
    ScenarioVariant = choice.NextVariant;
    map.ShowChosen(choice);

    ThemeMusic.QueueTheme(ThemeId::None);
    FadeTo(BlackPalette, QuickFade);
}
