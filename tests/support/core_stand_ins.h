// Steers and watches the stand-ins for what the core asks of the shell and of the graphics.
// Their StopProgram and FatalExit print to the standard error stream and exit, which suits EXPECT_EXIT.
#pragma once

#include <functional>
#include <string_view>

#include "core/needs.h"

struct CoreStandIns {
    int ExitProgramCalls = 0;
    int DiscRequests = 0;

    // Unset, the disc is always there.
    std::function<bool(GameDisc)> OnDiscRequest;

    // Unset, the message goes to the standard error stream and the player presses Escape.
    std::function<bool(std::string_view message)> OnFileErrorWindow;

    // What the file error window shows under; empty, all is black.
    ByteBuffer InterfacePalette;

    // Set, it is called where the program would end, with the exit code: a caller that must go on, as a
    // fuzzer, throws from it.
    std::function<void(int exitCode)> OnStop;

    PromptPlace FileErrorPlace = PromptPlace::Window;
    bool UsesPalette = true;
};

inline CoreStandIns CoreStandIn;
