// The level of the map display that shows the band at the top: the options tab, the side bar's tab and
// the player's credits.
#pragma once

#include "shell/display/sidebar_layer.h"

// Counts toward the player's money, with a tick for each step.
class CreditsCounter {
public:
    // Once a frame. True when there is a new amount to draw.
    bool Step(bool atOnce = false);
    void Draw(bool force);
    void Fields(Record& record);

    int Shown() const { return shown_; }

private:
    int target_ = 0;
    int shown_ = 0;
    bool due_ = false;
    bool rising_ = false;
    bool tickDue_ = false;
    int delay_ = 0;
};

enum class Tab { Options, Sidebar };

class TabStripLayer : public SidebarLayer {
public:
    void InitOnce() override;
    void Fields(SavedRecord& record) override;
    void HandleInput(KeyCode& key, int x, int y) override;
    void Animate() override;
    void Draw(bool complete) override;

    void TabClicked(Tab tab);
    int ShownCredits() const { return credits_.Shown(); }

private:
    CreditsCounter credits_;
    bool tabsDue_ = false;
    Bytes tabShape_;
};
