// Device contexts: CDC with the drawing calls, and the scoped CPaintDC,
// CClientDC and CWindowDC.
#pragma once
#include <panelframe/cstring.h>
#include <panelframe/gdi.h>
#include <panelframe/types.h>

// Wraps a GDI device context: CDC holds the handle, and its inline drawing calls go straight to
// the matching Win32 functions. Output and settings go through m_hDC, while the colour, mode and
// text metric getters read m_hAttribDC. The three derived classes obtain a window's DC on
// construction and give it back on destruction, so their lifetime bounds the drawing. Whatever is
// selected into a DC stays in use there until something else is selected, so callers keep the
// returned object and put it back. CWnd appears only as a pointer, so declaring it is enough.
class CWnd;

class PANELFRAME_API CDC : public CObject {
  DECLARE_DYNCREATE(CDC)

 public:
  CDC();
  ~CDC() override;

  // The object that owns the handle, else a temporary wrapper valid until the
  // thread's next idle time (for example the DC of a DRAWITEMSTRUCT).
  static CDC* PASCAL FromHandle(HDC hDC);
  // Ends the life of the wrappers that FromHandle made, so no such pointer may be kept across it.
  static void PASCAL DeleteTempMap();

  operator HDC() const { return m_hDC; }
  // NULL for a NULL object.
  HDC GetSafeHdc() const;
  BOOL Attach(HDC hDC);
  HDC Detach();
  BOOL DeleteDC();
  // A new memory DC holds a monochrome bitmap of one pixel. Select a real bitmap before drawing,
  // and create that bitmap to match the window's DC, since one matched to the fresh memory DC
  // would be monochrome too.
  BOOL CreateCompatibleDC(CDC* pDC);
  CWnd* GetWindow() const;
  int SaveDC();
  // Takes a number from SaveDC, or -1 for the latest. Restoring an older state drops the newer
  // ones: after saves 1 and 2, restoring 1 uses up both.
  BOOL RestoreDC(int nSavedDC);
  int GetDeviceCaps(int nIndex) const;

  // Selection returns the object that was selected before (a temporary
  // wrapper unless an object owns it).
  CGdiObject* SelectStockObject(int nIndex);
  // A pen must not be deleted while it is selected; select the returned one back first.
  CPen* SelectObject(CPen* pPen);
  CBrush* SelectObject(CBrush* pBrush);
  CFont* SelectObject(CFont* pFont);
  // Bitmaps can be selected only into memory DCs, and into one at a time.
  CBitmap* SelectObject(CBitmap* pBitmap);
  CGdiObject* SelectObject(CGdiObject* pObject);
  HGDIOBJ SelectObject(HGDIOBJ hObject);
  // Returns the kind of region, not a previous object: GDI copies the region for clipping, so the
  // caller may delete it afterwards.
  int SelectObject(CRgn* pRgn);
  CPalette* SelectPalette(CPalette* pPalette, BOOL bForceBackground);
  UINT RealizePalette();
  CPen* GetCurrentPen() const;
  CBrush* GetCurrentBrush() const;
  CFont* GetCurrentFont() const;
  CBitmap* GetCurrentBitmap() const;

  // Reads m_hAttribDC while the setter writes m_hDC; if the two ever differed, this would not see
  // the colour just set.
  COLORREF GetBkColor() const { return ::GetBkColor(m_hAttribDC); }
  COLORREF SetBkColor(COLORREF crColor) { return ::SetBkColor(m_hDC, crColor); }
  int GetBkMode() const { return ::GetBkMode(m_hAttribDC); }
  int SetBkMode(int nBkMode) { return ::SetBkMode(m_hDC, nBkMode); }
  COLORREF GetTextColor() const { return ::GetTextColor(m_hAttribDC); }
  COLORREF SetTextColor(COLORREF crColor) { return ::SetTextColor(m_hDC, crColor); }
  UINT SetTextAlign(UINT nFlags) { return ::SetTextAlign(m_hDC, nFlags); }
  int SetROP2(int nDrawMode) { return ::SetROP2(m_hDC, nDrawMode); }
  // After choosing HALFTONE the brush origin has to be set again, or brush patterns may be
  // misaligned.
  int SetStretchBltMode(int nStretchMode) { return ::SetStretchBltMode(m_hDC, nStretchMode); }
  int SetMapMode(int nMapMode) { return ::SetMapMode(m_hDC, nMapMode); }
  CPoint SetViewportOrg(int x, int y);
  CPoint SetWindowOrg(int x, int y);

  void FillRect(LPCRECT lpRect, CBrush* pBrush);
  void FrameRect(LPCRECT lpRect, CBrush* pBrush);
  // Inverting the same rectangle twice restores the pixels.
  void InvertRect(LPCRECT lpRect) { ::InvertRect(m_hDC, lpRect); }
  // Fills with a colour without a brush (background colour and an opaque
  // ExtTextOut); the background colour is restored afterwards.
  void FillSolidRect(LPCRECT lpRect, COLORREF clr);
  void FillSolidRect(int x, int y, int cx, int cy, COLORREF clr);
  void Draw3dRect(LPCRECT lpRect, COLORREF clrTopLeft, COLORREF clrBottomRight);
  void Draw3dRect(int x, int y, int cx, int cy, COLORREF clrTopLeft, COLORREF clrBottomRight);
  // Draws the outline with the current pen and fills with the current brush. The right and bottom
  // edges are excluded: 0, 0, 10, 10 covers pixels 0 to 9.
  BOOL Rectangle(int x1, int y1, int x2, int y2) { return ::Rectangle(m_hDC, x1, y1, x2, y2); }
  BOOL Rectangle(LPCRECT lpRect) {
    return Rectangle(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom);
  }
  BOOL Ellipse(int x1, int y1, int x2, int y2) { return ::Ellipse(m_hDC, x1, y1, x2, y2); }
  BOOL Ellipse(LPCRECT lpRect) { return Ellipse(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom); }
  // Joins the last point to the first and fills the shape; Polyline does neither.
  BOOL Polygon(const POINT* lpPoints, int nCount) { return ::Polygon(m_hDC, lpPoints, nCount); }
  BOOL Polyline(const POINT* lpPoints, int nCount) { return ::Polyline(m_hDC, lpPoints, nCount); }
  CPoint MoveTo(int x, int y);
  CPoint MoveTo(POINT point) { return MoveTo(point.x, point.y); }
  // Leaves out the end point but moves the current position there: from (0,0) to (10,0) it draws
  // pixels 0 to 9, and a following LineTo starts at 10.
  BOOL LineTo(int x, int y) { return ::LineTo(m_hDC, x, y); }
  BOOL LineTo(POINT point) { return LineTo(point.x, point.y); }
  // With BF_ADJUST in nFlags, lpRect is shrunk to the area inside the edge.
  BOOL DrawEdge(LPRECT lpRect, UINT nEdge, UINT nFlags) { return ::DrawEdge(m_hDC, lpRect, nEdge, nFlags); }
  BOOL DrawFrameControl(LPRECT lpRect, UINT nType, UINT nState) {
    return ::DrawFrameControl(m_hDC, lpRect, nType, nState);
  }
  // Drawn by XOR, so a second call with the same rectangle erases it.
  void DrawFocusRect(LPCRECT lpRect) { ::DrawFocusRect(m_hDC, lpRect); }
  BOOL DrawIcon(int x, int y, HICON hIcon) { return ::DrawIcon(m_hDC, x, y, hIcon); }

  // nCount may be -1 for text that ends in a zero. With DT_CALCRECT nothing is drawn and lpRect is
  // resized to fit the text.
  int DrawText(LPCWSTR lpszString, int nCount, LPRECT lpRect, UINT nFormat) {
    return ::DrawTextW(m_hDC, lpszString, nCount, lpRect, nFormat);
  }
  int DrawText(const CString& str, LPRECT lpRect, UINT nFormat) {
    return DrawText(str.GetString(), str.GetLength(), lpRect, nFormat);
  }
  BOOL TextOut(int x, int y, LPCWSTR lpszString, int nCount) {
    return ::TextOutW(m_hDC, x, y, lpszString, nCount);
  }
  BOOL TextOut(int x, int y, const CString& str) { return TextOut(x, y, str.GetString(), str.GetLength()); }
  // lpDxWidths, when given, needs a distance for each of the nCount characters; NULL uses the
  // font's own spacing.
  BOOL ExtTextOut(int x, int y, UINT nOptions, LPCRECT lpRect, LPCWSTR lpszString, UINT nCount,
                  LPINT lpDxWidths) {
    return ::ExtTextOutW(m_hDC, x, y, nOptions, lpRect, lpszString, nCount, lpDxWidths);
  }
  BOOL ExtTextOut(int x, int y, UINT nOptions, LPCRECT lpRect, const CString& str, LPINT lpDxWidths) {
    return ExtTextOut(x, y, nOptions, lpRect, str.GetString(), str.GetLength(), lpDxWidths);
  }
  CSize GetTextExtent(LPCWSTR lpszString, int nCount) const;
  CSize GetTextExtent(const CString& str) const { return GetTextExtent(str.GetString(), str.GetLength()); }
  BOOL GetTextMetrics(LPTEXTMETRIC lpMetrics) const { return ::GetTextMetricsW(m_hAttribDC, lpMetrics); }

  BOOL BitBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, DWORD dwRop);
  BOOL StretchBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, int nSrcWidth,
                  int nSrcHeight, DWORD dwRop);
  // Only raster operations without a source work here, such as PATCOPY or PATINVERT.
  BOOL PatBlt(int x, int y, int nWidth, int nHeight, DWORD dwRop) {
    return ::PatBlt(m_hDC, x, y, nWidth, nHeight, dwRop);
  }
  // Gives CLR_INVALID for a point outside the clipping region.
  COLORREF GetPixel(int x, int y) const { return ::GetPixel(m_hDC, x, y); }
  COLORREF GetPixel(POINT point) const { return GetPixel(point.x, point.y); }
  COLORREF SetPixel(int x, int y, COLORREF crColor) { return ::SetPixel(m_hDC, x, y, crColor); }
  COLORREF SetPixel(POINT point, COLORREF crColor) { return SetPixel(point.x, point.y, crColor); }

  // Can only shrink the clipping region; to widen it again, bracket the call with SaveDC and
  // RestoreDC.
  int IntersectClipRect(int x1, int y1, int x2, int y2) { return ::IntersectClipRect(m_hDC, x1, y1, x2, y2); }
  int IntersectClipRect(LPCRECT lpRect) {
    return IntersectClipRect(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom);
  }
  int ExcludeClipRect(int x1, int y1, int x2, int y2) { return ::ExcludeClipRect(m_hDC, x1, y1, x2, y2); }
  int ExcludeClipRect(LPCRECT lpRect) {
    return ExcludeClipRect(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom);
  }
  // A NULL region handle removes the clipping. The region is taken in device units, so a moved
  // viewport origin does not shift it.
  int SelectClipRgn(CRgn* pRgn) { return ::SelectClipRgn(m_hDC, static_cast<HRGN>(pRgn->GetSafeHandle())); }
  int GetClipBox(LPRECT lpRect) const { return ::GetClipBox(m_hDC, lpRect); }

  HDC m_hDC;        // where output goes
  HDC m_hAttribDC;  // where attributes are read (the same DC here)
};

// The DC of a WM_PAINT: BeginPaint on construction, EndPaint on destruction.
class PANELFRAME_API CPaintDC : public CDC {
  DECLARE_DYNAMIC(CPaintDC)

 public:
  // Belongs in a WM_PAINT handler only. BeginPaint also validates the update region; without that
  // Windows would keep sending WM_PAINT.
  explicit CPaintDC(CWnd* pWnd);
  ~CPaintDC() override;

  // rcPaint is the part that needs drawing. EndPaint takes this same structure, so leave it
  // unchanged while the object lives.
  PAINTSTRUCT m_ps;

 protected:
  HWND m_hWnd;
};

// The client-area DC of a window (GetDC / ReleaseDC).
class PANELFRAME_API CClientDC : public CDC {
  DECLARE_DYNAMIC(CClientDC)

 public:
  // For drawing outside WM_PAINT. It validates nothing, and the next repaint of the area
  // overwrites what was drawn.
  explicit CClientDC(CWnd* pWnd);
  ~CClientDC() override;

 protected:
  // ReleaseDC needs the window as well as the DC.
  HWND m_hWnd;
};

// The whole-window DC of a window, frame included (GetWindowDC / ReleaseDC).
class PANELFRAME_API CWindowDC : public CDC {
  DECLARE_DYNAMIC(CWindowDC)

 public:
  // The origin is the window's outer corner, so client coordinates must be shifted by the frame
  // and caption.
  explicit CWindowDC(CWnd* pWnd);
  ~CWindowDC() override;

 protected:
  HWND m_hWnd;
};
