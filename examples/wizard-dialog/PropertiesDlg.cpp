// PropertiesDlg.cpp: the map's properties
//

#include "pch.h"
#include "WizardDialog.h"
#include "PropertiesDlg.h"
#include "afxdialogex.h"


// CPropertiesDlg dialog

IMPLEMENT_DYNAMIC(CPropertiesDlg, CDialogEx)

CPropertiesDlg::CPropertiesDlg(CWnd* pParent /*=nullptr*/)
	: CDialogEx(IDD_PROPERTIES, pParent)
	, m_strTitle(_T(""))
	, m_dScale(50000.0)
	, m_bSelfCheck(FALSE)
{
}

CPropertiesDlg::~CPropertiesDlg()
{
}

void CPropertiesDlg::DoDataExchange(CDataExchange* pDX)
{
	CDialogEx::DoDataExchange(pDX);
	DDX_Text(pDX, IDC_TITLE, m_strTitle);
	DDV_MaxChars(pDX, m_strTitle, 40);
	DDX_Text(pDX, IDC_SCALE, m_dScale);
	DDV_MinMaxDouble(pDX, m_dScale, 1.0, 10000000.0);
}


BEGIN_MESSAGE_MAP(CPropertiesDlg, CDialogEx)
	ON_MESSAGE(WM_APP, &CPropertiesDlg::OnSelfCheck)
END_MESSAGE_MAP()


// CPropertiesDlg message handlers

BOOL CPropertiesDlg::OnInitDialog()
{
	CDialogEx::OnInitDialog();

	if (m_bSelfCheck)
		PostMessage(WM_APP);

	return TRUE;  // the first control gets the focus
}

// The unattended run: a user's edits, then OK.
LRESULT CPropertiesDlg::OnSelfCheck(WPARAM, LPARAM)
{
	SetDlgItemText(IDC_TITLE, _T("Roads of the county"));
	SetDlgItemText(IDC_SCALE, _T("25000"));
	OnOK();
	return 0;
}
