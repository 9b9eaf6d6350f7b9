// CLayoutPopup: the popup window over LayoutPopupLogic. The logic decides
// what is highlighted and what is sent; this class sizes and paints the grid,
// relays tooltips and ends its own life.
#include <panelkit/layout_picker.h>

#include "layout_popup_logic.h"
#include "layout_table.h"
#include "popup_input.h"
#include "popup_window_support.h"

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
  explicit Bridge(CLayoutPopup& popup) : logic(*this), input(logic, LAYOUT_SELENDOK), m_popup(popup) {}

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
  panelkit::PopupInputOf<panelkit::LayoutPopupLogic> input;
  HWND picker = NULL;

 private:
  CLayoutPopup& m_popup;
};

// The mouse, keys, focus and painting are CPickerPopup's.
BEGIN_MESSAGE_MAP(CLayoutPopup, CPickerPopup)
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
  SetInput(&m_pBridge->input);
}

BOOL CLayoutPopup::Create(CPoint p, LayoutType eLayout, CWnd* pParentWnd) {
  if (pParentWnd == NULL || !::IsWindow(pParentWnd->GetSafeHwnd())) return FALSE;
  m_pParent = pParentWnd;
  m_pBridge->picker = pParentWnd->GetSafeHwnd();
  m_pBridge->logic.Open(eLayout, ::GetSystemMetrics(SM_CXEDGE));

  if (!CreatePopupWindow(p, pParentWnd)) return FALSE;

  SetWindowSize();
  CreateToolTips();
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
  MoveOnScreen(panelkit::ToWindow(wanted));
}

void CLayoutPopup::CreateToolTips() {
  if (!m_ToolTip.Create(this, 0)) return;  // the popup works without tooltips
  for (int i = 0; i < m_nNumColours; ++i) {
    CRect rect;
    if (GetCellRect(i, rect)) m_ToolTip.AddTool(this, GetLayoutName(i), rect, 1);
  }
}

// Declared here too, so that a class derived from this one needs nothing of CPickerPopup's.
BOOL CLayoutPopup::PreTranslateMessage(MSG* pMsg) { return CPickerPopup::PreTranslateMessage(pMsg); }

void CLayoutPopup::DrawPopup(CDC* pDC) {
  for (int i = 0; i < m_nNumColours; ++i) DrawCell(pDC, i);
  CRect client;
  GetClientRect(client);
  // Drawn after the cells so that no cell paints over the frame.
  pDC->DrawEdge(client, EDGE_RAISED, BF_RECT);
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
