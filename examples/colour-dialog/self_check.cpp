// The sample's unattended run (/check), used by the test of the installed
// package: once the dialog is up it checks what the usual idioms set up,
// changes every setting as a user would, and closes with OK; the
// application then saves the settings and FinishSelfCheck checks them.
#include "pch.h"

#include "colour_dialog.h"
#include "colour_dialog_dlg.h"

namespace {
const COLORREF kChosenFill = RGB(255, 0, 0);
int g_openingOpacity = -1;
}  // namespace

// The number of the first check that failed, 0 when all held.
int CColourDialogDlg::RunSelfCheck() {
  if (m_fillPicker.m_hWnd != GetDlgItem(IDC_FILL_COLOUR)->GetSafeHwnd()) return 1;
  if ((m_fillPicker.GetStyle() & BS_TYPEMASK) != BS_OWNERDRAW) return 2;
  if ((m_fillPicker.GetColour() & 0x00FFFFFF) != (m_crFill & 0x00FFFFFF)) return 3;
  CMenu* pSysMenu = GetSystemMenu(FALSE);
  if (pSysMenu == nullptr || pSysMenu->GetMenuItemID(pSysMenu->GetMenuItemCount() - 1) != IDM_ABOUTBOX)
    return 4;
  if (m_hIcon == nullptr || GetIcon(TRUE) != m_hIcon || GetIcon(FALSE) != m_hIcon) return 5;
  if (SendMessage(WM_QUERYDRAGICON) != reinterpret_cast<LRESULT>(m_hIcon)) return 6;
  if (IsDlgButtonChecked(IDC_THIN + m_nLineWidth) != BST_CHECKED) return 7;
  if (m_opacityBar.GetScrollPos() != m_nOpacity) return 8;

  // One step left on the scroll bar shows in the field.
  g_openingOpacity = m_nOpacity;
  SendMessage(WM_HSCROLL, MAKEWPARAM(SB_LINELEFT, 0), reinterpret_cast<LPARAM>(m_opacityBar.m_hWnd));
  if (static_cast<int>(GetDlgItemInt(IDC_OPACITY)) != g_openingOpacity - 1) return 9;

  // The picker's popup closes on red: the preview follows.
  m_fillPicker.SendMessage(COLOUR_SELENDOK, kChosenFill | 0xFF000000, 0);
  LOGBRUSH brush = {};
  m_previewBrush.GetLogBrush(&brush);
  if (brush.lbColor != PreviewColour(kChosenFill, g_openingOpacity - 1)) return 10;

  CheckDlgButton(IDC_THIN + m_nLineWidth, BST_UNCHECKED);
  CheckDlgButton(IDC_THICK, BST_CHECKED);
  return 0;
}

int CColourDialogDlg::FinishSelfCheck(INT_PTR nResponse) {
  if (m_nCheckFailure != 0) return m_nCheckFailure;
  if (nResponse != IDOK) return 20;
  if ((m_crFill & 0x00FFFFFF) != kChosenFill) return 21;
  if (m_nLineWidth != 2) return 22;
  if (m_nOpacity != g_openingOpacity - 1) return 23;
  // Saved where the next run reads them.
  CWinApp* app = AfxGetApp();
  if (app->GetProfileInt(L"Settings", L"Line width", -1) != 2) return 24;
  if ((app->GetProfileInt(L"Settings", L"Fill", 0) & 0x00FFFFFF) != kChosenFill) return 25;
  return 0;
}
