/*
 * Alternates the main menu with whole games until the player leaves the menu. Each game is a run
 * of frames: a frame starts its countdown, serves the map screen, runs the logic and the event
 * queues, and waits out what is left of the countdown while still serving screen, palette, sound
 * and network. PlaybackActive and DialogRequest are shared by these steps, and either one keeps
 * input and drawing away from the map screen. PlayGame opens a requested dialog between two
 * frames, not inside one.
 */
#include "shell/program/game_loop.h"

#include "core/edition.h"
#include "core/ticks.h"
#include "graphics/drawing.h"
#include "graphics/keyboard.h"
#include "graphics/mouse.h"
#include "media/music.h"
#include "media/speech.h"
#include "netplay/multiplayer.h"
#include "platform/machine.h"
#include "shell/dialogs/options_menu.h"
#include "shell/display/command_keys.h"
#include "shell/display/map_display.h"
#include "shell/program/palette_cycle.h"
#include "shell/program/playback.h"
#include "shell/program/preparation.h"
#include "shell/screens/main_menu.h"
#include "shell/screens/pictures.h"
#include "shell/settings/game_settings.h"
#include "shell/ui/cursor_guards.h"
#include "shell/ui/message_box.h"
#include "shell/ui/message_list.h"
#include "shell/ui/needs.h"
#include "simulation/events/event_queue.h"
#include "simulation/events/recording.h"
#include "simulation/game_frame.h"
#include "world/map/theater_data.h"
#include "world/needs.h"

namespace {

TickCountdown FrameCountdown;

void ServeBackground() {
    CyclePaletteColours();
    PollNetwork();
}

bool IsMapScreenServed() {
    return !PlaybackActive && DialogRequest == RequestedDialog::None;
}

// Input is read and the screen is drawn many times in a frame; the world and the display's animations move
// on only once.
void WaitForFrameTimer() {
    // A frame that has overrun its time makes no pass through the loop below, so the platform gets
    // its turn here.
    if (FrameCountdown.HasRunOut()) platform::IdleWithoutRest();
    while (!FrameCountdown.HasRunOut()) {
        ServeBackground();
        ServeMapScreen();
        platform::Idle();
    }
    // Gives palette, sound and network one turn a frame even when the loop made no pass.
    ServeBackground();
}

void ServeDialogRequest() {
    if (DialogRequest == RequestedDialog::None) return;
    ClearHelpPopup();
    PushNormalCursor();
    if (DialogRequest == RequestedDialog::Options) {
        RunOptionsMenu();
    } else if (ShowYesNoBox()) {
        // A yes ends nothing here; it queues an event, and the game goes on until that is
        // processed.
        OutgoingEventQueue.Add(CommandEvent::Make(CommandEventType::Destruct));
    }
    // Cleared only after the dialog has closed, so that ServeMapScreen does nothing while the box
    // is up.
    DialogRequest = RequestedDialog::None;
    MapDisplay.PopCursor();
}

void PlayGame() {
    SetupNesting = 0;
    FadeTo(GamePalette, QuickFade);
    FlushKeys();

    if (PlaybackActive) HideCursor();
    while (!RunGameFrame()) {
        ServeDialogRequest();
        // The game may also end while a dialog is open, and then no further frame may run. Leaving
        // by break still reaches ShowCursor below.
        if (!GameInProgress) break;
    }
    if (PlaybackActive) ShowCursor();
}

}  // namespace

void RunGameLoop() {
    PrepareGame();
    const CursorShown cursor;
    for (bool fadeIn = false; RunMainMenu(fadeIn); fadeIn = true) {
        PlayGame();
        WindUpGame();
    }
    FreeMultiplayerLists();
}

void WindUpGame() {
    const CursorHidden hidden;
    TimedPaletteFade(BlackPalette, SlowFade);
    BlankScreen();
    if (PlaybackActive) {
        EndPlayback();
    } else {
        LeaveLinkedGame();
    }
    // EndPlayback has put the player's settings back by now, so this works on them and not on the
    // recording's.
    UserSettings.RestoreScore();
}

bool MapCheckOn = false;

bool RunGameFrame() {
    if (IsDigitalSoundOn() && ThemeMusic.CurrentTheme() == ThemeId::None)
        ThemeMusic.QueueTheme(ThemeId::Next);
    // Set before the work, so that the work counts towards the frame: at a setting of 4, logic
    // that takes 3 ticks leaves 1 to wait.
    FrameCountdown.Set(UserSettings.GameSpeed);

    if (IsMapScreenServed()) MapDisplay.Animate();
    ServeMapScreen();
    if (PlaybackActive) RecordPlaybackStep();
    RunFrameLogic();
    if (ScreenMessages.RemoveExpired()) {
        ClearView(BackPage);
        MapDisplay.RequestRedraw(Redraw::Complete);
    }
    ProcessEventQueues();
    FinishGameFrame();
    if (MapCheckOn && !MapDisplay.ValidateCells()) {
        ShowMessageBoxTexts(Text::None, ThisEdition.MapError, Text::Ok);
    }

    WaitForFrameTimer();
    return !GameInProgress;
}

void ServeMapScreen() {
    if (!IsMapScreenServed()) return;
    if (const KeyCode key = MapDisplay.Input()) HandleCommandKey(key);
    MapDisplay.Render();
}

void PollNetwork() {
    if (IsDigitalSoundOn()) {
        ThemeMusic.Service();
        PumpSpeech();
    }
    if (!PlaybackActive) ServeLinks();  // a recorded game's links were never opened
}

bool RunGameFrameBehindBox() {
    const int missionsEnded = MissionsEnded;
    // Reports a mission that ended even if the game itself goes on, which RunGameFrame alone would
    // not.
    return RunGameFrame() || MissionsEnded != missionsEnded;
}

bool GameRunsBehindDialogs() {
    return IsMultiplayer();
}

void RepaintMapScreen() {
    ClearView(BackPage);
    MapDisplay.RequestRedraw(Redraw::Complete);
    MapDisplay.Render();
}
