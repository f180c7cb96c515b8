// The desktop's window, which shows the display and is the source of keyboard and mouse events. Only
// the machine's own sources use it. With no window open, every call but OpenWindow does nothing.
#pragma once

namespace platform {

// Ends the program with a message when the host has no display.
void OpenWindow();
void CloseWindow();
bool IsWindowOpen();

// Shows what has changed on the display.
void RefreshWindow();

void DeliverWindowEvents();

}  // namespace platform
