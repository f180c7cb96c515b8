// The program's way in: checks the machine, installs the drivers, runs the game and takes them down
// again. The other ways out, ExitProgram and FatalExit, are declared in core/needs.h.
#pragma once

#include <string_view>
#include <vector>

#include "core/sound_card_settings.h"

extern SoundCardSettings ConfiguredSoundCard;
extern bool MouseAvailable;

// The first argument is the program's own name. Gives the exit code.
int RunProgram(const std::vector<std::string_view>& arguments);

// The fatal stop for a file that the game can't do without.
[[noreturn]] void FailForFile(std::string_view name);
