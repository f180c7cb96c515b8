/*
 * Checks IPX sockets that are carried over UDP on the loopback network. The fixture's network must
 * exist before a socket is opened, and its shared port shows what a broadcast looks like on the
 * wire. Tests send either through an IpxSocket or, to forge datagrams, through a bare UdpPort, and
 * then drain the receivers. A node address holds the IPv4 address and UDP port of its socket,
 * which is how replies and sender checks find their way.
 */
#include "platform/ipx.h"

#include <gmock/gmock.h>

#include <cstdlib>

#include "tests/support/loopback_network.h"

namespace {

using namespace platform;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr uint16_t GameSocket = 0x8813;
constexpr size_t MaxData = 16;

class Ipx : public testing::Test {
protected:
    // value() throws if the socket can't be opened, which ends the test at once.
    static IpxSocket Open(uint16_t number = GameSocket) { return IpxSocket::Open(number, MaxData).value(); }

    static bool Send(IpxSocket& from, IpxNode to, std::string_view text) {
        return from.Send(to == IpxEveryNode ? IpxEveryNetwork : IpxLocalNetwork, to, to, BytesOf(text));
    }

    // All that waits, which must have come from `sender`.
    static std::vector<std::string> Heard(IpxSocket& socket, IpxNode sender) {
        std::vector<std::string> texts;
        while (const auto datagram = socket.Receive()) {
            EXPECT_EQ(datagram->Sender, sender);
            texts.emplace_back(TextOf(datagram->Data));
        }
        return texts;
    }

    // Its source claims to be node 9.9.9.9, port 9.
    static ByteBuffer Datagram(uint16_t length, std::string_view data) {
        ByteWriter writer;
        writer.BigU16(0xFFFF);
        writer.BigU16(length);
        writer.Zeros(12);
        writer.BigU16(GameSocket);
        writer.Append(ByteBuffer{0, 0, 0, 0, 9, 9, 9, 9, 0, 9, 0x88, 0x13});
        writer.Append(BytesOf(data));
        return writer.Release();
    }

    LoopbackNetwork network_;
};

TEST_F(Ipx, PutsTheStandardHeaderOnTheWire) {
    IpxSocket socket = Open();
    ASSERT_TRUE(Send(socket, IpxEveryNode, "hi"));

    const UdpPort::Datagram seen = network_.SharedPort.Receive().value();
    const auto high = static_cast<uint8_t>(seen.SenderPort >> 8);
    const auto low = static_cast<uint8_t>(seen.SenderPort);
    // clang-format off
    const ByteBuffer expected = {
        0xFF, 0xFF, 0, 32, 0, 4,
        0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x88, 0x13,
        0, 0, 0, 0, 127, 0, 0, 1, high, low, 0x88, 0x13,
        'h', 'i'};
    // clang-format on
    EXPECT_EQ(seen.Data, expected);
}

TEST_F(Ipx, ReachesTheSenderTooButNoOtherSocketNumber) {
    IpxSocket a = Open(), b = Open(), stranger = Open(0x4001);

    Send(a, IpxEveryNode, "all");
    EXPECT_THAT(Heard(a, a.OwnNode()), ElementsAre("all"));
    EXPECT_THAT(Heard(b, a.OwnNode()), ElementsAre("all"));

    Send(a, a.OwnNode(), "self");
    Send(a, b.OwnNode(), "other");
    // Sent to the stranger's node but with the game's socket number, so it arrives there and has
    // to be dropped.
    Send(a, stranger.OwnNode(), "stranger");
    EXPECT_THAT(Heard(a, a.OwnNode()), ElementsAre("self"));
    EXPECT_THAT(Heard(b, a.OwnNode()), ElementsAre("other"));
    EXPECT_THAT(Heard(stranger, a.OwnNode()), IsEmpty());
}

TEST_F(Ipx, DropsMalformedDatagramsAndBelievesNoClaimedSender) {
    IpxSocket socket = Open();
    UdpPort meddler;
    const std::string longest(MaxData, 'x');
    // The first two are shorter than a header and the third claims to be. The next claims 10 bytes
    // of data but has 3, and 47 means 17 bytes, one over MaxData. The last two are good: 33 leaves
    // 3 bytes, so "padded" is cut to "pad", and 46 is exactly the limit.
    const ByteBuffer datagrams[] = {{},
                                    ByteBuffer(29, 0xFF),
                                    Datagram(29, "under the header"),
                                    Datagram(40, "cut"),
                                    Datagram(47, longest + "x"),
                                    Datagram(33, "padded"),
                                    Datagram(46, longest)};
    for (const ByteBuffer& datagram : datagrams) meddler.Send(UdpPortOf(socket.OwnNode()), datagram);

    EXPECT_THAT(Heard(socket, meddler.Node()), ElementsAre("pad", longest));
    EXPECT_FALSE(Send(socket, IpxEveryNode, longest + "x"));
}

TEST_F(Ipx, RefusesABadSetting) {
    // The fixture's own setting works, so the refusals below come from the setting under test: a
    // missing or incomplete address, or a port that is empty, outside 1 to 65535 or followed by
    // other characters.
    EXPECT_TRUE(IpxInstallCheck());
    for (const char* setting :
         {"lan", "127.0.0", "127.0.0.1:", "127.0.0.1:0", "127.0.0.1:65536", "127.0.0.1:9x"}) {
        setenv("KORVANE_IPX", setting, 1);
        EXPECT_FALSE(IpxInstallCheck()) << setting;
        EXPECT_FALSE(IpxSocket::Open(GameSocket, MaxData)) << setting;
    }
}

}  // namespace
