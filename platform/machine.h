// The PC that the game believes it runs on. There is one thread: what was an interrupt is delivered
// by Poll and Idle, in time order.
#pragma once

#include <functional>

namespace platform {

// Delivers what is due and never blocks.
void Poll();

// Called once in each pass of a waiting loop. Polls, and shows the screen if it changed. With nothing
// to do, the desktop gives up the processor for at most 2 ms and the headless clock steps forward.
void Idle();

// Idle for a game frame that does not wait: it never gives up the processor.
void IdleWithoutRest();

// What to do when the window is closed or the script ends. It is called from Poll or Idle, and is
// expected to shut the game down and end the program.
void SetQuitHandler(std::function<void()> handler);

}  // namespace platform
