// The shapes that the mouse cursor takes on the map screen.
#pragma once

#include <cstdint>

enum class CursorKind : uint8_t {
    Normal,

    // Eight of each, clockwise from north.
    ScrollNorth,
    NoScrollNorth = ScrollNorth + 8,

    BlockedMove = NoScrollNorth + 8,
    Move,
    Enter,
    SelfAct,
    Select,
    Attack,
    Sell,
    SellUnit,
    Repair,
    CannotRepair,
    CannotSell,
    RadarView,
    IonCannon,
    NuclearMissile,
    Airstrike,
    Sabotage,
    Guard,
    Count
};

// The small cursors are for the radar. A kind that has none is shown at its normal size.
enum class CursorSize : bool { Normal, Small };
