// CLayoutPopup: the popup window over LayoutPopupLogic. The logic decides
// what is highlighted and what is sent; this class sizes and paints the grid,
// relays tooltips and ends its own life.
#include <panelkit/layout_picker.h>

#include "layout_popup_logic.h"
#include "layout_table.h"
#include "popup_window_support.h"
#include "popup_placement.h"

// Cell indexes from the logic are used directly on m_eLayouts, so a length different from the
// logic's table must stop the build.
static_assert(sizeof(CLayoutPopup::m_eLayouts) / sizeof(CLayoutPopup::m_eLayouts[0]) ==
                  panelkit::kLayoutTableSize,
              "one table, two names");

const LayoutEntry CLayoutPopup::m_eLayouts[9] = {
#define LAYOUT_TABLE_ROW(layout, name) {layout, name},
#include "layout_table_rows.inc"
#undef LAYOUT_TABLE_ROW
};
// Defined here, so that the library exports them to hosts that take their address.
const int CLayoutPopup::m_nNumColours;
const int CLayoutPopup::m_nNumColumns;
const int CLayoutPopup::m_nNumRows;

// What the popup's logic asks of the window.
class CLayoutPopup::Bridge : public panelkit::LayoutPopupWindow {
 public:
  explicit Bridge(CLayoutPopup& popup) : logic(*this), m_popup(popup) {}

  void RedrawCell(int index) override {
    // Without a window, GetDC would hand out the device context of the whole screen, and the cell
    // would be painted there.
    if (m_popup.GetSafeHwnd() == NULL) return;
    CClientDC dc(&m_popup);
    m_popup.DrawCell(&dc, index);
  }

  void SendToPicker(const panelkit::PickerMessage& m) override { panelkit::SendToWindow(picker, m); }
  void ReleaseMouse() override { panelkit::ReleaseMouseOf(m_popup); }

  void DestroyPopup() override {
    // The window may already be gone, for instance if the host destroyed it while handling a
    // message from the popup.
    if (m_popup.GetSafeHwnd() != NULL) m_popup.DestroyWindow();
  }

  panelkit::LayoutPopupLogic logic;
  // NULL until Create sets it from the parent window.
  HWND picker = NULL;
  // Handlers go on using this object after the logic may have destroyed the window, so they hold a
  // HandlerScope on it while they run, and OnNcDestroy tells it when the window has gone.
  panelkit::PopupLifetime lifetime;

 private:
  CLayoutPopup& m_popup;
};

BEGIN_MESSAGE_MAP(CLayoutPopup, CWnd)
ON_WM_NCDESTROY()
ON_WM_LBUTTONUP()
ON_WM_PAINT()
ON_WM_MOUSEMOVE()
ON_WM_KEYDOWN()
ON_WM_KILLFOCUS()
ON_WM_ACTIVATEAPP()
ON_MESSAGE(WM_PRINTCLIENT, &CLayoutPopup::OnPrintClient)
END_MESSAGE_MAP()

CLayoutPopup::CLayoutPopup() { Initialise(); }

// A constructor cannot return Create's result, so the caller has to check GetSafeHwnd afterwards
// and delete the object itself if there is no window.
CLayoutPopup::CLayoutPopup(CPoint p, LayoutType eLayout, CWnd* pParentWnd) {
  Initialise();
  Create(p, eLayout, pParentWnd);
}

CLayoutPopup::~CLayoutPopup() {}

void CLayoutPopup::Initialise() {
  m_pBridge.reset(new Bridge(*this));
  m_pParent = NULL;
  m_WindowRect.SetRectEmpty();
  panelkit::CreateMessageFont(m_Font);
}

BOOL CLayoutPopup::Create(CPoint p, LayoutType eLayout, CWnd* pParentWnd) {
  if (pParentWnd == NULL || !::IsWindow(pParentWnd->GetSafeHwnd())) return FALSE;
  m_pParent = pParentWnd;
  m_pBridge->picker = pParentWnd->GetSafeHwnd();
  // The picker handle and the grid are set before the window exists, because creating it already
  // delivers messages whose handlers may need them. The margin is the width of a 3-D edge, which
  // leaves room for the raised frame that DrawPopup draws around the cells.
  m_pBridge->logic.Open(eLayout, ::GetSystemMetrics(SM_CXEDGE));

  // The size of 100 by 100 is provisional; SetWindowSize replaces it, starting from the position
  // given here.
  if (!CWnd::CreateEx(0, panelkit::PopupWindowClass(), _T(""), WS_POPUP | WS_VISIBLE, p.x, p.y, 100, 100,
                      pParentWnd->GetSafeHwnd(), 0, NULL))
    return FALSE;

  SetWindowSize();
  CreateToolTips();
  // With the capture, a button release outside the popup arrives here too, and OnLButtonUp can
  // report it to the logic as outside.
  SetCapture();
  return TRUE;
}

// An index that is no cell gives LAYOUT_UPPER_LEFT, which is also a real layout. A caller who has
// to tell the two apart can check GetLayoutName for NULL.
LayoutType CLayoutPopup::GetLayoutType(int nIndex) {
  return panelkit::LayoutGrid::IsCell(nIndex) ? m_eLayouts[nIndex].eLayout : LAYOUT_UPPER_LEFT;
}

LPCTSTR CLayoutPopup::GetLayoutName(int nIndex) {
  return panelkit::LayoutGrid::IsCell(nIndex) ? m_eLayouts[nIndex].szName : NULL;
}

int CLayoutPopup::FindCellFromLayout(LayoutType eLayout) { return panelkit::FindCellFromLayout(eLayout); }

int CLayoutPopup::GetIndex(int row, int col) const { return panelkit::LayoutGrid::GetIndex(row, col); }
int CLayoutPopup::GetRow(int nIndex) const { return panelkit::LayoutGrid::GetRow(nIndex); }
int CLayoutPopup::GetColumn(int nIndex) const { return panelkit::LayoutGrid::GetColumn(nIndex); }

BOOL CLayoutPopup::GetCellRect(int nIndex, CRect& rect) const {
  panelkit::Rect r;
  if (!m_pBridge->logic.Grid().GetCellRect(nIndex, &r)) return FALSE;
  rect = panelkit::ToWindow(r);
  return TRUE;
}

void CLayoutPopup::ChangeSelection(int nIndex) { m_pBridge->logic.ChangeSelection(nIndex); }
void CLayoutPopup::EndSelection(int nMessage) {
  m_pBridge->logic.EndSelection(static_cast<unsigned>(nMessage));
}

void CLayoutPopup::SetWindowSize() {
  CRect current;
  GetWindowRect(current);
  const panelkit::Rect wanted =
      m_pBridge->logic.Grid().WindowRect(panelkit::Point{current.left, current.top});
  CRect pickerRect;
  m_pParent->GetWindowRect(pickerRect);
  // Kept in screen coordinates, because OnLButtonUp tests the release against it. Code that moves
  // the window in some other way must update this rectangle as well.
  m_WindowRect =
      panelkit::ToWindow(panelkit::KeepPopupOnScreen(wanted, panelkit::ScreenSize(), pickerRect.Height()));
  MoveWindow(m_WindowRect, TRUE);
}

void CLayoutPopup::CreateToolTips() {
  if (!m_ToolTip.Create(this, 0)) return;  // the popup works without tooltips
  for (int i = 0; i < m_nNumColours; ++i) {
    CRect rect;
    if (GetCellRect(i, rect)) m_ToolTip.AddTool(this, GetLayoutName(i), rect, 1);
  }
}

BOOL CLayoutPopup::PreTranslateMessage(MSG* pMsg) {
  // The tooltip control learns of mouse movement only from messages relayed to it, and this is
  // where they can be seen before dispatch.
  panelkit::RelayAndKeepCapture(*this, m_ToolTip, pMsg);
  return CWnd::PreTranslateMessage(pMsg);
}

void CLayoutPopup::OnPaint() {
  CPaintDC dc(this);
  DrawPopup(&dc);
}

// Drawing into a caller's device context, as for a window image.
LRESULT CLayoutPopup::OnPrintClient(WPARAM wParam, LPARAM) {
  DrawPopup(CDC::FromHandle(reinterpret_cast<HDC>(wParam)));
  return 0;
}

void CLayoutPopup::DrawPopup(CDC* pDC) {
  for (int i = 0; i < m_nNumColours; ++i) DrawCell(pDC, i);
  CRect client;
  GetClientRect(client);
  // Drawn after the cells so that no cell paints over the frame.
  pDC->DrawEdge(client, EDGE_RAISED, BF_RECT);
}

void CLayoutPopup::OnMouseMove(UINT nFlags, CPoint point) {
  panelkit::PopupLifetime::HandlerScope busy(m_pBridge->lifetime, this);
  m_pBridge->logic.OnMouseMove(panelkit::ToLogic(point));
  // A new highlight is reported to the picker, and the host's answer to that may destroy this
  // window, so the base handler runs only while there still is one.
  if (GetSafeHwnd() != NULL) CWnd::OnMouseMove(nFlags, point);
}

void CLayoutPopup::OnLButtonUp(UINT nFlags, CPoint point) {
  panelkit::PopupLifetime::HandlerScope busy(m_pBridge->lifetime, this);
  // The base handler goes first here, because the release ends the selection and may leave no
  // window for it.
  CWnd::OnLButtonUp(nFlags, point);
  m_pBridge->logic.OnButtonUp(panelkit::CurrentMessageInside(m_WindowRect));
}

void CLayoutPopup::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
  panelkit::PopupLifetime::HandlerScope busy(m_pBridge->lifetime, this);
  panelkit::ArrowKey key;
  if (panelkit::ArrowKeyOf(nChar, &key)) {
    m_pBridge->logic.OnArrowKey(key);
    if (GetSafeHwnd() != NULL) CWnd::OnKeyDown(nChar, nRepCnt, nFlags);
  } else if (nChar == VK_RETURN || nChar == VK_SPACE) {
    // Return, Space and Escape are not passed on to the base class, since the window may be gone
    // once the logic returns.
    m_pBridge->logic.EndSelection(LAYOUT_SELENDOK);
  } else if (nChar == VK_ESCAPE) {
    m_pBridge->logic.Cancel();
  } else {
    CWnd::OnKeyDown(nChar, nRepCnt, nFlags);
  }
}

void CLayoutPopup::OnKillFocus(CWnd* pNewWnd) {
  CWnd::OnKillFocus(pNewWnd);
  // The popup stays open; it just stops taking the mouse.
  panelkit::ReleaseMouseOf(*this);
}

void CLayoutPopup::OnActivateApp(BOOL bActive, DWORD dwThreadID) {
  panelkit::PopupLifetime::HandlerScope busy(m_pBridge->lifetime, this);
  CWnd::OnActivateApp(bActive, dwThreadID);
  if (!bActive) m_pBridge->logic.Cancel();
}

void CLayoutPopup::OnNcDestroy() {
  // The base class needs the object to finish detaching the window, so WindowGone, after which the
  // object may no longer exist, comes last.
  CWnd::OnNcDestroy();
  // The popup is always on the heap and nobody else deletes it.
  m_pBridge->lifetime.WindowGone(this);
}

void CLayoutPopup::DrawCell(CDC* pDC, int nIndex) {
  CRect rect;
  // An index that is no cell has no rectangle, so nothing is painted for it.
  if (!GetCellRect(nIndex, rect)) return;
  const panelkit::CellLook look = m_pBridge->logic.LookOf(nIndex);
  const COLORREF face = ::GetSysColor(COLOR_3DFACE);
  pDC->FillSolidRect(rect, look.fill == panelkit::CellFill::kChosen ? ::GetSysColor(COLOR_3DHILIGHT) : face);
  panelkit::DrawCellEdge(pDC, rect, look);

  // Every cell shows the same plain frame; its place in the grid and its tooltip tell them apart.
  const int m = m_pBridge->logic.Grid().Margin();
  // With a margin of 2 the frame moves in by 3 pixels on each side, leaving 19 of the cell's 25;
  // the ring outside it keeps the fill and the edge that show the cell's state.
  rect.DeflateRect(m + 1, m + 1);
  CBrush brush(face);
  CPen pen(PS_SOLID, 1, ::GetSysColor(COLOR_3DSHADOW));
  CBrush* pOldBrush = pDC->SelectObject(&brush);
  CPen* pOldPen = pDC->SelectObject(&pen);
  pDC->Rectangle(rect);
  // The old objects go back before brush and pen are destroyed at the end of the function, since a
  // GDI object must not be deleted while it is selected into a device context.
  pDC->SelectObject(pOldBrush);
  pDC->SelectObject(pOldPen);
}
