// The map screen: one object, built level on level from the cell map up to the mouse cursor.
#pragma once

#include "graphics/geometry.h"
#include "graphics/key_code.h"
#include "world/map/cell_map.h"

class MouseLayer : public CellMap {
public:
    // Offers the waiting key to the controls and the levels, and gives what is left of it.
    KeyCode Input();
    void Render();

    void PopCursor();
    Rect ViewArea() const;  // in screen pixels
};

extern MouseLayer MapDisplay;
