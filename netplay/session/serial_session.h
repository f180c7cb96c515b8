// The steps around a cable or modem game: opening and closing the link, settling who hosts, finding each
// other again, and parting.
#pragma once

#include <functional>

#include "netplay/link/serial_link_manager.h"
#include "netplay/session/players.h"
#include "netplay/session/serial_packet.h"

inline SerialRole SerialMode = SerialRole::NullModemHost;

// Those of the last call, for making it again.
inline SerialSettings CurrentDialSettings;
inline std::string DialNumberText;

bool OpenSerialPort(const SerialSettings& settings);

// Hangs up first, when GameType says that this is a modem game.
void CloseSerialLink();

// It only queues the packet for the next pump.
bool SendSerialPacket(const SerialPacket& packet, Delivery delivery);

struct SerialArrival {
    std::optional<SerialPacket> Packet;  // nothing for any other data, malformed packets included
    bool IsEventRecord = false;          // the other machine is still in a game
};

// Takes one packet off the link, if one waits.
std::optional<SerialArrival> ReceiveSerialPacket();

// Waits, and keeps the link going.
void PumpSerialLinkFor(uint32_t ticks);

enum class Negotiation { Failed, Host, Join, Tie };

// Settles which end of a cable hosts. Failed also stands for cancelled.
Negotiation NullModemNegotiate();

// During a game, when the other machine has stopped answering. True when contact is back. Event
// packets that come in meanwhile will not be sent again, so they are handed to `takeEvents`.
bool ReconnectSerial(const std::function<void(Bytes)>& takeEvents);

// A silent departure also ends the connection.
void SerialPlayerLeft(PlayerId id, Departure departure);

// At the end of a game.
void SendSerialExit();
