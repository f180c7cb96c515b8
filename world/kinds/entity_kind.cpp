/*
 * Supplies the default footprint, the own cell alone, whether placing or not.
 */
#include "world/kinds/entity_kind.h"

CellOffsets EntityKind::OccupiedCells(bool /*placing*/) const {
    static constexpr int16_t OwnCell[] = {0};
    return OwnCell;
}
