/*
 * Drives a serial link through a scripted modem: preparing it, dialling, answering, carrying
 * packets, hanging up and capturing its replies. A timer services that modem and a second one
 * wired to it, while the link's blocking calls wait on the platform clock. The tests set the
 * modem's stored settings or script its replies, then compare the commands it heard, the notices
 * shown and the time gone by. The global flag ModemLineReady is shared with the link and is false
 * while a dial or a wait for a call holds the line.
 */
#include <gmock/gmock.h>

#include <utility>

#include "netplay/link/serial_link_manager.h"
#include "tests/netplay/link/link_fixture.h"
#include "tests/support/scripted_modem.h"

namespace {

using namespace std::chrono_literals;
using platform::DialMethod;
using platform::Now;
using testing::ElementsAre;

// Keeps the notices in order and cancels by the clock. Each abort check also proves that the line
// is marked as taken for as long as the link waits.
class RecordedBox : public ModemBox {
public:
    void Show(ModemNotice notice) override { Notices.push_back(notice); }

    bool ModemAbortCheck() override {
        EXPECT_FALSE(ModemLineReady);
        return Now() >= CancelAt;
    }

    std::vector<ModemNotice> Notices;
    // A point on the clock, not a span from the start of the call. The default is never reached,
    // so nothing is cancelled unless a test asks for it.
    platform::Duration CancelAt = platform::Duration::max();
};

// The game's modem, and a second one at the other end of the line.
class ModemControl : public LinkTest {
protected:
    // The init string list has one entry, so index 0 is the only valid one. The modem is plugged
    // in and serviced before the link opens 0x3F8 with interrupt 4, the usual settings of COM1.
    ModemControl() {
        InitStringList = {"ATZ"};
        modem_.Terminal.PlugInto(1);
        modem_.WireTo(remote_);
        platform::StartTimer(50, [this] {
            modem_.Service(Now());
            remote_.Service(Now());
        });
        EXPECT_TRUE(link_.Open(0x3F8, 4, 9600));
    }

    ModemPreparation Prepare(int initStringIndex = 0) {
        modem_.Commands.clear();
        return link_.PrepareModem({.InitStringIndex = initStringIndex}, box_);
    }

    std::string CommandsHeard() {
        std::string text;
        // The exchange empties the list, so each call tells only what was heard since the last
        // one.
        for (const std::string& command : std::exchange(modem_.Commands, {})) text += command + ' ';
        return text;
    }

    ScriptedModem modem_, remote_;
    SerialLinkManager link_;
    RecordedBox box_;
};

// An empty reply counts as 0, but a prefix, a sign, a trailing space or a number too large is
// refused.
TEST(RegisterReply, IsDigitsAlone) {
    EXPECT_EQ(ParseRegisterReply("043"), 43);
    EXPECT_EQ(ParseRegisterReply(""), 0);
    for (const char* reply : {"0x1", "-1", "4 ", "99999999999"})
        EXPECT_FALSE(ParseRegisterReply(reply)) << reply;
}

TEST_F(ModemControl, CorrectsTheRegistersAndRemembersTheirTimes) {
    modem_.Stored.Registers = {{2, 200}, {7, 30}, {9, 5}, {10, 14}, {12, 25}, {38, 4}};
    ASSERT_EQ(Prepare(), ModemPreparation::Ready);
    // Only values that will not do are written back: S2 from 200 to 43, S9 from 5 to 10 and S10
    // from 14 to 30. S7, S12 and S38 are only read.
    EXPECT_EQ(CommandsHeard(),
              "AT ATZ ATE1 ATS02? ATS02=043 ATS07? ATS09? ATS09=010 ATS10? ATS10=030 ATS12? ATS38? ");
    const ModemProfile& profile = link_.GetModemProfile();
    EXPECT_EQ(profile.EscapeCharacter, '+');
    // The waits are longer than the registers say: S7 gives 30 + 1 seconds and S38 gives 4 + 1.
    // S12 counts fiftieths of a second, so 25 is 500 ms, and 200 ms are added.
    EXPECT_EQ(profile.CarrierWait, 31s);
    EXPECT_EQ(profile.EscapeGuardTime, 700ms);
    EXPECT_EQ(profile.HangUpWait, 5s);

    modem_.Stored.Registers = {{2, '#'}, {7, 30}, {9, 10}, {10, 30}, {12, 25}};
    ASSERT_EQ(Prepare(), ModemPreparation::Ready);
    EXPECT_EQ(CommandsHeard(), "AT ATZ ATE1 ATS02? ATS07? ATS09? ATS10? ATS12? ATS38? ");
    // The profile is held by reference, so it shows the values of the second preparation.
    EXPECT_EQ(profile.EscapeCharacter, '#');
    EXPECT_EQ(profile.HangUpWait, 21s);
}

// The mood is stored as well as current, so ATZ brings it back. That is why ATQ0 is sent a second
// time after ATZ in the first case. Indexes -1 and 5 select no init string, and ATQ0 takes the
// place of ATZ.
TEST_F(ModemControl, BringsAModemInAnyMoodToWordsAndEcho) {
    const struct {
        ScriptedModem::Settings mood;
        int initString;
        const char* commands;
    } cases[] = {
        {{.Quiet = true}, 0, "AT ATQ0 ATZ ATQ0 ATS02?"},
        {{.Verbose = false}, 0, "AT ATZ ATV1 ATS02?"},
        {{.Echo = false, .Verbose = false}, 0, "AT ATZ ATV1 ATE1 ATS02?"},
        {{}, -1, "AT ATQ0 ATS02?"},
        {{}, 5, "AT ATQ0 ATS02?"},
    };
    for (const auto& [mood, initString, commands] : cases) {
        modem_.Current = modem_.Stored = mood;
        EXPECT_EQ(Prepare(initString), ModemPreparation::Ready) << commands;
        EXPECT_THAT(CommandsHeard(), testing::StartsWith(commands));
    }
}

// An error in reply to the init string has its own result; silence or an unreadable register
// counts as no response. A silent ATE1 is tried five times before the link gives up.
TEST_F(ModemControl, TellsARefusedInitStringFromAModemThatFails) {
    const struct {
        std::map<std::string, std::string> script;
        ModemPreparation result;
        const char* commands;
    } cases[] = {
        {{{"AT", ""}, {"ATQ0", ""}}, ModemPreparation::NoResponse, "AT ATQ0 "},
        {{{"ATZ", "ERROR\r"}}, ModemPreparation::InitStringRefused, "AT ATZ "},
        {{{"ATS02?", "0x1\rOK\r"}}, ModemPreparation::NoResponse, "AT ATZ ATE1 ATS02? "},
        {{{"ATE1", ""}}, ModemPreparation::NoResponse, "AT ATZ ATE1 ATE1 ATE1 ATE1 ATE1 "},
    };
    for (const auto& [script, result, commands] : cases) {
        modem_.Script = script;
        EXPECT_EQ(Prepare(), result) << commands;
        EXPECT_EQ(CommandsHeard(), commands);
    }
}

TEST_F(ModemControl, DiallingEndsWithTheModemsVerdictOrTheCarrierWait) {
    const std::pair<const char*, DialResult> cases[] = {
        {"\r\nRINGING\r\n\r\nCONNECT 2400\r\n", DialResult::Connected},
        {"\r\nBUSY\r\n", DialResult::Busy},
        {"\r\nNO CARRIER\r\n", DialResult::NoCarrier},
        {"\r\nERROR\r\n", DialResult::Error},
        {"\r\nNO DIALTONE\r\n", DialResult::NoAnswer},
    };
    for (const auto& [reply, result] : cases) {
        modem_.Script["ATDP555"] = reply;
        EXPECT_EQ(link_.DialNumber("555", DialMethod::Pulse, box_), result) << reply;
    }
    // The message of the one call that connected outlives the four that failed after it.
    EXPECT_EQ(ConnectMessage, "CONNECT 2400");
    // NO DIALTONE is not taken as a verdict, so that call runs until the carrier wait ends. The
    // modem was never prepared here, so the wait is 50 seconds and does not come from S7.
    EXPECT_EQ(std::chrono::floor<std::chrono::seconds>(Now()), 50s);
}

TEST_F(ModemControl, ThePlayerCanCancelDiallingAndWaiting) {
    box_.CancelAt = 3s;
    EXPECT_EQ(link_.DialNumber("555", DialMethod::Tone, box_), DialResult::Cancelled);
    EXPECT_LT(Now(), 4s);
    EXPECT_TRUE(link_.DropLine());

    // The wait for a call outlasts any time limit, and even the port.
    modem_.Terminal.Unplug();
    // Later than the 50 seconds after which dialling gives up, so the result can come only from
    // the player.
    box_.CancelAt = 70s;
    EXPECT_EQ(link_.AnswerRing(box_), DialResult::Cancelled);
    EXPECT_THAT(box_.Notices, ElementsAre(ModemNotice::Dialling, ModemNotice::AwaitingCall));
    EXPECT_TRUE(ModemLineReady);
}

// The wait for a ring has no limit, but once ATA is sent the carrier must come within 50 seconds.
TEST_F(ModemControl, AnAnsweredCallThatBringsNoCarrierEnds) {
    modem_.Script["ATA"] = "";
    modem_.Terminal.Write("\r\nRING\r\n");
    EXPECT_EQ(link_.AnswerRing(box_), DialResult::NoAnswer);
    EXPECT_EQ(std::chrono::floor<std::chrono::seconds>(Now()), 50s);
}

TEST_F(ModemControl, AnswersACallCarriesPacketsAndHangsUpByEscape) {
    // The caller is a second link, whose dial command is typed for it: both cannot wait at once.
    remote_.Terminal.PlugInto(2);
    SerialLinkManager caller;
    ASSERT_EQ(Prepare(), ModemPreparation::Ready);
    EXPECT_FALSE(link_.ReadCarrierStatus());
    {
        platform::ComPort port(1, 9600);
        // Dialling at 65 seconds shows that the wait for a call outlasts the carrier wait. The
        // flag lets the command be typed once, and later ticks stop before they touch the port,
        // which goes at the end of this block.
        platform::StartTimer(1, [&port, dialled = false]() mutable {
            if (Now() >= 65s && !std::exchange(dialled, true)) port.Write(BytesOf("ATDT555\r"));
        });
        ASSERT_EQ(link_.AnswerRing(box_), DialResult::Connected);
    }
    EXPECT_THAT(box_.Notices,
                ElementsAre(ModemNotice::Preparing, ModemNotice::AwaitingCall, ModemNotice::Answering));
    EXPECT_TRUE(link_.ReadCarrierStatus());

    ASSERT_TRUE(caller.Open(0x2F8, 3, 9600));
    // Data that begins with the escape characters must cross without putting the modem into
    // command mode.
    caller.SendPacket(BytesOf("+++ hello"), Delivery::Reliable);
    while (caller.GetSendQueueCount() > 0 && caller.Pump() && link_.Pump()) platform::Idle();
    uint8_t buffer[16];
    EXPECT_EQ(TextOrNone(link_.ReceivePacket(buffer)), "+++ hello");

    // Discards the commands of the call, so that the check below sees only the hang-up.
    CommandsHeard();
    link_.ReleaseBuffers();
    EXPECT_TRUE(link_.DropLine());
    EXPECT_EQ(CommandsHeard(), "ATH ATZ ");
    EXPECT_FALSE(remote_.IsInCall());
}

// While the line is held, DropLine succeeds but leaves the flag alone. When the modem stays silent
// it fails, and the line is still ready afterwards.
TEST_F(ModemControl, HangingUpLeavesTheLineToADialThatHoldsIt) {
    ModemLineReady = false;
    EXPECT_TRUE(link_.DropLine());
    EXPECT_FALSE(std::exchange(ModemLineReady, true));

    modem_.Current.Quiet = true;
    EXPECT_FALSE(link_.DropLine());
    EXPECT_TRUE(ModemLineReady);
}

// A closed link fails without waiting, so the clock still stands at zero. An unplugged modem, by
// contrast, leaves the wait for a call running.
TEST_F(ModemControl, FailsAtOnceWithoutAPort) {
    link_.Close();
    EXPECT_EQ(Prepare(), ModemPreparation::NoResponse);
    EXPECT_EQ(link_.DialNumber("555", DialMethod::Tone, box_), DialResult::NoAnswer);
    EXPECT_EQ(link_.AnswerRing(box_), DialResult::NoAnswer);
    EXPECT_FALSE(link_.DropLine());
    EXPECT_FALSE(link_.ReadCarrierStatus());
    EXPECT_EQ(Now(), 0s);
}

TEST_F(ModemControl, CapturesWhatTheModemSaysAsFarAsThereIsRoom) {
    link_.SetCaptureHook();
    modem_.Script["ATI"] = "\n" + std::string(600, 'x') + "\rOK\r";
    link_.SendAndAwaitReply("ATI", 1s);
    link_.MarkLineBreaks();
    // The echoed command ends in a carriage return, marked 1, and the reply starts with a line
    // feed, marked 2. The capture holds 499 characters, so 3 + 2 leave room for 494 of the 600.
    EXPECT_EQ(link_.GetCapture(), "ATI\x01\x02" + std::string(494, 'x'));
}

}  // namespace
