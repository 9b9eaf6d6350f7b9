// CPrefsStatic: the caption bar over the band arithmetic of caption_gradient.h.
#include <panelkit/prefs_static.h>

#include "caption_gradient.h"

namespace {

// The logo text's font, and the space kept between either text and the bar's ends.
constexpr int kCaptionFontHeight = 18;
constexpr int kTextInset = 5;

}  // namespace

IMPLEMENT_DYNAMIC(CPrefsStatic, CStatic)

BEGIN_MESSAGE_MAP(CPrefsStatic, CStatic)
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_MESSAGE(WM_SETTEXT, &CPrefsStatic::OnSetText)
END_MESSAGE_MAP()

CPrefsStatic::CPrefsStatic()
    : m_fontSize(12), m_fontWeight(FW_NORMAL), m_textClr(::GetSysColor(COLOR_BTNFACE)) {}

CPrefsStatic::~CPrefsStatic() {}

// Builds the bar once, at the first erase, and keeps it in m_bm. If a step up to the bitmap's
// creation fails, m_bm stays without a handle and the next erase tries again.
void CPrefsStatic::MakeCaptionBitmap() {
  if (m_bm.GetSafeHandle() != NULL) return;
  CRect rect;
  GetClientRect(rect);
  CClientDC windowDC(this);
  CDC dc;
  if (!dc.CreateCompatibleDC(&windowDC)) return;
  if (!m_bm.CreateCompatibleBitmap(&windowDC, rect.Width(), rect.Height())) return;
  CBitmap* pOldBitmap = dc.SelectObject(&m_bm);

  const COLORREF face = ::GetSysColor(COLOR_BTNFACE);
  const panelkit::CaptionRgb faceRgb = {GetRValue(face), GetGValue(face), GetBValue(face)};
  for (const panelkit::CaptionBand& band : panelkit::CaptionBands(rect.Width(), faceRgb)) {
    CBrush brush(RGB(band.colour.red, band.colour.green, band.colour.blue));
    CBrush* pOldBrush = dc.SelectObject(&brush);
    dc.PatBlt(band.left, 0, band.right - band.left, rect.Height(), PATCOPY);
    // The brush is destroyed at the end of each round, so it must be out of the DC by then.
    dc.SelectObject(pOldBrush);
  }

  if (m_captionFont.GetSafeHandle() == NULL) {
    m_captionFont.CreateFont(kCaptionFontHeight, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                             OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FF_MODERN,
                             m_csFontName);
  }
  CFont* pOldFont = dc.SelectObject(&m_captionFont);
  // Narrowed only now, because the bands above need the full width.
  rect.right -= kTextInset;
  const int oldMode = dc.SetBkMode(TRANSPARENT);
  const UINT format = DT_RIGHT | DT_VCENTER | DT_SINGLELINE;
  // Embossed: the highlight copy one pixel down and right, the shadow in place.
  CRect lit = rect;
  lit.OffsetRect(1, 1);
  dc.SetTextColor(::GetSysColor(COLOR_3DHILIGHT));
  dc.DrawText(m_csConstantText, lit, format);
  dc.SetTextColor(::GetSysColor(COLOR_3DSHADOW));
  dc.DrawText(m_csConstantText, rect, format);
  dc.SetBkMode(oldMode);
  dc.SelectObject(pOldFont);
  // A bitmap can be selected into only one DC at a time, and OnEraseBkgnd selects this one into
  // its own.
  dc.SelectObject(pOldBitmap);
}

BOOL CPrefsStatic::OnEraseBkgnd(CDC* pDC) {
  MakeCaptionBitmap();
  // TRUE tells Windows that the erase is dealt with, so no default background is painted even when
  // there is no bitmap.
  if (m_bm.GetSafeHandle() == NULL) return TRUE;
  CRect rect;
  GetClientRect(rect);
  CDC dc;
  if (dc.CreateCompatibleDC(pDC)) {
    CBitmap* pOldBitmap = dc.SelectObject(&m_bm);
    pDC->BitBlt(0, 0, rect.Width(), rect.Height(), &dc, 0, 0, SRCCOPY);
    dc.SelectObject(pOldBitmap);
  }
  return TRUE;
}

// Draws only the window text; the bands and the embossed text are already there from OnEraseBkgnd.
void CPrefsStatic::OnPaint() {
  CPaintDC dc(this);
  CFont* pFont = NULL;
  // Without a font name the parent's font is used. Otherwise the named font is created at the
  // first paint and kept, so it takes the size and weight set by then.
  if (m_csFontName.IsEmpty()) {
    CWnd* pParent = GetParent();
    if (pParent != NULL) pFont = pParent->GetFont();
  } else {
    if (m_textFont.GetSafeHandle() == NULL) {
      m_textFont.CreateFont(m_fontSize, 0, 0, 0, m_fontWeight, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                            OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FF_MODERN,
                            m_csFontName);
    }
    pFont = &m_textFont;
  }
  // With no usable font nothing is selected, and the text appears in the DC's default font.
  CFont* pOldFont = pFont != NULL && pFont->GetSafeHandle() != NULL ? dc.SelectObject(pFont) : NULL;

  CRect rect;
  GetClientRect(rect);
  rect.left += kTextInset;
  CString text;
  GetWindowText(text);
  dc.SetTextColor(m_textClr);
  const int oldMode = dc.SetBkMode(TRANSPARENT);
  dc.DrawText(text, rect, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
  dc.SetBkMode(oldMode);
  if (pOldFont != NULL) dc.SelectObject(pOldFont);
}

LRESULT CPrefsStatic::OnSetText(WPARAM, LPARAM) {
  // Default lets the control store the new text first, since OnPaint reads it back through
  // GetWindowText.
  Default();
  // TRUE asks for an erase: the text is drawn transparently, so without a fresh bar the old text
  // would show through the new.
  Invalidate(TRUE);
  return TRUE;
}
