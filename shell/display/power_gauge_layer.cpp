/*
 * Draws the power gauge and moves it toward the player's present output and drain. Once a frame
 * Animate has two PowerReadings follow those numbers, and flags the gauge when either has
 * something new to show. Draw then paints the scale, the output column and the drain marker from
 * their drawn heights. Both readings hold heights in pixels from PowerToHeight, between 0 and
 * FullHeight.
 */
#include "shell/display/power_gauge_layer.h"

#include <algorithm>

#include "core/archive.h"
#include "graphics/colours.h"
#include "graphics/drawing.h"
#include "shell/ui/boxes.h"
#include "simulation/houses/player_house.h"
#include "world/fraction.h"
#include "world/map/theater_data.h"
#include "world/saved_record.h"

namespace {

constexpr int Left = 240;
constexpr int Right = 247;
constexpr int Top = 90;
constexpr int Bottom = 199;
constexpr int ColumnWidth = 5;
constexpr int TickSpacing = 5;
constexpr uint8_t TickColour = 196;

// By the frames that the bounce still lasts.
constexpr int BounceOffsets[] = {0, -1, 0, 1, 0, -1, -2, -1, 0, 1, 2, 1, 0};
// Bounce counts down from 12 to 0 and indexes the table, which is 0 at both ends so that the glide
// runs into the bounce and out of it without a jump.
constexpr int BounceFrames = std::size(BounceOffsets) - 1;

void DrawScale(const MemoryView& page) {
    FillBox(page, Left, Top, Right, Bottom, LightGreyColour);
    DrawRectOutline(page, Left, Top, Right - 1, Bottom - 1, WhiteColour);
    DrawLine(page, Left + 1, Top + 1, Left + 1, Bottom - 2, DarkGreyColour);
    DrawLine(page, Left + 1, Top + 1, Right - 2, Top + 1, DarkGreyColour);
    DrawLine(page, Right, Top, Right, Bottom, DarkGreyColour);
    DrawLine(page, Left, Bottom, Right, Bottom, DarkGreyColour);
    for (int y = Top + TickSpacing; y < Bottom; y += TickSpacing)
        DrawLine(page, Left + 2, y, Right - 3, y, TickColour);
}

const ColourTable& ColumnColours(int64_t output, int64_t drain) {
    // With a drain of 100, an output of 49 is red, 50 to 99 yellow, and 100 or more green. The
    // 64-bit type keeps the doubling from overflowing.
    if (2 * output < drain) return TheaterTables.Red;
    return output < drain ? TheaterTables.Yellow : TheaterTables.Green;
}

}  // namespace

// Each call makes one move: a pixel toward the target, or else one step of the bounce. From rest
// at 0, a power of 150 sets a target of 25, reached in 25 calls, and 12 more play the bounce.
bool PowerReading::Follow(int power) {
    const bool changed = power != LastSeen;
    // LastSeen starts at -1, so a first reading of 0 counts as a change and gets the gauge drawn.
    if (changed) {
        LastSeen = power;
        Target = PowerGaugeLayer::PowerToHeight(power);
        Bounce = Target == Shown ? 0 : BounceFrames;
        // Kept after the target is reached, because DrawnHeight uses it to turn the bounce the
        // right way up.
        if (Target != Shown) Direction = Target < Shown ? -1 : 1;
    }
    if (Shown != Target) {
        Shown += Direction;
    } else if (Bounce > 0) {
        --Bounce;
    } else {
        // A change too small to move anything can still give the column another colour.
        return changed;
    }
    return true;
}

int PowerReading::DrawnHeight() const {
    const int offset = Shown == Target ? Direction * BounceOffsets[Bounce] : 0;
    // Near either end the bounce would otherwise leave the gauge.
    return std::clamp(Shown + offset, 0, PowerGaugeLayer::FullHeight);
}

bool PowerReading::IsSound() const {
    const auto fits = [](int value, int highest) { return value >= 0 && value <= highest; };
    // While the height is still gliding, the direction has to lead to the target, or Follow would
    // walk away from it for good. At rest -1, 0 and 1 will do.
    const bool headsForTarget =
        Shown == Target ? fits(Direction + 1, 2) : Direction == (Target < Shown ? -1 : 1);
    return fits(Target, PowerGaugeLayer::FullHeight) && fits(Shown, PowerGaugeLayer::FullHeight) &&
           fits(Bounce, BounceFrames) && headsForTarget;
}

int PowerGaugeLayer::PowerToHeight(int power) {
    constexpr int step = 100;
    constexpr int share = 6;
    int height = 0;
    // Stops once less than six pixels are left, as a share would then round to 0. A power of 250
    // gives 18, then 15, then half of 12, which is 39. Zero or negative power gives 0.
    for (; power > 0 && FullHeight - height >= share; power -= step) {
        height += (FullHeight - height) / share * std::min(power, step) / step;
    }
    return height;
}

void PowerGaugeLayer::InitOnce() {
    RadarLayer::InitOnce();
    markerShape_ = CachedFileData("POWER.SHP");
}

void PowerGaugeLayer::ResetForScenario() {
    RadarLayer::ResetForScenario();
    drain_ = output_ = {};
}

void PowerGaugeLayer::Fields(SavedRecord& record) {
    RadarLayer::Fields(record);
    record.Bits32({&gaugeDue_});
    for (const auto field :
         {&PowerReading::LastSeen, &PowerReading::Target, &PowerReading::Shown, &PowerReading::Bounce}) {
        record.I32(drain_.*field);
        record.I32(output_.*field);
    }
    // The order of these calls is the layout of the record: output comes before drain here, the
    // other way round from the fields above.
    record.I16(output_.Direction);
    record.I16(drain_.Direction);
    record.Require(drain_.IsSound() && output_.IsSound());
    // A record that fails starts both readings over, since an unsound Bounce would index outside
    // the table.
    if (!record.Ok()) drain_ = output_ = {};
}

void PowerGaugeLayer::FlagPowerGauge() {
    gaugeDue_ = true;
    RequestRedraw(Redraw::Partial);
}

void PowerGaugeLayer::FlagCellsForRedraw(CellNumber origin, CellOffsets offsets) {
    if (ReachesPanels(offsets)) FlagPowerGauge();
    RadarLayer::FlagCellsForRedraw(origin, offsets);
}

void PowerGaugeLayer::Animate() {
    // While the side bar is hidden the readings stand still, and glide on from the old height when
    // it returns.
    if (IsSidebarShown()) {
        if (drain_.Follow(LocalHouse->PowerDrain)) FlagPowerGauge();
        if (output_.Follow(LocalHouse->PowerOutput)) FlagPowerGauge();
    }
    RadarLayer::Animate();
}

void PowerGaugeLayer::Draw(bool complete) {
    // gaugeDue_ stays set while the side bar is hidden.
    if (IsSidebarShown() && (complete || gaugeDue_)) {
        gaugeDue_ = false;
        DrawGauge();
    }
    RadarLayer::Draw(complete);
}

void PowerGaugeLayer::DrawGauge() const {
    DrawScale(*DrawPage);
    const int height = output_.DrawnHeight();
    // Recolours the scale drawn just before, so DrawScale has to come first. The column stands on
    // row 198, and at full height its top is row 91.
    RemapBox(*DrawPage, {Left + 1, Bottom - height, ColumnWidth, height},
             ColumnColours(LocalHouse->PowerOutput, LocalHouse->PowerDrain));
    DrawInterfaceShape(markerShape_, 0, Left, Bottom + 1 - drain_.DrawnHeight());
}

PowerGaugeButton::PowerGaugeButton(PowerGaugeLayer& gauge)
    : UiControl({Left, Top, Right - Left, Bottom + 1 - Top},
                {InputEvent::LeftHeld, InputEvent::LeftUp, InputEvent::RightPress}, Capture::Sticky),
      gauge_(gauge) {}

bool PowerGaugeButton::Action(InputFlags flags, KeyCode& key) {
    if (!gauge_.IsSidebarShown()) return false;
    gauge_.SetDefaultCursor(CursorKind::Normal);
    // With no output at all the text is the ordinary one, not the warning.
    const bool isLow = LocalHouse->PowerRatio() < WholeFraction && LocalHouse->PowerOutput > 0;
    gauge_.ShowHelpText(isLow ? Text::PowerLow : Text::PowerLevel, {.Colour = DialogTextColour});
    UiControl::Action(flags, key);
    return true;
}
