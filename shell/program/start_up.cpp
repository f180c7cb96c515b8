/*
 * Checks the machine, starts the drivers, runs the game loop and takes the drivers down again.
 * RunProgram gives the order: checks that need no driver come first and simply return, while later
 * refusals go through ExitProgram. Stops from deep inside the game end the process themselves, by
 * way of StopProgram or one of the error hooks. Which hook answers a memory error depends on
 * whether the game loop is running.
 */
#include "shell/program/start_up.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <span>

#include "core/edition.h"
#include "core/game_disc.h"
#include "core/memory.h"
#include "core/mono.h"
#include "core/needs.h"
#include "core/profile.h"
#include "core/retry_file.h"
#include "core/text.h"
#include "core/ticks.h"
#include "graphics/keyboard.h"
#include "graphics/mouse.h"
#include "graphics/text_format.h"
#include "graphics/video_mode.h"
#include "media/digital_sound.h"
#include "netplay/link/serial_link_manager.h"
#include "netplay/multiplayer.h"
#include "platform/console.h"
#include "platform/files.h"
#include "platform/hardware.h"
#include "platform/machine.h"
#include "shell/program/command_line.h"
#include "shell/program/game_loop.h"
#include "shell/screens/movies.h"
#include "shell/screens/pictures.h"
#include "shell/settings/game_settings.h"
#include "world/game_state.h"
#include "world/options.h"

SoundCardSettings ConfiguredSoundCard;
bool MouseAvailable = false;

namespace {

constexpr uint32_t LeastMemory = 5'000'000;
constexpr uint64_t LeastDiskSpace = 0x300000;
// Only the message uses this figure; the check itself goes by LeastDiskSpace.
constexpr int AdvisedMegabytes = 8;
constexpr int DamagedMemoryExitCode = 1;

// The game's files lie beside the program, wherever it was started from.
class InProgramFolder {
public:
    // The member former_ is initialised before this body runs, so it holds the old folder. A
    // program named "/games/play/run" changes to "/games/play/"; a name without a slash changes
    // nothing.
    explicit InProgramFolder(std::string_view program) {
        const size_t end = program.find_last_of('/');
        if (end != std::string_view::npos) platform::ChangeDirectory(program.substr(0, end + 1));
    }
    InProgramFolder(const InProgramFolder&) = delete;
    InProgramFolder& operator=(const InProgramFolder&) = delete;
    // Runs when RunProgram returns. std::exit destroys no local objects, so the stops that use it
    // don't come here.
    ~InProgramFolder() { platform::ChangeDirectory(former_); }

private:
    std::string former_ = platform::CurrentDirectory();
};

std::string AsLine(std::string_view text) {
    return text.ends_with('\n') ? std::string(text) : std::string(text) + "\n";
}

void PlainErrorHook(std::string_view text) {
    platform::ConsolePrintError(AsLine(text));
    std::exit(DamagedMemoryExitCode);
}

// The text is shown on the way out as well, where the screen no longer hides it.
void FatalErrorHook(std::string_view text) {
    platform::ConsolePrint(AsLine(text));
    // Waits for a key, so that the text can be read before ExitProgram changes the display mode.
    TakeAsciiKey();
    ExitProgram();
    PlainErrorHook(text);
}

// The game is left while its links are still open, and only then are they closed.
void QuitFromAnywhere() {
    LeaveLinkedGame();
    CloseLinks();
    ExitProgram();
    std::exit(0);
}

// Waits before ExitProgram switches the display. The exit code is handed back for RunProgram to
// return, so the former folder is restored as well.
int Refuse(std::string_view reason, int exitCode) {
    platform::ConsolePrintError(reason);
    platform::WaitForConsoleKey();
    ExitProgram();
    return exitCode;
}

std::string DiskSpaceComplaint() {
    const StartUpTexts& texts = ThisEdition.StartUp;
    return std::string(texts.LowDiskSpace) + ".\n" + FormatText(texts.DiskSpaceNeeded, AdvisedMegabytes) +
           "\n";
}

void StartSound(std::string_view settings) {
    constexpr int FastProcessor = 5;
    constexpr int TrackersWhenSlow = 3;

    ReadSoundCardSettings(settings, ConfiguredSoundCard);
    // The sound code is started even when sound is off, with an empty setup, and SoundConfigured
    // is left as it was.
    if (SoundDisabled) {
        StartDigitalSound({});
        return;
    }
    const SoundCardSettings& card = ConfiguredSoundCard;
    SoundSetup setup{.Card = card.Card,
                     .Port = card.Port,
                     .Irq = card.IRQ,
                     .Dma = card.DMA,
                     .BitsPerSample = card.BitsPerSample,
                     .Reverse = card.Reverse != 0};
    // From family 5 upwards the setup keeps its own default number of trackers.
    if (platform::ProcessorFamily() < FastProcessor) setup.TrackerCount = TrackersWhenSlow;
    StartDigitalSound(setup);
    SoundConfigured = true;
}

void StartScreenAndMouse() {
    constexpr int CursorWidth = 32;
    constexpr int CursorHeight = 24;

    if (!SpecialOptions.Has(Special::StartAtOnce)) {
        SetPalette(PaletteBuffer);
        SwitchDisplayMode(GameDisplayMode);
    }
    MouseAvailable = MouseStartup(CursorWidth, CursorHeight);
}

// Only the first start after the set-up may go straight into a game.
void NoteFirstStart(RetryFile& file, ProfileFile settings) {
    constexpr size_t AnswerLength = 3;

    const std::string playIntro = ProfileGetString("Intro", "PlayIntro", "Yes", settings.Text, AnswerLength);
    // A missing entry reads as "Yes". This can only take StartAtOnce away, never grant it, and the
    // "No" written below makes the next start lose it.
    if (EqualsIgnoringCase(playIntro, "No")) SpecialOptions.Clear(Special::StartAtOnce);
    if (SpecialOptions.Has(Special::StartAtOnce)) MovieEscapeAllowed = false;
    SlowPaletteOption = ProfileGetInt("Options", "SlowPalette", 1, settings.Text) != 0;

    ProfilePutString("Intro", "PlayIntro", "No", settings.Text);
    // A failed write is told to the player, but the start goes on.
    if (!file.Replace(settings.Contents())) platform::ConsolePrint(ThisEdition.StartUp.CannotWriteSettings);
}

}  // namespace

int RunProgram(const std::vector<std::string_view>& arguments) {
    platform::StartMachine();
    platform::SetQuitHandler(QuitFromAnywhere);

    // No driver has been started yet, so this may return without ExitProgram.
    if (LargestFreeBlock() < LeastMemory) {
        platform::ConsolePrintError(ThisEdition.StartUp.LowMemory);
        return FatalExitCode;
    }
    // Must come before the settings file is looked for by its bare name, and must live until the
    // function returns.
    const InProgramFolder folder(arguments.empty() ? "" : arguments.front());
    // Skips the program's own name; with no arguments at all the offset is 0, since 1 would lie
    // past the end.
    if (!ReadProgramArguments(std::span(arguments).subspan(arguments.empty() ? 0 : 1))) return 0;

    TimerStartup(TicksPerSecond, true);
    KeyboardStartup();
    RetryFile settingsFile(SettingsFileName);
    if (platform::FreeSpace() < LeastDiskSpace) return Refuse(DiskSpaceComplaint(), FatalExitCode);
    if (!settingsFile.Exists()) return Refuse(ThisEdition.StartUp.RunSetUpFirst, 0);

    const ProfileFile settings(settingsFile.ReadAll());
    StartSound(settings.Text);
    NoteFirstStart(settingsFile, settings);
    StartScreenAndMouse();

    // While the game runs, a memory error must also take down the screen and the drivers. After
    // the loop the plain hook prints the text and ends.
    MemoryErrorReporter = FatalErrorHook;
    RunGameLoop();
    MemoryErrorReporter = PlainErrorHook;

    BlankScreen();
    ExitProgram();
    return 0;
}

// Refuse comes here before sound, screen and mouse have been started, so each step must bear being
// called without its counterpart. The serial link's interrupt priority is reset only for the two
// game types that use a serial line.
void ExitProgram() {
    if (GameType == GameMode::Modem || GameType == GameMode::NullModem) SerialLink.SetIrqPriority(0);
    SwitchDisplayMode(OriginalDisplayMode);
    KeyboardShutdown();
    MouseShutdown();
    StopDigitalSound();
    TimerShutdown();
}

void StopProgram(std::string_view reason, int exitCode) {
    // The display mode is put back first, so that the reason is printed on the screen that the
    // player is left with.
    ExitProgram();
    const std::string line = AsLine(reason);
    platform::ConsolePrintError(line);
    MonoPrintf("%s", line.c_str());
    std::exit(exitCode);
}

void FatalExit(const char* format, ...) {
    char message[512];
    va_list arguments;
    va_start(arguments, format);
    // Cuts a message off at 511 characters and always ends it with a zero.
    std::vsnprintf(message, sizeof message, format, arguments);
    va_end(arguments);
    StopProgram(message, FatalExitCode);
}

void FailForFile(std::string_view name) {
    // Passed through "%s", so that a per cent sign in the text is not taken for a format.
    FatalExit("%s", ThisEdition.CannotLoadArchive(UpperCase(name).c_str()).c_str());
}
