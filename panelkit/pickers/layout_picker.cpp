// CLayoutPicker: the owner-drawn button over LayoutPickerLogic. The logic
// keeps the layout and the protocol; this class sizes and paints the button,
// opens the popup and carries the messages.
#include <panelkit/layout_picker.h>

#include "layout_picker_logic.h"
#include "layout_table.h"
#include "picker_button_support.h"

// What the button's logic asks of the window.
class CLayoutPicker::Bridge : public panelkit::LayoutPickerWindow {
 public:
  explicit Bridge(CLayoutPicker& picker) : logic(*this), m_picker(picker) {}

  void Redraw() override { panelkit::RedrawNow(m_picker); }

  void SendToParent(const panelkit::PickerMessage& m) override { panelkit::SendToParentOf(m_picker, m); }

  bool OpenPopup(int layout) override {
    CRect rect;
    m_picker.GetWindowRect(rect);
    CLayoutPopup* pPopup =
        new CLayoutPopup(CPoint(rect.left, rect.bottom), static_cast<LayoutType>(layout), &m_picker);
    if (pPopup->GetSafeHwnd() == NULL) {
      // Only a popup with a window deletes itself.
      delete pPopup;
      return false;
    }
    return true;
  }

  panelkit::LayoutPickerLogic logic;

 private:
  CLayoutPicker& m_picker;
};

IMPLEMENT_DYNCREATE(CLayoutPicker, CButton)

BEGIN_MESSAGE_MAP(CLayoutPicker, CButton)
ON_CONTROL_REFLECT_EX(BN_CLICKED, &CLayoutPicker::OnClicked)
ON_WM_LBUTTONDBLCLK()
ON_WM_CREATE()
ON_MESSAGE(LAYOUT_SELENDOK, &CLayoutPicker::OnSelEndOK)
ON_MESSAGE(LAYOUT_SELENDCANCEL, &CLayoutPicker::OnSelEndCancel)
ON_MESSAGE(LAYOUT_SELCHANGE, &CLayoutPicker::OnSelChange)
END_MESSAGE_MAP()

CLayoutPicker::CLayoutPicker() : m_pBridge(new Bridge(*this)) { m_ArrowRect.SetRectEmpty(); }

CLayoutPicker::~CLayoutPicker() {}

void CLayoutPicker::SetLayoutType(LayoutType eLayout) { m_pBridge->logic.SetLayoutType(eLayout); }
LayoutType CLayoutPicker::GetLayoutType() {
  return static_cast<LayoutType>(m_pBridge->logic.GetLayoutType());
}
void CLayoutPicker::SetTrackSelection(BOOL bTracking) {
  m_pBridge->logic.SetTrackSelection(bTracking != FALSE);
}
BOOL CLayoutPicker::GetTrackSelection() { return m_pBridge->logic.GetTrackSelection() ? TRUE : FALSE; }

void CLayoutPicker::PreSubclassWindow() {
  ModifyStyle(0, BS_OWNERDRAW);
  CButton::PreSubclassWindow();
  SetWindowSize();
}

int CLayoutPicker::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CButton::OnCreate(lpCreateStruct) == -1) return -1;
  SetWindowSize();
  return 0;
}

BOOL CLayoutPicker::OnClicked() {
  m_pBridge->logic.OnClicked();
  return TRUE;  // handled: the parent does not see the click as well
}

LRESULT CLayoutPicker::OnSelChange(WPARAM wParam, LPARAM) {
  m_pBridge->logic.OnSelChange(static_cast<int>(wParam));
  return TRUE;
}

LRESULT CLayoutPicker::OnSelEndOK(WPARAM wParam, LPARAM) {
  m_pBridge->logic.OnSelEndOK(static_cast<int>(wParam));
  return TRUE;
}

LRESULT CLayoutPicker::OnSelEndCancel(WPARAM wParam, LPARAM) {
  m_pBridge->logic.OnSelEndCancel(static_cast<int>(wParam));
  return TRUE;
}

// An owner-drawn button takes a second press within the double-click time
// for a double-click and reports no click; for a picker it is a press like
// the first, whose release opens the popup.
void CLayoutPicker::OnLButtonDblClk(UINT nFlags, CPoint point) {
  DefWindowProc(WM_LBUTTONDOWN, nFlags, MAKELPARAM(point.x, point.y));
}

void CLayoutPicker::SetWindowSize() { m_ArrowRect = panelkit::FitPickerButton(*this); }

void CLayoutPicker::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) {
  CDC* pDC = CDC::FromHandle(lpDrawItemStruct->hDC);
  UINT state = lpDrawItemStruct->itemState;
  if (m_pBridge->logic.IsActive()) state |= ODS_SELECTED;
  const bool disabled = (state & ODS_DISABLED) != 0;

  CRect rect = panelkit::DrawPickerButtonFrame(pDC, *lpDrawItemStruct, state, m_ArrowRect);

  // The name's field, lit as an entry field is.
  rect.DeflateRect(2, 2);
  CBrush brush(::GetSysColor(COLOR_BTNHIGHLIGHT));
  CBrush* pOldBrush = pDC->SelectObject(&brush);
  CGdiObject* pOldPen = pDC->SelectStockObject(NULL_PEN);
  pDC->Rectangle(rect);
  pDC->SelectObject(pOldBrush);
  pDC->SelectObject(pOldPen);

  // A value the host set that is no position has no name to show.
  const wchar_t* name = panelkit::LayoutName(m_pBridge->logic.GetLayoutType());
  if (name != NULL) panelkit::DrawPickerButtonText(pDC, name, rect, disabled, RGB(0, 0, 0));

  if (state & ODS_FOCUS) {
    rect.DeflateRect(1, 1);
    pDC->DrawFocusRect(rect);
  }
}

void AFXAPI DDX_LayoutPicker(CDataExchange* pDX, int nIDC, LayoutType& eLayout) {
  CLayoutPicker* pPicker = panelkit::PickerForExchange<CLayoutPicker>(pDX, nIDC);
  if (pPicker == NULL) return;
  if (pDX->m_bSaveAndValidate) {
    eLayout = pPicker->GetLayoutType();
  } else {
    pPicker->SetLayoutType(eLayout);
  }
}
