// The choice among the missions that belong to no campaign.
#pragma once

bool HasExpansionMissions();

// True when a mission was chosen; the scenario's globals then name it.
bool ExpansionMissionDialog();
