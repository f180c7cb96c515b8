// The shapes that the mouse cursor takes on the map screen, and where each lies among the frames of
// MOUSE.SHP.
#pragma once

#include <cstdint>

#include "core/enums.h"
#include "graphics/geometry.h"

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

inline constexpr int NoSmallFrames = -1;

// A kind's frames, one after the other, and how fast they follow each other.
struct CursorRow {
    int First = 0;
    int Frames = 1;
    int Rate = 0;  // ticks to a frame; 0 is still
    int Small = NoSmallFrames;
    Point HotSpot = {15, 12};
};

// clang-format off
inline constexpr CursorRow CursorTable[ToInt(CursorKind::Count)] = {
    {.First = 0, .Small = 86, .HotSpot = {0, 0}},          // Normal

    {.First = 1, .HotSpot = {15, 0}},                      // ScrollNorth, and on clockwise
    {.First = 2, .HotSpot = {29, 0}},
    {.First = 3, .HotSpot = {29, 12}},
    {.First = 4, .HotSpot = {29, 23}},
    {.First = 5, .HotSpot = {15, 23}},
    {.First = 6, .HotSpot = {0, 23}},
    {.First = 7, .HotSpot = {0, 13}},
    {.First = 8, .HotSpot = {0, 0}},

    {.First = 130, .HotSpot = {15, 0}},                    // NoScrollNorth, likewise
    {.First = 131, .HotSpot = {29, 0}},
    {.First = 132, .HotSpot = {29, 12}},
    {.First = 133, .HotSpot = {29, 23}},
    {.First = 134, .HotSpot = {15, 23}},
    {.First = 135, .HotSpot = {0, 23}},
    {.First = 136, .HotSpot = {0, 13}},
    {.First = 137, .HotSpot = {0, 0}},

    {.First = 11, .Small = 27},                            // BlockedMove
    {.First = 10, .Small = 26},                            // Move
    {.First = 119, .Frames = 3, .Rate = 4, .Small = 148},  // Enter
    {.First = 53, .Frames = 9, .Rate = 4},                 // SelfAct
    {.First = 12, .Frames = 6, .Rate = 4},                 // Select
    {.First = 18, .Frames = 8, .Rate = 4, .Small = 140},   // Attack
    {.First = 62, .Frames = 24, .Rate = 2},                // Sell
    {.First = 154, .Frames = 24, .Rate = 2},               // SellUnit
    {.First = 29, .Frames = 24, .Rate = 2},                // Repair
    {.First = 126},                                        // CannotRepair
    {.First = 125},                                        // CannotSell
    {.First = 87, .Small = 151, .HotSpot = {0, 0}},        // RadarView
    {.First = 103, .Frames = 16, .Rate = 2},               // IonCannon
    {.First = 96, .Frames = 7, .Rate = 4},                 // NuclearMissile
    {.First = 88, .Frames = 8, .Rate = 2},                 // Airstrike
    {.First = 122, .Frames = 3, .Rate = 4, .Small = 127},  // Sabotage
    {.First = 153, .Small = 152},                          // Guard
};
// clang-format on

inline constexpr const CursorRow& RowFor(CursorKind kind) {
    return CursorTable[ToInt(kind)];
}
