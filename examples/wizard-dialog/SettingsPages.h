#pragma once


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

protected:
	virtual void DoDataExchange(CDataExchange* pDX);    // DDX/DDV support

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
