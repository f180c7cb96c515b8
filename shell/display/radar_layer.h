// The level of the map display that shows the radar.
#pragma once

#include "shell/display/tactical_display.h"
#include "world/saved_record.h"

class RadarLayer : public TacticalDisplay {
public:
    void Fields(SavedRecord& record) override {
        TacticalDisplay::Fields(record);
        record.Unused(444);
    }
};
