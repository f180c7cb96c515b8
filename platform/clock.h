// The machine's clock and its timer events. On the desktop it is the host's monotonic clock; headless
// it is virtual, starts at a fixed time of day and moves only while the game waits.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace platform {

using Duration = std::chrono::nanoseconds;

// Time since the machine was started. Inside a timer's callback it is the time at which that call
// was due, so that events which are caught up late still see each other in order.
Duration Now();

// Local time since midnight.
Duration TimeOfDay();

enum class TimerId : uint32_t { None };

// Calls back `perSecond` times a second without drift, from Poll and Idle, in time order with all
// other timers. A callback may start and stop timers, its own too.
TimerId StartTimer(int perSecond, std::function<void()> callback);
void StopTimer(TimerId timer);

}  // namespace platform
