// The text console that the game was started from.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

std::string Utf8FromCodePage437(std::string_view text);

// Prints code page 437 text on the standard output.
void ConsolePrint(std::string_view text);

// Likewise on the standard error stream, for why the program cannot go on.
void ConsolePrintError(std::string_view text);

inline constexpr char ConsoleEscape = '\x1B';

// Waits for one key at the terminal. Returns nothing, at once, when nobody can press one: in a
// headless run, or when the program does not have a terminal to itself.
std::optional<char> WaitForConsoleKey();

}  // namespace platform
