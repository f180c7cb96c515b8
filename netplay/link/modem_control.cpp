// The serial link's dialogue with its modem: preparing it, dialling, answering and hanging up.
#include <utility>

#include "netplay/link/serial_link_manager.h"

// False while a LineHold lives, that is, during a call being set up or dropped.
bool ModemLineReady = true;
// The modem's last line that began with CON, cut to 79 characters. Later failures leave it as it
// was.
std::string ConnectMessage;

namespace {

using namespace std::chrono_literals;
using platform::Duration;
using platform::Modem;
using platform::ModemLine;
using platform::ModemStatus;

constexpr Duration CommandPause = 100ms;
constexpr Duration ReplyWait = 1500ms;
constexpr Duration EmptyCommandWait = 300ms;
constexpr Duration ResetWait = 5000ms;
constexpr Duration DtrDropTime = 3200ms;
constexpr Duration RingWait = 60s;

constexpr int CommandTries = 5;
constexpr int CorrectionTries = 4;

constexpr size_t MaxCaptureLength = 499;
constexpr size_t MaxConnectMessageLength = 79;
constexpr size_t EscapeLength = 3;

// Registers hold a byte or two; more is noise, and would overflow the times worked out from it.
constexpr int LargestRegisterValue = 0xFFFF;
constexpr int LargestEscapeCharacter = 127;  // one above it turns the escape off
constexpr int LeastCarrierDetectTime = 10;   // in tenths of a second
constexpr int LeastCarrierLossTime = 30;
constexpr auto GuardTimeUnit = 20ms;

// We wait a little longer than the modem does, so that its verdict comes first.
constexpr auto WaitMargin = 1s;
constexpr auto GuardTimeMargin = 200ms;
constexpr auto UsualHangUpTime = 20s;

// Keeps the background poll off the line.
class LineHold {
public:
    LineHold() = default;
    LineHold(const LineHold&) = delete;
    ~LineHold() { ModemLineReady = wasReady_; }

private:
    // Remembers the former value instead of assuming true, so that holds can be nested without the
    // inner one releasing the line early.
    bool wasReady_ = std::exchange(ModemLineReady, false);
};

// While it lives, the player can end the modem's waits.
class CancellableWaits {
public:
    CancellableWaits(Modem& modem, ModemBox& box) : modem_(modem) {
        // The check refers to the box, which therefore has to outlive this object. The destructor
        // takes the check away again, or the modem would go on calling it after the wait.
        modem.SetAbortCheck([&box] { return box.ModemAbortCheck(); });
    }
    CancellableWaits(const CancellableWaits&) = delete;
    ~CancellableWaits() { modem_.SetAbortCheck(nullptr); }

private:
    Modem& modem_;
    LineHold hold_;
};

// Reads lines until one is a result. The last of the others is left in `text`.
ModemResult AwaitResult(Modem& modem, Duration wait, std::string& text) {
    const Duration deadline = platform::Now() + wait;
    for (;;) {
        const ModemLine line = modem.ReadLine(deadline);
        if (line.Status == ModemStatus::TimedOut) return ModemResult::None;
        if (line.Status != ModemStatus::Ok) return ModemResult::Failed;
        if (line.Text == "OK") return ModemResult::Ok;
        // A modem set to numeric results says 0 where it would otherwise say OK.
        if (line.Text == "0") return ModemResult::NumericOk;
        if (line.Text == "ERROR") return ModemResult::Error;
        if (!line.Text.empty()) text = line.Text;
    }
}

// Ends whatever half of a command the modem may be holding.
void FlushCommandLine(Modem& modem) {
    modem.Wait(CommandPause);
    modem.SendLine("");
    modem.AwaitOk(EmptyCommandWait);
}

// Nothing for a line that does not settle a call.
std::optional<DialResult> TakeVerdict(const ModemLine& line) {
    if (line.Status == ModemStatus::Aborted) return DialResult::Cancelled;
    if (line.Text.starts_with("CON")) {
        ConnectMessage = line.Text.substr(0, MaxConnectMessageLength);
        return DialResult::Connected;
    }
    if (line.Text.starts_with("BUSY")) return DialResult::Busy;
    if (line.Text.starts_with("NO C")) return DialResult::NoCarrier;
    if (line.Text.starts_with("ERRO")) return DialResult::Error;
    return std::nullopt;
}

}  // namespace

// "043" passes through 0 and 4 to 43. A single character that is no digit spoils the whole reply,
// so an echoed command is not mistaken for a value.
std::optional<int> ParseRegisterReply(std::string_view reply) {
    int value = 0;
    for (const char digit : reply) {
        if (digit < '0' || digit > '9') return std::nullopt;
        value = value * 10 + (digit - '0');
        if (value > LargestRegisterValue) return std::nullopt;
    }
    return value;
}

// Sends the command up to `tries` times until it is answered. A line that cannot be sent ends the
// attempts at once.
ModemReply SerialLinkManager::SendAndAwaitReply(std::string_view command, Duration wait, int tries) {
    if (!modem_) return {ModemResult::Failed};
    ModemReply reply;
    for (; tries > 0; --tries) {
        modem_->Wait(CommandPause);
        if (modem_->SendLine(command) != ModemStatus::Ok) return {ModemResult::Failed, reply.Text};
        reply.Result = AwaitResult(*modem_, wait, reply.Text);
        if (reply.IsAnswered()) break;
        // Cleared before the next try, or the repeated command could be appended to a remnant of
        // this one.
        FlushCommandLine(*modem_);
    }
    return reply;
}

// The order matters. The init string may change how the modem replies, so words and echo are put
// right after it, and the register queries accept nothing but a worded OK.
ModemPreparation SerialLinkManager::PrepareModem(const SerialSettings& settings, ModemBox& box) {
    box.Show(ModemNotice::Preparing);
    if (!modem_) return ModemPreparation::NoResponse;
    modem_->SetPostCommandWait(0ms);

    if (!WakeModem()) return ModemPreparation::NoResponse;
    const ModemPreparation initialised = SendInitString(settings);
    if (initialised != ModemPreparation::Ready) return initialised;
    return TurnOnWordsAndEcho() && CheckRegisters() ? ModemPreparation::Ready : ModemPreparation::NoResponse;
}

// A modem that says nothing may only have been told to keep quiet.
bool SerialLinkManager::WakeModem() {
    const ModemReply reply = SendAndAwaitReply("AT", ReplyWait);
    if (reply.Result == ModemResult::None) return SendAndAwaitReply("ATQ0", ReplyWait).IsAnswered();
    return reply.IsAnswered();
}

ModemPreparation SerialLinkManager::SendInitString(const SerialSettings& settings) {
    // The init string may switch the echo off, so it counts as off until an echoed command is
    // seen.
    echoOn_ = false;
    // A negative index turns into a very large one, fails the test against the list's size and so
    // leads to the empty command.
    const auto index = static_cast<size_t>(settings.InitStringIndex);
    ModemReply reply = index < InitStringList.size() ? SendAndAwaitReply(InitStringList[index], ResetWait)
                                                     : SendAndAwaitReply("", EmptyCommandWait);
    if (reply.Result == ModemResult::None) {
        // The string may have silenced the results, which ATQ0 turns on again. If the command
        // itself comes back as text, the echo is on.
        reply = SendAndAwaitReply("ATQ0", ReplyWait);
        echoOn_ = reply.Text == "ATQ0";
    }
    if (!reply.IsAnswered()) return ModemPreparation::NoResponse;
    if (reply.Result == ModemResult::Error) return ModemPreparation::InitStringRefused;
    // OK means words, while a 0 leaves this false and makes TurnOnWordsAndEcho send ATV1.
    verboseReplies_ = reply.IsOk();
    return ModemPreparation::Ready;
}

bool SerialLinkManager::TurnOnWordsAndEcho() {
    if (!verboseReplies_) {
        const ModemReply reply = SendAndAwaitReply("ATV1", ReplyWait, CommandTries);
        // The modem may confirm in the old form or the new one, so both count.
        if (!reply.IsOkInEitherForm()) return false;
        verboseReplies_ = true;
        if (reply.Text == "ATV1") echoOn_ = true;
    }
    // Sent only if no echo has been seen so far.
    if (!echoOn_) echoOn_ = SendAndAwaitReply("ATE1", ReplyWait, CommandTries).IsOkInEitherForm();
    return echoOn_;
}

// Reads the registers that the later waits depend on and fills the profile as it goes. Values that
// would not work here are corrected in the modem, and a register that cannot be read or corrected
// ends the preparation.
bool SerialLinkManager::CheckRegisters() {
    const std::optional<int> escape = QueryRegister("ATS02?");
    if (!escape) return false;
    // A reply of 255 means that the escape is off. It is then set to 43, the plus sign, since
    // DropLine may need it.
    const bool escapeIsOff = *escape > LargestEscapeCharacter;
    if (escapeIsOff && !CorrectRegister("ATS02=043")) return false;
    profile_.EscapeCharacter =
        escapeIsOff ? ModemProfile::StandardEscapeCharacter : static_cast<char>(*escape);

    const std::optional<int> carrierWait = QueryRegister("ATS07?");
    if (!carrierWait) return false;
    // A reply of 050 gives 50 s + 1 s = 51 s.
    profile_.CarrierWait = *carrierWait * 1s + WaitMargin;

    const std::optional<int> detectTime = QueryRegister("ATS09?");
    // The correction is sent only for too small a value: 6 is raised to 10, one second, while 12
    // is left alone.
    if (!detectTime || (*detectTime < LeastCarrierDetectTime && !CorrectRegister("ATS09=010"))) return false;

    const std::optional<int> lossTime = QueryRegister("ATS10?");
    if (!lossTime || (*lossTime < LeastCarrierLossTime && !CorrectRegister("ATS10=030"))) return false;

    const std::optional<int> guardTime = QueryRegister("ATS12?");
    if (!guardTime) return false;
    // A reply of 50 gives 50 * 20 ms + 200 ms = 1200 ms.
    profile_.EscapeGuardTime = *guardTime * GuardTimeUnit + GuardTimeMargin;

    return ReadHangUpWait();
}

// Needs worded results, so TurnOnWordsAndEcho has to come before it.
std::optional<int> SerialLinkManager::QueryRegister(std::string_view query) {
    const ModemReply reply = SendAndAwaitReply(query, ReplyWait, CommandTries);
    return reply.IsOk() ? ParseRegisterReply(reply.Text) : std::nullopt;
}

bool SerialLinkManager::CorrectRegister(std::string_view correction) {
    return SendAndAwaitReply(correction, ReplyWait, CorrectionTries).IsOk();
}

// Not every modem has this register.
bool SerialLinkManager::ReadHangUpWait() {
    const ModemReply reply = SendAndAwaitReply("ATS38?", ReplyWait, CommandTries);
    // An error here means that the register is missing, not that the modem is unfit. The usual 20
    // s plus the margin make 21 s.
    if (reply.Result == ModemResult::Error) {
        profile_.HangUpWait = UsualHangUpTime + WaitMargin;
        return true;
    }
    const std::optional<int> seconds = ParseRegisterReply(reply.Text);
    if (!reply.IsOk() || !seconds) return false;
    profile_.HangUpWait = *seconds * 1s + WaitMargin;
    return true;
}

DialResult SerialLinkManager::DialNumber(std::string_view number, platform::DialMethod method,
                                         ModemBox& box) {
    box.Show(ModemNotice::Dialling);
    if (!modem_) return DialResult::NoAnswer;
    modem_->Dial(number, method);

    // Made after the number has been given to the modem, so the player's cancelling applies to the
    // wait for the verdict.
    const CancellableWaits cancellable(*modem_, box);
    // The profile's wait comes from CheckRegisters, so PrepareModem belongs before a call.
    const Duration deadline = platform::Now() + profile_.CarrierWait;
    for (;;) {
        const ModemLine line = modem_->ReadLine(deadline);
        if (const std::optional<DialResult> verdict = TakeVerdict(line)) return *verdict;
        // An abort was already settled by TakeVerdict. What remains, such as the deadline passing,
        // counts as no answer.
        if (line.Status != ModemStatus::Ok) return DialResult::NoAnswer;
    }
}

DialResult SerialLinkManager::AnswerRing(ModemBox& box) {
    box.Show(ModemNotice::AwaitingCall);
    if (!modem_) return DialResult::NoAnswer;

    const CancellableWaits cancellable(*modem_, box);
    std::optional<Duration> carrierDeadline;  // until the telephone rings, the wait has no limit
    for (;;) {
        // Before the first ring each pass waits up to 60 s and a time-out merely starts another.
        // Once answered, the deadline is fixed.
        const ModemLine line = modem_->ReadLine(carrierDeadline.value_or(platform::Now() + RingWait));
        if (const std::optional<DialResult> verdict = TakeVerdict(line)) return *verdict;
        if (line.Status != ModemStatus::Ok && carrierDeadline) return DialResult::NoAnswer;
        // Other lines are passed over. A further RING after the answer would answer again and set
        // a new deadline.
        if (!line.Text.starts_with("RING")) continue;

        box.Show(ModemNotice::Answering);
        if (modem_->Wait(CommandPause) == ModemStatus::Aborted) return DialResult::Cancelled;
        modem_->Answer();
        carrierDeadline = platform::Now() + profile_.CarrierWait;
    }
}

// Tries the gentlest way first: nothing if the modem already takes commands, then dropping DTR,
// and last the escape followed by a hang-up command. Each step is checked by a plain AT.
bool SerialLinkManager::DropLine() {
    if (!modem_) return false;
    const LineHold hold;
    if (IsInCommandMode()) return true;

    port_->SetDtr(false);
    modem_->Wait(DtrDropTime);
    // Raised again before the check, as a modem may ignore commands while DTR is low.
    port_->SetDtr(true);
    if (IsInCommandMode()) return true;

    EscapeToCommandMode();
    // The reset is sent only after the hang-up is confirmed. Hanging up may take as long as the
    // modem's own register says, hence the wait from the profile.
    return SendAndAwaitReply("ATH", profile_.HangUpWait).IsOk() && SendAndAwaitReply("ATZ", ResetWait).IsOk();
}

// The modem takes the escape only with silence before and behind it.
void SerialLinkManager::EscapeToCommandMode() {
    // Lines that still arrive are read and discarded until the guard time is over; nothing is sent
    // meanwhile.
    const Duration silenceEnd = platform::Now() + profile_.EscapeGuardTime;
    while (modem_->ReadLine(silenceEnd).Status == ModemStatus::Ok) continue;
    modem_->SendText(std::string(EscapeLength, profile_.EscapeCharacter));
    // This wait is also the silence behind the escape. Its result is not needed, as the ATH that
    // follows shows whether the escape worked.
    modem_->AwaitOk(profile_.EscapeGuardTime);
}

// During a call the modem passes the AT on as data, so no OK comes back.
bool SerialLinkManager::IsInCommandMode() {
    return SendAndAwaitReply("AT", ReplyWait).IsOk();
}

bool SerialLinkManager::ReadCarrierStatus() {
    if (!port_) return false;
    // Many modems hold the carrier line up all the time, but none answers a command during a call.
    const bool carrier = port_->HasCarrier();
    return !IsInCommandMode() && carrier;
}

void SerialLinkManager::SetCaptureHook() {
    if (!modem_) return;
    // The hook holds this manager, so ClearCaptureHook has to run before the manager goes while
    // the modem remains. Beyond 499 characters the rest is ignored and the beginning kept.
    modem_->SetCaptureHook([this](char character) {
        if (capture_.size() < MaxCaptureLength) capture_ += character;
    });
}

void SerialLinkManager::ClearCaptureHook() {
    if (modem_) modem_->SetCaptureHook(nullptr);
}

// Each break becomes one other character, so the length stays the same: "OK\r\n" ends in the bytes
// 1 and 2.
void SerialLinkManager::MarkLineBreaks() {
    std::ranges::replace(capture_, '\r', '\x01');
    std::ranges::replace(capture_, '\n', '\x02');
}
