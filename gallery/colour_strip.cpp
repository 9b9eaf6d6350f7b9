/*
 * Keeps only the callback given at creation and calls it afresh in each paint, over a
 * shadow-coloured background.
 */
#include "colour_strip.h"

#include <panelkit/gdi_colour.h>

BOOL ColourStrip::Create(const CRect& rect, CWnd* parent, Source source) {
  m_source = std::move(source);
  return CStatic::Create(L"", WS_CHILD | WS_VISIBLE | SS_OWNERDRAW, rect, parent);
}

void ColourStrip::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) {
  CDC* pDC = CDC::FromHandle(lpDrawItemStruct->hDC);
  const CRect rect(lpDrawItemStruct->rcItem);
  pDC->FillSolidRect(rect, ::GetSysColor(COLOR_3DSHADOW));
  // Calling an empty std::function would throw, so an unset source counts as no colours.
  const std::vector<COLORREF> colours = m_source ? m_source() : std::vector<COLORREF>();
  if (colours.empty()) return;
  CRect inside = rect;
  inside.DeflateRect(1, 1);
  const int count = static_cast<int>(colours.size());
  for (int i = 0; i < count; ++i) {
    // Each band starts where the last ended, leaving no gaps: width 10 with 3 colours gives edges
    // 0, 3, 6, 10.
    const int left = inside.left + inside.Width() * i / count;
    const int right = inside.left + inside.Width() * (i + 1) / count;
    if (right <= left) continue;
    pDC->FillSolidRect(CRect(left, inside.top, right, inside.bottom), PanelkitGdiColour(colours[i]));
  }
}
