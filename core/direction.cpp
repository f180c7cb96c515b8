#include "core/direction.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int Octant = 32;
constexpr int Quadrant = 64;

// The way from one point to another, wide enough for any two.
struct Way {
    Way(int64_t x1, int64_t y1, int64_t x2, int64_t y2)
        : West(x2 < x1), South(y2 > y1), Across(std::abs(x2 - x1)), Along(std::abs(y2 - y1)) {}

    int64_t Larger() const { return std::max(Across, Along); }
    int64_t Smaller() const { return std::min(Across, Along); }

    bool West;
    bool South;
    int64_t Across;  // east or west
    int64_t Along;   // north or south
};

}  // namespace

uint8_t OctantFacing(int x1, int y1, int x2, int y2) {
    // By [south][west], then: near the diagonal or the east-west axis, near the diagonal or the
    // north-south axis.
    constexpr int Compass[2][2][4] = {{{1, 2, 1, 0}, {7, 6, 7, 0}}, {{3, 2, 3, 4}, {5, 6, 5, 4}}};

    const Way way(x1, y1, x2, y2);
    const bool steep = way.Across < way.Along;
    const bool nearAxis = way.Smaller() < (way.Larger() + 1) / 2;
    return static_cast<uint8_t>(Octant * Compass[way.South][way.West][steep * 2 + nearAxis]);
}

uint8_t FineFacing(int x1, int y1, int x2, int y2) {
    const Way way(x1, y1, x2, y2);
    int64_t larger = way.Larger();
    int64_t smaller = way.Smaller();
    if (larger == 0) return UINT8_MAX;

    // This loses precision, and every turret's aim depends on exactly how.
    if (smaller < 256) {
        for (; larger >= 256; larger /= 2) smaller /= 2;
    }
    const auto steps = static_cast<int>(smaller * 256 / larger / 8);

    constexpr int QuadrantStart[2][2] = {{0, 3 * Quadrant}, {Quadrant, 2 * Quadrant}};  // [south][west]
    const int start = QuadrantStart[way.South][way.West];
    const bool startsNorthOrSouth = way.South == way.West;
    const bool nearStart = (way.Along >= way.Across) == startsNorthOrSouth;
    return static_cast<uint8_t>(nearStart ? start + steps : start + Quadrant - 1 - steps);
}
