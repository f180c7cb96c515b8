// The players' messages to each other.
#pragma once

#include <string>
#include <string_view>

#include "core/ticks.h"

inline constexpr int GameMessageTicks = 10 * TicksPerSecond;
inline constexpr int SetupMessageTicks = 20 * TicksPerSecond;

// The last thing that anybody said during a game. The computer players throw it back.
inline std::string LastChatLine;

// Adds a line to ScreenMessages, in the text colour of a player's colour. It asks for no redraw.
void AddChatMessage(std::string_view name, std::string_view text, int playerColour, int ticks);

// The same over the map, during a game.
void ShowChatInGame(std::string_view name, std::string_view text, int playerColour);

// Any other line over the map.
void ShowLineInGame(std::string_view line, int playerColour);

// The closing punctuation stays at the end.
void ShuffleWords(std::string& text);
