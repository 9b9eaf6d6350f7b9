// The layout picker's table: the nine anchor positions with their names,
// row-major in 3 rows of 3, and the look-ups both picker and popup make.
#pragma once

#include <panelkit/layout_type.h>

namespace panelkit {

constexpr int kLayoutTableSize = 9;

extern const LayoutEntry kLayoutTable[kLayoutTableSize];

// The first cell showing layout, or -1 for a value that is no position.
int FindCellFromLayout(int layout);

// The name of a layout value; nullptr for a value that is no position.
const wchar_t* LayoutName(int layout);

}  // namespace panelkit
