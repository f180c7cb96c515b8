// How much a hit hurts, and whom an explosion reaches.
#pragma once

#include "world/geometry.h"
#include "world/kinds/ids.h"

class CombatObject;

// `distance` is from the point of impact.
int ScaleDamage(int damage, WarheadId warhead, ArmourClass armour, int distance);

// The source is passed on as the attacker, and is itself never hurt.
void BlastDamage(Coordinate where, int damage, CombatObject* source, WarheadId warhead);
