/*
 * Drives serial ports, and the modem layer on top of them, through a pseudo terminal that plays
 * the far end of the cable. Each test opens its own port on the terminal that the fixture has
 * plugged in, then checks both what the port reports and what the terminal sees. Times are read
 * from the test machine's clock, so deadlines are compared with Now() and not with the run time of
 * the test.
 */
#include "platform/com_port.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <numeric>

#include "core/bytes.h"
#include "platform/modem.h"
#include "tests/support/pseudo_terminal.h"
#include "tests/support/test_machine.h"

namespace {

using namespace platform;
using namespace std::chrono_literals;

class ComPorts : public testing::Test {
protected:
    // Ports are numbered from 1 here and in the KORVANE_COM variables but from 0 in ComPort, so
    // this one opens as port 0.
    ComPorts() { terminal_.PlugInto(1); }

    static std::string ReadAll(ComPort& port) {
        ByteBuffer buffer(300);
        buffer.resize(port.Read(buffer));
        return std::string(TextOf(buffer));
    }

    TestMachine machine_;
    PseudoTerminal terminal_;
};

TEST_F(ComPorts, CarryEveryByteUnchangedAndNothingFromBeforeOpening) {
    terminal_.Write("stale\n");
    ComPort port(0, 14400);
    ASSERT_EQ(port.Status(), ComStatus::Ok);
    std::string bytes(256, 0);
    std::iota(bytes.begin(), bytes.end(), 0);

    terminal_.Write(bytes);
    EXPECT_EQ(ReadAll(port), bytes);
    EXPECT_TRUE(port.Write(BytesOf(bytes)));
    EXPECT_EQ(terminal_.Read(), bytes);
}

TEST_F(ComPorts, SayWhyTheyDoNotOpen) {
    setenv("KORVANE_COM2", "/dev/null", 1);
    setenv("KORVANE_COM3", "/no/such/device", 1);
    for (const int port : {-1, 1, 2, 7, 8})
        EXPECT_EQ(ComPort(port, 9600).Status(), ComStatus::NoSuchPort) << port;
    EXPECT_EQ(ComPort(0, 0).Status(), ComStatus::BadSettings);

    const ComPort first(0, 9600);
    EXPECT_EQ(ComPort(0, 9600).Status(), ComStatus::InUse);
}

TEST_F(ComPorts, GiveUpWritingToAPeerThatDoesNotReadOrIsGone) {
    ComPort port(0, 38400);
    const ByteBuffer block(384);  // a tenth of a second
    // The cap of 10'000 blocks only keeps the test finite; the loop should end when a write fails.
    for (int count = 0; count < 10'000 && port.Write(block);) ++count;
    EXPECT_EQ(port.Status(), ComStatus::TimedOut);
    EXPECT_LT(Now(), 1s);

    terminal_.Unplug();
    EXPECT_FALSE(port.Write(block));
    EXPECT_EQ(port.Status(), ComStatus::Disconnected);
    EXPECT_EQ(Modem(port).ReadLine(Now() + 1s).Status, ModemStatus::PortError);
}

TEST_F(ComPorts, ModemReadsLinesAndLeavesWhatFollowsThem) {
    ComPort port(0, 9600);
    Modem modem(port);
    // The 200 letters come back as 80 and the rest of that line is dropped, so the next read
    // yields CONNECT. The bytes after its carriage return must stay in the port for the game.
    terminal_.Write(std::string(200, 'x') + "\r\nCONNECT\rgame");

    EXPECT_EQ(modem.ReadLine(1s).Text, std::string(80, 'x'));
    EXPECT_EQ(modem.ReadLine(1s).Text, "CONNECT");
    EXPECT_EQ(ReadAll(port), "game");
    EXPECT_EQ(modem.ReadLine(1s).Status, ModemStatus::TimedOut);

    modem.SetAbortCheck([] { return Now() >= 2s; });
    EXPECT_EQ(modem.ReadLine(9s).Status, ModemStatus::Aborted);
    EXPECT_EQ(modem.Wait(9s), ModemStatus::Aborted);
    EXPECT_LT(Now(), 3s);
}

TEST_F(ComPorts, ModemWaitsAfterACommandAsItWasTold) {
    ComPort port(0, 9600);
    Modem modem(port);
    modem.SetPostCommandWait(1s);
    modem.Dial("1", DialMethod::Tone);
    EXPECT_GE(Now(), 1s);

    modem.SetPostCommandWait(-5s);
    terminal_.Write("noise\rOK\r");
    EXPECT_EQ(modem.Dial("2", DialMethod::Pulse), ModemStatus::Ok);
    // Checked before Answer, whose wait for a missing reply moves the clock on. A negative wait
    // counts as none.
    EXPECT_LT(Now(), 2s);
    EXPECT_EQ(modem.Answer(), ModemStatus::TimedOut);
    EXPECT_EQ(terminal_.Read(), "ATDT1\rATDP2\rATA\r");
}

}  // namespace
