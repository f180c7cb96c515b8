// Compiled once for each program, with KORVANE_EDITION naming its record.
#include "core/edition.h"

constinit const Edition& ThisEdition = KORVANE_EDITION;
