/*
 * Shares out the houses of a multiplayer game between its players and the computer.
 * AssignMultiplayerHouses checks the player list, seats the players and then gives the seats left
 * over to computer houses. Players go first because their colours come with their ids, while a
 * computer house draws from the colours still free; one Table carries both kinds of claim between
 * the passes. The draws must fall in the same order on linked machines.
 */
#include <algorithm>

#include "core/random.h"
#include "simulation/houses/player_house.h"
#include "simulation/scenario/multiplayer_game.h"

namespace {

// Which seats and colours are spoken for.
struct Table {
    std::array<bool, MaxPlayerCount> Seats{};
    std::array<bool, PlayerColourCount> Colours{};
};

bool CanSeatPlayers() {
    if (PlayerCount < 1 || PlayerCount > MultiplayerHouseCount || MultiplayerHouseCount > MaxPlayerCount) {
        return false;
    }
    const auto players = std::span(PlayerIds).first(PlayerCount);
    // Without the own id in the list, SeatPlayer would never set LocalHouse.
    return std::all_of(players.begin(), players.end(), IsSoundPlayerId) &&
           std::find(players.begin(), players.end(), OwnPlayerId) != players.end();
}

// Draws until a free place comes up, and takes it.
int TakeAtRandom(std::span<bool> taken) {
    int place = 0;
    // At least one place must be free, or this never ends. For seats, CanSeatPlayers sees to it by
    // refusing more players than houses.
    do {
        place = RandomInSpan(0, static_cast<int>(taken.size()) - 1);
    } while (taken[place]);
    taken[place] = true;
    return place;
}

PlayerHouse& HouseAt(int seat) {
    return *PlayerHouseById(HouseOfSeat(seat));
}

void SeatPlayer(int player, Table& table) {
    const PlayerId id = PlayerIds[player];
    PlayerHouse& house = HouseAt(TakeAtRandom(std::span(table.Seats).first(MultiplayerHouseCount)));
    table.Colours[ColourOf(id)] = true;

    PlayerHouseIds[player] = house.Id();
    house.Name = PlayerNames[player].substr(0, PlayerNameSize - 1);
    house.Human = true;
    house.SetupMultiplayer(MultiplayerCredits, SideOf(id), ColourOf(id));
    if (id == OwnPlayerId) LocalHouse = &house;
}

void SeatComputer(PlayerHouse& house, Table& table) {
    const HouseId side = TossCoin() ? HouseId::BadGuy : HouseId::GoodGuy;
    const int colour = TakeAtRandom(table.Colours);
    house.Human = false;
    house.SetupMultiplayer(MultiplayerCredits, side, colour);
}

void AllyComputerHouses() {
    for (int first = 0; first < MultiplayerHouseCount; ++first) {
        // Both orders of a pair come up, so the alliance is formed from each side.
        for (int second = 0; second < MultiplayerHouseCount; ++second) {
            if (!HouseAt(first).Human && !HouseAt(second).Human)
                HouseAt(first).FormAlliance(HouseOfSeat(second));
        }
    }
}

}  // namespace

bool AssignMultiplayerHouses() {
    if (!CanSeatPlayers()) return false;
    Table table;
    for (int player = 0; player < PlayerCount; ++player) SeatPlayer(player, table);
    for (int seat = 0; seat < MultiplayerHouseCount; ++seat) {
        if (!table.Seats[seat]) SeatComputer(HouseAt(seat), table);
    }
    AllyComputerHouses();
    return true;
}

void RemoveComputerHouses() {
    // Goes through all possible seats, so some may have no house.
    for (int seat = 0; seat < MaxPlayerCount; ++seat) {
        PlayerHouse* house = PlayerHouseById(HouseOfSeat(seat));
        if (house && !house->Human) house->Remove();
    }
}

void DrawComputerHoldOff() {
    // One toss for all: either each house gets its own delay or none does.
    ComputerHoldOff = TossCoin();
    if (!ComputerHoldOff) return;
    for (int seat = 0; seat < MultiplayerHouseCount; ++seat) {
        const int frames = MultiplayerBases ? RandomInSpan(10000, 14000) : RandomInSpan(4000, 8000);
        HouseAt(seat).AttackDelayTimer.Start(frames);
    }
}
