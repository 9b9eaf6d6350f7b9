
// WizardDialogDlg.cpp: the main dialog
//

#include "pch.h"
#include "framework.h"
#include "WizardDialog.h"
#include "WizardDialogDlg.h"
#include "PropertiesDlg.h"
#include "afxdialogex.h"

#ifdef _DEBUG
// In debug builds each new in this file records its source file and line, so MFC's leak dump can
// name the place.
#define new DEBUG_NEW
#endif


// CAboutDlg: the About box

class CAboutDlg : public CDialogEx
{
public:
	CAboutDlg();

// Dialog Data
#ifdef AFX_DESIGN_TIME
	enum { IDD = IDD_ABOUTBOX };
#endif

	protected:
	virtual void DoDataExchange(CDataExchange* pDX);    // DDX/DDV support
	virtual BOOL OnInitDialog();

// Implementation
protected:
	DECLARE_MESSAGE_MAP()
};

CAboutDlg::CAboutDlg() : CDialogEx(IDD_ABOUTBOX)
{
}

void CAboutDlg::DoDataExchange(CDataExchange* pDX)
{
	CDialogEx::DoDataExchange(pDX);
}

// The base call comes first because it runs the exchange and sets the dialog up. If the version
// resource does not open, the version control keeps the text of the dialog template.
BOOL CAboutDlg::OnInitDialog()
{
	CDialogEx::OnInitDialog();

	// The version line from the program's own version resource.
	CFileVersionInfo info;
	if (info.Open(AfxGetInstanceHandle()))
	{
		CString strVersion;
		strVersion.Format(_T("%s, version %s"), info.GetProductName(), info.GetProductVersion());
		SetDlgItemText(IDC_VERSION, strVersion);
	}
	return TRUE;
}

BEGIN_MESSAGE_MAP(CAboutDlg, CDialogEx)
END_MESSAGE_MAP()


// CWizardDialogDlg dialog



CWizardDialogDlg::CWizardDialogDlg(CWnd* pParent /*=nullptr*/)
	: CDialogEx(IDD_WIZARDDIALOG_DIALOG, pParent)
	, m_strName(_T("Roads"))
	, m_crFill(RGB(56, 142, 142))
	, m_eAnchor(LAYOUT_CENTER)
	, m_nRamp(3)
	, m_strUnits(_T("Metres"))
	, m_strProjection(_T("Gauss-Kruger"))
	, m_nLayer(1)
	, m_strStyle(_T("Dashed"))
	, m_nOpacity(80)
	, m_nWidth(2)
	, m_strUser(_T("surveyor"))
	, m_bAutosave(TRUE)
	, m_nGrid(10)
	, m_dMapScale(50000.0)
	, m_nHelpRequests(0)
	, m_nCheckFailure(0)
{
	// LoadIcon returns a shared icon, so no destructor has to free it. OnInitDialog, OnPaint and
	// OnQueryDragIcon all use this handle.
	m_hIcon = AfxGetApp()->LoadIcon(IDR_MAINFRAME);
}

// Runs in both directions: from members to controls when the dialog opens, and back with
// validation on OK. The DDX_Control calls stand first so that the values below meet attached
// controls. They pass over a member that already has a window, such as the ones FillLists
// attached.
void CWizardDialogDlg::DoDataExchange(CDataExchange* pDX)
{
	CDialogEx::DoDataExchange(pDX);
	DDX_Control(pDX, IDC_CAPTION, m_caption);
	DDX_Control(pDX, IDC_FILL, m_fillPicker);
	DDX_Control(pDX, IDC_ANCHOR, m_anchorPicker);
	DDX_Control(pDX, IDC_RAMP, m_rampCombo);
	DDX_Control(pDX, IDC_UNITS, m_unitsCombo);
	DDX_Control(pDX, IDC_PROJECTION, m_projectionCombo);
	DDX_Control(pDX, IDC_LAYERS, m_layerList);
	DDX_Control(pDX, IDC_STYLES, m_styleList);
	DDX_Control(pDX, IDC_OPACITY, m_opacitySlider);
	DDX_Control(pDX, IDC_WIDTH_SPIN, m_widthSpin);
	DDX_Control(pDX, IDC_PROGRESS, m_progress);
	DDX_Control(pDX, IDC_DATE, m_dateCtrl);
	DDX_Control(pDX, IDC_FEATURES, m_featureList);
	DDX_Control(pDX, IDC_FOLDERS, m_folderTree);
	DDX_Control(pDX, IDC_ANIMATION, m_animation);
	DDX_Control(pDX, IDC_WEBSITE, m_website);
	DDX_Control(pDX, IDC_REFRESH, m_refreshButton);
	DDX_Text(pDX, IDC_NAME, m_strName);
	// A DDV call must follow the DDX call of its own control, which gets the focus if validation
	// fails. On loading it also limits the edit to 20 characters. A failure on saving stops the
	// exchange, so the members further down keep their old values.
	DDV_MaxChars(pDX, m_strName, 20);
	DDX_ColourPicker(pDX, IDC_FILL, m_crFill);
	DDX_LayoutPicker(pDX, IDC_ANCHOR, m_eAnchor);
	DDX_CBIndex(pDX, IDC_RAMP, m_nRamp);
	DDX_CBString(pDX, IDC_UNITS, m_strUnits);
	// Matches the whole string, where DDX_CBString above accepts the first entry that begins with
	// the text.
	DDX_CBStringExact(pDX, IDC_PROJECTION, m_strProjection);
	// The layer is kept as a zero-based position, so a change in the list's order changes what a
	// given number means. The style below is kept as text and does not depend on the order.
	DDX_LBIndex(pDX, IDC_LAYERS, m_nLayer);
	DDX_LBString(pDX, IDC_STYLES, m_strStyle);
	DDX_Slider(pDX, IDC_OPACITY, m_nOpacity);
	DDX_Text(pDX, IDC_WIDTH, m_nWidth);
	// The same limits as the spin range set in OnInitDialog; change both together.
	DDV_MinMaxInt(pDX, m_nWidth, 1, 10);
}

BEGIN_MESSAGE_MAP(CWizardDialogDlg, CDialogEx)
	ON_WM_SYSCOMMAND()
	ON_WM_PAINT()
	ON_WM_QUERYDRAGICON()
	ON_WM_HSCROLL()
	ON_BN_CLICKED(IDC_SETTINGS, &CWizardDialogDlg::OnBnClickedSettings)
	ON_BN_CLICKED(IDC_PROPERTIES, &CWizardDialogDlg::OnBnClickedProperties)
	ON_BN_CLICKED(IDC_BROWSE, &CWizardDialogDlg::OnBnClickedBrowse)
	ON_BN_CLICKED(IDC_FOLDER, &CWizardDialogDlg::OnBnClickedFolder)
	ON_BN_CLICKED(IDC_REFRESH, &CWizardDialogDlg::OnBnClickedRefresh)
	ON_MESSAGE(WM_COMMANDHELP, &CWizardDialogDlg::OnCommandHelp)
	ON_MESSAGE(WM_APP, &CWizardDialogDlg::OnSelfCheck)
END_MESSAGE_MAP()


// CWizardDialogDlg message handlers

BOOL CWizardDialogDlg::OnInitDialog()
{
	// The lists are filled before the exchange selects in them.
	FillLists();

	// Attaches the remaining controls and loads the members into them. The calls on m_caption,
	// m_widthSpin and m_progress below need this to have happened.
	CDialogEx::OnInitDialog();

	// "About..." goes into the window menu; its ID must be in the system
	// command range.
	ASSERT((IDM_ABOUTBOX & 0xFFF0) == IDM_ABOUTBOX);
	ASSERT(IDM_ABOUTBOX < 0xF000);

	CMenu* pSysMenu = GetSystemMenu(FALSE);
	if (pSysMenu != nullptr)
	{
		BOOL bNameValid;
		CString strAboutMenu;
		bNameValid = strAboutMenu.LoadString(IDS_ABOUTBOX);
		ASSERT(bNameValid);
		// Without the string, a release build, where ASSERT is empty, adds neither a separator nor
		// a blank item.
		if (!strAboutMenu.IsEmpty())
		{
			pSysMenu->AppendMenu(MF_SEPARATOR);
			pSysMenu->AppendMenu(MF_STRING, IDM_ABOUTBOX, strAboutMenu);
		}
	}

	// The dialog's icons, big and small: a dialog application's main window
	// gets none by itself.
	SetIcon(m_hIcon, TRUE);
	SetIcon(m_hIcon, FALSE);

	// The controls that the exchange does not fill.
	m_caption.SetConstantText(_T("Panelkit"));
	m_caption.SetWindowText(_T("Map layer"));
	m_widthSpin.SetBuddy(GetDlgItem(IDC_WIDTH));
	m_widthSpin.SetRange32(1, 10);
	// Set after the range, because the control clips a position to the range in force. It matches
	// the width the exchange has put into the edit.
	m_widthSpin.SetPos32(m_nWidth);
	m_progress.SetRange32(0, 100);
	// Starts level with the opacity slider; OnHScroll keeps it so when the slider moves.
	m_progress.SetPos(m_nOpacity);
	SYSTEMTIME surveyed = {};
	surveyed.wYear = 2026;
	surveyed.wMonth = 5;
	surveyed.wDay = 17;
	m_dateCtrl.SetTime(&surveyed);
	m_folderTree.DisplayTree(nullptr, FALSE);
	if (m_animation.Load(MAKEINTRESOURCE(IDR_ANIMATION), _T("GIF")))
		m_animation.Draw();
	m_website.SetLinkUrl(_T("https://www.example.com/maps"));
	m_refreshButton.LoadBitmap(IDB_REFRESH);
	m_refreshButton.SetToolTipText(_T("Refresh the features"));

	// The message is posted, not sent, so OnSelfCheck runs from the dialog's message loop once
	// this function has returned.
	if (theApp.m_bSelfCheck)
		PostMessage(WM_APP);

	return TRUE;  // the first control gets the focus
}

void CWizardDialogDlg::FillLists()
{
	// The exchange has not attached these members yet, so they are attached by hand. An empty list
	// would give the exchange nothing to select: "Metres" has to be in the combo before m_strUnits
	// is looked up.
	m_unitsCombo.SubclassDlgItem(IDC_UNITS, this);
	m_projectionCombo.SubclassDlgItem(IDC_PROJECTION, this);
	m_layerList.SubclassDlgItem(IDC_LAYERS, this);
	m_styleList.SubclassDlgItem(IDC_STYLES, this);
	m_opacitySlider.SubclassDlgItem(IDC_OPACITY, this);
	m_featureList.SubclassDlgItem(IDC_FEATURES, this);

	const LPCTSTR units[] = {_T("Metres"), _T("Feet"), _T("Degrees")};
	for (LPCTSTR unit : units)
		m_unitsCombo.AddString(unit);
	const LPCTSTR projections[] = {_T("Geographic"), _T("Gauss-Kruger"), _T("Albers"), _T("Lambert")};
	for (LPCTSTR projection : projections)
		m_projectionCombo.AddString(projection);
	const LPCTSTR layers[] = {_T("Rivers"), _T("Roads"), _T("Parcels")};
	for (LPCTSTR layer : layers)
		m_layerList.AddString(layer);
	const LPCTSTR styles[] = {_T("Solid"), _T("Dashed"), _T("Dotted")};
	for (LPCTSTR style : styles)
		m_styleList.AddString(style);
	// The same span as the progress bar, so OnHScroll can hand the position over unscaled.
	m_opacitySlider.SetRange(0, 100);

	// SetExtendedStyle replaces the whole set, so the styles already there are merged in.
	m_featureList.SetExtendedStyle(m_featureList.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
	m_featureList.InsertColumn(0, _T("Feature"), LVCFMT_LEFT, 90);
	m_featureList.InsertColumn(1, _T("Kind"), LVCFMT_LEFT, 60);
	m_featureList.InsertColumn(2, _T("Length"), LVCFMT_RIGHT, 60);
	const struct { LPCTSTR name, kind, length; } features[] = {
		{_T("Main street"), _T("line"), _T("1.2 km")},
		{_T("Ring road"), _T("line"), _T("8.4 km")},
		{_T("Town hall"), _T("point"), _T("")},
	};
	for (int i = 0; i < static_cast<int>(_countof(features)); ++i)
	{
		// The other columns use the returned index, which can differ from i if the list sorts its
		// items.
		int nItem = m_featureList.InsertItem(i, features[i].name);
		m_featureList.SetItemText(nItem, 1, features[i].kind);
		m_featureList.SetItemText(nItem, 2, features[i].length);
	}
}

void CWizardDialogDlg::OnSysCommand(UINT nID, LPARAM lParam)
{
	// Windows uses the low four bits of a system command itself, so they are masked off before
	// comparing; 0xF012, for instance, compares as 0xF010.
	if ((nID & 0xFFF0) == IDM_ABOUTBOX)
	{
		CAboutDlg dlgAbout;
		dlgAbout.DoModal();
	}
	else
	{
		CDialogEx::OnSysCommand(nID, lParam);
	}
}

// A minimized dialog draws its icon itself.

void CWizardDialogDlg::OnPaint()
{
	if (IsIconic())
	{
		// Created in this branch alone: a paint DC validates the window, which would leave the
		// base class's OnPaint nothing to draw.
		CPaintDC dc(this);

		SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), 0);

		int cxIcon = GetSystemMetrics(SM_CXICON);
		int cyIcon = GetSystemMetrics(SM_CYICON);
		CRect rect;
		GetClientRect(&rect);
		// Centres the icon, rounding an odd gap up: a width of 35 and an icon of 32 give (3 + 1) /
		// 2 = 2.
		int x = (rect.Width() - cxIcon + 1) / 2;
		int y = (rect.Height() - cyIcon + 1) / 2;

		dc.DrawIcon(x, y, m_hIcon);
	}
	else
	{
		CDialogEx::OnPaint();
	}
}

// The cursor shown while the minimized window is dragged.
HCURSOR CWizardDialogDlg::OnQueryDragIcon()
{
	return static_cast<HCURSOR>(m_hIcon);
}

// The opacity slider drives the progress bar.
void CWizardDialogDlg::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
	// pScrollBar is null for the window's own scroll bar. The position is read from the slider
	// because nPos holds one only while the thumb is dragged or dropped.
	if (pScrollBar != nullptr && pScrollBar->GetDlgCtrlID() == IDC_OPACITY)
		m_progress.SetPos(m_opacitySlider.GetPos());
	CDialogEx::OnHScroll(nSBCode, nPos, pScrollBar);
}

void CWizardDialogDlg::OnBnClickedSettings()
{
	CSettingsDialog dlg(this);
	// The static_casts are unchecked, so each pointer type must agree with the class named in
	// RUNTIME_CLASS.
	CGeneralPage* pGeneral = static_cast<CGeneralPage*>(
		dlg.AddPage(RUNTIME_CLASS(CGeneralPage), _T("General"), IDD_PROPPAGE_GENERAL));
	CDisplayPage* pDisplay = static_cast<CDisplayPage*>(
		dlg.AddPage(RUNTIME_CLASS(CDisplayPage), _T("Display"), IDD_PROPPAGE_DISPLAY, pGeneral));
	CPreviewView* pPreview = static_cast<CPreviewView*>(
		dlg.AddPage(RUNTIME_CLASS(CPreviewView), _T("Preview"), 0, _T("general")));
	pGeneral->m_strUser = m_strUser;
	pGeneral->m_bAutosave = m_bAutosave;
	pDisplay->m_nGrid = m_nGrid;
	// Taken from the picker, since m_crFill stays at its old value until the next saving exchange.
	pPreview->m_crPreview = m_fillPicker.GetColour();
	dlg.SetTitle(_T("Settings"));
	dlg.SetLogoText(_T("WizardDialog"));
	// The dialog pages live as long as dlg does: their members hold what
	// the user left in them.
	if (dlg.DoModal() == IDOK)
	{
		// After any result but IDOK the dialog's own members stay unchanged. pPreview is not used
		// here: a CView deletes itself when its window is destroyed.
		m_strUser = pGeneral->m_strUser;
		m_bAutosave = pGeneral->m_bAutosave;
		m_nGrid = pDisplay->m_nGrid;
		CString strSaved;
		AfxFormatString1(strSaved, IDS_SAVED, m_strUser);
		m_caption.SetWindowText(strSaved);
	}
}

void CWizardDialogDlg::OnBnClickedProperties()
{
	CPropertiesDlg dlg(this);
	dlg.m_strTitle = m_strMapTitle;
	dlg.m_dScale = m_dMapScale;
	// Tells the properties dialog that this is the unattended run. The title and scale come back
	// after IDOK alone.
	dlg.m_bSelfCheck = theApp.m_bSelfCheck;
	if (dlg.DoModal() == IDOK)
	{
		m_strMapTitle = dlg.m_strTitle;
		m_dMapScale = dlg.m_dScale;
	}
}

void CWizardDialogDlg::OnBnClickedBrowse()
{
	CFileDialog dlg(TRUE, _T("wl"), nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST,
		_T("Line files (*.wl)|*.wl|Programs (*.exe)|*.exe|All files (*.*)|*.*||"), this);
	if (dlg.DoModal() == IDOK)
	{
		// The full path is kept, while the dialog shows just the file name.
		m_strFile = dlg.GetPathName();
		SetDlgItemText(IDC_FILE, dlg.GetFileName());
	}
}

void CWizardDialogDlg::OnBnClickedFolder()
{
	// A folder picked earlier is where the dialog starts; null leaves the starting place to the
	// system.
	CFolderPickerDialog dlg(m_strFolder.IsEmpty() ? nullptr : m_strFolder.GetString(), 0, this);
	if (dlg.DoModal() == IDOK)
		m_strFolder = dlg.GetFolderPath();
}

void CWizardDialogDlg::OnBnClickedRefresh()
{
	// Moves the bar by its step, 10 by default, so 80 becomes 90. The slider stays put, and its
	// next move sets the bar level again.
	m_progress.StepIt();
}

// The Help button's command reaches the application (ON_COMMAND(ID_HELP,
// &CWinApp::OnHelp)), which asks the windows for their help.
LRESULT CWizardDialogDlg::OnCommandHelp(WPARAM, LPARAM)
{
	// Counts the request. The nonzero result tells the framework that help was given, so it looks
	// no further.
	++m_nHelpRequests;
	return TRUE;
}

LRESULT CWizardDialogDlg::OnSelfCheck(WPARAM, LPARAM)
{
	m_nCheckFailure = RunSelfCheck();
	if (m_nCheckFailure != 0)
	{
		TRACE(_T("self-check failed at %d\n"), m_nCheckFailure);
		// IDABORT is not IDOK, so InitInstance saves no settings after a failed run.
		EndDialog(IDABORT);	// not OnOK, whose exchange could stop at a message box
	}
	else
	{
		// Success takes the normal way out: the exchange validates and saves, then the dialog ends
		// with IDOK and InitInstance writes the name and opacity.
		OnOK();
	}
	return 0;
}
