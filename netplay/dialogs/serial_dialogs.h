// The screens on which a cable or modem game comes together.
#pragma once

#include "netplay/link/serial_settings.h"
#include "world/game_state.h"

// The kind of game that was set up; single player when the player gave up.
GameMode SerialMenu();

// True when the game starts. Otherwise the link is closed.
bool SerialHostDialog();
bool SerialJoinDialog();

// Whether a call is made in the set-up, over the title picture, or to rejoin a game, over the map.
enum class CallTime { Setup, InGame };

// True when connected. They may change the baud rate.
bool ModemDialOut(SerialSettings& settings, CallTime time);
bool ModemAwaitCall(SerialSettings& settings, CallTime time);
