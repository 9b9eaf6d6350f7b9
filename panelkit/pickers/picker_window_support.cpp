#include "picker_window_support.h"

namespace panelkit {

EdgeMetrics PickerEdgeMetrics() {
  EdgeMetrics m;
  m.cxEdge = ::GetSystemMetrics(SM_CXEDGE);
  m.cyEdge = ::GetSystemMetrics(SM_CYEDGE);
  m.cxHThumb = ::GetSystemMetrics(SM_CXHTHUMB);
  m.cyVThumb = ::GetSystemMetrics(SM_CYVTHUMB);
  return m;
}

HINSTANCE PanelkitModule() {
  HMODULE module = NULL;
  ::GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCWSTR>(&PanelkitModule), &module);
  return module;
}

Size ScreenSize() { return Size{::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)}; }

BOOL CreateMessageFont(CFont& font) {
  NONCLIENTMETRICS ncm;
  ::ZeroMemory(&ncm, sizeof ncm);
  // The size without the padded border width of newer systems, which every
  // system accepts.
  ncm.cbSize = 500;
  if (!::SystemParametersInfo(SPI_GETNONCLIENTMETRICS, ncm.cbSize, &ncm, 0)) return FALSE;
  return font.CreateFontIndirect(&ncm.lfMessageFont);
}

LPCTSTR PopupWindowClass() {
  return AfxRegisterWndClass(CS_SAVEBITS | CS_CLASSDC | CS_HREDRAW | CS_VREDRAW, 0,
                             reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1), 0);
}

CRect FitPickerButton(CWnd& button) {
  const EdgeMetrics metrics = PickerEdgeMetrics();
  CRect rect;
  button.GetWindowRect(rect);
  CWnd* pParent = button.GetParent();
  if (pParent != NULL) pParent->ScreenToClient(rect);
  const Size size = PickerButtonSize(metrics, Size{rect.Width(), rect.Height()});
  button.MoveWindow(rect.left, rect.top, size.cx, size.cy, TRUE);

  CRect client;
  button.GetClientRect(client);
  return ToWindow(PickerArrowRect(metrics, ToLogic(client)));
}

void RedrawNow(CWnd& control) {
  if (::IsWindow(control.GetSafeHwnd()))
    control.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void SendToParentOf(CWnd& control, const PickerMessage& m) {
  CWnd* pParent = control.GetParent();
  if (pParent != NULL && ::IsWindow(pParent->GetSafeHwnd()))
    pParent->SendMessage(m.id, static_cast<WPARAM>(m.wParam), static_cast<LPARAM>(control.GetDlgCtrlID()));
}

void SendToWindow(HWND window, const PickerMessage& m) {
  if (::IsWindow(window)) ::SendMessage(window, m.id, static_cast<WPARAM>(m.wParam), 0);
}

void ReleaseMouseOf(CWnd& popup) {
  if (popup.GetSafeHwnd() != NULL && CWnd::GetCapture() == &popup) ::ReleaseCapture();
}

bool CurrentMessageInside(const CRect& screenRect) {
  const DWORD pos = ::GetMessagePos();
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
  return false;
}

void RelayAndKeepCapture(CWnd& popup, CToolTipCtrl& tooltips, MSG* pMsg) {
  if (tooltips.GetSafeHwnd() != NULL) tooltips.RelayEvent(pMsg);
  CWnd* pCapture = CWnd::GetCapture();
  if (pCapture != NULL && pCapture != &popup) popup.SetCapture();
}

CRect DrawPickerButtonFrame(CDC* pDC, const DRAWITEMSTRUCT& item, UINT state, const CRect& arrowRect) {
  UINT arrowState = DFCS_SCROLLDOWN;
  if (state & ODS_SELECTED) arrowState |= DFCS_PUSHED;
  if (state & ODS_DISABLED) arrowState |= DFCS_INACTIVE;
  CRect arrow = arrowRect;
  pDC->DrawFrameControl(&arrow, DFC_SCROLL, arrowState);

  CRect rect = item.rcItem;
  pDC->DrawEdge(rect, EDGE_SUNKEN, BF_RECT);
  rect.DeflateRect(::GetSystemMetrics(SM_CXEDGE), ::GetSystemMetrics(SM_CYEDGE));
  rect.right -= arrowRect.Width();
  return rect;
}

void DrawCellEdge(CDC* pDC, CRect rect, const CellLook& look) {
  if (look.edge == CellEdge::kRaisedInner) pDC->DrawEdge(rect, BDR_RAISEDINNER, BF_RECT);
  if (look.edge == CellEdge::kSunkenOuter) pDC->DrawEdge(rect, BDR_SUNKENOUTER, BF_RECT);
}

void DrawPickerButtonText(CDC* pDC, const CString& text, CRect rect, bool disabled, COLORREF colour) {
  if (text.IsEmpty()) return;
  const UINT format = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
  const int oldMode = pDC->SetBkMode(TRANSPARENT);
  if (disabled) {
    rect.OffsetRect(1, 1);
    pDC->SetTextColor(::GetSysColor(COLOR_3DHILIGHT));
    pDC->DrawText(text, rect, format);
    rect.OffsetRect(-1, -1);
    pDC->SetTextColor(::GetSysColor(COLOR_3DSHADOW));
    pDC->DrawText(text, rect, format);
  } else {
    pDC->SetTextColor(colour);
    pDC->DrawText(text, rect, format);
  }
  pDC->SetBkMode(oldMode);
}

}  // namespace panelkit
