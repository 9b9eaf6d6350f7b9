// Arrow-key navigation in the colour popup. The highlight runs in one cycle,
// "Automatic" box -> cells 0..count-1 row by row -> "More Colors..." box ->
// "Automatic" box, skipping boxes that do not exist; Down and Up move by a
// row within the grid and leave it at its ends into the same cycle.
#pragma once

#include "arrow_key.h"
#include "colour_grid.h"

namespace panelkit {

// The cell or box the highlight moves to from current (a cell, a box or NO_CELL).
int NextColourCell(const ColourGrid& grid, int current, ArrowKey key);

}  // namespace panelkit
