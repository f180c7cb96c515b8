/*
 * Drives the serial link over a pseudo terminal cable, from the bytes of one frame up to two links
 * talking through noise. Tests write raw bytes to the wire and pump the link, which looks for a
 * frame in them, checks it and hands its packet to the connection layer; ReceivePacket then takes
 * out the data. One pump handles at most one frame, so the helpers decide how far a test proceeds.
 * The ends are plugged in before a link opens its port.
 */
#include "netplay/link/serial_frame.h"
#include "netplay/link/serial_link_manager.h"
#include "tests/netplay/link/link_fixture.h"
#include "tests/support/pseudo_terminal.h"

namespace {

using namespace std::string_literals;

constexpr int Com1 = 0x3F8, Com2 = 0x2F8;

std::string FrameOf(Bytes packet) {
    ByteWriter frame;
    WriteSerialFrame(frame, packet);
    return std::string(TextOf(frame.Data()));
}

// The connection header inside the frame is the magic number 0x1234 with its low byte first, kind
// 1 for unreliable, and number 0. Unreliable packets may repeat a number, so these frames can
// follow one another.
std::string UnreliableFrame(const std::string& text) {
    return FrameOf(BytesOf("\x34\x12\x01\0\0\0\0"s + text));
}

class SerialLine : public LinkTest {
protected:
    // The port has to be there when Open looks for it, so both ends are plugged in first.
    SerialLine() {
        cable_.Ends[0].PlugInto(1);
        cable_.Ends[1].PlugInto(2);
        EXPECT_TRUE(link_.Open(Com1, 4, 9600));
    }

    std::string PumpOnce() {
        link_.Pump();
        return TextOrNone(link_.ReceivePacket(buffer_));
    }

    std::string PumpAll() {
        std::string texts;
        // An empty pass does not end the loop: a pump may only have got rid of junk, with a good
        // frame still behind it.
        for (int pass = 0; pass < 100; ++pass) {
            if (const std::string text = PumpOnce(); text != "(none)") texts += text;
        }
        return texts;
    }

    NullModemCable cable_;
    // The far side of the port that link_ opens: Write is what the link receives, Read is what it
    // has sent.
    PseudoTerminal& wire_ = cable_.Ends[0];
    SerialLinkManager link_;
    std::array<uint8_t, MaxSerialDataSize> buffer_{};
};

TEST(SerialFrame, IsMarksLengthPacketChecksumAndReturn) {
    // The checksum turns the sum left by one bit before it adds a byte: 0x61, then 0xC2 + 0x62 =
    // 0x124, then 0x248 + 0x63 = 0x2AB. Length and checksum have their low byte first.
    EXPECT_EQ(FrameOf(BytesOf("abc")), "\xBD\xDA\x03\0\xAF\xDE"s + "abc" + "\xAB\x02\0\0\r"s);
    EXPECT_EQ(FrameOf({}), "\xBD\xDA\0\0\xAF\xDE\0\0\0\0\r"s);

    // Twenty-five more bytes turn bit 7 by 25 places to bit 32, which comes round to bit 0 of the
    // 32-bit sum. A plain shift would lose it and give 0.
    ByteBuffer comesRound(26);
    comesRound[0] = 0x80;
    EXPECT_EQ(PacketChecksum(comesRound), 1u);
}

TEST_F(SerialLine, SendsEachPacketAsAFrameAndNoneThatTheOtherSideWouldRefuse) {
    // One byte more than the 195 that the receiving side takes.
    EXPECT_FALSE(link_.SendPacket(ByteBuffer(196), Delivery::Reliable));
    EXPECT_TRUE(link_.SendPacket(BytesOf("hello"), Delivery::Unreliable));
    link_.Pump();
    EXPECT_EQ(wire_.Read(), UnreliableFrame("hello"));
}

TEST_F(SerialLine, DeliversAFrameAsSoonAsItsChecksumIsIn) {
    const std::string bytes = "RING RING " + UnreliableFrame("a\rb");
    for (size_t i = 0; i < bytes.size(); ++i) {
        wire_.Write(bytes.substr(i, 1));
        // The frame ends with the checksum and a return, so the packet is out one byte before the
        // end. The return within "a\rb" ends nothing, because the length decides.
        EXPECT_EQ(PumpOnce(), i == bytes.size() - 2 ? "a\rb" : "(none)") << i;
    }
}

TEST_F(SerialLine, TakesOneFrameAPump) {
    wire_.Write(UnreliableFrame("one") + UnreliableFrame("two"));
    EXPECT_EQ(PumpOnce(), "one");
    EXPECT_EQ(TextOrNone(link_.ReceivePacket(buffer_)), "(none)");
    EXPECT_EQ(PumpOnce(), "two");
}

TEST_F(SerialLine, FindsTheFrameBehindJunk) {
    std::string damaged = UnreliableFrame("damaged");
    // Six bytes of frame header and seven of packet header precede the text, so index 15 is its
    // third letter. The checksum no longer matches.
    damaged[15] ^= 1;
    const std::string junk[] = {"\xBD",
                                "\xBD\xDA",
                                "\xBD\xDA\x09\0\xAF\xDE"s,
                                "\xBD\xDA\xFF\xFF\xAF\xDE",
                                damaged,
                                UnreliableFrame("cut short").substr(0, 15),
                                UnreliableFrame(std::string(196, 'x')),
                                FrameOf({}),
                                FrameOf(BytesOf("\x34\x12\x01")),
                                std::string(4000, '\xBD')};
    // A frame with this text has 213 bytes, enough to fill up the false or cut frames before it.
    // The link must then search on within the bytes it took for their content, or it would lose
    // the good frame.
    const std::string longest(195, 'y');
    for (const std::string& bytes : junk) {
        wire_.Write(bytes + UnreliableFrame(longest));
        EXPECT_EQ(PumpAll(), longest) << testing::PrintToString(bytes);
    }
}

TEST_F(SerialLine, ReportsAPeerThatIsGone) {
    wire_.Unplug();
    link_.SendPacket({}, Delivery::Reliable);
    while (link_.Pump()) TickInterrupt();
    // With the link's own timing a lost peer is reported at the 20th resend, each 61 ticks after
    // the last.
    EXPECT_EQ(SystemTimer.Elapsed(), 20 * 61u);
    link_.ClearSendQueue();
    EXPECT_EQ(link_.GetSendQueueCount(), 0);
}

TEST_F(SerialLine, IsHarmlessOnceReleasedAndOpensAgain) {
    link_.ReleaseBuffers();
    link_.SetTiming({.RetryDelay = 10});
    EXPECT_FALSE(link_.IsOpen());
    EXPECT_FALSE(link_.Pump());
    EXPECT_FALSE(link_.SendPacket(BytesOf("lost"), Delivery::Reliable));
    EXPECT_FALSE(link_.ReceivePacket(buffer_));

    ASSERT_TRUE(link_.Open(Com1, 4, 9600));
    wire_.Write(UnreliableFrame("back"));
    EXPECT_EQ(PumpOnce(), "back");

    // A failed Open leaves the link closed, even though it was open before.
    EXPECT_FALSE(link_.Open(Com1, 16, 9600));
    EXPECT_FALSE(link_.IsOpen());
}

TEST_F(SerialLine, ProbesPorts) {
    const platform::ComPort taken(1, 9600);
    const struct {
        SerialSettings settings;
        PortProbe result;
    } cases[] = {
        {{Com1, 4, 28800}, PortProbe::Usable},     {{Com1, 5, 9600}, PortProbe::Usable},
        {{Com1, 16, 9600}, PortProbe::CannotOpen}, {{Com1, 4, -1}, PortProbe::CannotOpen},
        {{0x123, 4, 9600}, PortProbe::CannotOpen}, {{0, 4, 9600}, PortProbe::CannotOpen},
        {{Com1, 6, 9600}, PortProbe::IrqUnusable}, {{Com1, 12, 9600}, PortProbe::IrqUnusable},
        {{Com2, 3, 9600}, PortProbe::IrqUnusable},
    };
    for (const auto& [settings, result] : cases) {
        EXPECT_EQ(link_.ProbePort(settings), result) << settings.PortAddress << ", IRQ " << settings.Irq;
    }
}

TEST_F(SerialLine, EveryReliablePacketCrossesANoisyCableOnceAndInOrder) {
    // The checksum is only a sum: it catches any one changed byte, but not every pair of them. So the
    // faults are kept a frame apart.
    std::mt19937 random(1);
    // untilFault is the distance from the start of the next piece of bytes to the next fault. It
    // is carried from call to call, so it does not matter how the stream is cut into pieces.
    int faults = 0;
    size_t untilFault = 0;
    cable_.Noise = [&](std::string& bytes) {
        // At least 220 bytes pass between faults, more than the 213 of the longest frame.
        for (; untilFault < bytes.size(); untilFault += 220 + random() % 400) {
            switch (++faults % 3) {
                // The mask is 1 to 255 and never 0, so the byte does change.
                case 0: bytes[untilFault] ^= static_cast<char>(1 + random() % 255); break;
                case 1: bytes.erase(untilFault, 1); break;
                case 2: bytes.insert(untilFault, 1, '\xBD'); break;
            }
        }
        // The loop ends with untilFault at or beyond the size, so this cannot go below zero.
        untilFault -= bytes.size();
    };

    SerialLinkManager other;
    ASSERT_TRUE(other.Open(Com2, 3, 9600));
    SerialLinkManager* const links[] = {&link_, &other};
    PacketStream streams[] = {{300, MaxSerialDataSize}, {300, MaxSerialDataSize}};
    while (!streams[0].IsComplete() || !streams[1].IsComplete()) {
        // Fails the test after ten minutes of game time if a stream stalls, where the loop would
        // otherwise run on.
        ASSERT_LT(SystemTimer.Elapsed(), 600u * TicksPerSecond);
        for (const int index : {0, 1}) {
            SerialLinkManager& link = *links[index];
            streams[index].Offer(
                [&](Bytes data, Delivery delivery) { return link.SendPacket(data, delivery); });
            for (int pass = 0; pass < 8; ++pass) {
                link.Pump();
                while (const auto data = link.ReceivePacket(buffer_)) streams[1 - index].Expect(*data);
            }
        }
        cable_.Service();
        machine_.RunTicks(2);
    }
    // Shows that the streams got through real damage, not a quiet cable.
    EXPECT_GT(faults, 200);
}

}  // namespace
