// GDI objects: CGdiObject and its kinds CPen, CBrush, CFont, CBitmap,
// CPalette and CRgn. An object owns its handle (deleted with the object)
// unless it was made by FromHandle, which wraps a handle owned elsewhere.
#pragma once
#include <panelframe/object.h>

// Wraps Win32 GDI handles in C++ objects. CGdiObject keeps the one handle in m_hObject and does
// the attaching, detaching, deleting and querying, while the derived classes add typed ways to
// create and read it but no data of their own. An object is usually constructed empty, given a
// handle by a Create or Load call that reports success as a BOOL, and then passed straight to
// Win32 functions through its conversion operator. A handle taken out with Detach is no longer the
// object's to delete.
class CDC;
class CBitmap;

class PANELFRAME_API CGdiObject : public CObject {
  DECLARE_DYNCREATE(CGdiObject)

 public:
  CGdiObject();
  // GDI does not delete a pen, brush, font or bitmap that is still selected into a device context,
  // so select the previous object back before the owner goes out of scope.
  ~CGdiObject() override;

  // The object that owns the handle, else a temporary wrapper of the
  // handle's kind, valid until the thread's next idle time.
  static CGdiObject* PASCAL FromHandle(HGDIOBJ hObject);
  // After this call, pointers obtained from FromHandle for handles that no object owns must not be
  // used, so fetch them again rather than keep them in members.
  static void PASCAL DeleteTempMap();

  operator HGDIOBJ() const { return m_hObject; }
  // NULL for a NULL object, as MFC code relies on (pFont->GetSafeHandle()).
  HGDIOBJ GetSafeHandle() const;
  // From here on the object owns hObject, so no second object should be attached to the same
  // handle, or both would delete it.
  BOOL Attach(HGDIOBJ hObject);
  HGDIOBJ Detach();
  BOOL DeleteObject();
  int GetObject(int nCount, LPVOID lpObject) const;
  UINT GetObjectType() const;
  BOOL CreateStockObject(int nIndex);
  BOOL UnrealizeObject();
  // Compares handles, not contents: two pens made with the same style, width and colour are
  // unequal, while two objects without a handle are equal.
  BOOL operator==(const CGdiObject& obj) const { return obj.m_hObject == m_hObject; }
  BOOL operator!=(const CGdiObject& obj) const { return obj.m_hObject != m_hObject; }

  // The typed operators of the derived classes cast this value without checking its kind, so a
  // CPen must hold a pen, a CBrush a brush, and so on.
  HGDIOBJ m_hObject;
};

class PANELFRAME_API CPen : public CGdiObject {
  DECLARE_DYNAMIC(CPen)

 public:
  CPen() = default;
  // A constructor has no BOOL to return; use the default constructor and CreatePen where the
  // caller must act on a failure.
  CPen(int nPenStyle, int nWidth, COLORREF crColor);
  static CPen* PASCAL FromHandle(HPEN hPen);
  BOOL CreatePen(int nPenStyle, int nWidth, COLORREF crColor);
  // The style array matters for user-defined dash patterns (PS_USERSTYLE), where nStyleCount is
  // its length in DWORDs; other styles leave both defaults.
  BOOL CreatePen(int nPenStyle, int nWidth, const LOGBRUSH* pLogBrush, int nStyleCount = 0,
                 const DWORD* lpStyle = NULL);
  BOOL CreatePenIndirect(LPLOGPEN lpLogPen);
  // GetObject takes an untyped buffer, so the size and the pointer must describe the same
  // structure; the other typed getters follow the same pattern.
  int GetLogPen(LOGPEN* pLogPen) { return GetObject(sizeof(LOGPEN), pLogPen); }
  operator HPEN() const { return static_cast<HPEN>(GetSafeHandle()); }
};

class PANELFRAME_API CBrush : public CGdiObject {
  DECLARE_DYNAMIC(CBrush)

 public:
  CBrush() = default;
  explicit CBrush(COLORREF crColor);
  CBrush(int nIndex, COLORREF crColor);
  explicit CBrush(CBitmap* pBitmap);
  static CBrush* PASCAL FromHandle(HBRUSH hBrush);
  BOOL CreateSolidBrush(COLORREF crColor);
  BOOL CreateHatchBrush(int nIndex, COLORREF crColor);
  BOOL CreatePatternBrush(CBitmap* pBitmap);
  BOOL CreateSysColorBrush(int nIndex);
  BOOL CreateBrushIndirect(const LOGBRUSH* lpLogBrush);
  int GetLogBrush(LOGBRUSH* pLogBrush) { return GetObject(sizeof(LOGBRUSH), pLogBrush); }
  operator HBRUSH() const { return static_cast<HBRUSH>(GetSafeHandle()); }
};

class PANELFRAME_API CFont : public CGdiObject {
  DECLARE_DYNAMIC(CFont)

 public:
  CFont() = default;
  static CFont* PASCAL FromHandle(HFONT hFont);
  BOOL CreateFontIndirect(const LOGFONT* lpLogFont);
  // By the GDI convention a negative nHeight asks for character height and a positive one for cell
  // height, so at 96 dpi a 9 point font is -12 (9 * 96 / 72).
  BOOL CreateFont(int nHeight, int nWidth, int nEscapement, int nOrientation, int nWeight, BYTE bItalic,
                  BYTE bUnderline, BYTE cStrikeOut, BYTE nCharSet, BYTE nOutPrecision, BYTE nClipPrecision,
                  BYTE nQuality, BYTE nPitchAndFamily, LPCWSTR lpszFacename);
  // A font of nPointSize tenths of a point, for the screen unless pDC is given.
  BOOL CreatePointFont(int nPointSize, LPCWSTR lpszFaceName, CDC* pDC = NULL);
  int GetLogFont(LOGFONT* pLogFont) { return GetObject(sizeof(LOGFONT), pLogFont); }
  operator HFONT() const { return static_cast<HFONT>(GetSafeHandle()); }
};

class PANELFRAME_API CBitmap : public CGdiObject {
  DECLARE_DYNAMIC(CBitmap)

 public:
  CBitmap() = default;
  static CBitmap* PASCAL FromHandle(HBITMAP hBitmap);
  // Loads a bitmap resource from the application or an extension library.
  BOOL LoadBitmap(LPCWSTR lpszResourceName);
  BOOL LoadBitmap(UINT nIDResource);
  BOOL LoadOEMBitmap(UINT nIDBitmap);
  BOOL CreateBitmap(int nWidth, int nHeight, UINT nPlanes, UINT nBitcount, const void* lpBits);
  BOOL CreateBitmapIndirect(LPBITMAP lpBitmap);
  // Pass a window or screen DC for a colour bitmap: a new memory DC holds a monochrome bitmap, and
  // one compatible with it is monochrome too.
  BOOL CreateCompatibleBitmap(CDC* pDC, int nWidth, int nHeight);
  int GetBitmap(BITMAP* pBitMap) { return GetObject(sizeof(BITMAP), pBitMap); }
  DWORD GetBitmapBits(DWORD dwCount, LPVOID lpBits) const;
  DWORD SetBitmapBits(DWORD dwCount, const void* lpBits);
  operator HBITMAP() const { return static_cast<HBITMAP>(GetSafeHandle()); }
};

class PANELFRAME_API CPalette : public CGdiObject {
  DECLARE_DYNAMIC(CPalette)

 public:
  CPalette() = default;
  static CPalette* PASCAL FromHandle(HPALETTE hPalette);
  BOOL CreatePalette(LPLOGPALETTE lpLogPalette);
  BOOL CreateHalftonePalette(CDC* pDC);
  int GetEntryCount();
  UINT GetPaletteEntries(UINT nStartIndex, UINT nNumEntries, LPPALETTEENTRY lpPaletteColors) const;
  UINT SetPaletteEntries(UINT nStartIndex, UINT nNumEntries, LPPALETTEENTRY lpPaletteColors);
  UINT GetNearestPaletteIndex(COLORREF crColor) const;
  // Windows changes only entries that were created with the PC_RESERVED flag.
  void AnimatePalette(UINT nStartIndex, UINT nNumEntries, LPPALETTEENTRY lpPaletteColors);
  BOOL ResizePalette(UINT nNumEntries);
  operator HPALETTE() const { return static_cast<HPALETTE>(GetSafeHandle()); }
};

class PANELFRAME_API CRgn : public CGdiObject {
  DECLARE_DYNAMIC(CRgn)

 public:
  CRgn() = default;
  static CRgn* PASCAL FromHandle(HRGN hRgn);
  BOOL CreateRectRgn(int x1, int y1, int x2, int y2);
  BOOL CreateRectRgnIndirect(LPCRECT lpRect);
  BOOL CreateEllipticRgn(int x1, int y1, int x2, int y2);
  BOOL CreateEllipticRgnIndirect(LPCRECT lpRect);
  BOOL CreatePolygonRgn(const POINT* lpPoints, int nCount, int nMode);
  void SetRectRgn(int x1, int y1, int x2, int y2);
  void SetRectRgn(LPCRECT lpRect);
  // The Win32 call writes into an existing region, so give this object a handle first, for
  // instance with CreateRectRgn(0, 0, 0, 0). The result is a region kind, with ERROR for failure,
  // not a BOOL.
  int CombineRgn(const CRgn* pRgn1, const CRgn* pRgn2, int nCombineMode);
  int CopyRgn(const CRgn* pRgnSrc);
  BOOL EqualRgn(const CRgn* pRgn) const;
  int OffsetRgn(int x, int y);
  int OffsetRgn(POINT point);
  int GetRgnBox(LPRECT lpRect) const;
  BOOL PtInRegion(int x, int y) const;
  BOOL PtInRegion(POINT point) const;
  BOOL RectInRegion(LPCRECT lpRect) const;
  operator HRGN() const { return static_cast<HRGN>(GetSafeHandle()); }
};
