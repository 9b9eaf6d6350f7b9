// The layout picker: one picker on Center and one on Lower Right that
// follows the highlight. For the screenshot the first opens its popup, with
// Center as the chosen cell (drawn sunken) and the highlight moved beside it.
#include <panelkit/panelkit.h>

#include "section.h"

namespace {

class LayoutPickerSection : public GallerySection {
 public:
  const wchar_t* Title() const override { return L"Layout picker"; }
  // Room for the popup that opens under the first picker.
  CSize Size() const override { return CSize(330, 130); }

  void Create(CWnd* parent, const CRect& area, UINT firstId) override {
    m_parent = parent;
    const int labelHeight = 16;
    const int top = area.top + labelHeight + 2;
    m_anchorLabel.Create(L"Anchor", WS_CHILD | WS_VISIBLE | SS_LEFT,
                         CRect(area.left, area.top, area.left + 150, area.top + labelHeight), parent);
    m_anchor.Create(L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON,
                    CRect(area.left, top, area.left + 150, top + 22), parent, firstId);
    m_anchor.SetLayoutType(LAYOUT_CENTER);

    m_trackingLabel.Create(L"With track selection", WS_CHILD | WS_VISIBLE | SS_LEFT,
                           CRect(area.left + 170, area.top, area.right, area.top + labelHeight), parent);
    m_tracking.Create(L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON,
                      CRect(area.left + 170, top, area.right, top + 22), parent, firstId + 1);
    m_tracking.SetTrackSelection(TRUE);
    m_tracking.SetLayoutType(LAYOUT_LOWER_RIGHT);
  }

  void PrepareScreenshot() override {
    // As a click on the picker does: the parent hears BN_CLICKED, which the picker takes.
    m_parent->SendMessage(WM_COMMAND, MAKEWPARAM(m_anchor.GetDlgCtrlID(), BN_CLICKED),
                          reinterpret_cast<LPARAM>(m_anchor.GetSafeHwnd()));
    // The open popup holds the mouse. Right runs from nothing to Upper Left, on to
    // Upper Center, Upper Right and Center Left; Down then moves to Lower Left.
    CWnd* pPopup = CWnd::GetCapture();
    if (pPopup == NULL) return;
    for (UINT key : {VK_RIGHT, VK_RIGHT, VK_RIGHT, VK_RIGHT, VK_DOWN})
      pPopup->SendMessage(WM_KEYDOWN, key, 1);
  }

 private:
  CWnd* m_parent = nullptr;
  CStatic m_anchorLabel;
  CStatic m_trackingLabel;
  CLayoutPicker m_anchor;
  CLayoutPicker m_tracking;
};

}  // namespace

GALLERY_SECTION(LayoutPickerSection, 20)
