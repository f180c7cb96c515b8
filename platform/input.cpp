/*
 * Keeps one key handler and one mouse handler in a single lasting state and calls them
 * synchronously with each delivered event. Setting a handler replaces the one before it; nothing
 * is queued, so an event that finds an empty function is gone.
 */
#include "platform/input.h"

#include <utility>

#include "platform/internal.h"
#include "platform/window.h"

namespace platform {
namespace {

struct Handlers {
    std::function<void(const KeyEvent&)> Keys;
    std::function<void(const MouseEvent&)> Mouse;
};

}  // namespace

void SetKeyHandler(std::function<void(const KeyEvent&)> handler) {
    Lasting<Handlers>().Keys = std::move(handler);
}

void SetMouseHandler(std::function<void(const MouseEvent&)> handler) {
    Lasting<Handlers>().Mouse = std::move(handler);
}

void DeliverKey(const KeyEvent& event) {
    if (const auto& handler = Lasting<Handlers>().Keys) handler(event);
}

void DeliverMouse(const MouseEvent& event) {
    if (const auto& handler = Lasting<Handlers>().Mouse) handler(event);
}

bool CanReceiveKeys() {
    return IsHeadless() || IsWindowOpen();
}

}  // namespace platform
