/*
 * Wraps the window-system calls the popups share. The mouse capture links several of them:
 * RelayAndKeepCapture holds on to it, CurrentMessageInside tells where a message fell, and
 * ReleaseMouseOf gives it up.
 */
#include "popup_window_support.h"

namespace panelkit {

LPCTSTR PopupWindowClass() {
  // A system colour passed as a class brush must be its index plus one.
  return AfxRegisterWndClass(CS_SAVEBITS | CS_CLASSDC | CS_HREDRAW | CS_VREDRAW, 0,
                             reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1), 0);
}

Size ScreenSize() { return Size{::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)}; }

BOOL CreateMessageFont(CFont& font) {
  NONCLIENTMETRICS ncm;
  ::ZeroMemory(&ncm, sizeof ncm);
  // The size without the padded border width of newer systems, which every
  // system accepts.
  ncm.cbSize = 500;
  if (!::SystemParametersInfo(SPI_GETNONCLIENTMETRICS, ncm.cbSize, &ncm, 0)) return FALSE;
  // On success the font object owns the new handle; a failure in either step gives FALSE.
  return font.CreateFontIndirect(&ncm.lfMessageFont);
}

void SendToWindow(HWND window, const PickerMessage& m) {
  if (::IsWindow(window)) ::SendMessage(window, m.id, static_cast<WPARAM>(m.wParam), 0);
}

void ReleaseMouseOf(CWnd& popup) {
  if (popup.GetSafeHwnd() != NULL && CWnd::GetCapture() == &popup) ::ReleaseCapture();
}

bool CurrentMessageInside(const CRect& screenRect) {
  const DWORD pos = ::GetMessagePos();
  // Positions left of or above the primary screen are negative: 0xFFF6 must read as -10, not
  // 65526.
  const CPoint screenPoint(static_cast<short>(LOWORD(pos)), static_cast<short>(HIWORD(pos)));
  return screenRect.PtInRect(screenPoint) != FALSE;
}

bool ArrowKeyOf(UINT nChar, ArrowKey* key) {
  switch (nChar) {
    case VK_DOWN: *key = ArrowKey::kDown; return true;
    case VK_UP: *key = ArrowKey::kUp; return true;
    case VK_RIGHT: *key = ArrowKey::kRight; return true;
    case VK_LEFT: *key = ArrowKey::kLeft; return true;
  }
  // The caller's key is left untouched here.
  return false;
}

void RelayAndKeepCapture(CWnd& popup, CToolTipCtrl& tooltips, MSG* pMsg) {
  if (tooltips.GetSafeHwnd() != NULL) tooltips.RelayEvent(pMsg);
  CWnd* pCapture = CWnd::GetCapture();
  // When no window holds the capture none is taken, so a release made by ReleaseMouseOf is not
  // undone.
  if (pCapture != NULL && pCapture != &popup) popup.SetCapture();
}

void DrawCellEdge(CDC* pDC, CRect rect, const CellLook& look) {
  if (look.edge == CellEdge::kRaisedInner) pDC->DrawEdge(rect, BDR_RAISEDINNER, BF_RECT);
  if (look.edge == CellEdge::kSunkenOuter) pDC->DrawEdge(rect, BDR_SUNKENOUTER, BF_RECT);
}

}  // namespace panelkit
