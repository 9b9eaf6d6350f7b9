// Framework-internal access to CWnd: the window map, the creation hook and
// the members that the window procedure and the dialog code need.
#pragma once
#include <afxwin.h>

#include "handle_map.h"

namespace pf {

using WindowMap = HandleMap<CWnd, HWND, &ThreadState::tempWindows>;
WindowMap& Windows();

// Attaches pWnd to the next window the calling thread creates, before that
// window receives its first message, and routes the window through it.
void HookWindowCreate(CWnd* pWnd);
// Ends the wait; false when no window was attached (creation failed before
// the window existed).
bool UnhookWindowCreate();

// Loads the common controls once, before the first window that may use them.
void EnsureCommonControls();

struct WndInternals {
  // Attach + PreSubclassWindow + route the window's messages through the object.
  static void Subclass(CWnd* pWnd, HWND hWnd);
  // Gives the window back its own procedure and detaches the object.
  static void Release(CWnd* pWnd);
  static LRESULT CallWindowProc(CWnd* pWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) {
    return pWnd->WindowProc(nMsg, wParam, lParam);
  }
  static BOOL CallPreCreateWindow(CWnd* pWnd, CREATESTRUCT& cs) { return pWnd->PreCreateWindow(cs); }
  static void CallPostNcDestroy(CWnd* pWnd) { pWnd->PostNcDestroy(); }
};

}  // namespace pf
