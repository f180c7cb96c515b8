// The game's one IPX socket, which all its connections share.
#pragma once

#include <optional>

#include "netplay/link/ipx_address.h"

struct IpxPacket {
    IpxAddress Sender;
    Bytes Data;  // good until the next Receive
};

class IpxTransport {
public:
    // Fails when it is listening already.
    bool StartListening(uint16_t socketNumber, size_t maxPacketSize);

    // False when it was not listening.
    bool StopListening();

    bool IsListening() const { return socket_.has_value(); }

    // The packet is handed to `immediate` if that is given, and else straight to the address's node.
    bool SendTo(Bytes packet, const IpxAddress& address, std::optional<platform::IpxNode> immediate = {});
    bool Broadcast(Bytes packet) { return SendTo(packet, IpxAddress{}); }

    std::optional<IpxPacket> Receive();

    // The immediate address that leads to `address`.
    std::optional<platform::IpxNode> GetLocalTarget(const IpxAddress& address) const;

    std::optional<IpxAddress> GetOwnAddress() const;

private:
    std::optional<platform::IpxSocket> socket_;
};
