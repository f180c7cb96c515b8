// The list of scenarios in data/scenarios/list.txt, and the three ways in which one is made from its row.
#pragma once

#include <optional>

#include "tools/datagen/scenarios/landscape.h"

namespace datagen {

enum class MissionKind {
    Drawn,     // by hand, in a source of its own
    Assault,   // build a base and raze the enemy's
    Strike,    // build a base and destroy one building
    Capture,   // build a base and take one building whole
    Raid,      // destroy one building, with no base
    Crossing,  // bring a unit to the far side, with no base
    Siege,     // keep a base until the time is up
    Hunt,      // kill all the creatures
    Arena,     // for six players
    Count
};

struct Outline {
    std::string Name;  // of its files
    MissionKind Kind = MissionKind::Drawn;
    Theater Scenery = Theater::Temperate;
    Landform Form = Landform::River;
    int Level = 1;  // the build level, and the measure of the enemy
    std::string Place;

    HouseId Player() const { return Name[2] == 'B' ? HouseId::BadGuy : HouseId::GoodGuy; }
};

// Each has complained when it gives nothing.
std::optional<Draft> ReadDrawnScenario(Build& build, const Outline& outline);
std::optional<Draft> GenerateMission(Build& build, const Outline& outline);
Draft GenerateArena(const Outline& outline);

}  // namespace datagen
