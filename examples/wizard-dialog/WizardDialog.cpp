
// WizardDialog.cpp: the application's class
//
//   WizardDialog.exe           shows the dialog
//   WizardDialog.exe /check    runs every dialog through its paces unattended
//                              and exits with 0 when all went as expected
//

#include "pch.h"
#include "framework.h"
#include "WizardDialog.h"
#include "WizardDialogDlg.h"

#ifdef _DEBUG
#define new DEBUG_NEW
#endif


// CWizardDialogApp

BEGIN_MESSAGE_MAP(CWizardDialogApp, CWinApp)
	ON_COMMAND(ID_HELP, &CWinApp::OnHelp)
END_MESSAGE_MAP()


// CWizardDialogApp: construction

CWizardDialogApp::CWizardDialogApp()
	: m_bSelfCheck(FALSE)
{
	// let the restart manager restart the application
	m_dwRestartManagerSupportFlags = AFX_RESTART_MANAGER_SUPPORT_RESTART;

	// The application's real start is InitInstance
}


// The application object, one per program

CWizardDialogApp theApp;


// CWizardDialogApp: the start

BOOL CWizardDialogApp::InitInstance()
{
	// Registers the common controls the dialog uses (version 6 of the
	// controls, with visual styles, asks for it).
	INITCOMMONCONTROLSEX InitCtrls;
	InitCtrls.dwSize = sizeof(InitCtrls);
	// The classes of every common control the application uses.
	InitCtrls.dwICC = ICC_WIN95_CLASSES;
	InitCommonControlsEx(&InitCtrls);

	CWinApp::InitInstance();


	AfxEnableControlContainer();

	// The shell manager, for dialogs with shell tree or list views.
	CShellManager *pShellManager = new CShellManager;

	// The visual manager with the system's look for the framework's controls
	CMFCVisualManager::SetDefaultManager(RUNTIME_CLASS(CMFCVisualManagerWindows));

	// Settings are kept under HKEY_CURRENT_USER\Software\<this key>\WizardDialog
	SetRegistryKey(_T("Local Wizard-Made Applications"));

	m_bSelfCheck = m_lpCmdLine != nullptr && _tcsstr(m_lpCmdLine, _T("/check")) != nullptr;

	CWizardDialogDlg dlg;
	m_pMainWnd = &dlg;
	INT_PTR nResponse = dlg.DoModal();
	if (nResponse == IDOK)
	{
		// The dialog closed with OK: keep its settings
		WriteProfileString(_T("Settings"), _T("Name"), dlg.m_strName);
		WriteProfileInt(_T("Settings"), _T("Opacity"), dlg.m_nOpacity);
	}
	else if (nResponse == IDCANCEL)
	{
		// The dialog closed with Cancel: nothing to keep
	}
	else if (nResponse == -1)
	{
		TRACE(traceAppMsg, 0, "Warning: dialog creation failed, so application is terminating unexpectedly.\n");
	}

	if (m_bSelfCheck)
		m_nExitCode = dlg.FinishSelfCheck(nResponse);

	// The shell manager goes with the dialog.
	if (pShellManager != nullptr)
	{
		delete pShellManager;
	}

#if !defined(_AFXDLL) && !defined(_AFX_NO_MFC_CONTROLS_IN_DIALOGS)
	ControlBarCleanUp();
#endif

	// The dialog has closed: end the application rather than start its
	// message pump.
	return FALSE;
}

