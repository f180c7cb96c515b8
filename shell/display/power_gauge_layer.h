// The level of the map display that shows the power gauge.
#pragma once

#include "shell/display/radar_layer.h"
#include "world/saved_record.h"

class PowerGaugeLayer : public RadarLayer {
public:
    void Fields(SavedRecord& record) override {
        RadarLayer::Fields(record);
        record.Unused(40);
    }
};
