// What the machine's own sources ask of each other. Nothing outside platform/ includes this.
#pragma once

#include <string_view>

#include "platform/clock.h"
#include "platform/machine.h"

namespace platform {

// The one instance of a device's state. It is never destroyed, so the constructors and destructors of
// the game's globals may use the machine in any order.
template <class State> State& Lasting() {
    static State& state = *new State;
    return state;
}

// Prints one line on standard error and ends the program with a failure.
[[noreturn]] void StopWithMessage(std::string_view message);

// The quit handler is called once the Poll under way has delivered everything else.
void RequestQuit();

void RestartClock(ClockKind kind);

// Until the next restart the time of day stands still there.
void FixTimeOfDay(Duration time);
void RunDueTimers();

// Sleeps, or steps the virtual clock, until the time or until a timer is due.
void PassTimeUntil(Duration time);

void RestartDisplay();

// A 6-bit primary in 8 bits.
constexpr uint8_t Widened(uint8_t primary) {
    return static_cast<uint8_t>(primary << 2 | primary >> 4);
}

// How many times the beam has retraced.
int64_t RetraceCount();

void DropScript();

}  // namespace platform
