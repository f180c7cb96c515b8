// The ends of the two campaigns. The simulation calls them through world/needs.h.
#pragma once

#include <optional>

#include "graphics/geometry.h"

// The second side's ending, 1 to 4, for a click on the satellite picture; nothing above or below it.
std::optional<int> EndingAt(Point click);
