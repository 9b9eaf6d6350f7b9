// Window-side pieces every picker shares: the system's edge metrics and the
// conversions between the framework's rectangles and the logic's. The
// buttons' own pieces are in picker_button_support.h, the popups' in
// popup_window_support.h; the library's module in own_module.h.
#pragma once

#include <afxwin.h>

#include "picker_button_layout.h"
#include "own_module.h"
#include "picker_geometry.h"

namespace panelkit {

inline Rect ToLogic(const CRect& r) { return Rect{r.left, r.top, r.right, r.bottom}; }
inline CRect ToWindow(const Rect& r) { return CRect(r.left, r.top, r.right, r.bottom); }
inline Point ToLogic(const CPoint& p) { return Point{p.x, p.y}; }

EdgeMetrics PickerEdgeMetrics();

}  // namespace panelkit
