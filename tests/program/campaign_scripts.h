// Scripts that play into the Alliance's first mission, for the tests that need a game under way, saved
// or won.
#pragma once

#include <string>

inline const std::string ToTheSides = "wait 900\nkey down\nkey enter\nwait 400\n";

inline const std::string AllianceBase = ToTheSides + R"(
click 80 100
wait 400
key escape  # the briefing
wait 300
click 156 92  # the construction vehicle
wait 20
click 156 92
wait 400
click 264 100  # a power plant
wait 1400
click 264 100
click 228 44
wait 400
click 264 124  # a barracks, which brings the tanks
wait 1400
click 264 124
click 108 164
wait 2000
drag 130 115 238 196
)";

// Both outposts are laid out alike.
inline const std::string RazeTheOutpost = R"(
move 319 150
wait 400
click 108 116
wait 2500
click 96 66
wait 3300
click 168 92
wait 4000
)";

inline const std::string SaveTheGame =
    "key escape\nwait 30\nclick 160 87\nwait 30\ntype Here\nkey enter\nwait 200\n";
