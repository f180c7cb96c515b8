/*
 * Acts as a modem for whatever program has the terminal open. Service drives it: it sets the
 * clock, reads the waiting bytes and passes them to the command parser or, when online, to the
 * data path. Dialling, answering and hanging up change this modem's state and, through other_,
 * also affect its partner. Both modems need regular servicing, because timeouts, rings and the
 * silence after an escape are noticed only there.
 */
#include "tests/support/scripted_modem.h"

#include "core/enums.h"
#include "core/text.h"

namespace {

using namespace std::chrono_literals;

constexpr int EscapeRegister = 2;
constexpr int CarrierWaitRegister = 7;
constexpr int GuardTimeRegister = 12;
constexpr int EscapeLength = 3;
constexpr auto RingInterval = 2s;

}  // namespace

// Each modem keeps a bare pointer to the other, so neither may be moved or destroyed while its
// partner is in use.
void ScriptedModem::WireTo(ScriptedModem& other) {
    other_ = &other;
    other.other_ = this;
}

void ScriptedModem::Service(Time now) {
    now_ = now;
    const std::string bytes = Terminal.Read();
    if (state_ == State::Online) {
        HearData(bytes);
    } else {
        for (const char character : bytes) HearCommandCharacter(character);
    }
    // Input comes first, so a key that calls off the dial also prevents a ring in the same round.
    if (state_ == State::Calling) KeepCalling();
}

ScriptedModem::Time ScriptedModem::GuardTime() {
    // The register counts steps of 20 ms: its default of 50 makes one second.
    return Current.Registers[GuardTimeRegister] * 20ms;
}

void ScriptedModem::HearData(std::string_view bytes) {
    // Three escape characters count only once a silence has followed them. Service calls this
    // without any bytes too, and that is how the silence is noticed.
    if (escapeCount_ == EscapeLength && now_ - lastHeard_ >= GuardTime()) {
        escapeCount_ = 0;
        state_ = State::Escaped;
        Say(Result::Ok);
        return;
    }
    for (const char byte : bytes) {
        // The first escape character needs a silence before it, the next ones only a running
        // count. With the default registers, "a+++" in one batch counts nothing, because the
        // letter has just reset lastHeard_.
        const bool mayEscape = escapeCount_ > 0 || now_ - lastHeard_ >= GuardTime();
        escapeCount_ = mayEscape && byte == Current.Registers[EscapeRegister] ? escapeCount_ + 1 : 0;
        lastHeard_ = now_;
    }
    // Escape characters are passed on like other data. A partner in command mode receives nothing,
    // and the bytes are lost.
    if (other_->state_ == State::Online) other_->Terminal.Write(bytes);
}

void ScriptedModem::HearCommandCharacter(char character) {
    // Any key calls off a dial.
    if (state_ == State::Calling) {
        state_ = State::OnHook;
        Say(Result::NoCarrier);
        return;
    }
    if (Current.Echo) Terminal.Write({&character, 1});
    if (character != '\r') {
        line_ += character;
        return;
    }
    if (const size_t start = line_.find("AT"); start != std::string::npos) Obey(line_.substr(start));
    line_.clear();
}

void ScriptedModem::Obey(const std::string& command) {
    Commands.push_back(command);
    // The script is consulted first, so it can replace any command, and state and registers then
    // stay untouched.
    if (Script.contains(command)) return Terminal.Write(Script[command]);
    if (command.starts_with("ATS")) return ObeyRegister(command);
    if (command.starts_with("ATD")) return Dial();
    if (command == "ATA") return Answer();

    if (command == "ATH" || command == "ATZ") HangUp();
    // The reply below already follows the restored settings.
    if (command == "ATZ") Current = Stored;
    const bool known = command == "AT" || command == "ATH" || command == "ATZ" || ObeySwitch(command);
    Say(known ? Result::Ok : Result::Error);
}

bool ScriptedModem::ObeySwitch(const std::string& command) {
    const std::pair<std::string, bool*> switches[] = {
        {"ATE", &Current.Echo}, {"ATV", &Current.Verbose}, {"ATQ", &Current.Quiet}};
    for (const auto& [name, setting] : switches) {
        if (command != name + "0" && command != name + "1") continue;
        *setting = command.ends_with('1');
        return true;
    }
    return false;
}

// ATSnn? or ATSnn=value
void ScriptedModem::ObeyRegister(const std::string& command) {
    // Only registers already in the map exist. With the defaults, ATS7? sends 050, and ATS7=30
    // changes that entry to 30.
    const auto found = Current.Registers.find(LeadingNumber(command.substr(3)));
    if (found == Current.Registers.end()) return Say(Result::Error);
    if (const size_t equals = command.find('='); equals != std::string::npos) {
        found->second = LeadingNumber(command.substr(equals + 1));
    } else {
        Terminal.Write(Formatted("\r\n%03d\r\n", found->second));
    }
    Say(Result::Ok);
}

void ScriptedModem::Dial() {
    // A partner that is itself dialling counts as busy. With no partner at all, the call runs
    // until it times out.
    if (other_ && other_->state_ != State::OnHook) return Say(Result::Busy);
    state_ = State::Calling;
    // The first ring is due at once, in the same Service call.
    nextRing_ = now_;
    giveUpAt_ = now_ + Current.Registers[CarrierWaitRegister] * 1s;
}

void ScriptedModem::KeepCalling() {
    if (now_ >= giveUpAt_) {
        state_ = State::OnHook;
        Say(Result::NoCarrier);
    } else if (other_ && now_ >= nextRing_) {
        other_->Say(Result::Ring);
        nextRing_ = now_ + RingInterval;
    }
}

void ScriptedModem::Answer() {
    if (!other_ || other_->state_ != State::Calling) return Say(Result::NoCarrier);
    for (ScriptedModem* modem : {this, other_}) {
        modem->state_ = State::Online;
        modem->escapeCount_ = 0;
        modem->lastHeard_ = now_;
        modem->Say(Result::Connect);
    }
}

void ScriptedModem::HangUp() {
    // The partner must be told while state_ still shows the call, so this comes before the change
    // below.
    if (IsInCall()) {
        other_->state_ = State::OnHook;
        other_->Say(Result::NoCarrier);
    }
    state_ = State::OnHook;
}

void ScriptedModem::DropLine() {
    if (!IsInCall()) return;
    for (ScriptedModem* modem : {this, other_}) {
        modem->state_ = State::OnHook;
        modem->Say(Result::NoCarrier);
    }
}

void ScriptedModem::Say(Result result) {
    static const std::map<Result, std::string> words = {
        {Result::Ok, "OK"},       {Result::Connect, "CONNECT 9600"}, {Result::Ring, "RING"},
        {Result::Error, "ERROR"}, {Result::NoCarrier, "NO CARRIER"}, {Result::Busy, "BUSY"}};
    if (Current.Quiet) return;
    // The short form sends the enum's value, such as 1 for Connect and 7 for Busy, so the order of
    // Result matters.
    Terminal.Write(Current.Verbose ? "\r\n" + words.at(result) + "\r\n" : Formatted("%d\r", ToInt(result)));
}
