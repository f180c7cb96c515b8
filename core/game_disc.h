// Which of the game's discs is wanted, and how the program ends when it cannot go on.
#pragma once

#include <cstdint>

enum class GameDisc : int8_t { NoCheck = -2, Any = -1, FirstSide = 0, SecondSide = 1, AddOn = 2 };

extern GameDisc RequiredDisc;

inline constexpr int FatalExitCode = 255;

// Asks for RequiredDisc, and ends the program when it cannot be had.
void InsistOnRequiredDisc();
