/*
 * Derives the button's size and the arrow's rectangle from one shared side length, so the two
 * agree.
 */
#include "picker_button_layout.h"

#include <algorithm>

namespace panelkit {

int PickerArrowSide(const EdgeMetrics& m) {
  return std::max({m.cxHThumb, 5 * m.cxEdge, m.cyVThumb, 5 * m.cyEdge});
}

// With edges of 2 and thumbs of 17 the side is 17, giving at least 38 by 21.
Size PickerButtonSize(const EdgeMetrics& m, Size currentSize) {
  const int side = PickerArrowSide(m);
  return Size{std::max(currentSize.cx, 2 * (side + m.cxEdge)), side + 2 * m.cyEdge};
}

Rect PickerArrowRect(const EdgeMetrics& m, Rect client) {
  const int side = PickerArrowSide(m);
  return Rect{client.right - side - m.cxEdge, client.top + m.cyEdge, client.right - m.cxEdge,
              client.bottom - m.cyEdge};
}

}  // namespace panelkit
