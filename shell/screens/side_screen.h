// The screen on which a new game begins.
#pragma once

// Sets PlayerSide and ScenarioPlayer.
void ChooseSide();
