// The network adapter. Each IPX datagram, with its 30-byte header, travels in one UDP datagram. The
// network number is 0 and a node is an IPv4 address and a UDP port, so several programs can share a
// host; broadcasts go to one port that all of them listen on.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/descriptor.h"

namespace platform {

using IpxNetworkNumber = std::array<uint8_t, 4>;
using IpxNode = std::array<uint8_t, 6>;

inline constexpr IpxNetworkNumber IpxLocalNetwork = {};
inline constexpr IpxNetworkNumber IpxEveryNetwork = {0xFF, 0xFF, 0xFF, 0xFF};
inline constexpr IpxNode IpxEveryNode = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};

// Whether a socket could be opened. Nothing listens and nothing is sent.
bool IpxInstallCheck();

struct IpxDatagram {
    IpxNode Sender;
    std::span<const uint8_t> Data;  // good until the next Receive
};

// One open socket. It hears only what is sent to its own socket number, its own datagrams included.
class IpxSocket {
public:
    // Longer datagrams than `maxDataSize` are neither sent nor received.
    static std::optional<IpxSocket> Open(uint16_t number, size_t maxDataSize);

    // The node by which the other machines know this socket.
    IpxNode OwnNode() const { return ownNode_; }

    // The node to which a datagram must be handed so that it reaches `node` on `network`. The number
    // of another network is the IPv4 address to which its broadcasts go.
    IpxNode LocalTarget(IpxNetworkNumber network, IpxNode node) const;

    // Sends to `node` on `network`, by way of `target`. Never blocks.
    bool Send(IpxNetworkNumber network, IpxNode node, IpxNode target, std::span<const uint8_t> data);

    // The next datagram that waits; what is malformed is dropped. Never blocks.
    std::optional<IpxDatagram> Receive();

private:
    IpxSocket() = default;

    std::optional<IpxDatagram> ReceiveFrom(const Descriptor& port);
    IpxNode KnownAs(IpxNode sender) const;

    uint16_t number_ = 0;
    Descriptor ownPort_;
    Descriptor sharedPort_;
    bool sharedPortsTurn_ = false;
    IpxNode ownNode_{};
    IpxNode broadcastTarget_{};
    std::vector<uint32_t> hostAddresses_;
    std::vector<uint8_t> outgoing_;
    std::vector<uint8_t> incoming_;
};

}  // namespace platform
