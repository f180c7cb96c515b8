// How a won mission is marked.
#pragma once

#include <cstdint>
#include <string>

struct MissionOutcome {
    int Survivors = 0;  // the player's objects on the map

    // Units and buildings. They count against the leadership of either side.
    int64_t FirstSideLosses = 0;

    int Money = 0;
    int StartingCredits = 0;
    int BuildLevel = 0;
};

struct MissionRatings {
    int Leadership = 0;  // per cent
    int Economy = 0;     // per cent
    int Total = 0;

    bool operator==(const MissionRatings&) const = default;
};

MissionRatings RateMission(const MissionOutcome& outcome);

// The total as the score screen counts it up: a hundredth of it (rounded down) a step, never beyond it.
int CountedTotal(int steps, int total);

// A minute that has begun counts.
int MinutesPlayed(uint32_t elapsedTicks);
std::string PlayingTimeText(int minutes);
