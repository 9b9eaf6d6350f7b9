// The hover button: three buttons from one three-image bitmap, each with a
// tooltip. For the screenshot the second is hovered and the third held down,
// so that all three images show.
#include <panelkit/panelkit.h>

#include "hover_button_strip.h"
#include "section.h"

namespace {

class HoverButtonSection : public GallerySection {
 public:
  const wchar_t* Title() const override { return L"Hover button"; }
  CSize Size() const override { return CSize(330, 56); }

  void Create(CWnd* parent, const CRect& area, UINT firstId) override {
    const wchar_t* labels[] = {L"Normal", L"Hovered", L"Pressed"};
    for (int i = 0; i < 3; ++i) {
      const int left = area.left + i * 100;
      m_buttons[i].Create(L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON,
                          CRect(left, area.top, left + 40, area.top + 40), parent, firstId + i);
      m_buttons[i].LoadBitmap(IDB_GALLERY_HOVER_STRIP);
      m_buttons[i].SetToolTipText(L"Play");
      m_labels[i].Create(labels[i], WS_CHILD | WS_VISIBLE | SS_LEFT,
                         CRect(left + 40, area.top + 10, left + 100, area.top + 26), parent);
    }
  }

  void PrepareScreenshot() override {
    // As the mouse tracking reports a rest over the button, and as a press holds it down.
    m_buttons[1].SendMessage(WM_MOUSEHOVER, 0, MAKELPARAM(8, 8));
    m_buttons[2].SendMessage(BM_SETSTATE, TRUE);
  }

 private:
  CHoverButton m_buttons[3];
  CStatic m_labels[3];
};

}  // namespace

GALLERY_SECTION(HoverButtonSection, 60)
