/*
 * Scrolls the map while the mouse rests on the edge of the screen. HandleInput filters out the
 * cases that must not scroll, ScrollToward works out a direction from the screen's middle, tries
 * the move, sets the cursor to match and then moves at most once per countdown. Input goes on to
 * the base layer in every case.
 */
#include "shell/display/edge_scroll_layer.h"

#include "core/direction.h"
#include "graphics/keyboard.h"
#include "shell/settings/game_settings.h"
#include "world/saved_record.h"

namespace {

constexpr int TicksPerStep = 2;

// In map units to a step, fastest first.
constexpr int ScrollSpeedTable[] = {448, 384, 320, 256, 192, 128, 64, 32, 16};
constexpr int SlowestSpeed = std::size(ScrollSpeedTable) - 1;
constexpr int FastestBrakedSpeed = 4;

constexpr Point Middle = {ScreenWidth / 2, ScreenHeight / 2};
constexpr int CornerReach = 50;  // pixels

bool IsOnEdge(int x, int y) {
    return x == 0 || y == 0 || x == ScreenWidth - 1 || y == ScreenHeight - 1;
}

// Only the top pixel row over the two tabs is exempt, and only with the alternative scrolling
// option.
bool IsOnTab(int x, int y) {
    const bool overTab = (x >= 4 && x <= 79) || (x >= 241 && x <= 316);
    return SpecialOptions.Has(Special::AlternativeScrolling) && y == 0 && overTab;
}

// Points near a corner are pushed into it, and the others drawn to the middle of their edge.
Point Stretched(int x, int y) {
    constexpr int Right = ScreenWidth - CornerReach;
    constexpr int Bottom = ScreenHeight - CornerReach;
    // The push is twice as strong in x as in y: 40 becomes 20 here, but 30 in y.
    if (x < CornerReach) x = std::max(0, x - 2 * (CornerReach - x));
    if (x > Right) x = std::min(ScreenWidth, x + 2 * (x - Right));
    if (x > CornerReach && x < Right) x += (Middle.X - x) / 2;
    if (y < CornerReach) y = std::max(0, y - (CornerReach - y));
    if (y > Bottom) y = std::min(ScreenHeight, y + (y - Bottom));
    return {x, y};
}

// The right button is a brake.
int StepDistance() {
    // Rate 0 gives index 1, or 384 units. With the brake the index is at least 4, so the same rate
    // gives 192.
    const int speed = UserSettings.ScrollRate + 1;
    return ScrollSpeedTable[KeyHeld(RightPress) ? std::clamp(speed + 1, FastestBrakedSpeed, SlowestSpeed)
                                                : std::clamp(speed, 0, SlowestSpeed)];
}

// Relies on the eight cursors and the directions having the same order, clockwise from north.
CursorKind Pointing(CursorKind north, CompassDirection direction) {
    return static_cast<CursorKind>(ToInt(north) + ToInt(direction));
}

}  // namespace

void EdgeScrollLayer::InitInput() {
    // A countdown of zero lets the first scroll start without a wait.
    scrollCountdown_.Set(0);
    HoverHelpLayer::InitInput();
}

void EdgeScrollLayer::Fields(SavedRecord& record) {
    HoverHelpLayer::Fields(record);

    // Nothing turns the scrolling without a button off, and a damaged file must not either.
    bool autoScroll = autoScroll_;
    record.Bits32({&autoScroll});
}

void EdgeScrollLayer::HandleInput(KeyCode& key, int x, int y) {
    if (!IsBandBoxShown() && IsOnEdge(x, y) && !IsOnTab(x, y)) ScrollToward(x, y);
    HoverHelpLayer::HandleInput(key, x, y);
}

void EdgeScrollLayer::ScrollToward(int x, int y) {
    const Point target = Stretched(x, y);
    const Facing exact = FineFacing(Middle.X, Middle.Y, target.X, target.Y);
    const CompassDirection direction = NearestDirection(exact);
    const Facing facing = UserSettings.FreeScrolling ? exact : FacingOf(direction);

    // Half a step is enough for the trial; the full distance is set again before the real move.
    int distance = StepDistance() / 2;
    const bool canMove = ShiftView(facing, distance, Shift::Test);
    // The cursor is set before the button and the countdown are tested, so it shows the way even
    // when nothing moves yet. It uses the nearest of eight directions even with free scrolling.
    SetDefaultCursor(Pointing(canMove ? CursorKind::ScrollNorth : CursorKind::NoScrollNorth, direction));
    if (!canMove || !(autoScroll_ || KeyHeld(LeftPress)) || !scrollCountdown_.HasRunOut()) return;

    distance = StepDistance();
    ShiftView(facing, distance, Shift::Really);
    scrollCountdown_.Set(TicksPerStep);
}
