// The colour dialog sample: a dialog-based application as an application
// wizard makes it, with a Panelkit colour picker in its dialog. The chosen
// settings are kept in the registry between runs.
//
//   colour-dialog.exe           shows the dialog
//   colour-dialog.exe /check    runs the dialog through its paces unattended
//                               and exits with 0 when all went as expected
#include "pch.h"

#include "colour_dialog.h"
#include "colour_dialog_dlg.h"

BEGIN_MESSAGE_MAP(CColourDialogApp, CWinApp)
END_MESSAGE_MAP()

CColourDialogApp::CColourDialogApp() {}

// The one application object.
CColourDialogApp theApp;

BOOL CColourDialogApp::InitInstance() {
  // Visual styles and the common controls the dialog uses.
  INITCOMMONCONTROLSEX InitCtrls;
  InitCtrls.dwSize = sizeof(InitCtrls);
  InitCtrls.dwICC = ICC_WIN95_CLASSES;
  InitCommonControlsEx(&InitCtrls);

  CWinApp::InitInstance();

  AfxEnableControlContainer();

  // Settings go to HKEY_CURRENT_USER\Software\Panelkit Samples\colour-dialog.
  SetRegistryKey(_T("Panelkit Samples"));

  const bool bSelfCheck = m_lpCmdLine != nullptr && wcsstr(m_lpCmdLine, L"/check") != nullptr;

  // An unattended run starts from the default settings.
  if (bSelfCheck) WriteProfileString(_T("Settings"), nullptr, nullptr);

  CColourDialogDlg dlg;
  dlg.m_crFill = GetProfileInt(_T("Settings"), _T("Fill"), RGB(56, 142, 142));
  dlg.m_nLineWidth = GetProfileInt(_T("Settings"), _T("Line width"), 1);
  dlg.m_nOpacity = GetProfileInt(_T("Settings"), _T("Opacity"), 80);
  dlg.m_bSelfCheck = bSelfCheck;
  m_pMainWnd = &dlg;
  INT_PTR nResponse = dlg.DoModal();
  if (nResponse == IDOK) {
    WriteProfileInt(_T("Settings"), _T("Fill"), static_cast<int>(dlg.m_crFill));
    WriteProfileInt(_T("Settings"), _T("Line width"), dlg.m_nLineWidth);
    WriteProfileInt(_T("Settings"), _T("Opacity"), dlg.m_nOpacity);
  } else if (nResponse == -1) {
    TRACE(L"Warning: dialog creation failed, so application is terminating unexpectedly.\n");
  }
  if (bSelfCheck) m_nExitCode = dlg.FinishSelfCheck(nResponse);

  // The dialog has closed: end the application rather than start its message pump.
  return FALSE;
}
