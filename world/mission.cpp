/*
 * Turns a mission's name into its number by its place in a table.
 */
#include "world/mission.h"

#include "core/names.h"

MissionId MissionFromName(std::string_view name) {
    // The names must keep the order of MissionId, starting at Sleep.
    constexpr EnumArray<MissionId, std::string_view> Names = {
        "Sleep",    "Attack",       "Move",    "Retreat", "Guard",  "Sticky", "Enter",      "Capture",
        "Harvest",  "Area Guard",   "Return",  "Stop",    "Ambush", "Hunt",   "Timed Hunt", "Unload",
        "Sabotage", "Construction", "Selling", "Repair",  "Rescue", "Missile"};
    return FromName(Names, name);
}
