#pragma once


// CPropertiesDlg: the map's properties, a second dialog the main dialog
// opens with DoModal

class CPropertiesDlg : public CDialogEx
{
	DECLARE_DYNAMIC(CPropertiesDlg)

public:
	CPropertiesDlg(CWnd* pParent = nullptr);   // standard constructor
	virtual ~CPropertiesDlg();

// Dialog Data
#ifdef AFX_DESIGN_TIME
	enum { IDD = IDD_PROPERTIES };
#endif
	CString m_strTitle;
	double m_dScale;
	BOOL m_bSelfCheck;

protected:
	virtual void DoDataExchange(CDataExchange* pDX);    // DDX/DDV support
	virtual BOOL OnInitDialog();
	afx_msg LRESULT OnSelfCheck(WPARAM wParam, LPARAM lParam);

	DECLARE_MESSAGE_MAP()
};
