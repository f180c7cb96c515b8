// The level of the map display that shows the side bar.
#pragma once

#include "shell/display/power_gauge_layer.h"
#include "world/saved_record.h"

class SidebarLayer : public PowerGaugeLayer {
public:
    void Fields(SavedRecord& record) override {
        PowerGaugeLayer::Fields(record);
        record.Unused(534);
    }
};
