// CDialogEx: a CDialog that can paint its background in a colour of its
// own. The children that ask their parent for a static's, a button's or the
// dialog's colours (labels, group boxes, check boxes, read-only edits) then
// show it behind their text; editable fields keep their own.
#pragma once
#include <panelframe/dialog.h>

class PANELFRAME_API CDialogEx : public CDialog {
  DECLARE_DYNAMIC(CDialogEx)

 public:
  CDialogEx();
  explicit CDialogEx(UINT nIDTemplate, CWnd* pParentWnd = NULL);
  explicit CDialogEx(LPCWSTR lpszTemplateName, CWnd* pParentWnd = NULL);

  // The background colour; (COLORREF)-1 goes back to the system's dialog colour.
  void SetBackgroundColor(COLORREF color, BOOL bRepaint = TRUE);
  COLORREF GetBackgroundColor() const { return m_clrBackground; }

 protected:
  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);

  COLORREF m_clrBackground;
  CBrush m_brBackground;

  DECLARE_MESSAGE_MAP()
};
