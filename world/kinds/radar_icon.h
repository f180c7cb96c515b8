// A picture as the radar shows it: a byte each for its width and height in cells, then 3 × 3 pixels for
// each cell of each frame, row by row.
#pragma once

#include "core/bytes.h"

// A `frameCount` of -1 takes them all. Empty for a missing set; a damaged frame is left transparent.
ByteBuffer BuildRadarIcon(Bytes shapeSet, int firstFrame, int frameCount);

// Empty for a cell or a frame that the icon does not have.
Bytes RadarIconCell(Bytes icon, int frame, int column, int row);
