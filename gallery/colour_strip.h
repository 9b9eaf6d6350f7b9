// A strip that shows Panelkit colours as a host draws them: the colours its
// source gives, side by side in equal bands across the strip, each drawn
// through PanelkitGdiColour (the words carry a top byte that GDI must not see).
//
//   m_strip.Create(CRect(...), parent, [this] { return std::vector<COLORREF>{m_picker.GetColour()}; });
//   m_strip.Invalidate();   // after the source changed
#pragma once
#include <afxwin.h>

#include <functional>
#include <vector>

class ColourStrip : public CStatic {
 public:
  using Source = std::function<std::vector<COLORREF>()>;

  BOOL Create(const CRect& rect, CWnd* parent, Source source);
  void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

 private:
  Source m_source;
};
