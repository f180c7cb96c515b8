// The private connection to one other player of a network game.
#pragma once

#include <string>

#include "netplay/link/ipx_transport.h"
#include "netplay/link/reliable_connection.h"

// MaxRetries keeps its default of NoLimit, so only the time-out ends the resends. At 60 ticks it
// lies above the shortest time-out of 15 that SetTiming enforces, and is taken as it stands.
inline constexpr LinkTiming DefaultIpxTiming = {.RetryDelay = 2, .TimeOut = 60};

struct IpxPeer {
    int Id = 0;  // the player's id
    std::string Name;
    IpxAddress Address;
};

class IpxConnection : public ReliableConnection {
public:
    IpxConnection(IpxTransport& transport, ConnectionSizes sizes, uint16_t magic, IpxPeer peer)
        : ReliableConnection(sizes, magic, DefaultIpxTiming), transport_(transport), peer_(std::move(peer)) {}

    const IpxPeer& Peer() const { return peer_; }

protected:
    bool SendRaw(Bytes packet) override { return transport_.SendTo(packet, peer_.Address); }

    IpxTransport& Transport() const { return transport_; }

private:
    // Shared with the other connections and not owned, so it must outlive this object.
    IpxTransport& transport_;
    IpxPeer peer_;
};
