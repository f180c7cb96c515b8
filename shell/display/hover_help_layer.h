// The level of the map display that shows a line of help, and maybe a cost, where the mouse rests.
#pragma once

#include "core/ticks.h"
#include "shell/display/tab_strip_layer.h"

class HoverHelpLayer : public TabStripLayer {
public:
    void ResetForScenario() override;
    void ResumeAfterLoad() override;
    void Fields(SavedRecord& record) override;
    void HandleInput(KeyCode& key, int x, int y) override;
    void Draw(bool complete) override;
    void SetViewPosition(Coordinate topLeft) override;
    bool ShiftView(Facing facing, int& distance, Shift shift) override;

    void ShowHelpText(Text text, const HelpRequest& request = {}) override;

    // A second line under the text that was last asked for; 0 for none.
    void SetCost(int amount) { cost_ = amount; }

private:
    void PlaceText();
    void DrawBox();
    void EraseBox();

    bool anchored_ = false;
    int cost_ = 0;
    Point anchor_;
    Point box_;
    int textWidth_ = 0;
    Text text_ = Text::None;
    uint8_t colour_ = HelpRequest::UsualColour;

    TickCountdown countdown_;
    bool drawn_ = false;
    std::vector<int16_t> coveredCells_;
};
