// Finding a picker's popup as a user of the controls would: the visible
// top-level window of the popups' class (save bits, class DC, redraw on
// resize), owned by the picker's top-level window.
#pragma once
#include <commctrl.h>
#include <windows.h>

namespace panelkit::testing {

struct PopupSearch {
  HWND owner;
  HWND found;
};

inline BOOL CALLBACK FindPopupWindow(HWND window, LPARAM context) {
  PopupSearch* search = reinterpret_cast<PopupSearch*>(context);
  const DWORD classStyle = static_cast<DWORD>(GetClassLongW(window, GCL_STYLE));
  if (IsWindowVisible(window) && GetWindow(window, GW_OWNER) == search->owner &&
      (GetWindowLongW(window, GWL_STYLE) & WS_POPUP) &&
      classStyle == (CS_SAVEBITS | CS_CLASSDC | CS_HREDRAW | CS_VREDRAW)) {
    search->found = window;
    return FALSE;
  }
  return TRUE;
}

// The open popup of a picker in owner; NULL while none is open.
inline HWND PopupOwnedBy(HWND owner) {
  PopupSearch search = {owner, nullptr};
  EnumThreadWindows(GetCurrentThreadId(), FindPopupWindow, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// The tooltip control that the popup owns; NULL if it has none.
inline HWND TooltipOf(HWND popup) {
  HWND tooltip = FindWindowExW(nullptr, nullptr, TOOLTIPS_CLASSW, nullptr);
  while (tooltip != nullptr && GetWindow(tooltip, GW_OWNER) != popup)
    tooltip = FindWindowExW(nullptr, tooltip, TOOLTIPS_CLASSW, nullptr);
  return tooltip;
}

}  // namespace panelkit::testing
