#pragma once

// The application's settings, which the pages of the settings dialog show
// and change.
struct CAppSettings
{
	CString strUser;
	BOOL bAutosave = TRUE;
	int nGrid = 10;
	COLORREF crPreview = RGB(46, 139, 87);
};


// CGeneralPage: the first dialog page of the settings dialog

class CGeneralPage : public CDialog
{
	DECLARE_DYNCREATE(CGeneralPage)

public:
	CGeneralPage(CWnd* pParent = nullptr);   // standard constructor
	virtual ~CGeneralPage();

// Dialog Data
#ifdef AFX_DESIGN_TIME
	enum { IDD = IDD_PROPPAGE_GENERAL };
#endif
	CString m_strUser;
	BOOL m_bAutosave;

	// Where the page's data goes when the settings dialog takes it (OK);
	// the settings dialog deletes its pages itself.
	CAppSettings* m_pSettings;
	BOOL m_bSelfCheck;

protected:
	virtual void DoDataExchange(CDataExchange* pDX);    // DDX/DDV support
	virtual BOOL OnInitDialog();
	afx_msg LRESULT OnSelfCheck(WPARAM wParam, LPARAM lParam);

	DECLARE_MESSAGE_MAP()
};


// CDisplayPage: the second dialog page

class CDisplayPage : public CDialog
{
	DECLARE_DYNCREATE(CDisplayPage)

public:
	CDisplayPage(CWnd* pParent = nullptr);
	virtual ~CDisplayPage();

#ifdef AFX_DESIGN_TIME
	enum { IDD = IDD_PROPPAGE_DISPLAY };
#endif
	int m_nGrid;
	CAppSettings* m_pSettings;

protected:
	virtual void DoDataExchange(CDataExchange* pDX);
	virtual BOOL OnInitDialog();

	CSliderCtrl m_gridSlider;

	DECLARE_MESSAGE_MAP()
};


// CPreviewView: the view page, which draws the preview colour

class CPreviewView : public CView
{
	DECLARE_DYNCREATE(CPreviewView)

public:
	CPreviewView();
	virtual void OnDraw(CDC* pDC);

	COLORREF m_crPreview;
};

// Times a preview was drawn, for the unattended run.
extern int CPreviewView_s_nDrawn;
