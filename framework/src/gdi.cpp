// GDI objects and their handle map.
#include <afxwin.h>

#include "handle_map.h"

namespace {

// Wraps GDI handles in typed objects that own them. The Create and Load methods make a handle
// through the Win32 call of the same purpose and pass it to Attach, which stores it in m_hObject
// and enters the object in this shared map. Detach undoes both steps, and DeleteObject, also run
// by the destructor, detaches and then destroys the handle. FromHandle goes the other way, from a
// handle to its owner or to a temporary wrapper.
pf::HandleMap<CGdiObject, HGDIOBJ, &pf::ThreadState::tempGdiObjects> g_gdiObjects;

// A temporary wrapper of the handle's own kind, so that the typed FromHandle
// functions hand out objects of their real class.
CGdiObject* MakeTemporary(HGDIOBJ handle) {
  CGdiObject* object;
  // The class has to match the handle's real kind, because the typed FromHandle functions cast
  // without a check. Pens from ExtCreatePen report OBJ_EXTPEN but are wrapped as CPen too.
  switch (::GetObjectType(handle)) {
    case OBJ_PEN:
    case OBJ_EXTPEN: object = new CPen; break;
    case OBJ_BRUSH: object = new CBrush; break;
    case OBJ_FONT: object = new CFont; break;
    case OBJ_BITMAP: object = new CBitmap; break;
    case OBJ_PAL: object = new CPalette; break;
    case OBJ_REGION: object = new CRgn; break;
    default: object = new CGdiObject; break;
  }
  // The handle is stored directly, not through Attach, which would enter the wrapper in the
  // permanent map as if it were the owner.
  object->m_hObject = handle;
  return object;
}

}  // namespace

IMPLEMENT_DYNCREATE(CGdiObject, CObject)
IMPLEMENT_DYNAMIC(CPen, CGdiObject)
IMPLEMENT_DYNAMIC(CBrush, CGdiObject)
IMPLEMENT_DYNAMIC(CFont, CGdiObject)
IMPLEMENT_DYNAMIC(CBitmap, CGdiObject)
IMPLEMENT_DYNAMIC(CPalette, CGdiObject)
IMPLEMENT_DYNAMIC(CRgn, CGdiObject)

CGdiObject::CGdiObject() : m_hObject(nullptr) {}

// Any handle still held is destroyed here, so an object that only borrows one must have m_hObject
// cleared or be detached before it is deleted.
CGdiObject::~CGdiObject() { DeleteObject(); }

CGdiObject* PASCAL CGdiObject::FromHandle(HGDIOBJ hObject) {
  return g_gdiObjects.FromHandle(hObject, MakeTemporary);
}

// The call is not limited to GDI wrappers; CMenu::DeleteTempMap makes the same one. Pointers
// obtained from FromHandle for unowned handles must not be kept across it.
void PASCAL CGdiObject::DeleteTempMap() { AfxUnlockTempMaps(TRUE); }

HGDIOBJ CGdiObject::GetSafeHandle() const { return this == nullptr ? nullptr : m_hObject; }

BOOL CGdiObject::Attach(HGDIOBJ hObject) {
  // A null handle is how a failed Create call arrives here. Returning before anything changes
  // means that the object keeps its earlier handle when a new one cannot be made.
  if (hObject == nullptr) return FALSE;
  if (m_hObject != nullptr) DeleteObject();
  m_hObject = hObject;
  // The map has one slot for each handle. If two objects attach the same stock handle, FromHandle
  // finds the later one.
  g_gdiObjects.SetPermanent(hObject, this);
  return TRUE;
}

HGDIOBJ CGdiObject::Detach() {
  HGDIOBJ handle = m_hObject;
  // The object is passed along so that the slot is erased only if it still names this object, not
  // another that attached the same handle since.
  if (handle != nullptr) g_gdiObjects.RemovePermanent(handle, this);
  m_hObject = nullptr;
  return handle;
}

BOOL CGdiObject::DeleteObject() {
  if (m_hObject == nullptr) return FALSE;
  // Detach runs first, so the map entry is gone before the system can give the same handle value
  // to a new object. The wrapper is empty afterwards even if the deletion fails, so the object
  // should be selected out of its DC beforehand.
  return ::DeleteObject(Detach());
}

int CGdiObject::GetObject(int nCount, LPVOID lpObject) const {
  return m_hObject == nullptr ? 0 : ::GetObjectW(m_hObject, nCount, lpObject);
}

UINT CGdiObject::GetObjectType() const { return m_hObject == nullptr ? 0 : ::GetObjectType(m_hObject); }

// Deleting a stock object does no harm in Win32, so it can be attached like an owned one and needs
// no flag of its own.
BOOL CGdiObject::CreateStockObject(int nIndex) { return Attach(::GetStockObject(nIndex)); }

BOOL CGdiObject::UnrealizeObject() { return m_hObject != nullptr && ::UnrealizeObject(m_hObject); }

// ---- pens ----
CPen::CPen(int nPenStyle, int nWidth, COLORREF crColor) { CreatePen(nPenStyle, nWidth, crColor); }
// The cast is unchecked: the handle must really be a pen, and a permanent object found for it must
// be a CPen.
CPen* PASCAL CPen::FromHandle(HPEN hPen) { return static_cast<CPen*>(CGdiObject::FromHandle(hPen)); }
BOOL CPen::CreatePen(int nPenStyle, int nWidth, COLORREF crColor) {
  return Attach(::CreatePen(nPenStyle, nWidth, crColor));
}
BOOL CPen::CreatePen(int nPenStyle, int nWidth, const LOGBRUSH* pLogBrush, int nStyleCount,
                     const DWORD* lpStyle) {
  return Attach(::ExtCreatePen(nPenStyle, nWidth, pLogBrush, nStyleCount, lpStyle));
}
BOOL CPen::CreatePenIndirect(LPLOGPEN lpLogPen) { return Attach(::CreatePenIndirect(lpLogPen)); }

// ---- brushes ----
CBrush::CBrush(COLORREF crColor) { CreateSolidBrush(crColor); }
CBrush::CBrush(int nIndex, COLORREF crColor) { CreateHatchBrush(nIndex, crColor); }
// Constructors cannot return the result, so a failed creation, here also a null bitmap, shows only
// as a null m_hObject.
CBrush::CBrush(CBitmap* pBitmap) { CreatePatternBrush(pBitmap); }
CBrush* PASCAL CBrush::FromHandle(HBRUSH hBrush) {
  return static_cast<CBrush*>(CGdiObject::FromHandle(hBrush));
}
BOOL CBrush::CreateSolidBrush(COLORREF crColor) { return Attach(::CreateSolidBrush(crColor)); }
BOOL CBrush::CreateHatchBrush(int nIndex, COLORREF crColor) {
  return Attach(::CreateHatchBrush(nIndex, crColor));
}
BOOL CBrush::CreatePatternBrush(CBitmap* pBitmap) {
  // The brush does not take over the bitmap, which stays with the CBitmap passed in.
  return pBitmap != nullptr && Attach(::CreatePatternBrush(static_cast<HBITMAP>(pBitmap->GetSafeHandle())));
}
// The system's own brush; deleting a system colour brush later does nothing.
BOOL CBrush::CreateSysColorBrush(int nIndex) { return Attach(::GetSysColorBrush(nIndex)); }
BOOL CBrush::CreateBrushIndirect(const LOGBRUSH* lpLogBrush) {
  return Attach(::CreateBrushIndirect(lpLogBrush));
}

// ---- fonts ----
CFont* PASCAL CFont::FromHandle(HFONT hFont) { return static_cast<CFont*>(CGdiObject::FromHandle(hFont)); }
BOOL CFont::CreateFontIndirect(const LOGFONT* lpLogFont) { return Attach(::CreateFontIndirectW(lpLogFont)); }
BOOL CFont::CreateFont(int nHeight, int nWidth, int nEscapement, int nOrientation, int nWeight, BYTE bItalic,
                       BYTE bUnderline, BYTE cStrikeOut, BYTE nCharSet, BYTE nOutPrecision,
                       BYTE nClipPrecision, BYTE nQuality, BYTE nPitchAndFamily, LPCWSTR lpszFacename) {
  return Attach(::CreateFontW(nHeight, nWidth, nEscapement, nOrientation, nWeight, bItalic, bUnderline,
                              cStrikeOut, nCharSet, nOutPrecision, nClipPrecision, nQuality, nPitchAndFamily,
                              lpszFacename));
}
// nPointSize is in tenths of a point, so 90 means 9 points.
BOOL CFont::CreatePointFont(int nPointSize, LPCWSTR lpszFaceName, CDC* pDC) {
  LOGFONT logFont = {};
  logFont.lfCharSet = DEFAULT_CHARSET;
  // lstrcpynW cuts a long name to LF_FACESIZE - 1 characters and still terminates it.
  if (lpszFaceName != nullptr) lstrcpynW(logFont.lfFaceName, lpszFaceName, LF_FACESIZE);
  HDC dc = pDC != nullptr ? pDC->m_hAttribDC : ::GetDC(nullptr);
  // Tenths of a point to device pixels: points = 1/72 inch.
  POINT height = {0, MulDiv(::GetDeviceCaps(dc, LOGPIXELSY), nPointSize, 720)};
  // Only the screen DC borrowed above is released; a DC passed in stays with the caller.
  if (pDC == nullptr) ::ReleaseDC(nullptr, dc);
  // A negative height asks for the character height, a positive one for the whole cell. At 96
  // pixels per inch, 90 gives 96 * 90 / 720 = 12, so lfHeight is -12.
  logFont.lfHeight = -abs(height.y);
  return CreateFontIndirect(&logFont);
}

// ---- bitmaps ----
CBitmap* PASCAL CBitmap::FromHandle(HBITMAP hBitmap) {
  return static_cast<CBitmap*>(CGdiObject::FromHandle(hBitmap));
}
BOOL CBitmap::LoadBitmap(LPCWSTR lpszResourceName) {
  HINSTANCE module = AfxFindResourceHandle(lpszResourceName, RT_BITMAP);
  return Attach(::LoadBitmapW(module, lpszResourceName));
}
BOOL CBitmap::LoadBitmap(UINT nIDResource) { return LoadBitmap(MAKEINTRESOURCEW(nIDResource)); }
BOOL CBitmap::LoadOEMBitmap(UINT nIDBitmap) {
  // A null module selects the bitmaps predefined by the system instead of those in a resource
  // file.
  return Attach(::LoadBitmapW(nullptr, MAKEINTRESOURCEW(nIDBitmap)));
}
BOOL CBitmap::CreateBitmap(int nWidth, int nHeight, UINT nPlanes, UINT nBitcount, const void* lpBits) {
  return Attach(::CreateBitmap(nWidth, nHeight, nPlanes, nBitcount, lpBits));
}
BOOL CBitmap::CreateBitmapIndirect(LPBITMAP lpBitmap) { return Attach(::CreateBitmapIndirect(lpBitmap)); }
BOOL CBitmap::CreateCompatibleBitmap(CDC* pDC, int nWidth, int nHeight) {
  // The colour format comes from the bitmap selected in the DC. A new memory DC holds a monochrome
  // one, so pass the DC of the window or screen to get a colour bitmap.
  return pDC != nullptr && Attach(::CreateCompatibleBitmap(pDC->m_hDC, nWidth, nHeight));
}
DWORD CBitmap::GetBitmapBits(DWORD dwCount, LPVOID lpBits) const {
  return ::GetBitmapBits(static_cast<HBITMAP>(m_hObject), dwCount, lpBits);
}
DWORD CBitmap::SetBitmapBits(DWORD dwCount, const void* lpBits) {
  return ::SetBitmapBits(static_cast<HBITMAP>(m_hObject), dwCount, lpBits);
}

// ---- palettes ----
CPalette* PASCAL CPalette::FromHandle(HPALETTE hPalette) {
  return static_cast<CPalette*>(CGdiObject::FromHandle(hPalette));
}
BOOL CPalette::CreatePalette(LPLOGPALETTE lpLogPalette) { return Attach(::CreatePalette(lpLogPalette)); }
BOOL CPalette::CreateHalftonePalette(CDC* pDC) {
  return pDC != nullptr && Attach(::CreateHalftonePalette(pDC->m_hDC));
}
int CPalette::GetEntryCount() {
  WORD count = 0;
  // For a palette, GetObject writes just the number of entries, as a WORD; without a palette it
  // returns 0 and so does this method.
  return GetObject(sizeof(count), &count) ? count : 0;
}
UINT CPalette::GetPaletteEntries(UINT nStartIndex, UINT nNumEntries, LPPALETTEENTRY lpPaletteColors) const {
  return ::GetPaletteEntries(static_cast<HPALETTE>(m_hObject), nStartIndex, nNumEntries, lpPaletteColors);
}
UINT CPalette::SetPaletteEntries(UINT nStartIndex, UINT nNumEntries, LPPALETTEENTRY lpPaletteColors) {
  return ::SetPaletteEntries(static_cast<HPALETTE>(m_hObject), nStartIndex, nNumEntries, lpPaletteColors);
}
UINT CPalette::GetNearestPaletteIndex(COLORREF crColor) const {
  return ::GetNearestPaletteIndex(static_cast<HPALETTE>(m_hObject), crColor);
}
void CPalette::AnimatePalette(UINT nStartIndex, UINT nNumEntries, LPPALETTEENTRY lpPaletteColors) {
  ::AnimatePalette(static_cast<HPALETTE>(m_hObject), nStartIndex, nNumEntries, lpPaletteColors);
}
BOOL CPalette::ResizePalette(UINT nNumEntries) {
  return ::ResizePalette(static_cast<HPALETTE>(m_hObject), nNumEntries);
}

// ---- regions ----
CRgn* PASCAL CRgn::FromHandle(HRGN hRgn) { return static_cast<CRgn*>(CGdiObject::FromHandle(hRgn)); }
// The right and bottom edges lie outside the region: (0, 0, 10, 10) contains the point (9, 9) but
// not (10, 10).
BOOL CRgn::CreateRectRgn(int x1, int y1, int x2, int y2) { return Attach(::CreateRectRgn(x1, y1, x2, y2)); }
BOOL CRgn::CreateRectRgnIndirect(LPCRECT lpRect) { return Attach(::CreateRectRgnIndirect(lpRect)); }
BOOL CRgn::CreateEllipticRgn(int x1, int y1, int x2, int y2) {
  return Attach(::CreateEllipticRgn(x1, y1, x2, y2));
}
BOOL CRgn::CreateEllipticRgnIndirect(LPCRECT lpRect) { return Attach(::CreateEllipticRgnIndirect(lpRect)); }
BOOL CRgn::CreatePolygonRgn(const POINT* lpPoints, int nCount, int nMode) {
  return Attach(::CreatePolygonRgn(lpPoints, nCount, nMode));
}
// Reshapes the region already held and creates none, so one of the Create methods must have
// succeeded first.
void CRgn::SetRectRgn(int x1, int y1, int x2, int y2) { ::SetRectRgn(*this, x1, y1, x2, y2); }
void CRgn::SetRectRgn(LPCRECT lpRect) {
  SetRectRgn(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom);
}
int CRgn::CombineRgn(const CRgn* pRgn1, const CRgn* pRgn2, int nCombineMode) {
  // The result is written into this object's existing region, which may be an empty rectangle made
  // just for the purpose. The return value is the kind of region that results, with ERROR for
  // failure, not a BOOL.
  return ::CombineRgn(*this, static_cast<HRGN>(pRgn1->GetSafeHandle()),
                      static_cast<HRGN>(pRgn2->GetSafeHandle()), nCombineMode);
}
int CRgn::CopyRgn(const CRgn* pRgnSrc) {
  // RGN_COPY reads only the first source, so the second can be null. The target must exist here as
  // well.
  return ::CombineRgn(*this, static_cast<HRGN>(pRgnSrc->GetSafeHandle()), nullptr, RGN_COPY);
}
BOOL CRgn::EqualRgn(const CRgn* pRgn) const {
  return ::EqualRgn(*this, static_cast<HRGN>(pRgn->GetSafeHandle()));
}
int CRgn::OffsetRgn(int x, int y) { return ::OffsetRgn(*this, x, y); }
int CRgn::OffsetRgn(POINT point) { return OffsetRgn(point.x, point.y); }
int CRgn::GetRgnBox(LPRECT lpRect) const { return ::GetRgnBox(*this, lpRect); }
BOOL CRgn::PtInRegion(int x, int y) const { return ::PtInRegion(*this, x, y); }
BOOL CRgn::PtInRegion(POINT point) const { return PtInRegion(point.x, point.y); }
BOOL CRgn::RectInRegion(LPCRECT lpRect) const { return ::RectInRegion(*this, lpRect); }
