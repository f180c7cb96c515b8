#include <cstdarg>
#include <cstdio>

#include "tests/support/core_stand_ins.h"

void ExitProgram() {
    ++CoreStandIn.ExitProgramCalls;
}

void FatalExit(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    std::vfprintf(stderr, format, arguments);
    va_end(arguments);
    ShutDownAndFail();
}

bool RequestGameDisc(GameDisc disc) {
    if (disc == GameDisc::NoCheck) return true;
    ++CoreStandIn.DiscRequests;
    return !CoreStandIn.OnDiscRequest || CoreStandIn.OnDiscRequest(disc);
}
