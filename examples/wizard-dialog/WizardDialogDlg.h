
// WizardDialogDlg.h: the main dialog's header
//

#pragma once

#include "SettingsPages.h"


// CWizardDialogDlg dialog
class CWizardDialogDlg : public CDialogEx
{
// Construction
public:
	CWizardDialogDlg(CWnd* pParent = nullptr);	// standard constructor

// Dialog Data
#ifdef AFX_DESIGN_TIME
	enum { IDD = IDD_WIZARDDIALOG_DIALOG };
#endif
	CString m_strName;
	COLORREF m_crFill;
	LayoutType m_eAnchor;
	int m_nRamp;
	CString m_strUnits;
	CString m_strProjection;
	int m_nLayer;
	CString m_strStyle;
	int m_nOpacity;
	int m_nWidth;
	CString m_strFile;
	CString m_strFolder;
	CString m_strUser;	// what the settings dialog shows and changes
	BOOL m_bAutosave;
	int m_nGrid;
	CString m_strMapTitle;
	double m_dMapScale;

	// The unattended run (/check): once the dialog is up it checks itself and
	// closes; FinishSelfCheck gives the exit code (0: all as expected).
	int FinishSelfCheck(INT_PTR nResponse);

	protected:
	virtual void DoDataExchange(CDataExchange* pDX);	// DDX/DDV support


// Implementation
protected:
	HICON m_hIcon;
	CPrefsStatic m_caption;
	CColourPicker m_fillPicker;
	CLayoutPicker m_anchorPicker;
	CColorScheme m_rampCombo;
	CComboBox m_unitsCombo;
	CComboBox m_projectionCombo;
	CListBox m_layerList;
	CListBox m_styleList;
	CSliderCtrl m_opacitySlider;
	CSpinButtonCtrl m_widthSpin;
	CProgressCtrl m_progress;
	CDateTimeCtrl m_dateCtrl;
	CListCtrl m_featureList;
	CFolderTreeCtrl m_folderTree;
	CPictureEx m_animation;
	CHyperLink m_website;
	CHoverButton m_refreshButton;
	int m_nHelpRequests;
	int m_nCheckFailure;

	// The message map's handlers
	virtual BOOL OnInitDialog();
	afx_msg void OnSysCommand(UINT nID, LPARAM lParam);
	afx_msg void OnPaint();
	afx_msg HCURSOR OnQueryDragIcon();
	afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
	afx_msg void OnBnClickedSettings();
	afx_msg void OnBnClickedProperties();
	afx_msg void OnBnClickedBrowse();
	afx_msg void OnBnClickedFolder();
	afx_msg void OnBnClickedRefresh();
	afx_msg LRESULT OnCommandHelp(WPARAM wParam, LPARAM lParam);
	afx_msg LRESULT OnSelfCheck(WPARAM wParam, LPARAM lParam);
	DECLARE_MESSAGE_MAP()

private:
	void FillLists();
	int RunSelfCheck();
	int CheckStrings();
	int CheckControls();
	int CheckExchange();
	int CheckDialogs();
};
