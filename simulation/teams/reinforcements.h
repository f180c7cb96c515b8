// New units that arrive from outside the map: over an edge, by sea, on the beach or by air.
#pragma once

#include "simulation/teams/team_kind.h"
#include "world/mission.h"

class CombatKind;
class PlayerHouse;

// False when nothing could be delivered.
bool DeliverReinforcement(TeamKind* kind);

// Delivers one unit, with or without a carrier, through a team kind made for the purpose.
bool LaunchReinforcementTeam(PlayerHouse& house, const CombatKind& kind, const CombatKind* carrier,
                             TeamMission mission, int argument);

void ReinforceAircraft(PlayerHouse& house, AircraftId kind, int count, MissionId mission, TargetRef target,
                       TargetRef destination);
