// The PC that the game believes it runs on. There is one thread: what was an interrupt is delivered
// by Poll and Idle, in time order.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/clock.h"

namespace platform {

// Fits the machine as the environment says: a desktop, or headless under KORVANE_SCRIPT. A program
// calls it first of all. Until then the machine is headless on the virtual clock, with no script.
void StartMachine();

enum class ClockKind : uint8_t { Virtual, Real };

// Starts afresh as a headless machine: the time is 0, the display is in text mode, and there are no
// timers, no script, no input handlers and no quit handler.
void RestartHeadless(ClockKind clock = ClockKind::Virtual);

bool IsHeadless();
bool IsClockVirtual();

// Delivers what is due and never blocks.
void Poll();

// Called once in each pass of a waiting loop. Polls, and shows the screen if it changed. With nothing
// to do, the desktop gives up the processor for at most 2 ms and the headless clock steps forward.
void Idle();

// Idle for a game frame that does not wait: it never gives up the processor.
void IdleWithoutRest();

// Idles until Now() has reached the time.
void IdleUntil(Duration time);

// What to do when the window is closed or the script ends. It is called from Poll or Idle, and is
// expected to shut the game down and end the program. Without one the program just ends.
void SetQuitHandler(std::function<void()> handler);

}  // namespace platform
