// The player tables of a linked game: filling them at its start, and taking out a player who has left.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "simulation/scenario/multiplayer_game.h"

struct Player {
    PlayerId Id{};
    std::string Name;
};

// What the remaining players are told.
enum class Departure { SignedOff, Lost, Silent };

// From MultiplayerColour and MultiplayerSide.
PlayerId ChosenPlayerId();

// Sets OwnPlayerId, PlayerCount, PlayerIds and PlayerNames for a game of this machine's player and the
// others. False, with nothing changed, when there are more players than houses, or an id is unsound, or
// two share a colour.
bool SeatPlayers(std::vector<Player> others);

// The player's place in the tables.
std::optional<int> IndexOfPlayer(PlayerId id);

// Tells of the departure, and closes the gap in the tables. The house is no longer a human's.
void UnseatPlayer(int index, Departure departure);
