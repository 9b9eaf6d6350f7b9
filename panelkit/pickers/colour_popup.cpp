// CColourPopup: the popup window over ColourPopupLogic. The logic decides
// what is highlighted and what is sent; this class measures, paints, relays
// tooltips, runs the colour dialog and ends its own life.
#include <panelkit/colour_picker.h>

#include <afxdlgs.h>

#include <vector>

#include "colour_popup_logic.h"
#include "colour_table.h"
#include "popup_input.h"
#include "popup_window_support.h"

// This file passes the public indices straight to the logic and compares the logic's indices with
// them, with no conversion in between. Both sets must therefore stay at -1, -2 and -3.
static_assert(NO_CELL == panelkit::NO_CELL && CUSTOM_BOX == panelkit::CUSTOM_BOX &&
                  DEFAULT_BOX == panelkit::DEFAULT_BOX,
              "the public cell indices are the logic's");
// Only the size is compared. A field added to one struct alone is normally caught here, but two
// fields swapped in one of them are not.
static_assert(sizeof(ColourTableEntry) == sizeof(panelkit::ColourTableEntry), "one row, two spellings");

namespace {

// Selects the popup's font into a device context for a scope, when there is one.
class FontScope {
 public:
  // A font that was never created leaves the device context's own font in place, and m_pOld stays
  // NULL so the destructor has nothing to restore. The context must outlive the scope, so declare
  // it first.
  FontScope(CDC* pDC, CFont& font) : m_pDC(pDC) {
    if (font.GetSafeHandle() != NULL) m_pOld = pDC->SelectObject(&font);
  }
  ~FontScope() {
    if (m_pOld != NULL) m_pDC->SelectObject(m_pOld);
  }
  // A copy would put the old font back a second time, perhaps after the device context has gone.
  FontScope(const FontScope&) = delete;
  FontScope& operator=(const FontScope&) = delete;

 private:
  CDC* m_pDC;
  CFont* m_pOld = NULL;
};

}  // namespace

// A row too many in the include file fails to compile. A row too few compiles, and leaves the last
// entries with colour 0 and a NULL name.
const ColourTableEntry CColourPopup::m_crColours[40] = {
#define COLOUR_TABLE_ROW(value, name) {value, name},
#include "colour_table_rows.inc"
#undef COLOUR_TABLE_ROW
};

// What the popup's logic asks of the window.
class CColourPopup::Bridge : public panelkit::ColourPopupWindow {
 public:
  // The logic is built before m_popup is bound, because members initialise in declaration order.
  // That works because its constructor only stores the reference and calls nothing through it.
  explicit Bridge(CColourPopup& popup) : logic(*this), input(logic, COLOUR_SELENDOK), m_popup(popup) {}

  // Draws at once through a client device context instead of invalidating, so a moving highlight
  // doesn't wait for a paint message. Without a window there is nothing to draw on.
  void RedrawCell(int index) override {
    if (m_popup.GetSafeHwnd() == NULL) return;
    CClientDC dc(&m_popup);
    m_popup.DrawCell(&dc, index);
  }

  void SendToPicker(const panelkit::PickerMessage& m) override { panelkit::SendToWindow(picker, m); }
  void ReleaseMouse() override { panelkit::ReleaseMouseOf(m_popup); }

  // Clearing the top byte turns the automatic colour 0xFF000000 into 0, so the dialog opens on
  // black. On cancel *chosen is left untouched.
  bool RunColourDialog(panelkit::ColourWord initial, panelkit::ColourWord* chosen) override {
    // The dialog takes plain red, green and blue, and answers in them (top byte 0).
    CColorDialog dlg(panelkit::StoredColour(initial), CC_FULLOPEN | CC_ANYCOLOR, &m_popup);
    if (dlg.DoModal() != IDOK) return false;
    *chosen = dlg.GetColor();
    return true;
  }

  void DestroyPopup() override {
    if (m_popup.GetSafeHwnd() != NULL) m_popup.DestroyWindow();
  }

  panelkit::ColourPopupLogic logic;
  panelkit::PopupInputOf<panelkit::ColourPopupLogic> input;
  HWND picker = NULL;

 private:
  CColourPopup& m_popup;
};

BEGIN_MESSAGE_MAP(CColourPopup, CPickerPopup)
  ON_WM_QUERYNEWPALETTE()
  ON_WM_PALETTECHANGED()
END_MESSAGE_MAP()

CColourPopup::CColourPopup() { Initialise(); }

CColourPopup::CColourPopup(CPoint p, COLORREF crColour, CWnd* pParentWnd, LPCTSTR szDefaultText,
                           LPCTSTR szCustomText) {
  Initialise();
  Create(p, crColour, pParentWnd, szDefaultText, szCustomText);
}

// Defined in this file because Bridge is a complete type only here, which deleting it through
// m_pBridge requires.
CColourPopup::~CColourPopup() {}

void CColourPopup::Initialise() {
  m_pBridge.reset(new Bridge(*this));
  SetInput(&m_pBridge->input);

  // A palette of the table's colours, for displays of 256 colours or fewer.
  std::vector<BYTE> storage(sizeof(LOGPALETTE) + (panelkit::kColourTableSize - 1) * sizeof(PALETTEENTRY));
  // LOGPALETTE already contains one entry, so the buffer adds room for 39 more: 8 + 39 * 4 = 164
  // bytes.
  LOGPALETTE* pLogPalette = reinterpret_cast<LOGPALETTE*>(storage.data());
  pLogPalette->palVersion = 0x300;
  pLogPalette->palNumEntries = static_cast<WORD>(panelkit::kColourTableSize);
  for (int i = 0; i < panelkit::kColourTableSize; ++i) {
    const COLORREF c = GetColour(i);
    pLogPalette->palPalEntry[i].peRed = GetRValue(c);
    pLogPalette->palPalEntry[i].peGreen = GetGValue(c);
    pLogPalette->palPalEntry[i].peBlue = GetBValue(c);
    pLogPalette->palPalEntry[i].peFlags = 0;
  }
  m_Palette.CreatePalette(pLogPalette);
}

BOOL CColourPopup::Create(CPoint p, COLORREF crColour, CWnd* pParentWnd, LPCTSTR szDefaultText,
                          LPCTSTR szCustomText) {
  // Nothing has been changed yet when this check fails, so the popup keeps its earlier parent and
  // texts.
  if (pParentWnd == NULL || !::IsWindow(pParentWnd->GetSafeHwnd())) return FALSE;
  m_pParent = pParentWnd;
  m_pBridge->picker = pParentWnd->GetSafeHwnd();
  // NULL keeps the text the object already holds; an empty string is what removes the box. The
  // emptiness of the two strings then decides which boxes the grid has, and SetWindowSize and
  // DrawPopup test the same strings.
  if (szDefaultText != NULL) m_strDefaultText = szDefaultText;
  if (szCustomText != NULL) m_strCustomText = szCustomText;
  m_pBridge->logic.Open(crColour, ::GetSystemMetrics(SM_CXEDGE), !m_strDefaultText.IsEmpty(),
                        !m_strCustomText.IsEmpty());

  if (!CreatePopupWindow(p, pParentWnd)) return FALSE;

  // The order matters from here: the tooltips take their rectangles from the grid, which has its
  // final layout only after SetWindowSize.
  SetWindowSize();
  CreateToolTips();
  FindCellFromColour(crColour);
  // With the capture, a button release outside the popup still reaches it, which the logic needs
  // in order to cancel.
  SetCapture();
  return TRUE;
}

// nIndex must be a table cell, 0 to 39. The box indices are negative and have no entry, and
// nothing is checked here or in GetColourName.
COLORREF CColourPopup::GetColour(int nIndex) { return m_crColours[nIndex].crColour; }
LPCTSTR CColourPopup::GetColourName(int nIndex) { return m_crColours[nIndex].szName; }

int CColourPopup::GetIndex(int row, int col) const { return m_pBridge->logic.Grid().GetIndex(row, col); }
int CColourPopup::GetRow(int nIndex) const { return m_pBridge->logic.Grid().GetRow(nIndex); }
int CColourPopup::GetColumn(int nIndex) const { return m_pBridge->logic.Grid().GetColumn(nIndex); }

// On FALSE, rect keeps its old value. This happens for NO_CELL and for a box whose text is empty.
BOOL CColourPopup::GetCellRect(int nIndex, CRect& rect) const {
  panelkit::Rect r;
  if (!m_pBridge->logic.Grid().GetCellRect(nIndex, &r)) return FALSE;
  rect = panelkit::ToWindow(r);
  return TRUE;
}

void CColourPopup::FindCellFromColour(COLORREF crColour) { m_pBridge->logic.FindCellFromColour(crColour); }
void CColourPopup::ChangeSelection(int nIndex) { m_pBridge->logic.ChangeSelection(nIndex); }
void CColourPopup::EndSelection(int nMessage) {
  m_pBridge->logic.EndSelection(static_cast<unsigned>(nMessage));
}

void CColourPopup::SetWindowSize() {
  CSize defaultExtent(0, 0), customExtent(0, 0);
  {
    // The texts are measured in the font DrawBoxText draws with, or the boxes would not fit them.
    // The font scope ends before the device context, as locals are destroyed in reverse order.
    CClientDC dc(this);
    FontScope font(&dc, m_Font);
    if (!m_strDefaultText.IsEmpty()) defaultExtent = dc.GetTextExtent(m_strDefaultText);
    if (!m_strCustomText.IsEmpty()) customExtent = dc.GetTextExtent(m_strCustomText);
  }

  CRect current;
  // Layout expects a screen origin, which is what GetWindowRect returns.
  GetWindowRect(current);
  panelkit::ColourGrid& grid = m_pBridge->logic.Grid();
  grid.Layout(panelkit::Point{current.left, current.top}, panelkit::Size{defaultExtent.cx, defaultExtent.cy},
              panelkit::Size{customExtent.cx, customExtent.cy});

  MoveOnScreen(panelkit::ToWindow(grid.WindowRect()));
}

void CColourPopup::CreateToolTips() {
  if (!m_ToolTip.Create(this, 0)) return;  // the popup works without tooltips
  for (int i = 0; i < panelkit::kColourTableSize; ++i) {
    CRect rect;
    if (GetCellRect(i, rect)) m_ToolTip.AddTool(this, GetColourName(i), rect, 1);
  }
}

// Declared here too, so that a class derived from this one needs nothing of CPickerPopup's.
BOOL CColourPopup::PreTranslateMessage(MSG* pMsg) { return CPickerPopup::PreTranslateMessage(pMsg); }

// The raised edge goes on last, so that no cell's background can paint over it.
void CColourPopup::DrawPopup(CDC* pDC) {
  if (!m_strDefaultText.IsEmpty()) DrawCell(pDC, DEFAULT_BOX);
  for (int i = 0; i < panelkit::kColourTableSize; ++i) DrawCell(pDC, i);
  if (!m_strCustomText.IsEmpty()) DrawCell(pDC, CUSTOM_BOX);

  CRect client;
  GetClientRect(client);
  pDC->DrawEdge(client, EDGE_RAISED, BF_RECT);
}

BOOL CColourPopup::OnQueryNewPalette() {
  // The palette is realized in DrawCell, so a repaint is what brings the popup's colours back.
  Invalidate();
  return CWnd::OnQueryNewPalette();
}

void CColourPopup::OnPaletteChanged(CWnd* pFocusWnd) {
  CWnd::OnPaletteChanged(pFocusWnd);
  // Painting realizes the palette and can itself cause this message. Skipping changes made by this
  // window keeps the popup from repainting itself endlessly.
  if (pFocusWnd == NULL || pFocusWnd->GetSafeHwnd() != GetSafeHwnd()) Invalidate();
}

void CColourPopup::DrawBoxText(CDC* pDC, const CRect& rect, const CString& text) {
  FontScope font(pDC, m_Font);
  // Transparent mode keeps the fill already drawn visible behind the letters.
  const int oldMode = pDC->SetBkMode(TRANSPARENT);
  const COLORREF oldColour = pDC->SetTextColor(::GetSysColor(COLOR_BTNTEXT));
  CRect textRect = rect;
  pDC->DrawText(text, textRect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  pDC->SetTextColor(oldColour);
  pDC->SetBkMode(oldMode);
}

// Draws one cell or box completely, background included, so that RedrawCell can replace an old
// look without erasing first. An index without a rectangle draws nothing.
void CColourPopup::DrawCell(CDC* pDC, int nIndex) {
  CRect rect;
  if (!GetCellRect(nIndex, rect)) return;
  const panelkit::CellLook look = m_pBridge->logic.LookOf(nIndex);
  const bool chosenFill = look.fill == panelkit::CellFill::kChosen;
  const int m = m_pBridge->logic.Grid().Margin();
  const COLORREF face = ::GetSysColor(COLOR_3DFACE);

  if (nIndex == CUSTOM_BOX) {
    // A separator across the top, then the box itself below it.
    CRect box(rect.left, rect.top + 2 * m, rect.right, rect.bottom);
    pDC->FillSolidRect(box, face);
    // With a margin of 2, the two separator lines take the top 2 rows, the box starts 4 below the
    // top, and the lines stop 4 short of each side.
    const int lineLeft = rect.left + 2 * m;
    const int lineWidth = rect.Width() - 4 * m;
    pDC->FillSolidRect(lineLeft, rect.top, lineWidth, 1, ::GetSysColor(COLOR_3DSHADOW));
    pDC->FillSolidRect(lineLeft, rect.top + 1, lineWidth, 1, ::GetSysColor(COLOR_3DHILIGHT));
    box.DeflateRect(1, 1);
    pDC->FillSolidRect(box, chosenFill ? ::GetSysColor(COLOR_3DLIGHT) : face);
    panelkit::DrawCellEdge(pDC, box, look);
    DrawBoxText(pDC, box, m_strCustomText);
    return;
  }

  if (nIndex == DEFAULT_BOX) {
    pDC->FillSolidRect(rect, face);
    rect.DeflateRect(1, 1);
    pDC->FillSolidRect(rect, chosenFill ? ::GetSysColor(COLOR_3DLIGHT) : face);
    // An empty frame where a swatch would be: the automatic colour is the host's to decide.
    CRect frame = rect;
    frame.DeflateRect(2 * m, 2 * m);
    CPen pen(PS_SOLID, 1, ::GetSysColor(COLOR_3DSHADOW));
    CPen* pOldPen = pDC->SelectObject(&pen);
    // The hollow brush makes Rectangle draw only the outline, leaving the fill beneath it intact.
    CGdiObject* pOldBrush = pDC->SelectStockObject(HOLLOW_BRUSH);
    pDC->Rectangle(frame);
    pDC->SelectObject(pOldBrush);
    pDC->SelectObject(pOldPen);
    panelkit::DrawCellEdge(pDC, rect, look);
    DrawBoxText(pDC, rect, m_strDefaultText);
    return;
  }

  // A table cell: the swatch inside the cell's frame.
  CPalette* pOldPalette = NULL;
  // Only palette displays need this; elsewhere pOldPalette stays NULL and the restore at the end
  // is skipped.
  if (pDC->GetDeviceCaps(RASTERCAPS) & RC_PALETTE) {
    pOldPalette = pDC->SelectPalette(&m_Palette, FALSE);
    pDC->RealizePalette();
  }
  pDC->FillSolidRect(rect, chosenFill ? ::GetSysColor(COLOR_3DHILIGHT) : face);
  panelkit::DrawCellEdge(pDC, rect, look);

  // An 18-pixel cell with a margin of 2 loses 3 pixels on each side, leaving a 12-pixel swatch
  // with its one-pixel border included.
  rect.DeflateRect(m + 1, m + 1);
  CBrush brush(panelkit::PaletteRelativeColour(GetColour(nIndex)));
  CPen pen(PS_SOLID, 1, ::GetSysColor(COLOR_3DSHADOW));
  CBrush* pOldBrush = pDC->SelectObject(&brush);
  CPen* pOldPen = pDC->SelectObject(&pen);
  pDC->Rectangle(rect);
  // The brush and pen must be out of the device context before their destructors run, since GDI
  // objects should not be deleted while selected.
  pDC->SelectObject(pOldBrush);
  pDC->SelectObject(pOldPen);
  if (pOldPalette != NULL) pDC->SelectPalette(pOldPalette, FALSE);
}
