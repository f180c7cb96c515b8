/*
 * Counts ticks in one optional block and measures time as the difference between two readings. The
 * block exists only from TimerStartup to TimerShutdown; TickInterrupt advances it, and without it
 * both counters read 0. TickTimer keeps a start reading plus the ticks already gathered, and
 * TickCountdown takes that total from a length.
 */
#include "core/ticks.h"

#include <optional>

#include "core/memory.h"
#include "platform/clock.h"
#include "platform/machine.h"

constinit TickTimer SystemTimer;
constinit TickCountdown GlobalCountdown;

namespace {

struct TickBlock {
    uint32_t System = 0;
    uint32_t User = 0;
    uint32_t Calls = 0;
    platform::TimerId OwnTimer = platform::TimerId::None;
};

// There while the timer is installed.
constinit std::optional<TickBlock> Ticks;

}  // namespace

bool TimerStartup(int rate, bool external) {
    // Tested before the shutdown, so a bad rate leaves a running timer as it was. An external
    // timer ignores the rate.
    if (!external && rate <= 0) return false;
    TimerShutdown();
    Ticks = TickBlock{};
    // Pinned before the timer can call TickInterrupt; TimerShutdown unpins only after stopping it.
    PinRegion(&Ticks, sizeof Ticks);
    if (!external) Ticks->OwnTimer = platform::StartTimer(rate, TickInterrupt);
    return true;
}

void TimerShutdown() {
    if (!Ticks) return;
    if (Ticks->OwnTimer != platform::TimerId::None) platform::StopTimer(Ticks->OwnTimer);
    UnpinRegion(&Ticks, sizeof Ticks);
    Ticks.reset();
}

bool IsTimerInstalled() {
    return Ticks.has_value();
}

bool IsTimerExternal() {
    return Ticks && Ticks->OwnTimer == platform::TimerId::None;
}

void TickInterrupt() {
    if (!Ticks) return;
    ++Ticks->Calls;
    ++Ticks->System;
    ++Ticks->User;
}

uint32_t SystemTicks() {
    return Ticks ? Ticks->System : 0;
}

uint32_t UserTicks() {
    return Ticks ? Ticks->User : 0;
}

TickTimer::TickTimer(TickSource source, bool start) : source_(source) {
    if (start && IsTimerInstalled()) Start();
}

uint32_t TickTimer::Elapsed() const {
    // Unsigned subtraction survives a counter wrap: started at 4294967294 and read at 3, it gives
    // 5.
    return running_ ? accumulated_ + (Now() - startedAt_) : accumulated_;
}

uint32_t TickTimer::Start() {
    return Set(Elapsed(), true);
}

uint32_t TickTimer::Stop() {
    return Set(Elapsed(), false);
}

uint32_t TickTimer::Set(uint32_t value, bool start) {
    // Start and Stop pass in Elapsed(), worked out before startedAt_ moves: 10 gathered, started
    // at 100 and now 130 stores 40 and 130.
    accumulated_ = value;
    startedAt_ = Now();
    running_ = start;
    return value;
}

uint32_t TickTimer::Now() const {
    return source_ == TickSource::System ? SystemTicks() : UserTicks();
}

TickCountdown::TickCountdown(TickSource source, bool start) : TickCountdown(source, 0, start) {}

TickCountdown::TickCountdown(TickSource source, int length, bool start) : TickTimer(source) {
    Set(length, start);
}

int TickCountdown::Remaining() const {
    // In 64 bits 5 - 8 is -3, which becomes 0; in uint32_t it would wrap to 4294967293.
    const int64_t remaining = int64_t{length_} - Elapsed();
    return remaining > 0 ? static_cast<int>(remaining) : 0;
}

int TickCountdown::Start() {
    TickTimer::Start();
    return Remaining();
}

int TickCountdown::Stop() {
    TickTimer::Stop();
    return Remaining();
}

int TickCountdown::Set(int length, bool start) {
    length_ = length;
    Rewind(start);
    return Remaining();
}

void WaitTicks(int count) {
    // A round begins between two ticks, so waiting for just one might take no time at all.
    constexpr uint32_t TicksPerRound = 2;

    TickTimer timer(TickSource::System, true);
    // Without an installed timer the stopwatch stays stopped, so the loop ends at once instead of
    // idling forever. Otherwise a count of 3 waits for 6 ticks.
    for (int round = 0; round < count && timer.IsRunning(); ++round) {
        timer.Set(0);
        while (timer.Elapsed() < TicksPerRound) platform::Idle();
    }
}
