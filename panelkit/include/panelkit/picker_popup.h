// CPickerPopup: what the colour and layout pickers' popups (CColourPopup,
// CLayoutPopup) share under their message maps: the handlers of the mouse,
// the keys, the focus and the application's activation, which hand them to
// the popup's own logic; painting through the popup's DrawPopup; the tooltip
// relay and the capture; and the popup's self-deletion when its window goes,
// deferred while one of these handlers still runs.
//
// Not exported: it is part of both popups' implementation, not a class of
// its own for hosts. Every virtual function of it is one the two popups
// override, so that a class derived from either needs nothing of it.
#pragma once

#include <afxwin.h>
#include <afxcmn.h>

namespace panelkit {
class PopupInput;
}

class CPickerPopup : public CWnd {
 public:
  virtual ~CPickerPopup();

  // Relays the message to the tooltips and takes back the capture, then the base.
  virtual BOOL PreTranslateMessage(MSG* pMsg);

 protected:
  CPickerPopup();

  // Where the handlers send the mouse and the keys; set before the window is made.
  void SetInput(panelkit::PopupInput* pInput) { m_pInput = pInput; }
  // The popup window at p (screen coordinates), owned by pParentWnd's window;
  // TRUE when made.
  BOOL CreatePopupWindow(CPoint p, CWnd* pParentWnd);
  // Moves the window to wanted (screen coordinates), kept on the screen, and
  // remembers the place in m_WindowRect.
  void MoveOnScreen(const CRect& wanted);

  // The whole popup, for WM_PAINT and WM_PRINTCLIENT.
  virtual void DrawPopup(CDC* pDC) = 0;

  afx_msg void OnNcDestroy();
  afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
  afx_msg void OnPaint();
  afx_msg void OnMouseMove(UINT nFlags, CPoint point);
  afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg void OnKillFocus(CWnd* pNewWnd);
  afx_msg void OnActivateApp(BOOL bActive, DWORD dwThreadID);
  afx_msg LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

  CRect m_WindowRect;  // screen coordinates
  CFont m_Font;        // the system's message font
  CToolTipCtrl m_ToolTip;
  CWnd* m_pParent;     // the picker

 private:
  // Marks one of the handlers as running for its scope.
  class HandlerScope;

  panelkit::PopupInput* m_pInput;
  int m_nRunningHandlers;
  bool m_bDeletePending;  // the window went while a handler ran
};
