// The colour dialog sample: the main dialog, with a Panelkit colour picker
// for the fill, a line width, an opacity as a number and as a scroll bar,
// and a preview of the result; and the About box with a link.
#include "pch.h"

#include "colour_dialog.h"
#include "colour_dialog_dlg.h"

COLORREF PreviewColour(COLORREF crFill, int nOpacity) {
  const COLORREF face = ::GetSysColor(COLOR_3DFACE);
  auto mix = [nOpacity](int over, int under) { return (over * nOpacity + under * (100 - nOpacity)) / 100; };
  return RGB(mix(GetRValue(crFill), GetRValue(face)), mix(GetGValue(crFill), GetGValue(face)),
             mix(GetBValue(crFill), GetBValue(face)));
}

// ---- the About box ----

CAboutDlg::CAboutDlg() : CDialogEx(IDD_ABOUTBOX) {}

void CAboutDlg::DoDataExchange(CDataExchange* pDX) {
  CDialogEx::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_WEBSITE, m_website);
}

BEGIN_MESSAGE_MAP(CAboutDlg, CDialogEx)
END_MESSAGE_MAP()

// ---- the main dialog ----

CColourDialogDlg::CColourDialogDlg(CWnd* pParent)
    : CDialogEx(IDD_COLOURDIALOG_DIALOG, pParent), m_crFill(RGB(56, 142, 142)), m_nLineWidth(1),
      m_nOpacity(80), m_bSelfCheck(false), m_nCheckFailure(0) {
  m_hIcon = AfxGetApp()->LoadIcon(IDR_MAINFRAME);
}

void CColourDialogDlg::DoDataExchange(CDataExchange* pDX) {
  CDialogEx::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_FILL_COLOUR, m_fillPicker);
  DDX_Control(pDX, IDC_OPACITY_BAR, m_opacityBar);
  DDX_ColourPicker(pDX, IDC_FILL_COLOUR, m_crFill);
  DDX_Radio(pDX, IDC_THIN, m_nLineWidth);
  DDX_Text(pDX, IDC_OPACITY, m_nOpacity);
  DDV_MinMaxInt(pDX, m_nOpacity, 0, 100);
}

BEGIN_MESSAGE_MAP(CColourDialogDlg, CDialogEx)
  ON_WM_SYSCOMMAND()
  ON_WM_PAINT()
  ON_WM_QUERYDRAGICON()
  ON_WM_CTLCOLOR()
  ON_WM_HSCROLL()
  ON_MESSAGE(COLOUR_SELENDOK, &CColourDialogDlg::OnFillChosen)
  ON_EN_CHANGE(IDC_OPACITY, &CColourDialogDlg::OnOpacityChanged)
  ON_MESSAGE(WM_APP, &CColourDialogDlg::OnSelfCheck)
END_MESSAGE_MAP()

BOOL CColourDialogDlg::OnInitDialog() {
  CDialogEx::OnInitDialog();

  // "About..." goes into the window menu; its ID must be in the system
  // command range.
  ASSERT((IDM_ABOUTBOX & 0xFFF0) == IDM_ABOUTBOX);
  ASSERT(IDM_ABOUTBOX < 0xF000);

  CMenu* pSysMenu = GetSystemMenu(FALSE);
  if (pSysMenu != nullptr) {
    CString strAboutMenu;
    BOOL bNameValid = strAboutMenu.LoadString(IDS_ABOUTBOX);
    ASSERT(bNameValid);
    if (bNameValid && !strAboutMenu.IsEmpty()) {
      pSysMenu->AppendMenu(MF_SEPARATOR);
      pSysMenu->AppendMenu(MF_STRING, IDM_ABOUTBOX, strAboutMenu);
    }
  }

  // The dialog's icons, big and small (the framework does not do it for a
  // dialog application's main window).
  SetIcon(m_hIcon, TRUE);
  SetIcon(m_hIcon, FALSE);

  m_opacityBar.SetScrollRange(0, 100);
  m_opacityBar.SetScrollPos(m_nOpacity);
  ShowPreview(m_crFill);

  if (m_bSelfCheck) PostMessage(WM_APP);
  return TRUE;  // the first control gets the focus
}

void CColourDialogDlg::OnSysCommand(UINT nID, LPARAM lParam) {
  if ((nID & 0xFFF0) == IDM_ABOUTBOX) {
    CAboutDlg dlgAbout;
    dlgAbout.DoModal();
  } else {
    CDialogEx::OnSysCommand(nID, lParam);
  }
}

// A minimized dialog draws its icon itself.
void CColourDialogDlg::OnPaint() {
  if (IsIconic()) {
    CPaintDC dc(this);
    SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), 0);
    int cxIcon = GetSystemMetrics(SM_CXICON);
    int cyIcon = GetSystemMetrics(SM_CYICON);
    CRect rect;
    GetClientRect(&rect);
    int x = (rect.Width() - cxIcon + 1) / 2;
    int y = (rect.Height() - cyIcon + 1) / 2;
    dc.DrawIcon(x, y, m_hIcon);
  } else {
    CDialogEx::OnPaint();
  }
}

// The cursor shown while the minimized window is dragged.
HCURSOR CColourDialogDlg::OnQueryDragIcon() { return static_cast<HCURSOR>(m_hIcon); }

HBRUSH CColourDialogDlg::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
  if (pWnd != nullptr && pWnd->GetDlgCtrlID() == IDC_PREVIEW) return m_previewBrush;
  return CDialogEx::OnCtlColor(pDC, pWnd, nCtlColor);
}

void CColourDialogDlg::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) {
  if (pScrollBar == nullptr || pScrollBar->GetDlgCtrlID() != IDC_OPACITY_BAR) {
    CDialogEx::OnHScroll(nSBCode, nPos, pScrollBar);
    return;
  }
  int position = pScrollBar->GetScrollPos();
  switch (nSBCode) {
    case SB_LINELEFT: position -= 1; break;
    case SB_LINERIGHT: position += 1; break;
    case SB_PAGELEFT: position -= 10; break;
    case SB_PAGERIGHT: position += 10; break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: position = static_cast<int>(nPos); break;
    default: return;
  }
  position = position < 0 ? 0 : position > 100 ? 100 : position;
  pScrollBar->SetScrollPos(position);
  SetDlgItemInt(IDC_OPACITY, static_cast<UINT>(position));  // OnOpacityChanged follows
}

void CColourDialogDlg::OnOpacityChanged() {
  BOOL bNumber = FALSE;
  int opacity = static_cast<int>(GetDlgItemInt(IDC_OPACITY, &bNumber));
  if (!bNumber || opacity < 0 || opacity > 100) return;  // OK reports it
  m_nOpacity = opacity;
  m_opacityBar.SetScrollPos(opacity);
  ShowPreview(m_fillPicker.GetColour());
}

// The picker reports the colour its popup closed on.
LRESULT CColourDialogDlg::OnFillChosen(WPARAM wParam, LPARAM) {
  ShowPreview(static_cast<COLORREF>(wParam));
  return 0;
}

void CColourDialogDlg::ShowPreview(COLORREF crFill) {
  m_previewBrush.DeleteObject();
  m_previewBrush.CreateSolidBrush(PreviewColour(PanelkitGdiColour(crFill), m_nOpacity));
  if (CWnd* pPreview = GetDlgItem(IDC_PREVIEW)) pPreview->Invalidate();
}

LRESULT CColourDialogDlg::OnSelfCheck(WPARAM, LPARAM) {
  m_nCheckFailure = RunSelfCheck();
  OnOK();
  return 0;
}
