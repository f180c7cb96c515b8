/*
 * Works out the percentages and the total for a mission from its outcome alone, and the counted-up
 * total and playing time in the form the score screen prints. It keeps no state.
 */
#include "shell/screens/ratings.h"

#include <algorithm>

#include "core/ticks.h"
#include "graphics/language_text.h"
#include "simulation/scenario/scenario.h"

namespace {

constexpr int MinutesPerHour = 60;

// By way of 256ths, and at most 100.
int Percentage(int64_t part, int64_t whole) {
    // `whole` must not be zero. One part of three gives 256 / 3 = 85, and then (8500 + 128) / 256
    // = 33.
    const int64_t fraction = part * 256 / whole;
    return static_cast<int>(std::min<int64_t>(100, (fraction * 100 + 128) / 256));
}

int64_t NotNegative(int64_t value) {
    return std::max<int64_t>(value, 0);
}

}  // namespace

MissionRatings RateMission(const MissionOutcome& outcome) {
    constexpr int EconomyWeight = 14;
    constexpr int LeadershipWeight = 40;
    constexpr int ForWinning = 4600;

    const int survivors = std::max(outcome.Survivors, 1);
    // At least one survivor keeps the divisor above zero when nothing is left on the map.
    const int leadership = Percentage(survivors, NotNegative(outcome.FirstSideLosses) + survivors);
    // The added ones keep a start without credits from dividing by zero.
    const int economy = Percentage(NotNegative(outcome.Money) + 1, NotNegative(outcome.StartingCredits) + 1);
    // Both at 100 give (1400 + 4000 + 4600) / 100 = 100, and both at 0 still give 46, before the
    // build level multiplies it.
    const int mark = (economy * EconomyWeight + leadership * LeadershipWeight + ForWinning) / 100;
    return {leadership, economy, mark * (std::clamp(outcome.BuildLevel, 0, HighestBuildLevel) + 1)};
}

int CountedTotal(int steps, int total) {
    // A total of 250 goes up by 2 a step, and one below 100 stays at 0, so the caller prints the
    // exact total at the end.
    return std::min(steps * (total / 100), total);
}

int MinutesPlayed(uint32_t elapsedTicks) {
    return static_cast<int>(elapsedTicks / (60 * TicksPerSecond)) + 1;
}

std::string PlayingTimeText(int minutes) {
    if (minutes < MinutesPerHour) return FormatText(Text::Minutes, minutes);
    // Longer times stand at 9 hours 59 minutes.
    const int shown = std::min(minutes, 10 * MinutesPerHour - 1);
    return FormatText(Text::HoursAndMinutes, shown / MinutesPerHour, shown % MinutesPerHour);
}
