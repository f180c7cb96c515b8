// All fifteen pools at once, for the code that must know every class. Each pool is declared with its class.
#pragma once

#include "simulation/combat/effect_anim.h"
#include "simulation/combat/projectile.h"
#include "simulation/houses/player_house.h"
#include "simulation/houses/production_job.h"
#include "simulation/structures/structure.h"
#include "simulation/teams/team.h"
#include "simulation/teams/team_kind.h"
#include "simulation/teams/trigger.h"
#include "simulation/units/air_unit.h"
#include "simulation/units/ground_vehicle.h"
#include "simulation/units/infantry.h"
#include "world/entities/ground_pieces.h"
#include "world/entities/terrain_feature.h"

// Gives the pools their storage, once, before the first game.
void SetPoolCapacities();
