// The colour dialog sample: the main dialog and the About box.
#pragma once

// The fill as the preview shows it at the opacity (percent), over the
// dialog's face colour.
COLORREF PreviewColour(COLORREF crFill, int nOpacity);

class CAboutDlg : public CDialogEx {
 public:
  CAboutDlg();

  enum { IDD = IDD_ABOUTBOX };

 protected:
  void DoDataExchange(CDataExchange* pDX) override;

  CHyperLink m_website;

  DECLARE_MESSAGE_MAP()
};

class CColourDialogDlg : public CDialogEx {
 public:
  explicit CColourDialogDlg(CWnd* pParent = nullptr);

  enum { IDD = IDD_COLOURDIALOG_DIALOG };

  // The dialog's data.
  COLORREF m_crFill;
  int m_nLineWidth;  // 0 thin, 1 medium, 2 thick
  int m_nOpacity;    // percent

  // Unattended run (/check): the dialog checks itself once it is up and
  // closes; FinishSelfCheck gives the exit code (0: all as expected).
  bool m_bSelfCheck;
  int FinishSelfCheck(INT_PTR nResponse);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;

  afx_msg void OnSysCommand(UINT nID, LPARAM lParam);
  afx_msg void OnPaint();
  afx_msg HCURSOR OnQueryDragIcon();
  afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
  afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
  afx_msg LRESULT OnFillChosen(WPARAM wParam, LPARAM lParam);
  afx_msg void OnOpacityChanged();
  afx_msg LRESULT OnSelfCheck(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

  HICON m_hIcon;
  CColourPicker m_fillPicker;
  CScrollBar m_opacityBar;
  CBrush m_previewBrush;
  int m_nCheckFailure;

 private:
  void ShowPreview(COLORREF crFill);
  int RunSelfCheck();
};
