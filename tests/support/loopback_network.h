// A network of a test's own on the loopback interface, and a bare UDP port from which to meddle in it.
#pragma once

#include <optional>
#include <string>

#include "core/bytes.h"
#include "platform/ipx.h"

class UdpPort {
public:
    struct Datagram {
        uint16_t SenderPort = 0;
        ByteBuffer Data;
    };

    // Takes a port that nobody else has.
    UdpPort();

    uint16_t Number() const { return number_; }
    platform::IpxNode Node() const;

    // Lets others listen on the port as well.
    void Share();

    void Send(uint16_t port, Bytes data);
    std::optional<Datagram> Receive();

private:
    platform::Descriptor socket_;
    uint16_t number_ = 0;
};

uint16_t UdpPortOf(platform::IpxNode node);

// While it lives, KORVANE_IPX names a broadcast port that no other test has.
class LoopbackNetwork {
public:
    LoopbackNetwork();
    ~LoopbackNetwork();

    // The value of KORVANE_IPX for a program that is to join.
    std::string Setting() const;

    // Hears every broadcast.
    UdpPort SharedPort;
};
