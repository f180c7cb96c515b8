// A headless machine as the game sets it up: ticking, in the game's display mode, with the keyboard
// and mouse drivers installed. The cursor is hidden and has no shape yet.
#pragma once

#include "core/ticks.h"
#include "graphics/keyboard.h"
#include "graphics/mouse.h"
#include "graphics/video_mode.h"
#include "tests/support/test_machine.h"

class TestScreen : public TestMachine {
public:
    TestScreen() {
        ShutDown();
        TimerStartup(TicksPerSecond, false);
        SystemTimer.Set(0);
        KeyboardStartup();
        SwitchDisplayMode(GameDisplayMode);
        MouseStartup(32, 24);
    }

    ~TestScreen() { ShutDown(); }

private:
    static void ShutDown() {
        MouseShutdown();
        KeyboardShutdown();
        TimerShutdown();
        ForgetDisplayModes();
    }
};
