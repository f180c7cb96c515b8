/*
 * Holds the option switches and stretches or shrinks a delay to suit GameSpeed, by table when it
 * is short and by formula when it is longer.
 */
#include "world/options.h"

Flags<Special> SpecialOptions;
bool HiddenModeFlag = false;
bool OldVersionMode = false;
bool HiddenDebugMode = false;

int PlaySettings::SpeedToDelay(int delay) const {
    constexpr int LongestShortDelay = 4;
    constexpr int ShortDelays[LongestShortDelay][SlowestSpeed + 1] = {
        {2, 2, 1, 1, 1, 1, 1, 1},
        {3, 3, 3, 2, 2, 2, 1, 1},
        {5, 4, 4, 3, 3, 2, 2, 1},
        {7, 6, 5, 4, 4, 4, 3, 2},
    };
    if (delay <= 0) return 0;
    if (delay <= LongestShortDelay) return ShortDelays[delay - 1][GameSpeed];
    // At speed 4 a delay of 10 gives 80 / 5 = 16; at speed 7 it stays 10.
    return delay * 8 / (GameSpeed + 1);
}
