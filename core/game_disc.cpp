#include "core/game_disc.h"

#include <cstdlib>

#include "core/needs.h"

GameDisc RequiredDisc = GameDisc::Any;

void ShutDownAndFail() {
    ExitProgram();
    std::exit(FatalExitCode);
}

void InsistOnRequiredDisc() {
    if (!RequestGameDisc(RequiredDisc)) ShutDownAndFail();
}
