/*
 * Runs three IPX managers against one another and a bare UDP port on a loopback network, so that
 * packets can be forged and inspected byte by byte. Traffic moves when a manager is pumped; the
 * tests then read it through the shared receive buffer, or strip the IPX header from what reached
 * the port. They go from global packets, which carry an address and a product id, through private
 * connections and their queues to a long exchange over a lossy line. Time is the tick counter,
 * which the base fixture sets to zero.
 */
#include "netplay/link/ipx_manager.h"

#include "tests/netplay/link/link_fixture.h"
#include "tests/support/loopback_network.h"

namespace {

// Inject writes 2 + 2 + 12 + 2 + 12 bytes ahead of the packet, and NextPacketAt cuts off the same
// number.
constexpr size_t IpxHeaderSize = 30;

class Network : public LinkTest {
protected:
    // A test that changes the socket or the network settings calls Start again afterwards, which
    // also drops the connections made so far.
    Network() {
        for (IpxManager* manager : {&a_, &b_, &c_}) EXPECT_TRUE(manager->Start());
    }

    static IpxAddress AddressOf(const IpxManager& manager) { return manager.GetOwnAddress().value(); }
    static IpxAddress AddressOf(const UdpPort& port) { return {platform::IpxLocalNetwork, port.Node()}; }
    static uint16_t PortOf(const IpxManager& manager) { return UdpPortOf(AddressOf(manager).Node); }

    void PumpAll() {
        for (IpxManager* manager : {&a_, &b_, &c_}) manager->Pump();
    }

    // An arrived packet without data gives an empty string, so "(none)" stands only for no packet
    // at all.
    std::string NextGlobal(IpxManager& manager) {
        const auto arrival = manager.ReceiveGlobal(buffer_);
        return arrival ? std::string(TextOf(arrival->Data)) : "(none)";
    }

    // Each packet that waits, behind the id of its connection.
    std::string AllPrivate(IpxManager& manager) {
        std::string text;
        while (const auto arrival = manager.ReceivePrivate(buffer_)) {
            text.append(std::to_string(arrival->Id)).append(TextOf(arrival->Data));
        }
        return text;
    }

    // From the bare port, under a sound IPX header.
    void Inject(const IpxManager& to, Bytes packet) {
        // IPX fields are big-endian, and the length counts the header too. The source address
        // stays zero, so a reply can find its way back only by the UDP port that sent the
        // datagram.
        ByteWriter datagram;
        datagram.BigU16(0xFFFF);
        datagram.BigU16(static_cast<uint16_t>(IpxHeaderSize + packet.size()));
        datagram.Zeros(12);
        datagram.BigU16(0x8813);
        datagram.Zeros(12);
        datagram.Append(packet);
        bare_.Send(PortOf(to), datagram.Data());
    }

    // If no packet waits, value() throws, which fails the test at that point.
    static ByteBuffer NextPacketAt(UdpPort& port) {
        const ByteBuffer datagram = port.Receive().value().Data;
        return {datagram.begin() + IpxHeaderSize, datagram.end()};
    }

    // The layout is 7 bytes of header (magic, kind and a 32-bit number, low byte first), 10 of
    // address and 2 of product id, so the text begins at byte 19. Kind 0 wants an acknowledgement,
    // 1 does not, and 2 is the acknowledgement.
    static ByteBuffer GlobalPacket(uint8_t kind, uint8_t number, const IpxAddress& address,
                                   std::string_view text) {
        ByteWriter packet;
        packet.Append(ByteBuffer{0x34, 0x12, kind, number, 0, 0, 0});
        packet.Append(address.Network);
        packet.Append(address.Node);
        packet.Append(ByteBuffer{0x01, 0xAA});
        packet.Append(BytesOf(text));
        return packet.Release();
    }

    LoopbackNetwork network_;
    IpxManager a_, b_, c_;
    UdpPort bare_;
    std::array<uint8_t, MaxPrivateDataSize> buffer_{};
};

// The match is not transitive: networks 1 and 2 both equal network 0 but not each other. The node
// must agree even when the network is zero.
TEST(IpxAddress, NetworkZeroMatchesAnyNetwork) {
    const platform::IpxNode node = {1, 2, 3, 4, 5, 6};
    const IpxAddress local = {{0, 0, 0, 0}, node}, one = {{0, 0, 0, 1}, node}, two = {{0, 0, 0, 2}, node};
    EXPECT_TRUE(local.Equals(one));
    EXPECT_TRUE(two.Equals(local));
    EXPECT_FALSE(one.Equals(two));
    EXPECT_FALSE(local.Equals({{0, 0, 0, 0}, {1, 2, 3, 4, 5, 7}}));
}

TEST_F(Network, DoesNothingBeforeItIsStarted) {
    IpxManager idle;
    EXPECT_TRUE(idle.IsPresent());
    EXPECT_FALSE(idle.GetOwnAddress());
    EXPECT_FALSE(idle.Pump());
    EXPECT_FALSE(idle.SendGlobal({}, Delivery::Unreliable));
    EXPECT_FALSE(idle.SendPrivate({}, Delivery::Unreliable));
    EXPECT_FALSE(idle.ReceiveGlobal(buffer_));
    EXPECT_FALSE(idle.ReceivePrivate(buffer_));
}

TEST_F(Network, ABroadcastReachesEveryoneOnTheSocketAndCanBeAnswered) {
    c_.SetSocket(0x4001);
    c_.Start();
    a_.SendGlobal(BytesOf("Game?"), Delivery::Unreliable);
    PumpAll();
    PumpAll();
    // The sender hears its own broadcast as well.
    EXPECT_EQ(NextGlobal(a_), "Game?");
    EXPECT_EQ(NextGlobal(c_), "(none)");
    const GlobalArrival query = b_.ReceiveGlobal(buffer_).value();
    EXPECT_EQ(query.ProductId, 0xAA01);

    b_.SendGlobal(BytesOf("Game!"), Delivery::Reliable, query.Sender);
    // The queue is empty only after the answer has gone out and its acknowledgement has come back,
    // which takes more than one pass.
    for (int pass = 0; pass < 3; ++pass) PumpAll();
    EXPECT_EQ(NextGlobal(a_), "Game!");
    EXPECT_EQ(b_.GlobalSendQueueCount(), 0);
}

// The broadcast asked for reliable delivery but leaves as kind 1, since no single receiver could
// acknowledge it. It takes number 0 and the direct packet number 1 from the same count. Data ends
// at 46 bytes, so 47 are refused.
TEST_F(Network, GlobalPacketsShareOneSequenceAndBroadcastsAreNeverReliable) {
    a_.SendGlobal(BytesOf("all"), Delivery::Reliable);
    a_.SendGlobal(BytesOf("you"), Delivery::Reliable, AddressOf(bare_));
    EXPECT_FALSE(a_.SendGlobal(ByteBuffer(47), Delivery::Unreliable));
    a_.Pump();
    EXPECT_EQ(NextPacketAt(network_.SharedPort), GlobalPacket(1, 0, {}, "all"));
    EXPECT_EQ(NextPacketAt(bare_), GlobalPacket(0, 1, AddressOf(bare_), "you"));
}

// Both copies bear number 7 and both are delivered, so whoever reads global packets must bear
// repeats. Each copy is also acknowledged, to the port it came from, although the packet itself
// names no address.
TEST_F(Network, TheGlobalChannelHandsOverOnePacketAPumpAndKnowsNoRepeats) {
    for (int copy = 0; copy < 2; ++copy) Inject(a_, GlobalPacket(0, 7, {}, "again"));
    for (int copy = 0; copy < 2; ++copy) {
        a_.Pump();
        EXPECT_EQ(NextGlobal(a_), "again");
        EXPECT_EQ(NextGlobal(a_), "(none)");
    }
    a_.Pump();
    a_.Pump();
    for (int copy = 0; copy < 2; ++copy)
        EXPECT_EQ(NextPacketAt(bare_), GlobalPacket(2, 7, AddressOf(bare_), ""));
    EXPECT_FALSE(bare_.Receive());
}

TEST_F(Network, GivesUpAGlobalPacketThatNobodyAcknowledges) {
    a_.SetTiming({.RetryDelay = 30, .TimeOut = 600});
    a_.SendGlobal({}, Delivery::Reliable, AddressOf(bare_));
    while (a_.Pump()) TickInterrupt();
    // A resend falls due once more than 30 ticks have passed, so every 31. The time-out shows only
    // at such a moment: 19 * 31 = 589 is still within 600, and 20 * 31 = 620 is the first beyond
    // it.
    EXPECT_EQ(SystemTimer.Elapsed(), 20 * 31u);
    EXPECT_EQ(a_.GlobalSendQueueCount(), 0);
}

TEST_F(Network, TheBridgeTakesOnlyWhatIsAddressedToItsNetwork) {
    // Our own broadcasts go to one address of the loopback, where a single listener gets each.
    setenv("KORVANE_IPX", ("127.0.0.1:" + std::to_string(network_.SharedPort.Number())).c_str(), 1);
    a_.Start();
    // The network field holds an IPv4 address, here the broadcast address of the loopback, which
    // is why both other managers hear the packet.
    const IpxAddress bridge = {.Network = {127, 255, 255, 255}};
    a_.SetBridge(bridge.Network);
    a_.SendGlobal(BytesOf("far"), Delivery::Unreliable, bridge);
    PumpAll();
    EXPECT_EQ(NextGlobal(b_), "far");
    EXPECT_EQ(NextGlobal(c_), "far");

    // With the local network as the bridge, a packet for a node on it still goes to that node's
    // own port.
    a_.SetBridge(platform::IpxLocalNetwork);
    a_.SendGlobal(BytesOf("near"), Delivery::Unreliable, AddressOf(bare_));
    a_.Pump();
    EXPECT_TRUE(bare_.Receive());
}

TEST_F(Network, KeepsFiveConnectionsInOrder) {
    for (const int id : {0x10, 0x21, 0x30, 0x41, 0x50}) {
        EXPECT_TRUE(a_.CreateConnection(id, std::to_string(id), AddressOf(bare_)));
    }
    EXPECT_FALSE(a_.CreateConnection(0x01, "sixth", AddressOf(bare_)));

    EXPECT_TRUE(a_.DeleteConnection(0x21));
    EXPECT_FALSE(a_.DeleteConnection(0x21));
    // Later connections move up to close the gap, so an index is good only until the next
    // deletion, while an id stays valid.
    EXPECT_EQ(a_.GetConnectionId(1), 0x30);
    EXPECT_EQ(a_.GetConnectionId(4), std::nullopt);
    EXPECT_EQ(a_.IndexOfConnection(0x50), 3);
    EXPECT_EQ(a_.GetConnectionName(0x10), "16");
    EXPECT_FALSE(a_.GetConnectionAddress(0x21));

    a_.Start();
    EXPECT_EQ(a_.GetConnectionCount(), 0);
}

TEST_F(Network, PrivateConnectionsTakeTurnsAndHearOnlyTheirPeers) {
    a_.CreateConnection(2, "B", AddressOf(b_));
    a_.CreateConnection(3, "C", AddressOf(c_));
    // A well-formed private packet from an address that has no connection; its "!" must not turn
    // up below.
    Inject(a_, ByteBuffer{0x01, 0xAA, 0, 0, 0, 0, 0, '!'});
    for (IpxManager* peer : {&b_, &c_}) {
        peer->CreateConnection(1, "A", AddressOf(a_));
        for (const char* text : {"x", "y"}) peer->SendPrivate(BytesOf(text), Delivery::Reliable);
        peer->Pump();
    }
    a_.Pump();
    EXPECT_EQ(AllPrivate(a_), "2x3x2y3y");

    // The turn is now the second connection's, and that one goes.
    b_.SendPrivate(BytesOf("z"), Delivery::Reliable);
    b_.Pump();
    a_.Pump();
    EXPECT_TRUE(a_.ReceivePrivate(buffer_));
    // One connection is left while the turn still points at the second place, so the next read
    // must cope with a turn past the end.
    a_.DeleteConnection(3);
    EXPECT_EQ(AllPrivate(a_), "");
}

// Connection 2 is full after eight packets. A send to all is then refused before anything is
// queued for connection 3, whose count stays 0. Without an id the queue count is that of the
// fullest connection, 8, and not the sum of 9.
TEST_F(Network, SendsToAllOrToNone) {
    a_.CreateConnection(2, "B", AddressOf(b_));
    a_.CreateConnection(3, "C", AddressOf(c_));
    for (int i = 0; i < 8; ++i) EXPECT_TRUE(a_.SendPrivate({}, Delivery::Reliable, 2));

    EXPECT_FALSE(a_.SendPrivate({}, Delivery::Reliable));
    EXPECT_FALSE(a_.SendPrivate({}, Delivery::Reliable, 9));
    EXPECT_EQ(a_.MaxSendQueueCount(3), 0);
    EXPECT_TRUE(a_.SendPrivate({}, Delivery::Reliable, 3));
    EXPECT_EQ(a_.MaxSendQueueCount(), 8);
}

TEST_F(Network, ShrugsOffPacketsOfEveryLengthAndKind) {
    a_.CreateConnection(1, "meddler", AddressOf(bare_));
    for (uint32_t length = 0; length <= 560; ++length) {
        for (const uint16_t magic : {0x1234, 0xAA01}) {
            for (uint8_t kind = 0; kind < 4; ++kind) {
                ByteWriter packet;
                PacketHeader{magic, PacketKind{kind}, length * 0x9E3779B9}.Write(packet);
                packet.Zeros(length);
                // The header alone has 7 bytes, so cutting to the length also yields headers that
                // break off in the middle.
                Inject(a_, packet.Data().first(length));
                a_.Pump();

                const auto global = a_.ReceiveGlobal(buffer_);
                // A global packet needs its 19 bytes of header and may carry 46 more, hence 65.
                EXPECT_EQ(global.has_value(), magic == 0x1234 && kind < 2 && length >= 19 && length <= 65);
                const auto own = a_.ReceivePrivate(buffer_);
                // Kind 0 never passes here, because its number is not the 0 that the connection
                // awaits: the odd factor gives 0 only for length 0, which is too short anyway.
                EXPECT_EQ(own.has_value(), magic == 0xAA01 && kind == 1 && length >= 7 && length <= 540);
            }
        }
    }
}

TEST_F(Network, EveryReliablePacketCrossesABadLineOnceAndInOrder) {
    // Each of the two takes the bare port for the other, and the port relays between them.
    struct Side {
        IpxManager& Manager;
        BadLine Inbound;
        PacketStream Outgoing{600, MaxPrivateDataSize};
    } sides[] = {{a_, BadLine(1)}, {b_, BadLine(2)}};
    for (Side& side : sides) {
        // The line takes 12 to 24 ticks each way, a round trip of 24 to 48. A delay of 30
        // therefore resends some packets whose acknowledgement is still on its way, which adds
        // repeats to those of the line.
        side.Manager.SetTiming({.RetryDelay = 30});
        side.Manager.CreateConnection(1, "other", AddressOf(bare_));
    }

    while (!sides[0].Outgoing.IsComplete() || !sides[1].Outgoing.IsComplete()) {
        // Ends the test if the link stalls, as the loop would otherwise run for ever.
        ASSERT_LT(SystemTimer.Elapsed(), 600u * TicksPerSecond);
        for (const int index : {0, 1}) {
            Side &side = sides[index], &other = sides[1 - index];
            while (const auto datagram = side.Inbound.Take()) bare_.Send(PortOf(side.Manager), *datagram);
            side.Outgoing.Offer(
                [&](Bytes data, Delivery delivery) { return side.Manager.SendPrivate(data, delivery); });
            // Both managers send to the same port, so only the order tells whose datagrams wait
            // there. The port must be emptied within this side's turn, before the other side
            // pumps.
            EXPECT_TRUE(side.Manager.Pump());
            while (const auto arrival = side.Manager.ReceivePrivate(buffer_))
                other.Outgoing.Expect(arrival->Data);
            while (const auto datagram = bare_.Receive()) other.Inbound.Put(datagram->Data);
        }
        machine_.RunTicks(1);
    }
    // No answer can be back sooner than 12 + 12 ticks.
    EXPECT_GE(a_.MaxResponseTime(), 24u);
}

}  // namespace
