/*
 * Runs the menu from which the player saves, loads, changes settings or leaves the mission.
 * MakeButtons builds the entries that suit a single or a multiplayer game, RunMenu steers a
 * selection through them, and Act carries out the chosen one and says whether the menu stays or
 * closes. Some actions only leave a request, such as an event or MissionRestartPending, for the
 * game to carry out later. The menu also closes when an action finds the game no longer in
 * progress.
 */
#include "shell/dialogs/options_menu.h"

#include <algorithm>
#include <deque>

#include "core/archive_file.h"
#include "graphics/keyboard.h"
#include "media/music.h"
#include "shell/dialogs/control_dialogs.h"
#include "shell/dialogs/save_game_dialog.h"
#include "shell/program/command_line.h"
#include "shell/screens/movies.h"
#include "shell/screens/pictures.h"
#include "shell/ui/buttons.h"
#include "shell/ui/dialog.h"
#include "shell/ui/message_box.h"
#include "shell/ui/needs.h"
#include "simulation/events/event_queue.h"
#include "simulation/scenario/mission_flow.h"
#include "simulation/scenario/scenario.h"
#include "world/map/theater_data.h"

namespace {

enum ControlId { Load = 1, Save, DeleteOrResign, Controls, Abort, Resume, Briefing };
enum class Then : bool { Stay, Close };

constexpr Rect Box{48, 50, 224, 100};
constexpr int BottomRowMargin = 5;
constexpr int BriefingWidth = 90;

// Resume and Briefing share a row, which works because MakeButtons sets them at opposite ends of
// the box.
constexpr struct {
    ControlId Id;
    int Y;
    Text Caption;
    Text LinkedCaption;  // in a multiplayer game; None leaves the entry out
} Entries[] = {
    {Load, 71, Text::LoadGame, Text::None},
    {Save, 82, Text::SaveGame, Text::None},
    {DeleteOrResign, 93, Text::DeleteGame, Text::Resign},
    {Controls, 104, Text::GameControls, Text::GameControls},
    {Abort, 115, Text::AbortMission, Text::AbortMission},
    {Resume, 135, Text::Resume, Text::Resume},
    {Briefing, 135, Text::RestateBriefing, Text::None},
};

void MakeButtons(std::deque<CaptionButton>& buttons) {
    int widest = 0;
    for (const auto& entry : Entries) {
        const Text caption = IsMultiplayer() ? entry.LinkedCaption : entry.Caption;
        if (caption == Text::None) continue;
        // Built without a width, so that the button brings its own; the widest then serves for the
        // whole column, which is why the placing needs a second loop.
        widest = std::max(widest,
                          buttons.emplace_back(entry.Id, caption, TextStyle::Plain, 0, entry.Y).Area.Width);
    }
    for (CaptionButton& button : buttons) {
        Rect& area = button.Area;
        switch (button.GetId()) {
            case Resume:
                area = {Box.X + BottomRowMargin, area.Y, ThisEdition.ResumeButtonWidth, area.Height};
                break;
            case Briefing:
                area = {Box.Right() - BottomRowMargin - BriefingWidth, area.Y, BriefingWidth, area.Height};
                break;
            // With a widest button of 120 the column starts at 48 + (224 - 120) / 2 = 100.
            default: area = {Box.X + (Box.Width - widest) / 2, area.Y, widest, area.Height};
        }
    }
}

void PrintVersion() {
    PrintStyledText(ScenarioName + "\r" + std::string(VersionText), Box.Right() - 3,
                    Box.Bottom() - (IsMultiplayer() ? 24 : 32), DarkGreyColour, TransparentColour,
                    TextStyle::Small | TextStyle::Right);
}

// A saved game that proves damaged half way through its loading leaves no map to draw.
void DrawMapBehind() {
    GameInProgress ? RepaintMapScreen() : BlankScreen();
}

bool RunSavedGames(SaveGameDialog::Mode mode) {
    return SaveGameDialog(mode, DrawMapBehind).Run();
}

Then AskToAbort() {
    // The values follow the order of the box's buttons, Abort being 0, so the texts and the enum
    // must change together. A multiplayer game is not offered Restart.
    enum Answer { Leave, Cancel, Restart };
    const int answer = IsMultiplayer() ? (TwoButtonDialogById(Text::AskToAbort) ? Leave : Cancel)
                                       : ShowMessageBoxById(Text::None, Text::AskToAbort, Text::Abort,
                                                            Text::Cancel, Text::Restart);
    if (answer == Leave) QueueExitEvent();
    if (answer == Restart) MissionRestartPending = true;
    return answer == Cancel ? Then::Stay : Then::Close;
}

Then RestateBriefing() {
    if (ShowBriefingDialog(Text::ReplayMovie, Text::Options) != BriefingAnswer::ReplayMovie)
        return Then::Stay;
    MovieEscapeAllowed = true;
    // The briefing movie may be absent for a mission; the action movie then takes its place.
    PlayMovie(FileExists(BriefMovie + ".KFM") ? BriefMovie : ActionMovie);
    BlackOut();
    SetPalette(GamePalette);
    ThemeMusic.QueueTheme(ThemeId::Next);
    // Closing lets RunOptionsMenu repaint the map where the movie was.
    return Then::Close;
}

Then Act(int id) {
    switch (id) {
        case Load: return RunSavedGames(SaveGameDialog::Mode::Load) ? Then::Close : Then::Stay;
        case Save: RunSavedGames(SaveGameDialog::Mode::Save); return Then::Stay;
        case DeleteOrResign:
            if (!IsMultiplayer()) {
                RunSavedGames(SaveGameDialog::Mode::Delete);
                return Then::Stay;
            }
            // The menu closes whichever answer is given; the resigning itself is left to the
            // event.
            if (ShowYesNoBox()) OutgoingEventQueue.Add(CommandEvent::Make(CommandEventType::Destruct));
            return Then::Close;
        case Controls: RunGameControlsDialog(); return Then::Stay;
        case Abort: return AskToAbort();
        case Briefing: return RestateBriefing();
        default: return Then::Close;
    }
}

void RunMenu() {
    std::deque<CaptionButton> buttons;
    MakeButtons(buttons);

    Dialog dialog(Box, Text::Options, Meanwhile::RunLinkedGame);
    std::vector<IdControl*> choices;
    // An index into choices, not an id: 5 in a single game, 3 in a multiplayer one, where Load and
    // Save are left out.
    size_t resume = 0;
    for (CaptionButton& button : buttons) {
        if (button.GetId() == Resume) resume = choices.size();
        choices.push_back(&button);
        dialog.Add(button);
    }
    dialog.AddShortcut(Key::Escape, Resume);
    dialog.CloseOnOutsideClick(Resume);
    dialog.FrameAsWindow(WindowId::Dialog);
    dialog.DrawBackground = RepaintMapScreen;
    dialog.DrawContents = PrintVersion;

    KeyboardSelection selection(choices, Arrows::UpAndDown, resume);
    while (const auto key = dialog.Pass()) {
        const int id = ButtonId(selection.Steer(*key));
        // Keys that only move the selection, or mean nothing here, give no id.
        if (id == NoId) continue;
        // The cast holds because choices takes nothing but the buttons of the deque.
        static_cast<CaptionButton&>(selection.Chosen()).ShowPressed();
        if (Act(id) == Then::Close || !GameInProgress) return;
        dialog.RequestRedraw(true);
    }
}

}  // namespace

void RunOptionsMenu() {
    RunMenu();
    // Keys still waiting were meant for the menu and must not reach the game.
    FlushKeys();
    if (LocalHouse) RepaintMapScreen();
}
