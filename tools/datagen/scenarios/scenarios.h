// What the other steps may want to know of the scenarios.
#pragma once

#include <string>
#include <vector>

#include "tools/datagen/scenarios/outline.h"

namespace datagen {

std::vector<Outline> ReadOutlines(Build& build);

struct Briefing {
    std::string Scenario;  // its name, which is that of its briefing movie too
    HouseId Side;
    std::string Place;  // serves as a title
    std::string Text;   // in the edition's language, and in code page 437
};

std::vector<Briefing> ReadBriefings(Build& build);

// The scenario of the game that the title menu plays back.
inline constexpr int ShowScenarioNumber = 19;

}  // namespace datagen
