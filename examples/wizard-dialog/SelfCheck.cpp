// SelfCheck.cpp: the unattended run (/check), which the test of the
// installed package uses. Once the main dialog is up it checks what the
// usual idioms set up, works every control and every dialog as a user
// would, and closes with OK; the application then saves the settings and
// FinishSelfCheck checks them. Each check has a number, the exit code of
// the first that failed.
//

#include "pch.h"
#include "WizardDialog.h"
#include "WizardDialogDlg.h"
#include "SelfCheck.h"
#include "SettingsUser.h"

#ifndef _AFXDLL
#error "the framework is a DLL: _AFXDLL is defined"
#endif

namespace
{

CDialogAnswer* g_pAnswer = nullptr;

BOOL CALLBACK CollectDialogs(HWND hWnd, LPARAM lParam)
{
	TCHAR szClass[16] = {};
	::GetClassName(hWnd, szClass, 16);
	if (lstrcmp(szClass, _T("#32770")) == 0 && ::IsWindowVisible(hWnd))
		reinterpret_cast<CArray<HWND, HWND>*>(lParam)->Add(hWnd);
	return TRUE;
}

CString WindowText(CWnd* pWnd)
{
	CString strText;
	if (pWnd != nullptr)
		pWnd->GetWindowText(strText);
	return strText;
}

CString SystemFolder()
{
	TCHAR szFolder[MAX_PATH];
	::GetWindowsDirectory(szFolder, MAX_PATH);
	return szFolder;
}

CString ProgramPath()
{
	TCHAR szPath[MAX_PATH];
	::GetModuleFileName(nullptr, szPath, MAX_PATH);
	return szPath;
}

}  // namespace

CDialogAnswer::CDialogAnswer(int nButton, std::function<void(HWND)> prepare)
	: m_nButton(nButton), m_prepare(std::move(prepare)), m_nOpenBefore(0), m_nAnswered(0)
{
	CArray<HWND, HWND> open;
	::EnumThreadWindows(::GetCurrentThreadId(), CollectDialogs, reinterpret_cast<LPARAM>(&open));
	for (INT_PTR i = 0; i < open.GetSize() && m_nOpenBefore < static_cast<int>(_countof(m_hOpenBefore)); ++i)
		m_hOpenBefore[m_nOpenBefore++] = open[i];
	g_pAnswer = this;
	m_nTimer = ::SetTimer(nullptr, 0, 50, &CDialogAnswer::OnTimer);
}

CDialogAnswer::~CDialogAnswer()
{
	::KillTimer(nullptr, m_nTimer);
	g_pAnswer = nullptr;
}

void CALLBACK CDialogAnswer::OnTimer(HWND, UINT, UINT_PTR, DWORD)
{
	if (g_pAnswer != nullptr)
		g_pAnswer->Look();
}

void CDialogAnswer::Look()
{
	if (m_nAnswered > 0)
		return;
	CArray<HWND, HWND> open;
	::EnumThreadWindows(::GetCurrentThreadId(), CollectDialogs, reinterpret_cast<LPARAM>(&open));
	for (INT_PTR i = 0; i < open.GetSize(); ++i)
	{
		HWND hDialog = open[i];
		bool bOld = false;
		for (int j = 0; j < m_nOpenBefore; ++j)
			bOld = bOld || m_hOpenBefore[j] == hDialog;
		if (bOld || !::IsWindowEnabled(hDialog))
			continue;
		++m_nAnswered;
		if (m_prepare)
			m_prepare(hDialog);
		::PostMessage(hDialog, WM_COMMAND, MAKEWPARAM(m_nButton, BN_CLICKED), 0);
		return;
	}
}


int CWizardDialogDlg::RunSelfCheck()
{
	int nFailure = CheckStrings();
	if (nFailure == 0)
		nFailure = CheckControls();
	if (nFailure == 0)
		nFailure = CheckExchange();
	if (nFailure == 0)
		nFailure = CheckDialogs();
	return nFailure;
}

// Strings, resources and the application's managers.
int CWizardDialogDlg::CheckStrings()
{
	// A CString through "..." as it is.
	CString strText;
	strText.Format(_T("%s has %d layers"), m_strName, 3);
	if (strText != _T("Roads has 3 layers"))
		return 10;
	TCHAR szBuffer[64];
	swprintf(szBuffer, _countof(szBuffer), _T("[%s]"), m_strName);
	if (lstrcmp(szBuffer, _T("[Roads]")) != 0)
		return 11;
	TRACE(_T("self-check of %s\n"), m_strName);

	// The standard strings of afxres.rc, with a status prompt and a tooltip.
	const UINT standardCommands[] = {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, ID_FILE_SAVE_AS, ID_FILE_PRINT,
		ID_EDIT_UNDO, ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE, ID_APP_ABOUT, ID_APP_EXIT, ID_HELP};
	for (UINT nID : standardCommands)
	{
		CString strPrompt;
		if (!strPrompt.LoadString(nID) || strPrompt.Find(_T('\n')) <= 0)
			return 12;
	}
	CString strGreeting;
	AfxFormatString2(strGreeting, IDS_GREETING, m_strName, _T("The map"));
	if (strGreeting != _T("Hello, Roads! The map is ready."))
		return 13;
	CString strSaved;
	AfxFormatString1(strSaved, IDS_SAVED, _T("%1 and %2"));
	if (strSaved != _T("Settings saved for %1 and %2."))
		return 14;

	// The managers InitInstance made.
	CShellManager* pShellManager = CShellManager::GetManager();
	LPITEMIDLIST pidl = nullptr;
	if (pShellManager == nullptr || !pShellManager->ItemFromPath(SystemFolder(), pidl) || pidl == nullptr)
		return 15;
	pShellManager->FreeItem(pidl);
	if (!CMFCVisualManager::GetInstance()->IsKindOf(RUNTIME_CLASS(CMFCVisualManagerWindows)))
		return 16;
	if (theApp.m_dwRestartManagerSupportFlags != AFX_RESTART_MANAGER_SUPPORT_RESTART)
		return 17;
	return 0;
}

// Every control is in place and does what its class says.
int CWizardDialogDlg::CheckControls()
{
	const struct { CWnd* pControl; int nID; } controls[] = {
		{&m_caption, IDC_CAPTION}, {&m_fillPicker, IDC_FILL}, {&m_anchorPicker, IDC_ANCHOR},
		{&m_rampCombo, IDC_RAMP}, {&m_unitsCombo, IDC_UNITS}, {&m_projectionCombo, IDC_PROJECTION},
		{&m_layerList, IDC_LAYERS}, {&m_styleList, IDC_STYLES}, {&m_opacitySlider, IDC_OPACITY},
		{&m_widthSpin, IDC_WIDTH_SPIN}, {&m_progress, IDC_PROGRESS}, {&m_dateCtrl, IDC_DATE},
		{&m_featureList, IDC_FEATURES}, {&m_folderTree, IDC_FOLDERS}, {&m_animation, IDC_ANIMATION},
		{&m_website, IDC_WEBSITE}, {&m_refreshButton, IDC_REFRESH},
	};
	for (const auto& control : controls)
		if (control.pControl->m_hWnd == nullptr || control.pControl->m_hWnd != GetDlgItem(control.nID)->GetSafeHwnd())
			return 30;

	// Panelkit's controls.
	if ((m_fillPicker.GetColour() & 0x00FFFFFF) != (m_crFill & 0x00FFFFFF))
		return 31;
	if (m_anchorPicker.GetLayoutType() != m_eAnchor)
		return 32;
	COLORREF ramp[256] = {};
	if (m_rampCombo.GetCount() != 43 || !m_rampCombo.GetColorScheme(ramp))
		return 33;
	if (m_website.GetLinkUrl() != _T("https://www.example.com/maps"))
		return 34;
	if (!m_refreshButton.LoadBitmap(IDB_REFRESH))
		return 35;
	if (WindowText(&m_caption) != _T("Map layer"))
		return 36;
	if (!m_animation.IsAnimatedGIF() || m_animation.GetFrameCount() != 3 || !m_animation.IsPlaying())
		return 37;
	if (m_folderTree.GetCount() == 0)
		return 38;
	CFileVersionInfo version;
	if (!version.Open(AfxGetInstanceHandle()) || version.GetProductName() != _T("WizardDialog"))
		return 39;

	// The framework's controls.
	CString strLayer;
	m_layerList.GetText(2, strLayer);
	if (m_layerList.GetCount() != 3 || strLayer != _T("Parcels") || m_layerList.FindStringExact(-1, _T("roads")) != 1)
		return 40;
	if (m_featureList.GetColumnCount() != 3 || m_featureList.GetItemCount() != 3 ||
		m_featureList.GetItemText(1, 2) != _T("8.4 km") || m_featureList.GetItemText(0, 0) != _T("Main street"))
		return 41;
	m_featureList.SetItemState(2, LVIS_SELECTED, LVIS_SELECTED);
	POSITION pos = m_featureList.GetFirstSelectedItemPosition();
	if (pos == nullptr || m_featureList.GetNextSelectedItem(pos) != 2 || pos != nullptr)
		return 42;
	int nLower = -1, nUpper = -1;
	m_progress.GetRange(nLower, nUpper);
	if (nLower != 0 || nUpper != 100 || m_progress.GetPos() != m_nOpacity)
		return 43;
	SendMessage(WM_COMMAND, MAKEWPARAM(IDC_REFRESH, BN_CLICKED), reinterpret_cast<LPARAM>(m_refreshButton.m_hWnd));
	if (m_progress.GetPos() != m_nOpacity + 10)
		return 44;
	m_widthSpin.GetRange32(nLower, nUpper);
	if (nLower != 1 || nUpper != 10 || m_widthSpin.GetPos32() != 2 || m_widthSpin.GetBuddy()->GetDlgCtrlID() != IDC_WIDTH)
		return 45;
	m_widthSpin.SetPos32(5);
	if (GetDlgItemInt(IDC_WIDTH) != 5)
		return 46;
	if (m_opacitySlider.GetRangeMin() != 0 || m_opacitySlider.GetRangeMax() != 100 || m_opacitySlider.GetPos() != 80)
		return 47;
	m_opacitySlider.SetPos(55);
	SendMessage(WM_HSCROLL, MAKEWPARAM(TB_THUMBPOSITION, 55), reinterpret_cast<LPARAM>(m_opacitySlider.m_hWnd));
	if (m_progress.GetPos() != 55)
		return 48;
	SYSTEMTIME surveyed = {};
	if (m_dateCtrl.GetTime(&surveyed) != GDT_VALID || surveyed.wYear != 2026 || surveyed.wMonth != 5 || surveyed.wDay != 17)
		return 49;

	// The dialog opened centred on the screen's work area.
	CRect rectDialog, rectWork;
	GetWindowRect(&rectDialog);
	::SystemParametersInfo(SPI_GETWORKAREA, 0, &rectWork, 0);
	if (abs(rectDialog.CenterPoint().x - rectWork.CenterPoint().x) > 1 || abs(rectDialog.CenterPoint().y - rectWork.CenterPoint().y) > 1)
		return 50;
	return 0;
}

// The data exchange, both ways, and a validation that fails.
int CWizardDialogDlg::CheckExchange()
{
	// What OnInitDialog's exchange showed.
	if (WindowText(GetDlgItem(IDC_NAME)) != _T("Roads") || GetDlgItem(IDC_NAME)->SendMessage(EM_GETLIMITTEXT) != 20)
		return 70;
	if (m_rampCombo.GetCurSel() != 3 || m_unitsCombo.GetCurSel() != 0 || m_projectionCombo.GetCurSel() != 1)
		return 71;
	if (m_layerList.GetCurSel() != 1 || m_styleList.GetCurSel() != 1)
		return 72;

	// A user's changes, taken back into the members.
	SetDlgItemText(IDC_NAME, _T("Rivers"));
	m_rampCombo.SetCurSel(5);
	m_unitsCombo.SetCurSel(1);
	m_projectionCombo.SetWindowText(_T("Albers"));
	m_layerList.SetCurSel(2);
	m_styleList.SetCurSel(2);
	SetDlgItemInt(IDC_WIDTH, 3);
	if (!UpdateData(TRUE))
		return 73;
	if (m_strName != _T("Rivers") || m_nRamp != 5 || m_strUnits != _T("Feet") || m_strProjection != _T("Albers") ||
		m_nLayer != 2 || m_strStyle != _T("Dotted") || m_nOpacity != 55 || m_nWidth != 3)
		return 74;

	// Loading again selects by text: a prefix in a list, the whole text in
	// the exact exchange; a text no item has goes into a combo box's field.
	m_strUnits = _T("Deg");
	m_strStyle = _T("Sol");
	m_strProjection = _T("Transverse Mercator");
	UpdateData(FALSE);
	CString strProjection;
	m_projectionCombo.GetWindowText(strProjection);
	if (m_unitsCombo.GetCurSel() != 2 || m_styleList.GetCurSel() != 0 || strProjection != _T("Transverse Mercator"))
		return 75;

	// A width out of its range fails the exchange after a message box (the
	// member has the number: the validation follows the exchange).
	SetDlgItemInt(IDC_WIDTH, 11);
	{
		CDialogAnswer answer(IDOK);
		if (UpdateData(TRUE) || answer.Answered() != 1)
			return 76;
	}
	SetDlgItemInt(IDC_WIDTH, 4);
	if (!UpdateData(TRUE) || m_nWidth != 4)
		return 77;
	return 0;
}

// The commands and the dialogs the main dialog opens.
int CWizardDialogDlg::CheckDialogs()
{
	// The Help button's command goes through the application's message map.
	SendMessage(WM_COMMAND, MAKEWPARAM(ID_HELP, BN_CLICKED), 0);
	if (m_nHelpRequests != 1)
		return 100;

	// The second dialog, modal over this one; it fills itself in.
	SendMessage(WM_COMMAND, MAKEWPARAM(IDC_PROPERTIES, BN_CLICKED), 0);
	if (m_strMapTitle != _T("Roads of the county") || m_dMapScale != 25000.0)
		return 101;

	// The settings dialog, with this one as its parent. A user types a new
	// name into the General page and leaves with Escape: nothing changes
	// here. Then another goes through every page and clicks OK: the pages'
	// members, read after DoModal, have what the user left in them.
	{
		CSettingsUser user(m_hWnd, CSettingsUser::pressEscape, {_T("surveyor"), _T("nobody")});
		SendMessage(WM_COMMAND, MAKEWPARAM(IDC_SETTINGS, BN_CLICKED), 0);
		if (int nStep = user.Finish())
			return 120 + nStep;
	}
	if (m_strUser != _T("surveyor") || !m_bAutosave || m_nGrid != 10 || WindowText(&m_caption) != _T("Map layer"))
		return 131;
	{
		CSettingsUser user(m_hWnd, CSettingsUser::clickOK, {_T("surveyor"), _T("cartographer"), 10, 25, m_crFill});
		SendMessage(WM_COMMAND, MAKEWPARAM(IDC_SETTINGS, BN_CLICKED), 0);
		if (int nStep = user.Finish())
			return 150 + nStep;
	}
	if (m_strUser != _T("cartographer") || m_bAutosave || m_nGrid != 25)
		return 110;
	if (WindowText(&m_caption) != _T("Settings saved for cartographer."))
		return 111;

	// The file dialog, given the program's own path.
	const CString strProgram = ProgramPath();
	{
		CDialogAnswer answer(IDOK, [&strProgram](HWND hDialog) {
			::SetDlgItemText(hDialog, 0x480, strProgram);	// the file name field
			::SetDlgItemText(hDialog, 0x47C, strProgram);	// the same as a combo box
		});
		SendMessage(WM_COMMAND, MAKEWPARAM(IDC_BROWSE, BN_CLICKED), 0);
		if (answer.Answered() != 1 || m_strFile.CompareNoCase(strProgram) != 0)
			return 112;
	}
	if (WindowText(GetDlgItem(IDC_FILE)).CompareNoCase(_T("WizardDialog.exe")) != 0)
		return 113;

	// The folder dialog, opened on the system folder and closed with OK.
	m_strFolder = SystemFolder();
	m_strFolder.MakeLower();
	{
		CDialogAnswer answer(IDOK);
		SendMessage(WM_COMMAND, MAKEWPARAM(IDC_FOLDER, BN_CLICKED), 0);
		if (answer.Answered() != 1 || m_strFolder.CompareNoCase(SystemFolder()) != 0)
			return 114;
	}

	// A message box from a string resource.
	{
		CString strShown;
		CDialogAnswer answer(IDOK, [&strShown](HWND hDialog) {
			TCHAR szText[256] = {};
			::GetDlgItemText(hDialog, 0xFFFF, szText, 256);	// the message box's text
			strShown = szText;
		});
		if (AfxMessageBox(IDP_CHECK_DONE, MB_OKCANCEL | MB_ICONINFORMATION) != IDOK || answer.Answered() != 1)
			return 115;
		if (strShown != _T("The check has gone through every dialog."))
			return 116;
	}

	// The About box from the window menu, centred on this dialog.
	{
		CString strVersion;
		CRect rectAbout;
		CDialogAnswer answer(IDOK, [&](HWND hDialog) {
			TCHAR szText[128] = {};
			::GetDlgItemText(hDialog, IDC_VERSION, szText, 128);
			strVersion = szText;
			::GetWindowRect(hDialog, &rectAbout);
		});
		SendMessage(WM_SYSCOMMAND, IDM_ABOUTBOX, 0);
		CRect rectMain;
		GetWindowRect(&rectMain);
		if (answer.Answered() != 1 || strVersion != _T("WizardDialog, version 1.0.0.1"))
			return 117;
		if (abs(rectAbout.CenterPoint().x - rectMain.CenterPoint().x) > 1 || abs(rectAbout.CenterPoint().y - rectMain.CenterPoint().y) > 1)
			return 118;
	}
	return 0;
}

int CWizardDialogDlg::FinishSelfCheck(INT_PTR nResponse)
{
	if (m_nCheckFailure != 0)
		return m_nCheckFailure;
	if (nResponse != IDOK)
		return 140;
	// OK took the dialog's data and the application saved it.
	if (m_strName != _T("Rivers") || m_nWidth != 4)
		return 141;
	CWinApp* pApp = AfxGetApp();
	if (pApp->GetProfileString(_T("Settings"), _T("Name")) != _T("Rivers") || pApp->GetProfileInt(_T("Settings"), _T("Opacity"), -1) != 55)
		return 142;
	// What a static build calls at the end of InitInstance frees the visual
	// manager: the next one asked for is the plain one.
	ControlBarCleanUp();
	if (CMFCVisualManager::GetInstance()->IsKindOf(RUNTIME_CLASS(CMFCVisualManagerWindows)))
		return 143;
	return 0;
}
