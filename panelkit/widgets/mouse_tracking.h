// The platform side of MouseHoverState: asks for one hover and one leave
// notification (hover time 1 ms) when the state needs it.
#pragma once

#include <windows.h>

#include "mouse_hover_state.h"

namespace panelkit {

inline void StartMouseTracking(HWND window, MouseHoverState& state) {
  if (!state.NeedsTracking()) return;
  TRACKMOUSEEVENT request = {};
  request.cbSize = sizeof(request);
  request.dwFlags = TME_HOVER | TME_LEAVE;
  request.hwndTrack = window;
  request.dwHoverTime = 1;
  if (::_TrackMouseEvent(&request)) state.TrackingStarted();
}

}  // namespace panelkit
