// A Hayes modem on a pseudo-terminal. It knows the commands that the game uses, rings a second modem,
// carries the call, and honours the escape with its guard times. It has no DTR and no carrier line.
#pragma once

#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "tests/support/pseudo_terminal.h"

class ScriptedModem {
public:
    using Time = std::chrono::nanoseconds;

    struct Settings {
        bool Echo = true;
        bool Verbose = true;
        bool Quiet = false;
        std::map<int, int> Registers = {{2, 43}, {7, 50}, {9, 6}, {10, 14}, {12, 50}, {38, 20}};
    };

    // Whatever either dials rings the other.
    void WireTo(ScriptedModem& other);

    // To be called often, with the time of the clock that the game runs on.
    void Service(Time now);

    bool IsInCall() const { return state_ == State::Online || state_ == State::Escaped; }

    // The line fails: both modems lose the carrier, say so and are on hook, in command mode again.
    void DropLine();

    PseudoTerminal Terminal;
    Settings Current;
    Settings Stored;  // what ATZ brings back

    // Commands that are not obeyed, and the text sent back in place of their result.
    std::map<std::string, std::string> Script;

    // Every command heard, in order.
    std::vector<std::string> Commands;

private:
    enum class State { OnHook, Calling, Online, Escaped };
    enum class Result { Ok, Connect, Ring, NoCarrier, Error, Busy = 7 };

    void HearData(std::string_view bytes);
    void HearCommandCharacter(char character);
    void Obey(const std::string& command);
    void ObeyRegister(const std::string& command);
    bool ObeySwitch(const std::string& command);
    void Dial();
    void Answer();
    void HangUp();
    void KeepCalling();
    void Say(Result result);
    Time GuardTime();

    ScriptedModem* other_ = nullptr;
    State state_ = State::OnHook;
    std::string line_;
    int escapeCount_ = 0;
    Time now_{};
    Time lastHeard_{};
    Time nextRing_{};
    Time giveUpAt_{};
};
