// Window-side pieces the picker buttons and their popups share: the system
// metrics and font they size themselves by, the popup window class, and the
// conversions between the framework's rectangles and the logic's.
#pragma once

#include <afxwin.h>

#include "picker_button_layout.h"
#include "picker_geometry.h"

namespace panelkit {

inline Rect ToLogic(const CRect& r) { return Rect{r.left, r.top, r.right, r.bottom}; }
inline CRect ToWindow(const Rect& r) { return CRect(r.left, r.top, r.right, r.bottom); }
inline Point ToLogic(const CPoint& p) { return Point{p.x, p.y}; }

EdgeMetrics PickerEdgeMetrics();

// The primary screen's size, which popups keep inside.
Size ScreenSize();

// The system's message font, which popups write their texts in.
BOOL CreateMessageFont(CFont& font);

// The class of picker popups: saves the bits beneath it, redraws whole on resize,
// paints on button face, and sets no cursor or icon.
LPCTSTR PopupWindowClass();

// Resizes a button to the picker layout, keeping its position; returns the
// arrow's place in its client area.
CRect FitPickerButton(CWnd& button);

}  // namespace panelkit
