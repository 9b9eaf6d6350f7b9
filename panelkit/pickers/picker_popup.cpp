// CPickerPopup: the popups' shared handlers over their PopupInput.
#include <panelkit/picker_popup.h>

#include "popup_input.h"
#include "popup_placement.h"
#include "popup_window_support.h"

// A handler running: the popup is deleted when the last one returns, if its
// window went meanwhile (the picker's parent may destroy the picker, and the
// popup with it, while a message from the popup is on its way).
class CPickerPopup::HandlerScope {
 public:
  explicit HandlerScope(CPickerPopup* pPopup) : m_pPopup(pPopup) { ++m_pPopup->m_nRunningHandlers; }
  ~HandlerScope() {
    if (--m_pPopup->m_nRunningHandlers == 0 && m_pPopup->m_bDeletePending) delete m_pPopup;
  }
  HandlerScope(const HandlerScope&) = delete;
  HandlerScope& operator=(const HandlerScope&) = delete;

 private:
  CPickerPopup* m_pPopup;
};

BEGIN_MESSAGE_MAP(CPickerPopup, CWnd)
  ON_WM_NCDESTROY()
  ON_WM_LBUTTONUP()
  ON_WM_PAINT()
  ON_WM_MOUSEMOVE()
  ON_WM_KEYDOWN()
  ON_WM_KILLFOCUS()
  ON_WM_ACTIVATEAPP()
  ON_MESSAGE(WM_PRINTCLIENT, &CPickerPopup::OnPrintClient)
END_MESSAGE_MAP()

CPickerPopup::CPickerPopup()
    : m_pParent(NULL), m_pInput(NULL), m_nRunningHandlers(0), m_bDeletePending(false) {
  m_WindowRect.SetRectEmpty();
  panelkit::CreateMessageFont(m_Font);
}

CPickerPopup::~CPickerPopup() {}

BOOL CPickerPopup::CreatePopupWindow(CPoint p, CWnd* pParentWnd) {
  return CWnd::CreateEx(0, panelkit::PopupWindowClass(), _T(""), WS_POPUP | WS_VISIBLE, p.x, p.y, 100, 100,
                        pParentWnd->GetSafeHwnd(), 0, NULL);
}

void CPickerPopup::MoveOnScreen(const CRect& wanted) {
  CRect pickerRect;
  m_pParent->GetWindowRect(pickerRect);
  m_WindowRect = panelkit::ToWindow(
      panelkit::KeepPopupOnScreen(panelkit::ToLogic(wanted), panelkit::ScreenSize(), pickerRect.Height()));
  MoveWindow(m_WindowRect, TRUE);
}

BOOL CPickerPopup::PreTranslateMessage(MSG* pMsg) {
  panelkit::RelayAndKeepCapture(*this, m_ToolTip, pMsg);
  return CWnd::PreTranslateMessage(pMsg);
}

void CPickerPopup::OnPaint() {
  CPaintDC dc(this);
  DrawPopup(&dc);
}

// Drawing into a caller's device context, as for a window image.
LRESULT CPickerPopup::OnPrintClient(WPARAM wParam, LPARAM) {
  DrawPopup(CDC::FromHandle(reinterpret_cast<HDC>(wParam)));
  return 0;
}

void CPickerPopup::OnMouseMove(UINT nFlags, CPoint point) {
  HandlerScope running(this);
  m_pInput->OnMouseMove(panelkit::ToLogic(point));
  if (GetSafeHwnd() != NULL) CWnd::OnMouseMove(nFlags, point);
}

void CPickerPopup::OnLButtonUp(UINT nFlags, CPoint point) {
  HandlerScope running(this);
  CWnd::OnLButtonUp(nFlags, point);
  m_pInput->OnButtonUp(panelkit::CurrentMessageInside(m_WindowRect));
}

void CPickerPopup::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
  HandlerScope running(this);
  panelkit::ArrowKey key;
  if (panelkit::ArrowKeyOf(nChar, &key)) {
    m_pInput->OnArrowKey(key);
    if (GetSafeHwnd() != NULL) CWnd::OnKeyDown(nChar, nRepCnt, nFlags);
  } else if (nChar == VK_RETURN || nChar == VK_SPACE) {
    m_pInput->Accept();
  } else if (nChar == VK_ESCAPE) {
    m_pInput->Cancel();
  } else {
    CWnd::OnKeyDown(nChar, nRepCnt, nFlags);
  }
}

void CPickerPopup::OnKillFocus(CWnd* pNewWnd) {
  CWnd::OnKillFocus(pNewWnd);
  // The popup stays open; it just stops taking the mouse.
  panelkit::ReleaseMouseOf(*this);
}

void CPickerPopup::OnActivateApp(BOOL bActive, DWORD dwThreadID) {
  HandlerScope running(this);
  CWnd::OnActivateApp(bActive, dwThreadID);
  if (!bActive) m_pInput->Cancel();
}

void CPickerPopup::OnNcDestroy() {
  CWnd::OnNcDestroy();
  // The popup is always on the heap and nobody else deletes it.
  if (m_nRunningHandlers > 0) {
    m_bDeletePending = true;
  } else {
    delete this;
  }
}
