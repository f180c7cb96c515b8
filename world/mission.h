// What an object that acts on its own can be told to do. The numbers travel in events and saved
// games, the names stand in scenario files.
#pragma once

#include <cstdint>
#include <string_view>

enum class MissionId : int8_t {
    None = -1,
    Sleep,
    Attack,
    Move,
    Retreat,
    Guard,
    Sticky,
    Enter,
    Capture,
    Harvest,
    AreaGuard,
    Return,
    Stop,
    Ambush,
    Hunt,
    TimedHunt,
    Unload,
    Sabotage,
    Construction,
    Selling,
    Repair,
    Rescue,
    Missile,
    Count
};

MissionId MissionFromName(std::string_view name);
