/*
 * Lets a test count and answer, through CoreStandIn, the calls that end the program, ask for a
 * disc or fetch the palette.
 */
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "tests/support/core_stand_ins.h"

void ExitProgram() {
    ++CoreStandIn.ExitProgramCalls;
}

void StopProgram(std::string_view reason, int exitCode) {
    ExitProgram();
    std::fwrite(reason.data(), 1, reason.size(), stderr);
    // The program still ends if OnStop returns, but a handler that throws skips the exit.
    if (CoreStandIn.OnStop) CoreStandIn.OnStop(exitCode);
    std::exit(exitCode);
}

void FatalExit(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    std::vfprintf(stderr, format, arguments);
    va_end(arguments);
    ExitProgram();
    std::exit(FatalExitCode);
}

bool RequestGameDisc(GameDisc disc) {
    if (disc == GameDisc::NoCheck) return true;
    ++CoreStandIn.DiscRequests;
    // Without a handler the disc is taken to be there.
    return !CoreStandIn.OnDiscRequest || CoreStandIn.OnDiscRequest(disc);
}

Bytes InterfacePalette() {
    return CoreStandIn.InterfacePalette;
}
