/*
 * Gives a test nonblocking UDP sockets on the loopback interface. LoopbackNetwork takes a port,
 * shares it and publishes its broadcast address through an environment variable, while a separate
 * UdpPort can send to single ports and read what comes back.
 */
#include "tests/support/loopback_network.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cstdlib>

namespace {

// recvfrom cuts a longer datagram to this size and drops the rest.
constexpr size_t LargestDatagram = 2048;

sockaddr* Raw(sockaddr_in& address) {
    return reinterpret_cast<sockaddr*>(&address);
}

}  // namespace

UdpPort::UdpPort() : socket_(socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)) {
    sockaddr_in address{.sin_family = AF_INET};
    socklen_t size = sizeof address;
    // The address holds port 0, so the host picks a free port, and getsockname then tells which
    // one.
    EXPECT_EQ(bind(socket_.Number(), Raw(address), size), 0);
    getsockname(socket_.Number(), Raw(address), &size);
    number_ = ntohs(address.sin_port);
}

platform::IpxNode UdpPort::Node() const {
    // Four address bytes, then the port with its high byte first: port 5000 is 0x1388 and ends the
    // node with 19, 136.
    return {127, 0, 0, 1, static_cast<uint8_t>(number_ >> 8), static_cast<uint8_t>(number_)};
}

void UdpPort::Share() {
    const int on = 1;
    setsockopt(socket_.Number(), SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
}

void UdpPort::Send(uint16_t port, Bytes data) {
    sockaddr_in to{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    EXPECT_GE(sendto(socket_.Number(), data.data(), data.size(), 0, Raw(to), sizeof to), 0);
}

std::optional<UdpPort::Datagram> UdpPort::Receive() {
    uint8_t buffer[LargestDatagram];
    sockaddr_in from{};
    socklen_t fromSize = sizeof from;
    const ssize_t size = recvfrom(socket_.Number(), buffer, sizeof buffer, 0, Raw(from), &fromSize);
    // An empty queue ends here too, because the socket does not block. A datagram of no bytes
    // still yields a Datagram.
    if (size < 0) return std::nullopt;
    return Datagram{ntohs(from.sin_port), ByteBuffer(buffer, buffer + size)};
}

uint16_t UdpPortOf(platform::IpxNode node) {
    return ByteReader(Bytes(node).last(2)).BigU16();
}

// The port is taken first and shared afterwards. The other way round, the host might hand out one that
// another test is sharing already.
LoopbackNetwork::LoopbackNetwork() {
    SharedPort.Share();
    setenv("KORVANE_IPX", Setting().c_str(), 1);
}

LoopbackNetwork::~LoopbackNetwork() {
    unsetenv("KORVANE_IPX");
}

std::string LoopbackNetwork::Setting() const {
    return "127.255.255.255:" + std::to_string(SharedPort.Number());
}
