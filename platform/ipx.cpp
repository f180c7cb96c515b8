/*
 * Carries IPX datagrams over UDP with two sockets: one bound to the broadcast port, which several
 * programs may share, and one on a port that the system picks, which does the sending and gives
 * the program its node. Open settles the broadcast target and the own node once; then Send puts a
 * header before the data and Receive strips it. A node is an address and a port packed together,
 * so converting between the two is all the routing there is.
 */
#include "platform/ipx.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace platform {
namespace {

constexpr uint16_t DefaultSharedPort = 21300;
constexpr uint32_t LoopbackBroadcast = 0x7FFFFFFF;

// A flood of what is not ours must not hold the game in one call.
constexpr int MaxDroppedInOneCall = 256;

constexpr uint16_t NoChecksum = 0xFFFF;
constexpr uint8_t PacketExchangeType = 4;

// The header as it lies on the wire. Its numbers are stored high byte first.
struct IpxHeader {
    struct Address {
        IpxNetworkNumber Network;
        IpxNode Node;
        uint16_t Socket;
    };

    uint16_t Checksum = NoChecksum;
    uint16_t Length = 0;  // with the header
    uint8_t Hops = 0;
    uint8_t PacketType = PacketExchangeType;
    Address Destination{};
    Address Source{};
};
constexpr size_t HeaderSize = sizeof(IpxHeader);
// The header is copied to and from the wire whole, so it must hold no padding: 2 + 2 + 1 + 1 + 12
// + 12 = 30.
static_assert(HeaderSize == 30);

// An IPv4 address and a UDP port, in the host's byte order.
struct Endpoint {
    uint32_t Address = INADDR_ANY;
    uint16_t Port = 0;
};

// Four bytes of address and two of port, high byte first: 0x7F000001 with port 21300 (0x5334)
// becomes 7F 00 00 01 53 34.
IpxNode NodeOf(Endpoint endpoint) {
    const auto byte = [](uint32_t value, int shift) { return static_cast<uint8_t>(value >> shift); };
    return {byte(endpoint.Address, 24), byte(endpoint.Address, 16), byte(endpoint.Address, 8),
            byte(endpoint.Address, 0),  byte(endpoint.Port, 8),     byte(endpoint.Port, 0)};
}

// The exact inverse of NodeOf. It refuses no node: IpxEveryNode would become port 65535, which is
// why Send swaps it for the broadcast target first.
Endpoint EndpointOf(IpxNode node) {
    return {uint32_t{node[0]} << 24 | uint32_t{node[1]} << 16 | uint32_t{node[2]} << 8 | node[3],
            static_cast<uint16_t>(node[4] << 8 | node[5])};
}

// Holds the address in network byte order and converts at its edges, so that the code around it
// sees host order only. Size can be written from outside because getsockname and recvfrom store
// the length there.
class SocketAddress {
public:
    explicit SocketAddress(Endpoint endpoint = {}) {
        address_.sin_family = AF_INET;
        address_.sin_addr.s_addr = htonl(endpoint.Address);
        address_.sin_port = htons(endpoint.Port);
    }
    // The argument must be an IPv4 address: its bytes are taken as a sockaddr_in without a look at
    // the family.
    explicit SocketAddress(const sockaddr& address) { std::memcpy(&address_, &address, sizeof address_); }

    sockaddr* Raw() { return reinterpret_cast<sockaddr*>(&address_); }
    Endpoint Value() const { return {ntohl(address_.sin_addr.s_addr), ntohs(address_.sin_port)}; }

    socklen_t Size = sizeof(sockaddr_in);

private:
    sockaddr_in address_{};
};

// The socket does not block, on which Send and Receive rely. One that does not take the option
// comes back as an empty Descriptor.
Descriptor NewUdpSocket(int option) {
    Descriptor port(socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    const int on = 1;
    if (setsockopt(port.Number(), SOL_SOCKET, option, &on, sizeof on) != 0) return {};
    return port;
}

// Port 0 lets the system pick a free port, which LocalEnd then reads back.
bool Bind(const Descriptor& port, Endpoint endpoint) {
    SocketAddress address(endpoint);
    return bind(port.Number(), address.Raw(), address.Size) == 0;
}

Endpoint LocalEnd(const Descriptor& port) {
    SocketAddress address;
    getsockname(port.Number(), address.Raw(), &address.Size);
    return address.Value();
}

// The address that the host would send from; INADDR_ANY when there is no route. Nothing is sent.
uint32_t OwnAddressTowards(Endpoint destination) {
    const Descriptor probe = NewUdpSocket(SO_BROADCAST);
    SocketAddress address(destination);
    // Connecting a UDP socket only makes the system choose a route and with it a local address.
    // Without SO_BROADCAST it would refuse a broadcast destination.
    if (connect(probe.Number(), address.Raw(), address.Size) != 0) return INADDR_ANY;
    return LocalEnd(probe).Address;
}

struct Interface {
    uint32_t Address;
    std::optional<uint32_t> Broadcast;
};

std::vector<Interface> HostInterfaces() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return {};
    std::vector<Interface> interfaces;
    for (const ifaddrs* entry = list; entry; entry = entry->ifa_next) {
        if (!entry->ifa_addr || !entry->ifa_netmask || entry->ifa_addr->sa_family != AF_INET) continue;
        Interface interface { .Address = SocketAddress(*entry->ifa_addr).Value().Address };
        constexpr unsigned onLan = IFF_UP | IFF_RUNNING | IFF_BROADCAST;
        const uint32_t hostBits = ~SocketAddress(*entry->ifa_netmask).Value().Address;
        // A mask of 32 or 31 bits leaves hostBits at 0 or 1, and such a network has no broadcast
        // address. A 24-bit mask leaves 0xFF, so the broadcast address is the interface's own with
        // 255 as its last byte.
        if ((entry->ifa_flags & onLan) == onLan && hostBits > 1) {
            interface.Broadcast = interface.Address | hostBits;
        }
        // Listed even without a broadcast address, because KnownAs must recognise every IPv4
        // address of the host.
        interfaces.push_back(interface);
    }
    freeifaddrs(list);
    return interfaces;
}

// The LAN of the default route, else any LAN, else this host alone. It is one network and not all of
// them, because a machine that is heard on two would be listed as two players.
uint32_t DefaultBroadcastAddress() {
    const uint32_t preferred = OwnAddressTowards({INADDR_BROADCAST, DefaultSharedPort});
    std::optional<uint32_t> choice;
    for (const Interface& interface : HostInterfaces()) {
        // The first LAN is taken for the time being, and the one with the preferred address
        // replaces it wherever it stands in the list.
        if (interface.Broadcast && (!choice || interface.Address == preferred)) choice = interface.Broadcast;
    }
    return choice.value_or(LoopbackBroadcast);
}

// ADDRESS[:PORT]
std::optional<Endpoint> ParseEndpoint(const std::string& text) {
    const size_t colon = text.find(':');
    in_addr address{};
    if (inet_pton(AF_INET, text.substr(0, colon).c_str(), &address) != 1) return std::nullopt;
    Endpoint endpoint{ntohl(address.s_addr), DefaultSharedPort};
    if (colon == std::string::npos) return endpoint;

    const char* const end = text.data() + text.size();
    const std::from_chars_result port = std::from_chars(text.data() + colon + 1, end, endpoint.Port);
    // All that follows the colon must be a number from 1 to 65535: 70000 is out of range, "21300x"
    // leaves a character over, and an empty port is no number.
    if (port.ec != std::errc{} || port.ptr != end || endpoint.Port == 0) return std::nullopt;
    return endpoint;
}

// An unset or empty variable leaves the choice to the host's interfaces. A malformed one gives
// nothing instead of falling back, so that IpxInstallCheck and Open fail.
std::optional<Endpoint> BroadcastEndpoint() {
    const char* const setting = std::getenv("KORVANE_IPX");
    if (!setting || !*setting) return Endpoint{DefaultBroadcastAddress(), DefaultSharedPort};
    const std::optional<Endpoint> endpoint = ParseEndpoint(setting);
    if (!endpoint) std::fprintf(stderr, "KORVANE_IPX=%s: expected an IPv4 ADDRESS[:PORT]\n", setting);
    return endpoint;
}

// The data of a well-formed datagram for this socket number.
std::optional<std::span<const uint8_t>> DataOf(std::span<const uint8_t> datagram, uint16_t socketNumber) {
    if (datagram.size() < HeaderSize) return std::nullopt;
    IpxHeader header;
    std::memcpy(&header, datagram.data(), HeaderSize);
    const size_t length = ntohs(header.Length);
    // Length may be smaller than the datagram, and the bytes behind it are cut off: 40 bytes with
    // a Length of 35 give 5 bytes of data. The lower bound keeps the subtraction below from
    // wrapping.
    if (length < HeaderSize || length > datagram.size()) return std::nullopt;
    if (ntohs(header.Destination.Socket) != socketNumber) return std::nullopt;
    return datagram.subspan(HeaderSize, length - HeaderSize);
}

}  // namespace

bool IpxInstallCheck() {
    return NewUdpSocket(SO_BROADCAST).IsOpen() && BroadcastEndpoint();
}

std::optional<IpxSocket> IpxSocket::Open(uint16_t number, size_t maxDataSize) {
    const std::optional<Endpoint> broadcast = BroadcastEndpoint();
    if (!broadcast) return std::nullopt;

    IpxSocket opened;
    // SO_REUSEADDR lets several programs on a host bind this same port, and must be set before
    // Bind.
    opened.sharedPort_ = NewUdpSocket(SO_REUSEADDR);
    opened.ownPort_ = NewUdpSocket(SO_BROADCAST);
    if (!Bind(opened.sharedPort_, {.Port = broadcast->Port}) || !Bind(opened.ownPort_, {})) {
        std::fprintf(stderr, "Cannot listen on UDP port %d: %s\n", broadcast->Port, std::strerror(errno));
        return std::nullopt;
    }

    const uint32_t ownAddress = OwnAddressTowards(*broadcast);
    opened.number_ = number;
    opened.broadcastTarget_ = NodeOf(*broadcast);
    // Without a route the node takes the loopback address, by which programs on this host still
    // reach it. The port is known only after Bind.
    opened.ownNode_ =
        NodeOf({ownAddress == INADDR_ANY ? INADDR_LOOPBACK : ownAddress, LocalEnd(opened.ownPort_).Port});
    for (const Interface& interface : HostInterfaces()) opened.hostAddresses_.push_back(interface.Address);
    // The size of these buffers is what enforces maxDataSize: Send refuses what does not fit, and
    // Receive drops a datagram whose Length goes beyond what fitted.
    opened.outgoing_.resize(HeaderSize + maxDataSize);
    opened.incoming_.resize(HeaderSize + maxDataSize);
    return opened;
}

// Only a broadcast to another network is changed: the network number replaces the address and the
// port stays. Network 7F FF FF FF with broadcast port 21300 gives 7F FF FF FF 53 34.
IpxNode IpxSocket::LocalTarget(IpxNetworkNumber network, IpxNode node) const {
    if (node != IpxEveryNode || network == IpxLocalNetwork) return node;
    IpxNode target = broadcastTarget_;
    std::copy(network.begin(), network.end(), target.begin());
    return target;
}

// The network and node only go into the header; the target alone decides where the UDP datagram
// travels. False means too much data or a failed sendto, not that nobody received it.
bool IpxSocket::Send(IpxNetworkNumber network, IpxNode node, IpxNode target, std::span<const uint8_t> data) {
    const size_t length = HeaderSize + data.size();
    if (length > outgoing_.size()) return false;
    const IpxHeader header = {
        .Length = htons(static_cast<uint16_t>(length)),
        .Destination = {network, node, htons(number_)},
        .Source = {IpxLocalNetwork, ownNode_, htons(number_)},
    };
    std::memcpy(outgoing_.data(), &header, HeaderSize);
    std::copy(data.begin(), data.end(), outgoing_.begin() + HeaderSize);

    SocketAddress to(EndpointOf(target == IpxEveryNode ? broadcastTarget_ : target));
    return sendto(ownPort_.Number(), outgoing_.data(), length, 0, to.Raw(), to.Size) >= 0;
}

std::optional<IpxDatagram> IpxSocket::Receive() {
    // The two ports take turns, so that a flood on one cannot shut out the other.
    for (int turn = 0; turn < 2; ++turn) {
        // The flag outlives the call. After a datagram from one port the next call begins with the
        // other; after two empty tries it is back where it was.
        sharedPortsTurn_ = !sharedPortsTurn_;
        if (auto datagram = ReceiveFrom(sharedPortsTurn_ ? sharedPort_ : ownPort_)) return datagram;
    }
    return std::nullopt;
}

std::optional<IpxDatagram> IpxSocket::ReceiveFrom(const Descriptor& port) {
    for (int dropped = 0; dropped < MaxDroppedInOneCall; ++dropped) {
        SocketAddress from;
        const ssize_t size =
            recvfrom(port.Number(), incoming_.data(), incoming_.size(), 0, from.Raw(), &from.Size);
        // Nothing waits, or the port has failed; either way its turn is over.
        if (size < 0) break;
        // The sender is where the datagram came from, whatever its header claims.
        if (const auto data = DataOf(std::span(incoming_).first(static_cast<size_t>(size)), number_)) {
            return IpxDatagram{KnownAs(NodeOf(from.Value())), *data};
        }
    }
    return std::nullopt;
}

// A program on this host keeps one node, through whichever interface it is heard.
IpxNode IpxSocket::KnownAs(IpxNode sender) const {
    const Endpoint endpoint = EndpointOf(sender);
    if (std::ranges::count(hostAddresses_, endpoint.Address) == 0) return sender;
    // The port is kept, since it tells the programs on one host apart. A program's own broadcast,
    // heard from any listed address, thus comes out equal to OwnNode.
    return NodeOf({EndpointOf(ownNode_).Address, endpoint.Port});
}

}  // namespace platform
