/*
 * Draws the strip of tabs along the top of the screen, answers clicks on it and runs the money
 * counter in its middle. Animate steps the counter towards the house's money and asks for a redraw
 * when the number moves; Draw then prints it and plays the tick. Input over the strip is handled
 * before the side bar sees it.
 */
#include "shell/display/tab_strip_layer.h"

#include <algorithm>

#include "core/archive.h"
#include "graphics/drawing.h"
#include "media/effects.h"
#include "simulation/events/event_queue.h"
#include "simulation/houses/player_house.h"
#include "world/saved_record.h"

namespace {

constexpr int TabWidth = 80;
constexpr int TabHeight = 8;
constexpr int OptionsTabX = 0;
constexpr int CreditsTabX = 160;
constexpr int SidebarTabX = 240;

constexpr int StepDivisor = 32;
constexpr int LargestStep = 143;
constexpr int TickVolume = 25;

// The screen's edges belong to the scrolling, which an option keeps away from the tabs.
bool IsOverStrip(int x, int y) {
    if (x <= 0 || x >= ScreenWidth - 1 || y < 0 || y >= TabHeight) return false;
    // The option matters just for the top row, y = 0. From 1 to 7 the strip counts between the
    // screen's edges, the space between the tabs included.
    const bool overTab = (x > 3 && x < TabWidth) || (x > SidebarTabX && x < ScreenWidth - 3);
    return y > 0 || (overTab && SpecialOptions.Has(Special::AlternativeScrolling));
}

void PrintOnTab(std::string_view text, int tabX) {
    PrintStyledText(text, tabX + TabWidth / 2, 0, WhiteColour, TransparentColour, TextStyle::PlainCentred);
}

}  // namespace

bool CreditsCounter::Step(bool atOnce) {
    // Debt shows as 0, which keeps the shown number from going negative, as Fields requires.
    target_ = std::max(LocalHouse->AvailableMoney(), 0);
    if (shown_ == target_) return false;

    if (atOnce) {
        shown_ = target_;
    } else {
        // A delay of 1 runs out in this very call, so the counter moves at every step; a larger
        // one would hold it back.
        if (delay_ > 0 && --delay_ > 0) return false;
        rising_ = target_ > shown_;
        // From 1000 to 1640 the first step is 640 / 32 = 20, the next 620 / 32 = 19. Gaps under 64
        // close by 1, and those of 4576 or more by 143. A step is no larger than the gap, so it
        // cannot overshoot.
        const int step = std::clamp(std::abs(target_ - shown_) / StepDivisor, 1, LargestStep);
        shown_ += rising_ ? step : -step;
        delay_ = 1;
    }
    tickDue_ = !atOnce;
    due_ = true;
    return true;
}

void CreditsCounter::Draw(bool force) {
    if (!std::exchange(due_, false) && !force) return;
    // The sound waits for the drawing, so several steps between two draws make one tick.
    if (std::exchange(tickDue_, false)) {
        PlayEffectByIndex(rising_ ? SoundId::CreditsUp : SoundId::CreditsDown, TickVolume);
    }
    FillBox(*DrawPage, CreditsTabX + 20, 1, CreditsTabX + 60, TabHeight - 2, LightGreyColour);
    PrintOnTab(std::to_string(shown_), CreditsTabX);
}

void CreditsCounter::Fields(Record& record) {
    record.I32(target_);
    record.I32(shown_);
    record.Bits32({&due_, &rising_, &tickDue_});
    record.I32(delay_);
    record.Require(shown_ >= 0 && (delay_ == 0 || delay_ == 1));
    // A bad record resets the whole counter, and the next Step fetches the target again.
    if (!record.Ok()) *this = {};
}

void TabStripLayer::InitOnce() {
    SidebarLayer::InitOnce();
    tabShape_ = CachedFileData("TABS.SHP");
}

void TabStripLayer::Fields(SavedRecord& record) {
    SidebarLayer::Fields(record);
    credits_.Fields(record);
    record.Bits32({&tabsDue_});
    record.Unused(12);
}

void TabStripLayer::TabClicked(Tab tab) {
    if (tab == Tab::Options) {
        QueueOptionsEvent();
    } else {
        Activate(Switch::Toggle);
    }
}

void TabStripLayer::HandleInput(KeyCode& key, int x, int y) {
    if (IsOverStrip(x, y)) {
        // A press between the two tabs is not taken and goes on to the levels below.
        if (key == LeftPress && (x < TabWidth || x > SidebarTabX)) {
            TabClicked(x < TabWidth ? Tab::Options : Tab::Sidebar);
            key = {};
        }
        SetDefaultCursor(CursorKind::Normal);
    }
    SidebarLayer::HandleInput(key, x, y);
}

void TabStripLayer::Animate() {
    if (credits_.Step()) RequestRedraw(Redraw::Partial);
    SidebarLayer::Animate();
}

void TabStripLayer::Draw(bool complete) {
    SidebarLayer::Draw(complete);
    const bool whole = std::exchange(tabsDue_, false) || complete;
    if (whole) {
        FillBox(*DrawPage, {0, 0, ScreenWidth, TabHeight - 1}, BlackColour);
        for (const int x : {OptionsTabX, SidebarTabX, CreditsTabX}) DrawInterfaceShape(tabShape_, 0, x, 0);
        DrawLine(*DrawPage, 0, TabHeight - 1, ScreenWidth - 1, TabHeight - 1, BlackColour);
        PrintOnTab(TextFor(Text::OptionsTab), OptionsTabX);
        PrintOnTab(TextFor(Text::SidebarTab), SidebarTabX);
    }
    // Comes last because the credits tab drawn above covers the number; a whole redraw therefore
    // forces it.
    credits_.Draw(whole);
}
