/*
 * Defines the shared state of a multiplayer game with its starting values: no players, no credits,
 * every rule switched off, and the usual four houses.
 */
#include "simulation/scenario/multiplayer_game.h"

int PlayerCount = 0;
std::array<PlayerId, MaxPlayerCount> PlayerIds{};
std::array<HouseId, MaxPlayerCount> PlayerHouseIds{};
std::array<std::string, MaxPlayerCount> PlayerNames;

PlayerId OwnPlayerId{};
std::string PlayerHandle;
bool LocalPlayerOut = false;

int MultiplayerHouseCount = UsualMultiplayerHouseCount;
int MultiplayerCredits = 0;
int MultiplayerUnitCount = 0;
bool MultiplayerBases = false;
bool MultiplayerResourceGrowth = false;
bool MultiplayerCrates = false;
bool MultiplayerComputerPlayers = false;

bool ComputerHoldOff = false;
