/*
 * Sends the packets that both dialogs address to their list of players and, at the start, turns
 * that list into connections. Sending only queues a packet on IpxNetwork, whose Pump moves it, so
 * a caller that needs an answer must keep pumping, as AwaitAnswersSince does.
 */
#include "netplay/dialogs/network_setup.h"

#include <algorithm>

#include "core/ticks.h"
#include "platform/machine.h"

PlayerEntry PlayerEntryFrom(const ReceivedGlobalPacket& received) {
    const GlobalPacket& packet = received.Packet;
    return {{MakePlayerId(packet.Colour, packet.Side), packet.Name}, received.Sender};
}

bool SendToPlayers(const GlobalPacket& packet, const PlayerEntryList& players) {
    bool sent = true;
    for (const PlayerEntry& player : players) {
        // &= doesn't short-circuit, so one failed send doesn't keep the packet from the players
        // after it.
        sent &= SendGlobalPacket(packet, player.Address);
        IpxNetwork.Pump();
    }
    return sent;
}

void SendSetupMessage(std::string_view name, std::string_view text, const PlayerEntryList& players) {
    SendToPlayers({.Kind = GlobalPacketKind::Message,
                   .Name = std::string(name),
                   .Message = std::string(text),
                   .Sender = ChosenPlayerId(),
                   .GameHash = HashPlayerName(NetworkGameName)},
                  players);
}

void LeaveNetworkGame(const PlayerEntryList& players) {
    SendToPlayers({.Kind = GlobalPacketKind::SignOff, .Name = PlayerHandle}, players);
    EndNetworkSession();
}

void AwaitAnswersSince(uint32_t tick, bool serveChannel) {
    const uint32_t wait = std::max<uint32_t>(2 * IpxNetwork.GlobalResponseTime(), TicksPerSecond);
    for (; SystemTimer.Elapsed() - tick < wait; platform::Idle()) {
        IpxNetwork.Pump();
        if (serveChannel) ServeGlobalChannel();
    }
}

bool ConnectPlayers(const PlayerEntryList& others) {
    // Seating comes first, so that a failure leaves no new connection behind.
    if (!SeatPlayers({others.begin(), others.end()})) return false;
    for (const PlayerEntry& player : others)
        IpxNetwork.CreateConnection(ToInt(player.Id), player.Name, player.Address);
    return true;
}

void AdoptMeasuredTiming() {
    const int responseTime = static_cast<int>(IpxNetwork.GlobalResponseTime());
    // A measured 10 gives a resend after 12 and a time-out at 40.
    IpxNetwork.SetTiming({.RetryDelay = responseTime + 2, .TimeOut = 4 * responseTime});
}
