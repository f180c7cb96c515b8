/*
 * Keeps the time and runs the periodic timers, on the host's clock or on a virtual one. The state
 * lies in one Clock, reached through Lasting. PassTimeUntil moves time on, at most to the next
 * timer's due time, and RunDueTimers makes the calls that have fallen due; neither does the
 * other's work, so a long wait takes both in turn.
 */
#include "platform/clock.h"

#include <algorithm>
#include <ctime>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "platform/internal.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using HostClock = std::chrono::steady_clock;

constexpr Duration VirtualStartOfDay = 12h;

struct Timer {
    TimerId Id;
    int PerSecond;
    Duration Start;
    std::function<void()> Callback;
    int64_t Calls = 0;

    // Worked out from the start each time, so that rounding does not add up.
    Duration Due() const {
        // At 60 a second, call 61 is due 1 s and 16,666,666 ns after the start. Taking out the
        // whole seconds first also keeps the product in nanoseconds small, however long the timer
        // runs.
        const int64_t call = Calls + 1;
        return Start + call / PerSecond * 1s + call % PerSecond * Duration(1s) / PerSecond;
    }
};

struct Clock {
    ClockKind Kind = ClockKind::Virtual;
    HostClock::time_point HostStart;
    Duration VirtualTime{};
    std::optional<Duration> CallbackTime;
    std::optional<Duration> FixedTimeOfDay;
    std::vector<std::shared_ptr<Timer>> Timers;  // shared with a callback that may stop its own timer
    uint32_t LastId = 0;
};

Duration TrueTime() {
    const Clock& clock = Lasting<Clock>();
    return IsClockVirtual() ? clock.VirtualTime : HostClock::now() - clock.HostStart;
}

// Of timers that are due together, the one started first.
std::shared_ptr<Timer> NextTimer() {
    const auto& timers = Lasting<Clock>().Timers;
    const auto next = std::min_element(timers.begin(), timers.end(),
                                       [](const auto& a, const auto& b) { return a->Due() < b->Due(); });
    return next == timers.end() ? nullptr : *next;
}

}  // namespace

bool IsClockVirtual() {
    return Lasting<Clock>().Kind == ClockKind::Virtual;
}

Duration Now() {
    const Clock& clock = Lasting<Clock>();
    return clock.CallbackTime ? *clock.CallbackTime : TrueTime();
}

Duration TimeOfDay() {
    if (const std::optional<Duration> fixed = Lasting<Clock>().FixedTimeOfDay) return *fixed;
    if (IsClockVirtual()) return (VirtualStartOfDay + Now()) % 24h;

    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    return local.tm_hour * 1h + local.tm_min * 1min + local.tm_sec * 1s + now.time_since_epoch() % 1s;
}

TimerId StartTimer(int perSecond, std::function<void()> callback) {
    // Due divides by the rate, and RunDueTimers calls the callback without asking whether there is
    // one.
    if (perSecond <= 0 || !callback) return TimerId::None;
    Clock& clock = Lasting<Clock>();
    const TimerId id{++clock.LastId};
    // Inside a callback Now is that call's due time, so a timer started there does not inherit its
    // lateness.
    clock.Timers.push_back(std::make_shared<Timer>(Timer{id, perSecond, Now(), std::move(callback)}));
    return id;
}

void StopTimer(TimerId timer) {
    std::erase_if(Lasting<Clock>().Timers, [timer](const auto& each) { return each->Id == timer; });
}

void RestartClock(ClockKind kind) {
    // Ids are never used again, so stopping a timer from before the restart does no harm.
    Clock& clock = Lasting<Clock>();
    // The rest falls back to its defaults: timers are dropped, a fixed time of day is forgotten
    // and virtual time is 0 again.
    clock = {.Kind = kind, .HostStart = HostClock::now(), .LastId = clock.LastId};
}

void FixTimeOfDay(Duration time) {
    Lasting<Clock>().FixedTimeOfDay = time % 24h;
}

void RunDueTimers() {
    Clock& clock = Lasting<Clock>();
    // Read once, so that calls falling due while the callbacks run wait for the next round.
    const Duration now = TrueTime();
    // Late calls are made up one by one: at 10 a second and 250 ms, those of 100 and 200 ms run,
    // each with its own Now.
    for (auto timer = NextTimer(); timer && timer->Due() <= now; timer = NextTimer()) {
        clock.CallbackTime = timer->Due();
        ++timer->Calls;
        timer->Callback();
        clock.CallbackTime.reset();
    }
}

void PassTimeUntil(Duration time) {
    Clock& clock = Lasting<Clock>();
    if (const auto timer = NextTimer()) time = std::min(time, timer->Due());
    if (IsClockVirtual()) {
        // An overdue timer lies in the past, and the maximum keeps virtual time from going back to
        // it.
        clock.VirtualTime = std::max(clock.VirtualTime, time);
    } else {
        std::this_thread::sleep_until(clock.HostStart + time);
    }
}

}  // namespace platform
