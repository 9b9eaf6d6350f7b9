// Device contexts and their handle map.
#include <afxwin.h>

#include "handle_map.h"

namespace {

// Wraps GDI device contexts in CDC objects and links handles to them through g_dcs. Attach enters
// an object as the permanent one for its handle and Detach takes it out again. Output goes to
// m_hDC, while text measurement and GetDeviceCaps ask m_hAttribDC; Attach sets both to the same
// handle. The paint, client and window classes obtain their DC in the constructor, and their
// destructors give it back and detach it, so ~CDC finds no handle left to delete.
pf::HandleMap<CDC, HDC, &pf::ThreadState::tempDCs> g_dcs;

CDC* MakeTemporary(HDC handle) {
  CDC* dc = new CDC;
  // The handle is set directly and not through Attach, which would enter this wrapper in the map
  // as a permanent object.
  dc->m_hDC = dc->m_hAttribDC = handle;
  return dc;
}

}  // namespace

IMPLEMENT_DYNCREATE(CDC, CObject)
IMPLEMENT_DYNAMIC(CPaintDC, CDC)
IMPLEMENT_DYNAMIC(CClientDC, CDC)
IMPLEMENT_DYNAMIC(CWindowDC, CDC)

CDC::CDC() : m_hDC(nullptr), m_hAttribDC(nullptr) {}

CDC::~CDC() {
  // Detach runs before ::DeleteDC, so the map entry is gone before GDI can reuse the handle value.
  // A handle still held here is deleted, so a DC that belongs to someone else must be detached
  // first.
  if (m_hDC != nullptr) ::DeleteDC(Detach());
}

CDC* PASCAL CDC::FromHandle(HDC hDC) { return g_dcs.FromHandle(hDC, MakeTemporary); }

void PASCAL CDC::DeleteTempMap() { AfxUnlockTempMaps(TRUE); }

HDC CDC::GetSafeHdc() const { return this == nullptr ? nullptr : m_hDC; }

BOOL CDC::Attach(HDC hDC) {
  if (hDC == nullptr) return FALSE;
  // The earlier DC is only detached, not deleted; whoever owns it must still free it.
  if (m_hDC != nullptr) Detach();
  m_hDC = m_hAttribDC = hDC;
  g_dcs.SetPermanent(hDC, this);
  return TRUE;
}

// Hands the DC to the caller, who must now delete or release it. Returns null when nothing was
// attached.
HDC CDC::Detach() {
  HDC handle = m_hDC;
  if (handle != nullptr) g_dcs.RemovePermanent(handle, this);
  m_hDC = m_hAttribDC = nullptr;
  return handle;
}

BOOL CDC::DeleteDC() {
  if (m_hDC == nullptr) return FALSE;
  return ::DeleteDC(Detach());
}

// If GDI creates nothing, Attach receives null, returns FALSE and keeps the DC held before.
BOOL CDC::CreateCompatibleDC(CDC* pDC) { return Attach(::CreateCompatibleDC(pDC->GetSafeHdc())); }

CWnd* CDC::GetWindow() const { return CWnd::FromHandle(::WindowFromDC(m_hDC)); }

int CDC::SaveDC() { return ::SaveDC(m_hDC); }
BOOL CDC::RestoreDC(int nSavedDC) { return ::RestoreDC(m_hDC, nSavedDC); }
int CDC::GetDeviceCaps(int nIndex) const { return ::GetDeviceCaps(m_hAttribDC, nIndex); }

CGdiObject* CDC::SelectStockObject(int nIndex) {
  return CGdiObject::FromHandle(::SelectObject(m_hDC, ::GetStockObject(nIndex)));
}
CPen* CDC::SelectObject(CPen* pPen) {
  // The cast selects the CGdiObject overload; without it the call would pick this same function
  // and recurse forever. The other typed overloads do the same.
  return static_cast<CPen*>(SelectObject(static_cast<CGdiObject*>(pPen)));
}
CBrush* CDC::SelectObject(CBrush* pBrush) {
  return static_cast<CBrush*>(SelectObject(static_cast<CGdiObject*>(pBrush)));
}
CFont* CDC::SelectObject(CFont* pFont) {
  return static_cast<CFont*>(SelectObject(static_cast<CGdiObject*>(pFont)));
}
CBitmap* CDC::SelectObject(CBitmap* pBitmap) {
  return static_cast<CBitmap*>(SelectObject(static_cast<CGdiObject*>(pBitmap)));
}
// Returns the object selected before, which the caller needs to restore the DC. An object without
// a handle gives null and leaves the DC unchanged.
CGdiObject* CDC::SelectObject(CGdiObject* pObject) {
  HGDIOBJ handle = pObject->GetSafeHandle();
  if (handle == nullptr) return nullptr;
  return CGdiObject::FromHandle(::SelectObject(m_hDC, handle));
}
HGDIOBJ CDC::SelectObject(HGDIOBJ hObject) {
  return hObject == nullptr ? nullptr : ::SelectObject(m_hDC, hObject);
}
int CDC::SelectObject(CRgn* pRgn) {
  // For a region GDI returns a complexity code such as SIMPLEREGION, not the earlier object, so
  // the result is a number and is not wrapped.
  return static_cast<int>(reinterpret_cast<INT_PTR>(::SelectObject(m_hDC, pRgn->GetSafeHandle())));
}
CPalette* CDC::SelectPalette(CPalette* pPalette, BOOL bForceBackground) {
  HPALETTE palette = static_cast<HPALETTE>(pPalette->GetSafeHandle());
  if (palette == nullptr) return nullptr;
  // ::SelectObject does not take palettes, so they have their own call; RealizePalette then maps
  // the colors to the device.
  return CPalette::FromHandle(::SelectPalette(m_hDC, palette, bForceBackground));
}
UINT CDC::RealizePalette() { return ::RealizePalette(m_hDC); }
CPen* CDC::GetCurrentPen() const {
  return CPen::FromHandle(static_cast<HPEN>(::GetCurrentObject(m_hDC, OBJ_PEN)));
}
CBrush* CDC::GetCurrentBrush() const {
  return CBrush::FromHandle(static_cast<HBRUSH>(::GetCurrentObject(m_hDC, OBJ_BRUSH)));
}
CFont* CDC::GetCurrentFont() const {
  return CFont::FromHandle(static_cast<HFONT>(::GetCurrentObject(m_hDC, OBJ_FONT)));
}
CBitmap* CDC::GetCurrentBitmap() const {
  return CBitmap::FromHandle(static_cast<HBITMAP>(::GetCurrentObject(m_hDC, OBJ_BITMAP)));
}

CPoint CDC::SetViewportOrg(int x, int y) {
  // If the call fails this stays (0, 0), which the caller can't tell from a real origin at zero.
  POINT old = {0, 0};
  ::SetViewportOrgEx(m_hDC, x, y, &old);
  return old;
}
CPoint CDC::SetWindowOrg(int x, int y) {
  POINT old = {0, 0};
  ::SetWindowOrgEx(m_hDC, x, y, &old);
  return old;
}

void CDC::FillRect(LPCRECT lpRect, CBrush* pBrush) {
  ::FillRect(m_hDC, lpRect, static_cast<HBRUSH>(pBrush->GetSafeHandle()));
}
void CDC::FrameRect(LPCRECT lpRect, CBrush* pBrush) {
  ::FrameRect(m_hDC, lpRect, static_cast<HBRUSH>(pBrush->GetSafeHandle()));
}
void CDC::FillSolidRect(LPCRECT lpRect, COLORREF clr) {
  // With ETO_OPAQUE and no text, ExtTextOutW just fills the rectangle with the background color,
  // so no brush is created. The old color is put back afterwards.
  COLORREF old = ::SetBkColor(m_hDC, clr);
  ::ExtTextOutW(m_hDC, 0, 0, ETO_OPAQUE, lpRect, nullptr, 0, nullptr);
  ::SetBkColor(m_hDC, old);
}
void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF clr) {
  RECT rect = {x, y, x + cx, y + cy};
  FillSolidRect(&rect, clr);
}
void CDC::Draw3dRect(LPCRECT lpRect, COLORREF clrTopLeft, COLORREF clrBottomRight) {
  Draw3dRect(lpRect->left, lpRect->top, lpRect->right - lpRect->left, lpRect->bottom - lpRect->top,
             clrTopLeft, clrBottomRight);
}
// The first two strips stop one pixel short, so the top right and bottom left corners take
// clrBottomRight. With x = y = 0, cx = 10 and cy = 5, the top covers columns 0 to 8, the left rows
// 0 to 3, the right is column 9 and the bottom row 4. The inside is not painted.
void CDC::Draw3dRect(int x, int y, int cx, int cy, COLORREF clrTopLeft, COLORREF clrBottomRight) {
  FillSolidRect(x, y, cx - 1, 1, clrTopLeft);
  FillSolidRect(x, y, 1, cy - 1, clrTopLeft);
  FillSolidRect(x + cx - 1, y, 1, cy, clrBottomRight);
  FillSolidRect(x, y + cy - 1, cx, 1, clrBottomRight);
}

CPoint CDC::MoveTo(int x, int y) {
  POINT old = {0, 0};
  ::MoveToEx(m_hDC, x, y, &old);
  return old;
}

CSize CDC::GetTextExtent(LPCWSTR lpszString, int nCount) const {
  SIZE size = {0, 0};
  ::GetTextExtentPoint32W(m_hAttribDC, lpszString, nCount, &size);
  return size;
}

BOOL CDC::BitBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, DWORD dwRop) {
  return ::BitBlt(m_hDC, x, y, nWidth, nHeight, pSrcDC->GetSafeHdc(), xSrc, ySrc, dwRop);
}
BOOL CDC::StretchBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, int nSrcWidth,
                     int nSrcHeight, DWORD dwRop) {
  return ::StretchBlt(m_hDC, x, y, nWidth, nHeight, pSrcDC->GetSafeHdc(), xSrc, ySrc, nSrcWidth, nSrcHeight,
                      dwRop);
}

// BeginPaint fills m_ps, and the destructor must pass that same structure and window to EndPaint.
CPaintDC::CPaintDC(CWnd* pWnd) : m_hWnd(pWnd->GetSafeHwnd()) { Attach(::BeginPaint(m_hWnd, &m_ps)); }
CPaintDC::~CPaintDC() {
  ::EndPaint(m_hWnd, &m_ps);
  // EndPaint has already released the DC; this only clears the handle so that ~CDC doesn't delete
  // it.
  Detach();
}

CClientDC::CClientDC(CWnd* pWnd) : m_hWnd(pWnd->GetSafeHwnd()) { Attach(::GetDC(m_hWnd)); }
// Detach supplies the handle for ReleaseDC and clears it in the same step, before ~CDC runs.
CClientDC::~CClientDC() { ::ReleaseDC(m_hWnd, Detach()); }

// GetWindowDC covers the whole window, with its frame and title bar, where GetDC covers the client
// area.
CWindowDC::CWindowDC(CWnd* pWnd) : m_hWnd(pWnd->GetSafeHwnd()) { Attach(::GetWindowDC(m_hWnd)); }
CWindowDC::~CWindowDC() { ::ReleaseDC(m_hWnd, Detach()); }
