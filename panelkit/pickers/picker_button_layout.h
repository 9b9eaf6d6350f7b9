// The size of a picker button and the place of its drop-down arrow, from the
// system's edge and scroll-thumb metrics: the arrow is a square as large as
// the largest of them, and the button is exactly tall enough for it.
#pragma once

#include "picker_geometry.h"

namespace panelkit {

struct EdgeMetrics {
  int cxEdge = 0;    // SM_CXEDGE
  int cyEdge = 0;    // SM_CYEDGE
  int cxHThumb = 0;  // SM_CXHTHUMB
  int cyVThumb = 0;  // SM_CYVTHUMB
};

int PickerArrowSide(const EdgeMetrics& m);

// The button's window size: its width kept but at least two arrows wide, its
// height one arrow plus the edges. The button keeps its position.
Size PickerButtonSize(const EdgeMetrics& m, Size currentSize);

// The arrow's square at the right end of the button's client rectangle.
Rect PickerArrowRect(const EdgeMetrics& m, Rect client);

}  // namespace panelkit
