// Time in ticks of 1/60 second: the tick counters, a stopwatch and a countdown. The counters move
// only in platform::Poll and platform::Idle, so a loop that waits on them must call one of those.
#pragma once

#include <cstdint>

inline constexpr int TicksPerSecond = 60;

// With `external`, the counters move only when somebody else calls TickInterrupt (the sound system
// does); otherwise they get a timer event of their own at `rate`.
bool TimerStartup(int rate, bool external);
void TimerShutdown();
bool IsTimerInstalled();
bool IsTimerExternal();  // installed, and waiting for those calls

void TickInterrupt();

// 0 while the timer is not installed.
uint32_t SystemTicks();
uint32_t UserTicks();

enum class TickSource : uint8_t { System, User };

class TickTimer {
public:
    constexpr TickTimer() = default;
    // Stays stopped while the timer is not installed.
    explicit TickTimer(TickSource source, bool start = false);

    // All four return the ticks counted so far.
    uint32_t Elapsed() const;
    uint32_t Start();
    uint32_t Stop();
    uint32_t Set(uint32_t value, bool start = true);

    bool IsRunning() const { return running_; }

private:
    uint32_t Now() const;

    uint32_t startedAt_ = 0;
    uint32_t accumulated_ = 0;
    TickSource source_ = TickSource::System;
    bool running_ = false;
};

class TickCountdown : private TickTimer {
public:
    constexpr TickCountdown() = default;
    explicit TickCountdown(TickSource source, bool start = false);
    explicit TickCountdown(int length, bool start = true) { Set(length, start); }
    TickCountdown(TickSource source, int length, bool start);

    // All four return the ticks that remain, never less than 0.
    int Remaining() const;
    int Start();
    int Stop();
    int Set(int length, bool start = true);

    bool HasRunOut() const { return Remaining() == 0; }
    void Rewind(bool start = true) { TickTimer::Set(0, start); }

    using TickTimer::Elapsed;
    using TickTimer::IsRunning;

private:
    int length_ = 0;
};

// The ticks since start-up: the source of every time stamp.
extern TickTimer SystemTimer;
extern TickCountdown GlobalCountdown;

// Each count lasts two ticks.
void WaitTicks(int count);
