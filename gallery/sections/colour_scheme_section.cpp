// The colour-scheme combo box: three lists, each showing a chosen scheme in
// its closed field: a green-to-red gradient, the hue circle and a palette of
// 17 blocks.
#include <panelkit/panelkit.h>

#include "section.h"

namespace {

class ColourSchemeSection : public GallerySection {
 public:
  const wchar_t* Title() const override { return L"Colour-scheme combo box"; }
  CSize Size() const override { return CSize(330, 3 * kRowHeight); }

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
  }

 private:
  static constexpr int kLists = 3;
  static constexpr int kRowHeight = 30;
  CStatic m_labels[kLists];
  CColorScheme m_lists[kLists];
};

}  // namespace

GALLERY_SECTION(ColourSchemeSection, 22)
