/*
 * Runs one end of a connection with no real wire: what it sends lands in a vector, and packets
 * built by hand go straight into Receive. Queued data leaves in Service, while acknowledgements go
 * out from Receive itself. The clock moves only when a test advances it, so each resend can be
 * pinned to a tick. TakeSent and TakeDelivered empty what they return, so an expectation covers
 * just the steps since the last call.
 */
#include "netplay/link/reliable_connection.h"

#include <gmock/gmock.h>

#include <utility>

#include "tests/netplay/link/link_fixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr uint8_t Reliable = 0, Unreliable = 1, Ack = 2;

// The header is seven bytes: the magic number 0xAA01 with its low byte first, the kind, and a
// four-byte number of which only the low byte is set here. Packet(Reliable, 1, "c") is thus 01 AA
// 00 01 00 00 00 63.
ByteBuffer Packet(uint8_t kind, uint8_t number, std::string_view text = "") {
    ByteBuffer packet = {0x01, 0xAA, kind, number, 0, 0, 0};
    for (const char character : text) packet.push_back(static_cast<uint8_t>(character));
    return packet;
}

// Four slots each way, for up to eight bytes.
class TappedConnection : public ReliableConnection {
public:
    TappedConnection() : ReliableConnection({4, 4, 8}, 0xAA01, {.RetryDelay = 60, .TimeOut = 1200}) {}

    std::vector<ByteBuffer> TakeSent() { return std::exchange(sent_, {}); }

    // A packet longer than room is passed over by GetPacket, so its text is simply absent from the
    // result.
    std::string TakeDelivered(size_t room = 8) {
        ByteBuffer buffer(room);
        std::string text;
        while (const auto data = GetPacket(buffer)) text += TextOf(*data);
        return text;
    }

private:
    bool SendRaw(Bytes packet) override {
        sent_.emplace_back(packet.begin(), packet.end());
        return true;
    }

    std::vector<ByteBuffer> sent_;
};

class ReliableLink : public LinkTest {
protected:
    // The tick at which a packet that nobody acknowledges is reported as failed.
    uint32_t TicksUntilFailure(LinkTiming timing) {
        // Init clears out the failed packet that an earlier call leaves in the queue. The first
        // Service sends at tick 0, so the count starts with the first sending.
        link_.Init();
        link_.SetTiming(timing);
        link_.Send({}, Delivery::Reliable);
        uint32_t ticks = 0;
        for (; link_.Service(); ++ticks) TickInterrupt();
        return ticks;
    }

    TappedConnection link_;
};

TEST(ResponseTime, IsAnExactMeanAtFirstAndThenARoundedRunningOne) {
    PacketQueue queue(1, 1, 1);
    // The mean is cut, not rounded: 8 / 3 gives 2.
    for (const uint32_t ticks : {1, 2, 5}) queue.AddResponseTime(ticks);
    EXPECT_EQ(queue.GetAverageResponseTime(), 2u);

    // After 300 values of 10, a new one counts for 1/256 of its distance, rounded to nearest: 137
    // adds 127/256, which rounds to 0, while 138 adds 128/256, which rounds up to 1.
    const struct { uint32_t last, average; } cases[] = {{137, 10}, {138, 11}, {266, 11}};
    for (const auto& [last, average] : cases) {
        queue.ResetResponseTime();
        for (int i = 0; i < 300; ++i) queue.AddResponseTime(10);
        queue.AddResponseTime(last);
        EXPECT_EQ(queue.GetAverageResponseTime(), average) << last;
        EXPECT_EQ(queue.GetLargestResponseTime(), last);
    }
}

TEST_F(ReliableLink, SendsAtOnceEvenAtTickZeroAndResendsOnlyWhatIsUnacknowledged) {
    link_.Send(BytesOf("a"), Delivery::Reliable);
    link_.Send(BytesOf("b"), Delivery::Unreliable);
    link_.Send(BytesOf("c"), Delivery::Reliable);
    // If this early acknowledgement counted, "a" would be missing from what Service sends next.
    link_.Receive(Packet(Ack, 0));  // of a packet that has not left
    link_.Service();
    EXPECT_THAT(link_.TakeSent(),
                ElementsAre(Packet(Reliable, 0, "a"), Packet(Unreliable, 0, "b"), Packet(Reliable, 1, "c")));

    // A resend needs more than RetryDelay ticks. At 60 nothing is due yet, and the acknowledgement
    // of "a" gives a response time of 60; at 61 only "c" goes out again.
    machine_.RunTicks(60);
    link_.Receive(Packet(Ack, 0));
    link_.Service();
    EXPECT_THAT(link_.TakeSent(), IsEmpty());
    EXPECT_EQ(link_.Queue.GetAverageResponseTime(), 60u);

    machine_.RunTicks(1);
    link_.Service();
    EXPECT_THAT(link_.TakeSent(), ElementsAre(Packet(Reliable, 1, "c")));
}

TEST_F(ReliableLink, UsesUpNoNumberForAPacketItRefuses) {
    EXPECT_FALSE(link_.Send(BytesOf("nine long"), Delivery::Reliable));
    // The four slots are shared by both kinds of delivery, so four unreliable packets shut out a
    // reliable one.
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(link_.Send({}, Delivery::Unreliable));
    EXPECT_FALSE(link_.Send({}, Delivery::Reliable));
    link_.Service();
    link_.Service();
    link_.TakeSent();

    link_.Send({}, Delivery::Reliable);
    link_.Service();
    // Number 0 is still unused after two refusals. A number lost here would leave a gap that the
    // receiver waits for.
    EXPECT_THAT(link_.TakeSent(), ElementsAre(Packet(Reliable, 0)));
}

TEST_F(ReliableLink, FailsByTimeOutOrRetriesAndKeepsThePacket) {
    // Failure is found when a resend falls due, not at the tick the limit passes. Resends come
    // every 61 ticks: the 19th at 1159 is within 1200, the 20th at 1220 is beyond it. Likewise,
    // three retries with a delay of 9 end at 3 * 10.
    EXPECT_EQ(TicksUntilFailure({.RetryDelay = 60, .TimeOut = 1200}), 20 * 61u);
    EXPECT_EQ(TicksUntilFailure({.RetryDelay = 9, .MaxRetries = 3}), 30u);
    EXPECT_EQ(TicksUntilFailure({.RetryDelay = 2, .TimeOut = 0}), 18u);
    EXPECT_EQ(link_.Queue.Sending.Count(), 1u);
}

TEST_F(ReliableLink, DeliversOnceAndInOrderAndAcknowledgesRepeats) {
    link_.Receive(Packet(Reliable, 0, "a"));
    link_.Receive(Packet(Reliable, 2, "c"));
    link_.Receive(Packet(Reliable, 2, "c"));
    link_.Receive(Packet(Unreliable, 9, "-"));
    // "c" waits for number 1, but the unreliable packet is not held up by that gap.
    EXPECT_EQ(link_.TakeDelivered(), "a-");
    link_.Service();

    // Number 0 is already delivered. It is acknowledged again, since the first acknowledgement may
    // have been lost and the sender would go on resending, but its text does not come out twice.
    link_.Receive(Packet(Reliable, 0, "a"));
    link_.Receive(Packet(Reliable, 1, "b"));
    EXPECT_EQ(link_.TakeDelivered(), "bc");
    EXPECT_THAT(link_.TakeSent(),
                ElementsAre(Packet(Ack, 0), Packet(Ack, 2), Packet(Ack, 2), Packet(Ack, 0), Packet(Ack, 1)));
}

TEST_F(ReliableLink, KeepsItsLastSlotForTheMissingPacketsSoThatItNeverJams) {
    // Numbers 2 to 4 fill three of the four slots. The last is kept for number 0, the only packet
    // that can get delivery moving again.
    for (const uint8_t number : {2, 3, 4}) EXPECT_TRUE(link_.Receive(Packet(Reliable, number, "x")));
    link_.TakeSent();
    EXPECT_FALSE(link_.Receive(Packet(Reliable, 1, "b")));
    EXPECT_FALSE(link_.Receive(Packet(Unreliable, 0, "-")));
    // A refused packet gets no acknowledgement, so its sender keeps it and tries again.
    EXPECT_THAT(link_.TakeSent(), IsEmpty());

    EXPECT_TRUE(link_.Receive(Packet(Reliable, 0, "a")));
    EXPECT_EQ(link_.TakeDelivered(), "a");
    // The slot of the delivered packet is free again after Service, and number 1 can then take it.
    link_.Service();
    EXPECT_TRUE(link_.Receive(Packet(Reliable, 1, "b")));
    EXPECT_EQ(link_.TakeDelivered(), "bxxx");
}

TEST_F(ReliableLink, RefusesMalformedPackets) {
    // In turn: no bytes, a header one byte short, a wrong magic number, a number with all its bits
    // set, an unknown kind, and nine bytes of data where eight are allowed.
    const ByteBuffer packets[] = {{},
                                  {0x01, 0xAA, Reliable, 0, 0, 0},
                                  {0x02, 0xAA, Reliable, 0, 0, 0, 0},
                                  {0x01, 0xAA, Reliable, 0xFF, 0xFF, 0xFF, 0xFF},
                                  Packet(3, 0),
                                  Packet(Reliable, 0, "nine long")};
    for (const ByteBuffer& packet : packets)
        EXPECT_FALSE(link_.Receive(packet)) << testing::PrintToString(packet);
    EXPECT_THAT(link_.TakeSent(), IsEmpty());
    EXPECT_EQ(link_.Queue.Received.Count(), 0u);
}

TEST_F(ReliableLink, PassesOverAPacketThatDoesNotFitTheBuffer) {
    link_.Receive(Packet(Reliable, 0, "long"));
    link_.Receive(Packet(Reliable, 1, "fit"));
    // "long" needs four bytes and the buffer has three. It is given up, so that it does not block
    // the packets behind it.
    EXPECT_EQ(link_.TakeDelivered(3), "fit");
}

}  // namespace
