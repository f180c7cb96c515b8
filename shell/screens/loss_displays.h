// The part of the mission score screen that tells the losses. Each side tells them in its own way.
#pragma once

#include "simulation/scenario/mission_score.h"

// As bars.
void ShowLossesToFirstSide(const MissionTally& tally);

// As soldiers who fall, and a building that is blown up.
void ShowLossesToSecondSide(const MissionTally& tally);
