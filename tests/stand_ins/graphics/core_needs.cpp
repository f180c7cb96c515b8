/*
 * Answers from CoreStandIn, which tests fill in; without a handler an error message goes to stderr
 * and the answer is no.
 */
#include <cstdio>

#include "tests/support/core_stand_ins.h"

PromptPlace PrepareFileErrorPrompt() {
    return CoreStandIn.FileErrorPlace;
}

bool ShowFileErrorWindow(std::string_view message) {
    if (CoreStandIn.OnFileErrorWindow) return CoreStandIn.OnFileErrorWindow(message);
    std::fwrite(message.data(), 1, message.size(), stderr);
    return false;
}

bool DisplayUsesPalette() {
    return CoreStandIn.UsesPalette;
}
