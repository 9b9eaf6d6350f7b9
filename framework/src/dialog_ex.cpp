// CDialogEx: the dialog's own background colour, for the dialog and the
// children that draw on it.
#include <afxdialogex.h>

// Keeps a colour and a matching brush, and lets the brush decide how painting goes. While
// m_brBackground holds a handle, the erase and control-colour handlers use it; while it is empty,
// both fall back to CDialog. SetBackgroundColor changes the two together.
IMPLEMENT_DYNAMIC(CDialogEx, CDialog)

BEGIN_MESSAGE_MAP(CDialogEx, CDialog)
  ON_WM_ERASEBKGND()
  ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

namespace {
const COLORREF kSystemColour = static_cast<COLORREF>(-1);
}

CDialogEx::CDialogEx() : m_clrBackground(kSystemColour) {}

CDialogEx::CDialogEx(UINT nIDTemplate, CWnd* pParentWnd)
    : CDialog(nIDTemplate, pParentWnd), m_clrBackground(kSystemColour) {}

CDialogEx::CDialogEx(LPCWSTR lpszTemplateName, CWnd* pParentWnd)
    : CDialog(lpszTemplateName, pParentWnd), m_clrBackground(kSystemColour) {}

void CDialogEx::SetBackgroundColor(COLORREF color, BOOL bRepaint) {
  m_brBackground.DeleteObject();
  m_clrBackground = color;
  // With kSystemColour no brush is made, and the empty brush returns both handlers to CDialog's
  // painting.
  if (color != kSystemColour) m_brBackground.CreateSolidBrush(color);
  if (bRepaint && m_hWnd != nullptr) RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

BOOL CDialogEx::OnEraseBkgnd(CDC* pDC) {
  if (m_brBackground.GetSafeHandle() == nullptr) return CDialog::OnEraseBkgnd(pDC);
  CRect client;
  GetClientRect(client);
  pDC->FillRect(client, &m_brBackground);
  return TRUE;
}

HBRUSH CDialogEx::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
  if (m_brBackground.GetSafeHandle() != nullptr &&
      (nCtlColor == CTLCOLOR_DLG || nCtlColor == CTLCOLOR_STATIC || nCtlColor == CTLCOLOR_BTN)) {
    // Text is drawn on the DC's own background colour, so it must match the brush or labels show
    // as boxes.
    pDC->SetBkColor(m_clrBackground);
    return static_cast<HBRUSH>(m_brBackground.GetSafeHandle());
  }
  return CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
}
