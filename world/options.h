// The rules that the player, the command line or the host of a game can switch.
#pragma once

#include <cstdint>

#include "core/enums.h"

// The whole word travels in packets, events and recordings.
enum class Special : uint32_t {
    EnemyHealthBars = 1 << 0,
    Easy = 1 << 1,
    Hard = 1 << 2,
    HelipadSoldAlone = 1 << 4,
    ScatterOnTheMove = 1 << 5,
    TrueNames = 1 << 6,
    StartAtOnce = 1 << 7,
    CaptureTheFlag = 1 << 8,
    ShowOthersOrders = 1 << 9,
    AlternativeSounds = 1 << 10,
    SmartDefence = 1 << 11,
    TreeTarget = 1 << 12,
    YardPacksUp = 1 << 13,
    NoDamage = 1 << 15,
    AlwaysShowHealth = 1 << 17,
    ThreePointTurns = 1 << 18,
    ResourceGrows = 1 << 19,
    ResourceSpreads = 1 << 20,
    FastResource = 1 << 21,
    NoBibs = 1 << 22,
    UnitsScatter = 1 << 23,
    Creatures = 1 << 24,
    ExtraThemes = 1 << 25,
    CrushMarks = 1 << 26,
    AlternativeScrolling = 1 << 27,
};

extern Flags<Special> SpecialOptions;

// Set by the hidden switch that also sets Special::Creatures.
extern bool HiddenModeFlag;

inline bool IsCreatureMode() {
    return HiddenModeFlag && SpecialOptions.Has(Special::Creatures);
}

// Set by "-O": play as the earlier release did, to meet its players.
extern bool OldVersionMode;

// No switch turns this on; it is there for the debugger.
extern bool HiddenDebugMode;

// Whether civilians and their buildings go by their own names.
inline bool AreTrueNamesShown() {
    return SpecialOptions.Has(Special::TrueNames) || HiddenDebugMode;
}

// The user's settings that the world reads. The shell's GameSettings derives from this.
struct PlaySettings {
    static constexpr int SlowestSpeed = 7;

    int GameSpeed = 4;  // ticks that a frame waits, 0 .. SlowestSpeed
    bool DeathAnnounce = true;

    // A delay in frames, scaled so that it takes about the same real time at any game speed.
    int SpeedToDelay(int delay) const;
};
