// What the join and the host dialog of a network game both do with their players.
#pragma once

#include <vector>

#include "netplay/session/network_session.h"

struct PlayerEntry : Player {
    IpxAddress Address;
    uint32_t LastHeard = 0;  // the system tick of the latest packet from it, kept by the host
    bool Confirmed = false;  // the host's "Join!" is on its way to it
};

using PlayerEntryList = std::vector<PlayerEntry>;

inline auto IsAt(const IpxAddress& address) {
    return [address](const PlayerEntry& player) { return player.Address.Equals(address); };
}

// The player that a "Player!" or a "Join?" describes.
PlayerEntry PlayerEntryFrom(const ReceivedGlobalPacket& received);

// With acknowledgement. False when the queue had no room for one of them.
bool SendToPlayers(const GlobalPacket& packet, const PlayerEntryList& players);

void SendSetupMessage(std::string_view name, std::string_view text, const PlayerEntryList& players);

// Tells the players and everybody else, and forgets the game's name.
void LeaveNetworkGame(const PlayerEntryList& players);

// Keeps the channel going until what was sent at that system tick has had the time to be answered.
// The channel acknowledges only the oldest packet that it holds: unless what arrives meanwhile is served,
// as the game serves it, a packet sent again behind it goes unacknowledged.
void AwaitAnswersSince(uint32_t tick, bool serveChannel = false);

// Fills the player tables and connects to the others. False when they can't all be seated.
bool ConnectPlayers(const PlayerEntryList& others);

// Fits the resends to the response time that the set-up has shown. Only for a game that starts: the
// set-up needs its long time-out, or a slow answer would never be measured.
void AdoptMeasuredTiming();
