// The colour-scheme combo box: three lists, each showing a chosen scheme in
// its closed field: a green-to-red gradient, the hue circle and a palette of
// 17 blocks; under them the first list's scheme as a host reads it
// (GetColorScheme) and draws it (through PanelkitGdiColour).
#include <panelkit/panelkit.h>

#include <vector>

#include "colour_strip.h"
#include "section.h"

namespace {

// A list that has its strip redrawn when the choice changes (and lets its
// parent hear of it too).
class StripSchemeList : public CColorScheme {
 public:
  CWnd* strip = nullptr;

 protected:
  BOOL OnChosen() {
    if (strip != nullptr) strip->Invalidate();
    return FALSE;
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(StripSchemeList, CColorScheme)
  ON_CONTROL_REFLECT_EX(CBN_SELCHANGE, &StripSchemeList::OnChosen)
END_MESSAGE_MAP()

class ColourSchemeSection : public GallerySection {
 public:
  const wchar_t* Title() const override { return L"Colour-scheme combo box"; }
  CSize Size() const override { return CSize(330, (kLists + 1) * kRowHeight); }

  void Create(CWnd* parent, const CRect& area, UINT firstId) override {
    const int selections[kLists] = {10, 29, 0};
    const wchar_t* labels[kLists] = {L"Gradient (10)", L"Hue circle (29)", L"Palette (0)"};
    for (int i = 0; i < kLists; ++i) {
      const int top = area.top + i * kRowHeight;
      m_labels[i].Create(labels[i], WS_CHILD | WS_VISIBLE | SS_LEFT,
                         CRect(area.left, top + 4, area.left + 100, top + 20), parent);
      m_lists[i].Create(
          WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED,
          CRect(area.left + 100, top, area.right, top + 200), parent, firstId + i);
      m_lists[i].SetCurSel(selections[i]);
    }
    const int top = area.top + kLists * kRowHeight;
    m_stripLabel.Create(L"Read back", WS_CHILD | WS_VISIBLE | SS_LEFT,
                        CRect(area.left, top + 4, area.left + 100, top + 20), parent);
    m_strip.Create(CRect(area.left + 100, top + 2, area.right, top + 22), parent, [this] {
      std::vector<COLORREF> colours(256);
      if (!m_lists[0].GetColorScheme(colours.data())) colours.clear();
      return colours;
    });
    m_lists[0].strip = &m_strip;
  }

 private:
  static constexpr int kLists = 3;
  static constexpr int kRowHeight = 30;
  CStatic m_labels[kLists];
  StripSchemeList m_lists[kLists];
  CStatic m_stripLabel;
  ColourStrip m_strip;
};

}  // namespace

GALLERY_SECTION(ColourSchemeSection, 22)
