// CColorDialog over ChooseColor.
#include <afxdlgs.h>

// Wraps the system colour dialog. The constructor and SetCurrentColor prepare m_cc, DoModal shows
// the dialog, and the chosen colour comes back in m_cc.rgbResult.
IMPLEMENT_DYNAMIC(CCommonDialog, CDialog)
IMPLEMENT_DYNAMIC(CColorDialog, CCommonDialog)

CCommonDialog::CCommonDialog(CWnd* pParentWnd) { m_pParentWnd = pParentWnd; }

CColorDialog::CColorDialog(COLORREF clrInit, DWORD dwFlags, CWnd* pParentWnd) : CCommonDialog(pParentWnd) {
  ZeroMemory(&m_cc, sizeof(m_cc));
  m_cc.lStructSize = sizeof(m_cc);
  // ChooseColorW writes edited custom colours back into this array, so later dialogs in the
  // process show them.
  m_cc.lpCustColors = GetSavedCustomColors();
  m_cc.Flags = dwFlags;
  m_cc.rgbResult = clrInit;
  // Without this flag the dialog starts at black, which is colour 0 anyway.
  if (clrInit != 0) m_cc.Flags |= CC_RGBINIT;
}

INT_PTR CColorDialog::DoModal() {
  CWnd* owner = CWnd::GetSafeOwner(m_pParentWnd);
  m_cc.hwndOwner = owner != nullptr ? owner->m_hWnd : nullptr;
  // A cancelled dialog and one that failed to open both give IDCANCEL.
  return ::ChooseColorW(&m_cc) ? IDOK : IDCANCEL;
}

void CColorDialog::SetCurrentColor(COLORREF clr) {
  m_cc.rgbResult = clr;
  m_cc.Flags |= CC_RGBINIT;
}

COLORREF* PASCAL CColorDialog::GetSavedCustomColors() {
  static COLORREF colours[16] = {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF,
                                 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF,
                                 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF};
  return colours;
}
