
// WizardDialog.h: the application's main header
//

#pragma once

#ifndef __AFXWIN_H__
	#error "include 'pch.h' before including this file for PCH"
#endif

#include "resource.h"		// main symbols


// CWizardDialogApp:
// See WizardDialog.cpp for the implementation of this class
//

class CWizardDialogApp : public CWinApp
{
public:
	CWizardDialogApp();

// Overrides
public:
	virtual BOOL InitInstance();

// Implementation
	BOOL m_bSelfCheck;	// /check: the dialogs drive themselves and the exit code says how it went

	DECLARE_MESSAGE_MAP()
};

extern CWizardDialogApp theApp;
