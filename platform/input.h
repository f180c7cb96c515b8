// The keyboard and the mouse. Their events come from the window or from the script, and reach the
// handlers from Poll and Idle.
#pragma once

#include <functional>

#include "platform/keys.h"

namespace platform {

// A key that is held repeats its press.
struct KeyEvent {
    Key Number = Key::None;
    bool Down = true;
    bool CapsLock = false;
    bool NumLock = false;
};

// The pointer's place in screen pixels and the buttons that are down, after any change.
struct MouseEvent {
    int X = 0;
    int Y = 0;
    bool Left = false;
    bool Right = false;

    bool operator==(const MouseEvent&) const = default;
};

// Events are dropped while there is no handler.
void SetKeyHandler(std::function<void(const KeyEvent&)> handler);
void SetMouseHandler(std::function<void(const MouseEvent&)> handler);

void DeliverKey(const KeyEvent& event);
void DeliverMouse(const MouseEvent& event);

// False on a desktop with no window open: waiting for a key would then be for ever.
bool CanReceiveKeys();

}  // namespace platform
