// The level of the map display that shows the tabs and the credits.
#pragma once

#include "shell/display/sidebar_layer.h"
#include "world/saved_record.h"

class TabStripLayer : public SidebarLayer {
public:
    void Fields(SavedRecord& record) override {
        SidebarLayer::Fields(record);
        record.Unused(32);
    }
};
