// The page routines for VESA modes, in which the display is larger than the window onto it.
#pragma once

#include "graphics/page_table.h"

extern const PageRoutines BankedPageRoutines;
