// SettingsPages.cpp: the pages of the settings dialog
//

#include "pch.h"
#include "WizardDialog.h"
#include "SettingsPages.h"

#ifdef _DEBUG
#define new DEBUG_NEW
#endif


// CGeneralPage

IMPLEMENT_DYNCREATE(CGeneralPage, CDialog)

CGeneralPage::CGeneralPage(CWnd* pParent /*=nullptr*/)
	: CDialog(IDD_PROPPAGE_GENERAL, pParent)
	, m_bAutosave(TRUE)
{
}

CGeneralPage::~CGeneralPage()
{
}

void CGeneralPage::DoDataExchange(CDataExchange* pDX)
{
	CDialog::DoDataExchange(pDX);
	DDX_Text(pDX, IDC_USER, m_strUser);
	DDV_MaxChars(pDX, m_strUser, 32);
	DDX_Check(pDX, IDC_AUTOSAVE, m_bAutosave);
}

BEGIN_MESSAGE_MAP(CGeneralPage, CDialog)
END_MESSAGE_MAP()


// CDisplayPage

IMPLEMENT_DYNCREATE(CDisplayPage, CDialog)

CDisplayPage::CDisplayPage(CWnd* pParent /*=nullptr*/)
	: CDialog(IDD_PROPPAGE_DISPLAY, pParent)
	, m_nGrid(10)
{
}

CDisplayPage::~CDisplayPage()
{
}

void CDisplayPage::DoDataExchange(CDataExchange* pDX)
{
	CDialog::DoDataExchange(pDX);
	DDX_Control(pDX, IDC_GRID, m_gridSlider);
	DDX_Slider(pDX, IDC_GRID, m_nGrid);
}

BEGIN_MESSAGE_MAP(CDisplayPage, CDialog)
END_MESSAGE_MAP()

BOOL CDisplayPage::OnInitDialog()
{
	m_gridSlider.SubclassDlgItem(IDC_GRID, this);
	m_gridSlider.SetRange(1, 50);
	m_gridSlider.SetTicFreq(5);
	CDialog::OnInitDialog();	// the slider has its range before the exchange sets its position
	return TRUE;
}


// CPreviewView

IMPLEMENT_DYNCREATE(CPreviewView, CView)

CPreviewView::CPreviewView()
	: m_crPreview(RGB(46, 139, 87))
{
}

void CPreviewView::OnDraw(CDC* pDC)
{
	CRect rect;
	GetClientRect(&rect);
	pDC->FillSolidRect(&rect, ::GetSysColor(COLOR_WINDOW));
	rect.DeflateRect(20, 20);
	// The picker's colour keeps Panelkit's flag in its top byte, which GDI
	// would read as palette flags.
	pDC->FillSolidRect(&rect, PanelkitGdiColour(m_crPreview));
	pDC->SetBkMode(TRANSPARENT);
	pDC->DrawText(_T("Preview"), &rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}
