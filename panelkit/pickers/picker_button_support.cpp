/*
 * Sizes and paints the picker buttons and passes their messages to the parent. FitPickerButton
 * returns the arrow rectangle that DrawPickerButtonFrame takes, and the frame returns the area
 * left over for content such as the text.
 */
#include "picker_button_support.h"

namespace panelkit {

CRect FitPickerButton(CWnd& button) {
  const EdgeMetrics metrics = PickerEdgeMetrics();
  CRect rect;
  button.GetWindowRect(rect);
  CWnd* pParent = button.GetParent();
  // MoveWindow places a child in its parent's client coordinates, while GetWindowRect gives screen
  // ones.
  if (pParent != NULL) pParent->ScreenToClient(rect);
  const Size size = PickerButtonSize(metrics, Size{rect.Width(), rect.Height()});
  button.MoveWindow(rect.left, rect.top, size.cx, size.cy, TRUE);

  // Read after the move, so the arrow is placed in the resized client area.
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

CRect DrawPickerButtonFrame(CDC* pDC, const DRAWITEMSTRUCT& item, UINT state, const CRect& arrowRect) {
  UINT arrowState = DFCS_SCROLLDOWN;
  if (state & ODS_SELECTED) arrowState |= DFCS_PUSHED;
  if (state & ODS_DISABLED) arrowState |= DFCS_INACTIVE;
  CRect arrow = arrowRect;
  pDC->DrawFrameControl(&arrow, DFC_SCROLL, arrowState);

  CRect rect = item.rcItem;
  pDC->DrawEdge(rect, EDGE_SUNKEN, BF_RECT);
  rect.DeflateRect(::GetSystemMetrics(SM_CXEDGE), ::GetSystemMetrics(SM_CYEDGE));
  // The arrow stops one edge short of the right side, so after the deflation its width alone
  // reaches its left side: 100 wide, edge 2 and arrow 17 leave right at 81.
  rect.right -= arrowRect.Width();
  return rect;
}

void DrawPickerButtonText(CDC* pDC, const CString& text, CRect rect, bool disabled, COLORREF colour) {
  if (text.IsEmpty()) return;
  const UINT format = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
  const int oldMode = pDC->SetBkMode(TRANSPARENT);
  if (disabled) {
    // The highlight copy goes first, so that the shadow copy drawn over it stays whole.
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
