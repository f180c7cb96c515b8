// Who takes part in a multiplayer game, and by which rules. The set-up dialogs fill these in, or a
// recording's header does.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "world/geometry.h"
#include "world/kinds/ids.h"

class CombatObject;

inline constexpr int MaxPlayerCount = 6;
inline constexpr int UsualMultiplayerHouseCount = 4;
inline constexpr int PlayerColourCount = 6;
inline constexpr int PlayerNameSize = 12;  // with its terminator

// The colour scheme in which a player's name and messages are printed, by the player's colour.
inline constexpr std::array<uint8_t, PlayerColourCount> PlayerTextColours = {5, 8, 2, 1, 3, 10};

// A player is known by colour and side.
enum class PlayerId : uint8_t {};

constexpr PlayerId MakePlayerId(int colour, HouseId side) {
    return static_cast<PlayerId>(colour << 4 | static_cast<int>(side));
}
constexpr int ColourOf(PlayerId id) {
    return static_cast<int>(id) >> 4;
}
constexpr HouseId SideOf(PlayerId id) {
    return static_cast<HouseId>(static_cast<int>(id) & 0xF);
}

// In ascending order of id, which is the order in which the players' events run.
extern int PlayerCount;
extern std::array<PlayerId, MaxPlayerCount> PlayerIds;
extern std::array<HouseId, MaxPlayerCount> PlayerHouseIds;
extern std::array<std::string, MaxPlayerCount> PlayerNames;

extern PlayerId OwnPlayerId;
extern std::string PlayerHandle;
extern bool LocalPlayerOut;

extern int MultiplayerHouseCount;
extern int MultiplayerCredits;
extern int MultiplayerUnitCount;
extern bool MultiplayerBases;
extern bool MultiplayerResourceGrowth;
extern bool MultiplayerCrates;
extern bool MultiplayerComputerPlayers;

// The computer houses hold their units back until their AttackDelayTimer has run out.
extern bool ComputerHoldOff;

// The steps of loading a multiplayer scenario. The first is false for players who can't be seated.
bool AssignMultiplayerHouses();
void RemoveComputerHouses();
void DrawComputerHoldOff();
void CreateStartingForces();

// Whether the id names a colour and one of the two sides.
constexpr bool IsSoundPlayerId(PlayerId id) {
    return ColourOf(id) < PlayerColourCount && SideOf(id) <= HouseId::BadGuy;
}

// The house of the multiplayer seat 0 .. MultiplayerHouseCount - 1.
constexpr HouseId HouseOfSeat(int seat) {
    return static_cast<HouseId>(static_cast<int>(HouseId::Multi1) + seat);
}

// Puts an object on the cell or on the nearest one that takes it.
bool PlaceNearCell(CombatObject& object, CellNumber cell);
