// The level of the map display that scrolls the view while the mouse touches an edge of the screen.
#pragma once

#include "shell/display/hover_help_layer.h"

class EdgeScrollLayer : public HoverHelpLayer {
public:
    void InitInput() override;
    void Fields(SavedRecord& record) override;
    void HandleInput(KeyCode& key, int x, int y) override;

private:
    void ScrollToward(int x, int y);

    bool autoScroll_ = true;
    TickCountdown scrollCountdown_;
};
