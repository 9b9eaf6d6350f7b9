// The caption bar: one as the settings dialog sets it up (bold Verdana over
// the gradient, a logo text on the right) and a narrow one, under 256 pixels
// and so with 1-pixel bands, that writes in its parent's font.
#include <panelkit/panelkit.h>

#include "section.h"

namespace {

class CaptionBarSection : public GallerySection {
 public:
  const wchar_t* Title() const override { return L"Caption bar"; }
  CSize Size() const override { return CSize(330, 62); }

  void Create(CWnd* parent, const CRect& area, UINT firstId) override {
    m_wide.m_csFontName = L"Verdana";
    m_wide.m_fontSize = 14;
    m_wide.m_fontWeight = FW_BOLD;
    m_wide.SetConstantText(L"Panelkit");
    m_wide.Create(L"General", WS_CHILD | WS_VISIBLE | SS_CENTERIMAGE,
                  CRect(area.left, area.top, area.right, area.top + 24), parent, firstId);

    m_narrow.SetConstantText(L"v1");
    m_narrow.Create(L"Narrow", WS_CHILD | WS_VISIBLE | SS_CENTERIMAGE,
                    CRect(area.left, area.top + 34, area.left + 160, area.top + 56), parent, firstId + 1);
  }

 private:
  CPrefsStatic m_wide;
  CPrefsStatic m_narrow;
};

}  // namespace

GALLERY_SECTION(CaptionBarSection, 80)
