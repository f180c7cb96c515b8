// What the core services ask of the floors above them.
#pragma once

#include <cstdlib>
#include <string_view>

#include "core/bytes.h"
#include "core/game_disc.h"

// Defined in shell/.

// The orderly shut-down. It returns, and the caller ends the program.
void ExitProgram();

// The orderly shut-down, and the end of the program with success.
[[noreturn]] inline void EndProgram() {
    ExitProgram();
    std::exit(EXIT_SUCCESS);
}

// Shuts down, prints the reason on the standard error stream and ends the program with the code.
[[noreturn]] void StopProgram(std::string_view reason, int exitCode);

// StopProgram with the formatted message, and FatalExitCode.
[[noreturn, gnu::format(printf, 1, 2)]] void FatalExit(const char* format, ...);

// Makes sure that the disc is in the drive, asking the player if need be; false when it cannot be had.
// A change of disc destroys the disc's archives and opens them anew.
bool RequestGameDisc(GameDisc disc);

// The palette, as its file's bytes, in which the game's interface can be read, whatever a fade or a
// picture has left on the screen; the file error window shows under it. Black before there is one.
Bytes InterfacePalette();

// Defined in graphics/.

enum class PromptPlace {
    Window,          // the screen shows graphics and a font is loaded
    Console,         // the screen is in text mode
    ConsoleNoRetry,  // there was no font, so the graphics have been given up for the start-up mode
};

// Says where a file error can be shown, leaving the graphics mode if there is no font to print with.
PromptPlace PrepareFileErrorPrompt();

// Shows the message in the file error window, waits for a key and puts the screen back as it was.
// False when the key was Escape.
bool ShowFileErrorWindow(std::string_view message);

// Whether the display is in one of its 256-colour modes.
bool DisplayUsesPalette();
