// The direction from one point to another, without trigonometry: 0 is north, 64 east, and y grows
// southward.
#pragma once

#include <cstdint>

// One of the eight compass directions, as a multiple of 32. Equal points give north-east.
uint8_t OctantFacing(int x1, int y1, int x2, int y2);

// In 256 steps. Due east gives 63, due south 127 and equal points 255.
uint8_t FineFacing(int x1, int y1, int x2, int y2);
