// The score screen after a won mission, and the one after a multiplayer game.
#include <algorithm>

#include "core/edition.h"
#include "core/text.h"
#include "graphics/keyboard.h"
#include "graphics/page_table.h"
#include "media/music.h"
#include "netplay/multiplayer.h"
#include "shell/screens/hall_of_fame.h"
#include "shell/screens/loss_displays.h"
#include "shell/screens/pictures.h"
#include "shell/screens/ratings.h"
#include "shell/ui/cursor_guards.h"
#include "simulation/houses/player_house.h"
#include "simulation/houses/player_scores.h"
#include "simulation/scenario/multiplayer_game.h"
#include "simulation/scenario/scenario.h"
#include "world/entities/map_entity.h"
#include "world/map/theater_data.h"
#include "world/needs.h"
#include "world/options.h"
#include "world/sorted_layer.h"

namespace {

constexpr int ScoreFade = 7;

// Leaves the last frame in BackPage, and its palette in PaletteBuffer.
void OpenScoreScreen(std::string_view animationFile, const StageSample& fanfare) {
    PushNormalCursor();
    ThemeMusic.QueueTheme(ThemeId::Score);
    BlackOut();
    // The animation builds each frame on the one before in BackPage, so it starts from an empty
    // page.
    ClearView(BackPage);

    const StageAnimation background(animationFile);
    // The animation goes when this function returns, so its palette is copied to where
    // WaitScoreKey can later rotate it.
    PaletteBuffer = background.Palette;
    // Frame 0 is put up while the screen is black. The fade then brings it up, and PlayOn goes on
    // from frame 1.
    background.Show(0);
    FadeTo(PaletteBuffer, ScoreFade);
    fanfare.Play();
    background.PlayOn(2);
}

void CloseScoreScreen() {
    // The loops never end by themselves, so they are removed before the screen is faded and
    // blanked.
    DeleteScoreEffects();
    FadeTo(BlackPalette, ScoreFade);
    BlankScreen();
    ThemeMusic.QueueTheme(ThemeId::None);
    FadeTo(BlackPalette, ScoreFade);
    SetGamePalette();
}

void CountLosses(MissionTally& tally) {
    const auto count = [](HouseId id, int32_t& units, int32_t& buildings) {
        // More than the screen has room for can only come from a damaged saved game.
        constexpr int32_t MostLosses = 9999;
        // A house that doesn't exist counts as having lost nothing.
        const PlayerHouse* house = PlayerHouseById(id);
        units = house ? std::clamp(house->UnitsLost, 0, MostLosses) : 0;
        buildings = house ? std::clamp(house->BuildingsLost, 0, MostLosses) : 0;
    };
    count(HouseId::GoodGuy, tally.Units.GoodGuy, tally.Buildings.GoodGuy);
    count(HouseId::BadGuy, tally.Units.BadGuy, tally.Buildings.BadGuy);
    count(HouseId::Neutral, tally.Units.Neutral, tally.Buildings.Neutral);
}

// The tally must have been filled by CountLosses first. The losses are GoodGuy's whichever side
// the player is on.
MissionOutcome OutcomeOf(const PlayerHouse& house, const MissionTally& tally) {
    const auto owned = [&house](const MapEntity* object) { return object->OwningHouse() == house.Id(); };
    return {.Survivors = static_cast<int>(std::count_if(LogicList.begin(), LogicList.end(), owned)),
            .FirstSideLosses = tally.Units.GoodGuy + tally.Buildings.GoodGuy,
            .Money = std::max(house.AvailableMoney(), 0),
            .StartingCredits = house.StartingCredits,
            .BuildLevel = ScenarioBuildLevel};
}

void StartOrnaments() {
    // The three loops keep three of the eight slots until the screen closes. At four ticks a
    // frame, the 30 frames of the first take 120 ticks a round.
    constexpr int Delay = 4;
    StartScoreEffect(std::make_unique<ShapeLoopEffect>("TIME.SHP", Point{233, 2}, 30, Delay));
    StartScoreEffect(std::make_unique<ShapeLoopEffect>("HISCORE1.SHP", Point{4, 97}, 10, Delay));
    StartScoreEffect(std::make_unique<ShapeLoopEffect>("HISCORE2.SHP", Point{8, 172}, 10, Delay));
}

void RevealSecondSideEmblem() {
    constexpr Rect Corner = {0, 0, 140, 96};
    // Drawn into BackPage first, which is what the dissolve copies from. The house's number serves
    // as the frame number.
    DrawOnStage(BackPage, LoadIfPresent("LOGOS.SHP"), ToInt(HouseId::BadGuy), {Corner.X, Corner.Y});
    DissolveCopy(Corner, BackPage, VideoPage, 1);
}

void CountUpRatings(const MissionRatings& ratings, int minutes) {
    constexpr int LastStep = 160;
    constexpr int EconomyStart = 30;
    constexpr int TotalStart = 60;
    constexpr Point TotalAt = {264, 50};
    constexpr int HeadingLevel = 120;
    constexpr int BeepLevel = 60;

    const StageSample heading("SFX4.AUD");
    const StageSample beep("BEEPY6.AUD");
    // With the three loops, these four headings make seven effects, which fits the eight slots.
    // They type themselves during the waits below.
    TypeText(Text::ScoreTime, {ThisEdition.Screens.TimeHeadingX, 3}, Ink::Aqua);
    TypeText(Text::ScoreLeadership, {182, 26}, Ink::Aqua);
    TypeText(Text::ScoreEconomy, {182, 38}, Ink::Aqua);
    TypeText(Text::ScoreTotal, {182, 50}, Ink::Aqua);
    heading.Play(HeadingLevel);
    WaitScoreFrames(13);

    // The three figures start at steps 0, 30 and 60. A leadership of 80 is reached at step 80 and
    // an economy of 80 at step 110. The last step is the total's 101st.
    for (int step = 0; step <= LastStep; ++step) {
        // The fixed width makes each figure cover the one before it completely.
        PrintFigure(Formatted("%3d%%", std::min(step, ratings.Leadership)), {264, 26});
        if (step >= EconomyStart) {
            PrintFigure(Formatted("%3d%%", std::min(step - EconomyStart, ratings.Economy)), {264, 38});
        }
        if (step >= TotalStart)
            PrintFigure(Formatted("%3d", CountedTotal(step - TotalStart + 1, ratings.Total)), TotalAt);
        PrintFigure(PlayingTimeText(minutes), {264, 9});
        WaitScoreFrames(1);
        beep.Play(BeepLevel);
        // With 80 and 60 per cent, a key is heard up to step 74. It is flushed so that it doesn't
        // cut the next count short as well.
        if (step < std::max(ratings.Leadership, ratings.Economy) - 5 && PeekAsciiKey()) {
            FlushKeys();
            // The loop's own increment makes this 159, so two more passes run, and both
            // percentages already stand at their final values.
            step = LastStep - 2;
        }
    }
    // Counting may stop short: a total of 250 has only reached 101 * 2 = 202 by the last step.
    PrintFigure(Formatted("%3d", ratings.Total), TotalAt, Ink::Yellow);
    WaitScoreFrames(TicksPerSecond);
}

struct CreditsLayout {
    Point Heading;
    Point Clock;
    Point Figure;
};

constexpr CreditsLayout FirstSideCredits = {.Heading = {182, 167}, .Clock = {276, 173}, .Figure = {228, 177}};
constexpr CreditsLayout SecondSideCredits = {.Heading = {182, 62}, .Clock = {276, 58}, .Figure = {236, 74}};

// Goes by 50 while more than 1000 remains, by 20 down to 100 and then by 5, but never by less than
// a hundredth of the money nor past its end. For 2000 that is 50 a step for the first 1000 and 20
// a step for the rest, since a hundredth is 20.
int CreditsStep(int remaining, int money) {
    const int step = (remaining <= 100 ? 5 : 20) + (remaining > 1000 ? 30 : 0);
    return std::min(std::max(step, money / 100), remaining);
}

void CountUpCredits(const CreditsLayout& layout, int money) {
    constexpr int RingingFrames = 20;  // from here on the clock is not to be stopped

    TypeText(Text::ScoreCredits, layout.Heading, Ink::Aqua);
    WaitScoreFrames(15);
    auto effect = std::make_unique<ClockEffect>("CREDS.SHP", layout.Clock, 32, 2);
    // The slot takes over ownership, but the reference stays good because the loop isn't deleted
    // before it is finished below.
    ClockEffect& clock = *effect;
    StartScoreEffect(std::move(effect));

    int shown = 0;
    // The body runs once even without money, so a 0 is printed.
    do {
        shown += CreditsStep(money - shown, money);
        PrintFigure(std::to_string(shown), layout.Figure);
        WaitScoreFrames(2);
        if (PeekKey()) {
            FlushKeys();
            // A key leaves at most 5 to count, and the maximum keeps the figure from going back.
            shown = std::max(shown, money - 5);
        }
    } while (shown < money);

    while (clock.Frame() >= RingingFrames) WaitScoreFrames(1);
    // The wait above has let a round that reached frame 20 run to its end, with its ring at frame
    // 24. The next update deletes the clock, so it must not be used after this.
    clock.Finish();
}

Ink InkOfPlayer(int colour) {
    // A colour number outside the table falls back to grey instead of reading past its end.
    return colour >= 0 && colour < PlayerColourCount ? static_cast<Ink>(PlayerTextColours[colour])
                                                     : Ink::Grey;
}

// Makes room for the next game's column.
void DropOldestRound() {
    for (PlayerScore& player : PlayerScoreTable) {
        // The first column falls out and the rest move up. The last is marked as not played, which
        // TypePlayerScore skips.
        std::shift_left(player.Kills.begin(), player.Kills.end(), 1);
        player.Kills.back() = PlayerScore::NotPlayed;
    }
}

void TypePlayerScore(const PlayerScore& player, int y) {
    const Ink ink = InkOfPlayer(player.Colour);
    TypeText(player.Name, {15, y}, ink);
    WaitScoreFrames(20);
    TypeText(std::to_string(player.Wins), {118, y}, ink);
    WaitScoreFrames(6);
    for (int round = 0; round < PlayerScore::RoundCount; ++round) {
        if (player.Kills[round] == PlayerScore::NotPlayed) continue;
        // The columns stand 24 pixels apart, at 225, 249, 273 and so on. A round that wasn't
        // played leaves its column blank.
        TypeText(std::to_string(player.Kills[round]), {225 + 24 * round, y}, ink);
        WaitScoreFrames(6);
    }
}

void WaitScoreKey() {
    constexpr int DeafPasses = 20;
    constexpr int PassesPerRotation = 8;
    constexpr uint32_t KeepAliveTicks = 40;
    // The entries of the score screen's palette that run round while it waits.
    constexpr int FirstCyclingColour = 233;
    constexpr int LastCyclingColour = 237;

    TickTimer sinceKeepAlive(TickSource::System, true);
    // The first 20 passes ignore both keys and the skip flag, so a key pressed while the scores
    // were being typed doesn't close the screen.
    for (int pass = 1; pass <= DeafPasses || !(PeekAsciiKey() || ScoreScreenSkipped); ++pass) {
        if (sinceKeepAlive.Elapsed() > KeepAliveTicks) {
            SendScoreKeepAlive();
            sinceKeepAlive.Set(0);
        }
        WaitScoreFrames(1);
        if (pass <= DeafPasses) FlushKeys();
        // Five entries moved on every eighth pass are back where they began after 40 passes.
        if (pass % PassesPerRotation == 0) {
            RotateColours(PaletteBuffer, FirstCyclingColour, LastCyclingColour);
            SetPalette(PaletteBuffer);
        }
    }
    FlushKeys();
}

}  // namespace

void ShowMissionScore() {
    if (IsCreatureMode()) return;

    const bool secondSide = LocalHouse->Id() == HouseId::BadGuy;
    // Must come before OutcomeOf, which takes the losses from this tally.
    CountLosses(MissionScore);
    const MissionOutcome outcome = OutcomeOf(*LocalHouse, MissionScore);
    const MissionRatings ratings = RateMission(outcome);

    const CursorHidden hidden;
    // Has to outlive every effect, as they print in the font it selects.
    const Stage stage;
    const StageSample fanfare("COUNTRY4.AUD");
    OpenScoreScreen(secondSide ? "SCRSCN1.DLT" : "S-TAVIN2.DLT", fanfare);
    StartOrnaments();
    if (secondSide) RevealSecondSideEmblem();
    CountUpRatings(ratings, MinutesPlayed(MissionScore.ElapsedTicks));

    // The second side sees its credits before the losses, the first side after them.
    if (secondSide) {
        CountUpCredits(SecondSideCredits, outcome.Money);
        WaitScoreFrames(TicksPerSecond);
    }
    (secondSide ? ShowLossesToSecondSide : ShowLossesToFirstSide)(MissionScore);
    // A key pressed during the losses would otherwise cut the credits count short.
    FlushKeys();
    if (!secondSide) CountUpCredits(FirstSideCredits, outcome.Money);

    ShowHallOfFame(ratings.Total, ScenarioNumber);
    CloseScoreScreen();
}

void ShowMultiplayerScore() {
    constexpr int RowPitch = 12;

    const CursorHidden hidden;
    const Stage stage;
    const StageSample fanfare("COUNTRY4.AUD");
    OpenScoreScreen(ThisEdition.Screens.MultiplayerScoreAnimation, fanfare);

    // Done before anything is typed, so the last column is blank on this screen.
    if (CurrentScoreRound == PlayerScore::RoundCount - 1) DropOldestRound();
    int y = 41;
    for (const PlayerScore& player : PlayerScoreTable) {
        if (player.Name.empty()) continue;
        TypePlayerScore(player, y);
        // Only named players take a row, at 41, 53, 65 and so on, so unused entries leave no gap.
        y += RowPitch;
    }

    TypeText(Text::ClickToContinue, {ThisEdition.Screens.MultiplayerPromptX, 190}, Ink::White);
    WaitScoreKey();
    CloseScoreScreen();
}
