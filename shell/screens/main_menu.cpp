/*
 * Leads the player from the title picture into a game. In a loop, NextChoice yields a choice, Act
 * carries it out, and the outcome tells RunMainMenu whether to show the menu again, leave, or go
 * on into a game. The set-up functions pass their results on through the global scenario
 * variables, so they must run before StartMission. The title theme is queued outside the normal
 * round, and each path that stops it and comes back to the menu queues it again.
 */
#include "shell/screens/main_menu.h"

#include <list>

#include "core/random.h"
#include "core/ticks.h"
#include "graphics/colours.h"
#include "graphics/drawing.h"
#include "graphics/keyboard.h"
#include "graphics/page_table.h"
#include "media/music.h"
#include "netplay/multiplayer.h"
#include "shell/dialogs/expansion_dialog.h"
#include "shell/dialogs/save_game_dialog.h"
#include "shell/display/map_display.h"
#include "shell/program/command_line.h"
#include "shell/program/game_loop.h"
#include "shell/program/playback.h"
#include "shell/screens/movies.h"
#include "shell/screens/pictures.h"
#include "shell/screens/side_screen.h"
#include "shell/settings/game_settings.h"
#include "shell/ui/buttons.h"
#include "shell/ui/cursor_guards.h"
#include "shell/ui/dialog.h"
#include "shell/ui/message_list.h"
#include "simulation/events/recording.h"
#include "simulation/game_frame.h"
#include "simulation/scenario/mission_flow.h"
#include "simulation/scenario/scenario.h"
#include "world/map/theater_data.h"
#include "world/needs.h"

namespace {

// The numbers are the buttons' ids.
enum class Choice { TimeOut = 99, Expansion, NewGame, Load, Multiplayer, Intro, Exit };

// NewMission still has to go through StartMission, which may fail; LoadedGame skips it.
enum class Outcome { StayInMenu, NewMission, LoadedGame, Leave };

struct MenuEntry {
    Choice Id;
    Text Caption;
    int Y;
    int YWithExpansion;
    int X = 98;
    int Width = 125;
};

// Without the expansion its button is left out and the others use Y; with it they move closer
// together to make room.
constexpr MenuEntry MenuEntries[] = {
    {.Id = Choice::Expansion, .Caption = Text::ExpansionMissions, .Y = 0, .YWithExpansion = 35},
    {.Id = Choice::NewGame, .Caption = Text::NewGame, .Y = 35, .YWithExpansion = 50},
    {.Id = Choice::Load, .Caption = Text::LoadGame, .Y = 53, .YWithExpansion = 65},
    {.Id = Choice::Multiplayer, .Caption = Text::MultiplayerGame, .Y = 71, .YWithExpansion = 80},
    {.Id = Choice::Intro, .Caption = Text::Intro, .Y = 89, .YWithExpansion = 95},
    {.Id = Choice::Exit,
     .Caption = Text::ExitGame,
     .Y = 107,
     .YWithExpansion = 110,
     .X = 118,
     .Width = AutoSize},
};

constexpr Rect MenuBox = {85, 0, 152, 136};
constexpr int ButtonHeight = 9;
constexpr uint32_t MenuTimeOut = 60 * TicksPerSecond;

void PrintVersion(int right, int y) {
    constexpr TextStyle Style = TextStyle::SixPoint | TextStyle::FullShadow | TextStyle::Right;
    PrintStyledText(VersionText, right, y, DarkGreyColour, TransparentColour, Style);
}

void StopThemeMusic() {
    ThemeMusic.QueueTheme(ThemeId::None);
}

void QueueTitleTheme() {
    const SetupScope setup;
    ThemeMusic.QueueTheme(ThemeId::Title);
}

// Without fadeIn no palette is set here, so the title's colours must already be on the screen. The
// version goes straight to VideoPage after the picture, which would otherwise cover it.
void ShowTitle(bool fadeIn) {
    const CursorHidden hidden;
    LoadTitlePicture();
    GamePalette = PaletteBuffer;
    ShowOnScreen(BackPage);
    if (fadeIn) FadeTo(PaletteBuffer, SlowFade);
    SetDrawPage(&VideoPage);
    PrintVersion(319, 190);
}

Choice ShowMainMenu(uint32_t timeOut) {
    const bool expansion = HasExpansionMissions();
    // A list, because order keeps pointers to the buttons and a list doesn't move its elements as
    // it grows.
    std::list<CaptionButton> buttons;
    std::vector<IdControl*> order;
    Dialog dialog(MenuBox, Text::None);
    for (const MenuEntry& entry : MenuEntries) {
        if (entry.Id == Choice::Expansion && !expansion) continue;
        dialog.Add(buttons.emplace_back(ToInt(entry.Id), entry.Caption, TextStyle::DialogCentred, entry.X,
                                        expansion ? entry.YWithExpansion : entry.Y, entry.Width,
                                        ButtonHeight));
        order.push_back(&buttons.back());
    }
    dialog.DrawBackground = DrawTitleBackground;
    dialog.DrawContents = [] { PrintVersion(232, 126); };
    KeyboardSelection selection(order, Arrows::UpAndDown);

    // Keys left from an earlier screen must not choose a button.
    FlushKeys();
    // The time runs from the opening of the menu; moving the selection doesn't start it again.
    for (const TickTimer shown(TickSource::System, true); shown.Elapsed() <= timeOut;) {
        // The buttons were given Choice values as their ids, so an id converts straight back.
        const int id = ButtonId(selection.Steer(dialog.Pass().value_or(KeyCode{})));
        if (id != NoId) return static_cast<Choice>(id);
    }
    return Choice::TimeOut;
}

void SetUpNewGame() {
    ScenarioNumber = 1;
    ScenarioBuildLevel = 1;
    ScenarioPlayer = Campaign::GoodGuy;
    ScenarioDirection = Direction::East;
    PlayerSide = HouseId::GoodGuy;
    StopThemeMusic();
    ChooseSide();
    // After ChooseSide, so that the campaign set here is the one that stays.
    if (IsCreatureMode()) ScenarioPlayer = Campaign::Special;
}

bool SetUpLinkedGame() {
    if (!SetUpMultiplayerGame()) return false;
    UserSettings.SilenceScore();
    ScenarioPlayer = GameType == GameMode::Network ? Campaign::Multiplayer : Campaign::TwoPlayer;
    ScenarioDirection = Direction::East;
    return true;
}

// The caller's dialog has already run when this is entered, so the theme plays on through it and
// stops only when a game follows.
Outcome StartIf(bool chosen) {
    if (!chosen) return Outcome::StayInMenu;
    StopThemeMusic();
    return Outcome::NewMission;
}

Outcome Act(Choice choice) {
    switch (choice) {
        // Playback is tried only in attract mode; otherwise the time-out just brings the menu
        // back.
        case Choice::TimeOut: return StartIf(AttractMode && BeginPlayback());
        case Choice::Expansion: return StartIf(ExpansionMissionDialog());
        case Choice::Multiplayer: return StartIf(SetUpLinkedGame());
        case Choice::NewGame: SetUpNewGame(); return Outcome::NewMission;
        case Choice::Load:
            if (!ChooseSavedGame()) return Outcome::StayInMenu;
            ThemeMusic.QueueTheme(DefaultMissionTheme);
            return Outcome::LoadedGame;
        case Choice::Intro:
            StopThemeMusic();
            PlayIntroMovie(IntroReel::Story);
            PlayPreviews();
            QueueTitleTheme();
            return Outcome::StayInMenu;
        case Choice::Exit: break;
    }
    // Only Exit gets here; the other choices return from the switch.
    StopThemeMusic();
    FadeTo(BlackPalette, SlowFade);
    return Outcome::Leave;
}

void FadeOutAndClear() {
    const CursorHidden hidden;
    // Fades before clearing, so that the wipe itself isn't seen.
    FadeTo(BlackPalette, QuickFade);
    ClearView(BackPage);
    BlankScreen();
}

void DrawGameSeed() {
    // Multiplayer games and playbacks keep the seed they already have.
    if (IsMultiplayer() || PlaybackActive) return;
    SeedRandomFromClock();
    Seed = static_cast<uint32_t>(RandomNumber());
}

bool StartMission(Choice choice) {
    SeedAndNameScenario();
    if (choice != Choice::NewGame) FadeOutAndClear();  // the side screen ends in its own way
    // While this is set NextChoice passes over the title and the menu. Cleared before the start,
    // so that a mission that can't begin leads back to the menu instead of being tried again.
    SpecialOptions.Clear(Special::StartAtOnce);
    return BeginMission(ScenarioName, true);
}

void ShowFirstFrame() {
    constexpr int MessageLines = 6;
    constexpr int MessageLength = 21;
    constexpr int MessageLineHeight = 7;

    const Rect view = MapDisplay.ViewArea();
    ScreenMessages.Init(view.X, view.Y, MessageLines, MessageLength, MessageLineHeight);
    FadeOutAndClear();
    SetDrawPage(&VideoPage);
    // The screen has just been blanked, so a partial redraw would leave holes.
    MapDisplay.RequestRedraw(Redraw::Complete);
    PollNetwork();
    MapDisplay.Render();
}

void ForgetLastGame() {
    ResetForNewGame();
    ClearPlacement();
    PushNormalCursor();
}

// After a multiplayer game its set-up comes back.
Choice NextChoice(bool fadeIn) {
    // Only the title and the menu are passed over; Act still has the player choose a side.
    if (SpecialOptions.Has(Special::StartAtOnce)) return Choice::NewGame;
    ShowTitle(fadeIn);
    return IsMultiplayer() ? Choice::Multiplayer : ShowMainMenu(MenuTimeOut);
}

}  // namespace

bool RunMainMenu(bool fadeIn) {
    // Queued once: queuing it again would fade the tune out and start it over each time the menu comes
    // back. Only what stops it queues it again.
    QueueTitleTheme();
    for (;;) {
        // Every round starts clean, also after a cancelled dialog or a mission that failed to
        // start.
        ForgetLastGame();
        const Choice choice = NextChoice(fadeIn);
        PollNetwork();
        const Outcome outcome = Act(choice);
        if (outcome == Outcome::Leave) return false;
        if (outcome == Outcome::StayInMenu) {
            // Fades in only when PaletteShadow differs from the GamePalette that ShowTitle set, so
            // a dialog that leaves the colours alone doesn't make the title fade again.
            fadeIn = PaletteShadow != GamePalette;
            continue;
        }

        FlushKeys();
        DrawGameSeed();
        // A loaded game doesn't pass through StartMission, so the seed just drawn is handed over
        // here.
        if (outcome == Outcome::LoadedGame) SeedGameRandom(Seed);
        if (outcome == Outcome::LoadedGame || StartMission(choice)) break;
        WindUpGame();
        QueueTitleTheme();  // the mission's start stopped it
        fadeIn = true;
    }
    ShowFirstFrame();
    return true;
}
