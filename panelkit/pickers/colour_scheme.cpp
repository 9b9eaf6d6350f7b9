// CColorScheme: the owner-drawn list over the scheme bitmap. Items are the
// bitmap's rows; drawing stretches a row over its item, and the selected
// row is read back as colour words by the plain reading of the pixels.
#include <panelkit/colour_scheme.h>

#include "colour_scheme_rows.h"
#include "picker_window_support.h"
#include "resource.h"

IMPLEMENT_DYNAMIC(CColorScheme, CComboBox)

BEGIN_MESSAGE_MAP(CColorScheme, CComboBox)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_CONTROL_REFLECT_EX(CBN_CLOSEUP, &CColorScheme::OnCbnCloseup)
END_MESSAGE_MAP()

CColorScheme::CColorScheme() : m_bInitialised(false), m_nRampLength(0), m_nSchemeCount(0) {}

CColorScheme::~CColorScheme() {}

void CColorScheme::InitSchemes() {
  if (m_bInitialised) return;
  if (m_Bitmap.GetSafeHandle() == NULL) {
    // From this library itself, whatever bitmap 234 the host has, and as a
    // section of device-independent pixels, so that every colour is read back exactly.
    HANDLE image = ::LoadImageW(panelkit::PanelkitModule(), MAKEINTRESOURCEW(IDB_COLOUR_SCHEMES),
                                IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION);
    if (image == NULL || !m_Bitmap.Attach(image)) return;
    BITMAP info;
    if (m_Bitmap.GetBitmap(&info) == 0) return;
    m_nRampLength = info.bmWidth;
    m_nSchemeCount = info.bmHeight;
  }
  for (int i = 0; i < m_nSchemeCount; ++i) AddString(_T("1"));
  // Subclassing while the window is being created comes before the list
  // exists; then the items go in on WM_CREATE.
  m_bInitialised = GetCount() == m_nSchemeCount;
}

void CColorScheme::PreSubclassWindow() {
  InitSchemes();
  ModifyStyle(0, CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED);
  CComboBox::PreSubclassWindow();
}

int CColorScheme::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CComboBox::OnCreate(lpCreateStruct) == -1) return -1;
  InitSchemes();
  return 0;
}

void CColorScheme::OnDestroy() {
  // The items go with the window; a window the object gets later is filled again.
  m_bInitialised = false;
  CComboBox::OnDestroy();
}

void CColorScheme::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) {
  const int count = GetCount();
  // An empty selection comes as item -1, which is no row either.
  if (count <= 0 || lpDrawItemStruct->itemID >= static_cast<UINT>(count)) return;
  if (m_Bitmap.GetSafeHandle() == NULL || static_cast<int>(lpDrawItemStruct->itemID) >= m_nSchemeCount)
    return;
  CDC* pDC = CDC::FromHandle(lpDrawItemStruct->hDC);
  CRect rect = lpDrawItemStruct->rcItem;
  if (lpDrawItemStruct->itemAction == ODA_FOCUS) {
    pDC->DrawFocusRect(rect);
    return;
  }

  rect.InflateRect(-1, -1);
  CDC memory;
  if (!memory.CreateCompatibleDC(pDC)) return;
  CBitmap* pOldBitmap = memory.SelectObject(&m_Bitmap);
  // Whole pixels of the row, never blends of dropped ones.
  const int oldMode = pDC->SetStretchBltMode(COLORONCOLOR);
  pDC->StretchBlt(rect.left, rect.top, rect.Width(), rect.Height(), &memory, 0,
                  static_cast<int>(lpDrawItemStruct->itemID), m_nRampLength, 1, SRCCOPY);
  pDC->SetStretchBltMode(oldMode);
  memory.SelectObject(pOldBitmap);
}

BOOL CColorScheme::OnCbnCloseup() {
  // The closed list may leave its trace on the parent where the combo box sits.
  CWnd* pParent = GetParent();
  if (pParent != NULL) {
    CRect rect;
    GetWindowRect(rect);
    pParent->ScreenToClient(rect);
    pParent->RedrawWindow(rect, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  }
  return FALSE;  // the parent hears the close-up as well
}

BOOL CColorScheme::GetColorScheme(COLORREF* colours) {
  DIBSECTION section;
  if (colours == NULL || m_Bitmap.GetSafeHandle() == NULL ||
      ::GetObjectW(m_Bitmap.GetSafeHandle(), sizeof section, &section) != sizeof section ||
      section.dsBm.bmBitsPixel != 24)
    return FALSE;
  panelkit::SchemePixels pixels;
  pixels.bits = static_cast<const std::uint8_t*>(section.dsBm.bmBits);
  pixels.width = section.dsBm.bmWidth;
  pixels.height = section.dsBm.bmHeight;
  pixels.stride = section.dsBm.bmWidthBytes;
  pixels.bottomUp = section.dsBmih.biHeight > 0;
  // The row of the selection; nothing is selected at CB_ERR.
  return panelkit::ReadColourScheme(pixels, GetCurSel(), reinterpret_cast<panelkit::ColourWord*>(colours))
             ? TRUE
             : FALSE;
}
