/*
 * Keeps the wanted disc, at first any; a refused request never returns.
 */
#include "core/game_disc.h"

#include "core/edition.h"
#include "core/needs.h"

GameDisc RequiredDisc = GameDisc::Any;

void InsistOnRequiredDisc() {
    if (!RequestGameDisc(RequiredDisc)) StopProgram(ThisEdition.NoGameDisc, FatalExitCode);
}
