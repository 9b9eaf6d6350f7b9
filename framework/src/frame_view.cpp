// CFrameWnd and CView.
#include <afxwin.h>

// Creates frame windows and drives the painting of views. WM_INITIALUPDATE leads to
// OnInitialUpdate and on to OnUpdate, which invalidates the client area; the WM_PAINT that follows
// runs OnPrepareDC and then OnDraw. Both classes delete themselves in PostNcDestroy, so their
// objects must come from new and must not be touched once the window is gone.
IMPLEMENT_DYNCREATE(CFrameWnd, CWnd)
IMPLEMENT_DYNAMIC(CView, CWnd)

const CRect CFrameWnd::rectDefault(CW_USEDEFAULT, CW_USEDEFAULT, 0, 0);

CFrameWnd::CFrameWnd() : m_bHelpMode(FALSE) {}

BOOL CFrameWnd::Create(LPCWSTR lpszClassName, LPCWSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                       CWnd* pParentWnd, LPCWSTR lpszMenuName, DWORD dwExStyle, CCreateContext* pContext) {
  HMENU menu = nullptr;
  if (lpszMenuName != nullptr) {
    menu = ::LoadMenuW(AfxFindResourceHandle(lpszMenuName, RT_MENU), lpszMenuName);
    if (menu == nullptr) return FALSE;
  }
  // The default rectangle lets the system place and size the frame.
  bool systemPlaced = CRect(rect) == rectDefault;
  int x = systemPlaced ? CW_USEDEFAULT : rect.left;
  int y = systemPlaced ? CW_USEDEFAULT : rect.top;
  // rectDefault has zero for right and bottom, so a subtraction would give no usable size;
  // CW_USEDEFAULT is passed as it is.
  int width = systemPlaced ? CW_USEDEFAULT : rect.right - rect.left;
  int height = systemPlaced ? CW_USEDEFAULT : rect.bottom - rect.top;
  if (!CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, x, y, width, height,
                pParentWnd->GetSafeHwnd(), menu, pContext)) {
    // A window that exists destroys its menu itself; after a failed creation the menu must be
    // freed here.
    if (menu != nullptr) ::DestroyMenu(menu);
    return FALSE;
  }
  return TRUE;
}

BOOL CFrameWnd::PreCreateWindow(CREATESTRUCT& cs) {
  if (cs.lpszClass == nullptr) {
    cs.lpszClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursorW(nullptr, IDC_ARROW),
                                       reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1));
  }
  return TRUE;
}

void CFrameWnd::PostNcDestroy() { delete this; }

BEGIN_MESSAGE_MAP(CView, CWnd)
  ON_WM_PAINT()
  ON_MESSAGE(WM_INITIALUPDATE, &CView::OnInitialUpdateMessage)
END_MESSAGE_MAP()

CView::CView() : m_pDocument(nullptr) {}

void CView::OnInitialUpdate() { OnUpdate(nullptr, 0, nullptr); }

void CView::OnPrepareDC(CDC*, CPrintInfo*) {}

void CView::OnUpdate(CView*, LPARAM, CObject*) { Invalidate(TRUE); }

BOOL CView::PreCreateWindow(CREATESTRUCT& cs) {
  if (cs.lpszClass == nullptr) {
    cs.lpszClass =
        AfxRegisterWndClass(CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, ::LoadCursorW(nullptr, IDC_ARROW),
                            reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1));
  }
  if (cs.style & WS_BORDER) {
    cs.dwExStyle |= WS_EX_CLIENTEDGE;
    cs.style &= ~WS_BORDER;
  }
  return TRUE;
}

void CView::PostNcDestroy() { delete this; }

void CView::OnPaint() {
  // Constructing the CPaintDC validates the update region, without which WM_PAINT would keep
  // coming; its destructor ends the paint after OnDraw.
  CPaintDC dc(this);
  OnPrepareDC(&dc);
  OnDraw(&dc);
}

LRESULT CView::OnInitialUpdateMessage(WPARAM, LPARAM) {
  OnInitialUpdate();
  return 0;
}
