// CColourPicker: the owner-drawn button over ColourPickerLogic. The logic
// keeps the colours and the protocol; this class sizes and paints the button,
// opens the popup and carries the messages.
#include <panelkit/colour_picker.h>

#include "colour_picker_logic.h"
#include "picker_button_support.h"

// Hosts compile against the public numbers while the logic uses its own constants; if the two sets
// ever drift apart, the build stops here.
static_assert(COLOUR_SELCHANGE == panelkit::COLOUR_SELCHANGE && COLOUR_DROPDOWN == panelkit::COLOUR_DROPDOWN,
              "the public message numbers are the logic's");
static_assert(COLOUR_CLOSEUP == panelkit::COLOUR_CLOSEUP && COLOUR_SELENDOK == panelkit::COLOUR_SELENDOK &&
                  COLOUR_SELENDCANCEL == panelkit::COLOUR_SELENDCANCEL,
              "the public message numbers are the logic's");
static_assert(COLOUR_MODE_TEXT == panelkit::COLOUR_MODE_TEXT && COLOUR_MODE_BK == panelkit::COLOUR_MODE_BK,
              "the public modes are the logic's");

// What the button's logic asks of the window.
class CColourPicker::Bridge : public panelkit::ColourPickerWindow {
 public:
  // The logic is built before m_picker is set, which works because its constructor only stores the
  // reference and the two colours and calls nothing back.
  explicit Bridge(CColourPicker& picker)
      : logic(*this, ::GetSysColor(COLOR_3DFACE), ::GetSysColor(COLOR_BTNTEXT)), m_picker(picker) {}

  void Redraw() override { panelkit::RedrawNow(m_picker); }

  void SendToParent(const panelkit::PickerMessage& m) override { panelkit::SendToParentOf(m_picker, m); }

  // The popup's constructor also creates its window and cannot return a result, so a missing
  // window handle is the sign of failure. On false the logic draws the button up again. On success
  // the pointer is dropped: the popup reports by messages and ends its own life.
  bool OpenPopup(panelkit::ColourWord colour) override {
    CRect rect;
    m_picker.GetWindowRect(rect);
    CColourPopup* pPopup = new CColourPopup(CPoint(rect.left, rect.bottom), colour, &m_picker,
                                            m_picker.m_strDefaultText, m_picker.m_strCustomText);
    if (pPopup->GetSafeHwnd() == NULL) {
      // Only a popup with a window deletes itself.
      delete pPopup;
      return false;
    }
    return true;
  }

  panelkit::ColourPickerLogic logic;

 private:
  CColourPicker& m_picker;
};

IMPLEMENT_DYNCREATE(CColourPicker, CButton)

BEGIN_MESSAGE_MAP(CColourPicker, CButton)
  ON_CONTROL_REFLECT_EX(BN_CLICKED, &CColourPicker::OnClicked)
  ON_WM_LBUTTONDBLCLK()
  ON_WM_CREATE()
  ON_MESSAGE(COLOUR_SELENDOK, &CColourPicker::OnSelEndOK)
  ON_MESSAGE(COLOUR_SELENDCANCEL, &CColourPicker::OnSelEndCancel)
  ON_MESSAGE(COLOUR_SELCHANGE, &CColourPicker::OnSelChange)
END_MESSAGE_MAP()

CColourPicker::CColourPicker()
    : m_pBridge(new Bridge(*this)), m_strDefaultText(_T("Automatic")), m_strCustomText(_T("More Colors...")) {
  m_ArrowRect.SetRectEmpty();
}

CColourPicker::~CColourPicker() {}

COLORREF CColourPicker::GetColour() { return m_pBridge->logic.GetColour(); }
void CColourPicker::SetColour(COLORREF crColour) { m_pBridge->logic.SetColour(crColour); }
COLORREF CColourPicker::GetBkColour() { return m_pBridge->logic.GetBkColour(); }
void CColourPicker::SetBkColour(COLORREF crColourBk) { m_pBridge->logic.SetBkColour(crColourBk); }
COLORREF CColourPicker::GetTextColour() { return m_pBridge->logic.GetTextColour(); }
void CColourPicker::SetTextColour(COLORREF crColourText) { m_pBridge->logic.SetTextColour(crColourText); }
void CColourPicker::SetTrackSelection(BOOL bTracking) {
  m_pBridge->logic.SetTrackSelection(bTracking != FALSE);
}
BOOL CColourPicker::GetTrackSelection() { return m_pBridge->logic.GetTrackSelection() ? TRUE : FALSE; }
void CColourPicker::SetSelectionMode(UINT nMode) { m_pBridge->logic.SetSelectionMode(nMode); }
UINT CColourPicker::GetSelectionMode() { return m_pBridge->logic.GetSelectionMode(); }

// The texts are read when a popup opens, so a change shows in the next one. Null counts as empty,
// and an empty text leaves its box out.
void CColourPicker::SetDefaultText(LPCTSTR szDefaultText) {
  m_strDefaultText = szDefaultText != NULL ? szDefaultText : _T("");
}

void CColourPicker::SetCustomText(LPCTSTR szCustomText) {
  m_strCustomText = szCustomText != NULL ? szCustomText : _T("");
}

// A button taken over from a dialog template already exists and gets no WM_CREATE through this
// class, so its style and size are set here. Without BS_OWNERDRAW, DrawItem would not be called.
void CColourPicker::PreSubclassWindow() {
  ModifyStyle(0, BS_OWNERDRAW);
  CButton::PreSubclassWindow();
  SetWindowSize();
}

int CColourPicker::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CButton::OnCreate(lpCreateStruct) == -1) return -1;
  SetWindowSize();
  return 0;
}

// Returns while the popup is still open; the outcome arrives later through the three message
// handlers below.
BOOL CColourPicker::OnClicked() {
  m_pBridge->logic.OnClicked();
  return TRUE;  // handled: the parent does not see the click as well
}

// With tracking off the button keeps its colour and the parent is only told of the highlighted
// one; with tracking on the button takes each colour as it comes.
LRESULT CColourPicker::OnSelChange(WPARAM wParam, LPARAM) {
  m_pBridge->logic.OnSelChange(static_cast<panelkit::ColourWord>(wParam));
  return TRUE;
}

LRESULT CColourPicker::OnSelEndOK(WPARAM wParam, LPARAM) {
  m_pBridge->logic.OnSelEndOK(static_cast<panelkit::ColourWord>(wParam));
  return TRUE;
}

// wParam is the colour the popup opened with, so setting it undoes whatever tracking has applied
// meanwhile.
LRESULT CColourPicker::OnSelEndCancel(WPARAM wParam, LPARAM) {
  m_pBridge->logic.OnSelEndCancel(static_cast<panelkit::ColourWord>(wParam));
  return TRUE;
}

// An owner-drawn button takes a second press within the double-click time
// for a double-click and reports no click; for a picker it is a press like
// the first, whose release opens the popup.
void CColourPicker::OnLButtonDblClk(UINT nFlags, CPoint point) {
  // Goes straight to the button's own window procedure, which then takes the capture and reports
  // BN_CLICKED on release as after a single press.
  DefWindowProc(WM_LBUTTONDOWN, nFlags, MAKELPARAM(point.x, point.y));
}

void CColourPicker::SetWindowSize() { m_ArrowRect = panelkit::FitPickerButton(*this); }

void CColourPicker::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) {
  CDC* pDC = CDC::FromHandle(lpDrawItemStruct->hDC);
  UINT state = lpDrawItemStruct->itemState;
  // Windows drops the pushed state when the mouse is released, but the popup opens on that
  // release; the logic's flag keeps the button drawn down until the popup reports its end.
  if (m_pBridge->logic.IsActive()) state |= ODS_SELECTED;
  const BOOL bDisabled = (state & ODS_DISABLED) != 0;

  CRect rect = panelkit::DrawPickerButtonFrame(pDC, *lpDrawItemStruct, state, m_ArrowRect);

  // The swatch: the chosen background, or plain face when the button is disabled.
  rect.DeflateRect(1, 1);
  // The logic reports colours with the top byte set, while a brush needs plain red, green and
  // blue, so the byte is cleared again.
  CBrush brush(bDisabled ? ::GetSysColor(COLOR_3DFACE) : panelkit::StoredColour(GetBkColour()));
  CBrush* pOldBrush = pDC->SelectObject(&brush);
  CGdiObject* pOldPen = pDC->SelectStockObject(NULL_PEN);
  pDC->Rectangle(rect);
  // The brush is a local object and must be out of the device context before it is destroyed at
  // the end of this method.
  pDC->SelectObject(pOldBrush);
  pDC->SelectObject(pOldPen);

  CString text;
  GetWindowText(text);
  panelkit::DrawPickerButtonText(pDC, text, rect, bDisabled != FALSE,
                                 panelkit::StoredColour(GetTextColour()));

  // Drawn last, since DrawFocusRect inverts the pixels already there and a later fill would cover
  // it.
  if (state & ODS_FOCUS) {
    rect.DeflateRect(1, 1);
    pDC->DrawFocusRect(rect);
  }
}

// Exchanges the colour of the current selection mode. When no picker is found, crColour stays as
// it was. A colour loaded with top byte 0 is saved back with that byte set, so hosts should
// compare only the red, green and blue parts.
void AFXAPI DDX_ColourPicker(CDataExchange* pDX, int nIDC, COLORREF& crColour) {
  CColourPicker* pPicker = panelkit::PickerForExchange<CColourPicker>(pDX, nIDC);
  if (pPicker == NULL) return;
  if (pDX->m_bSaveAndValidate) {
    crColour = pPicker->GetColour();
  } else {
    pPicker->SetColour(crColour);
  }
}
