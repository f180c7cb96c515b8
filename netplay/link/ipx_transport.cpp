/*
 * Wraps a single optional socket, whose presence is the whole state: the transport listens exactly
 * while it holds one. Sending and receiving without it give false or nothing, so callers need not
 * ask first.
 */
#include "netplay/link/ipx_transport.h"

bool IpxTransport::StartListening(uint16_t socketNumber, size_t maxPacketSize) {
    if (IsListening()) return false;
    socket_ = platform::IpxSocket::Open(socketNumber, maxPacketSize);
    // Opening may fail and leave the socket empty, which this reports.
    return IsListening();
}

bool IpxTransport::StopListening() {
    if (!IsListening()) return false;
    socket_.reset();
    return true;
}

bool IpxTransport::SendTo(Bytes packet, const IpxAddress& address,
                          std::optional<platform::IpxNode> immediate) {
    // The network and node stay the final destination; only the first hop changes.
    return socket_ && socket_->Send(address.Network, address.Node, immediate.value_or(address.Node), packet);
}

std::optional<IpxPacket> IpxTransport::Receive() {
    if (!socket_) return std::nullopt;
    const std::optional<platform::IpxDatagram> datagram = socket_->Receive();
    if (!datagram) return std::nullopt;
    // A datagram names its sender by node only, so the local network is filled in.
    return IpxPacket{{platform::IpxLocalNetwork, datagram->Sender}, datagram->Data};
}

std::optional<platform::IpxNode> IpxTransport::GetLocalTarget(const IpxAddress& address) const {
    if (!socket_) return std::nullopt;
    return socket_->LocalTarget(address.Network, address.Node);
}

std::optional<IpxAddress> IpxTransport::GetOwnAddress() const {
    if (!socket_) return std::nullopt;
    return IpxAddress{platform::IpxLocalNetwork, socket_->OwnNode()};
}
