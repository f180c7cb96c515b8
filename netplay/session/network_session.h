// This machine's part in a network game, from looking for one to signing off.
#pragma once

#include "netplay/link/ipx_manager.h"
#include "netplay/session/global_packet.h"
#include "netplay/session/players.h"

// The game that this machine belongs to, which is named after its host; empty for none.
inline std::string NetworkGameName;

// Set while the set-up dialogs run. They read the global channel themselves.
inline bool NetworkGameOpen = false;

struct ReceivedGlobalPacket {
    GlobalPacket Packet;
    IpxAddress Sender;
};

// Takes one packet off the channel. Nothing when none waits, or when it was malformed or not the game's.
std::optional<ReceivedGlobalPacket> ReceiveGlobalPacket();

// With acknowledgement. Like the next, it only queues the packet for the next pump.
bool SendGlobalPacket(const GlobalPacket& packet, const IpxAddress& address);

// Without acknowledgement, to this network and to that of BridgeAddress.
void BroadcastGlobalPacket(const GlobalPacket& packet);

// Pumps until every packet is acknowledged or has timed out.
void DrainGlobalSendQueue();

// Broadcasts this player's sign-off twice, and waits until all is sent or a packet has failed. What
// arrives meanwhile is dropped.
void BroadcastSignOff();

// True when the packet was a query, and is dealt with.
bool AnswerGameQuery(const GlobalPacket& packet, const IpxAddress& sender);

// False when there is no network.
bool StartNetworkSession();

// Goes to and fro between the join and the host dialog. True when a game is about to start.
bool RunNetworkSetup();

void EndNetworkSession();

// During a game: serves one packet of the global channel.
void ServeGlobalChannel();

// Closes the player's connection, whose id is the player's, and hands the house to the computer.
void RemoveNetworkPlayer(PlayerId id, Departure departure);
