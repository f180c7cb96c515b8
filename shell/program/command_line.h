// The program's switches. README.md lists the open ones, docs/hidden_options.md the others.
#pragma once

#include <span>
#include <string_view>

// As the title and the options menu show it; the blank is part of it.
inline constexpr std::string_view VersionText = "V.1.20 ";

// Set by "-ATTRACT": a menu that is left alone plays the recorded game.
extern bool AttractMode;

// Takes the arguments after the program's name. False when the program is not to start: the usage was
// asked for, or an option is bad.
bool ReadProgramArguments(std::span<const std::string_view> arguments);
