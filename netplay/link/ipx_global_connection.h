// The channel on which machines that do not know each other yet find games and players. Each packet
// has its own destination. Packets keep no order here, and one whose acknowledgement was lost is
// delivered again.
#pragma once

#include "netplay/link/ipx_connection.h"

struct GlobalArrival {
    Bytes Data;
    IpxAddress Sender;
    uint16_t ProductId = 0;
};

class IpxGlobalConnection : public IpxConnection {
public:
    static constexpr uint16_t GlobalMagic = 0x1234;

    IpxGlobalConnection(IpxTransport& transport, ConnectionSizes sizes, uint16_t productId);

    // With no address it is a broadcast, and those are never reliable.
    bool SendGlobal(Bytes data, Delivery delivery, std::optional<IpxAddress> address);

    // Takes in a packet from the wire. False when it is not one of this channel's.
    bool ReceiveGlobal(Bytes packet, const IpxAddress& sender);

    // Hands over at most one packet between two calls of Service. One that does not fit is dropped.
    std::optional<GlobalArrival> GetGlobalPacket(MutableBytes buffer);

    // Finds the way to another network, for the packets that are addressed to it.
    void SetBridge(platform::IpxNetworkNumber network);

protected:
    bool DropAcked() override;
    bool SendRaw(Bytes packet) override;

private:
    struct GlobalHeader;

    Bytes BuildPacket(const GlobalHeader& header, Bytes data = {});

    uint16_t productId_;
    platform::IpxNetworkNumber bridgeNetwork_{};
    std::optional<platform::IpxNode> bridgeImmediate_;
};
