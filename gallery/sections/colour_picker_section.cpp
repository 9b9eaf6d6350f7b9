// The colour picker: one picker that colours its swatch, one that colours
// its text, and a strip that draws both pickers' colours as a host draws
// them (through PanelkitGdiColour). For the screenshot the first opens its
// popup on Teal (the chosen cell, drawn sunken) with the highlight moved onto
// a neighbour.
#include <panelkit/panelkit.h>

#include <vector>

#include "colour_strip.h"
#include "section.h"

namespace {

// A picker that has its strip redrawn whenever its colour may have changed.
class StripPicker : public CColourPicker {
 public:
  CWnd* strip = nullptr;

 protected:
  LRESULT OnChange(WPARAM wParam, LPARAM lParam) {
    return Redrawn(CColourPicker::OnSelChange(wParam, lParam));
  }
  LRESULT OnEndOK(WPARAM wParam, LPARAM lParam) { return Redrawn(CColourPicker::OnSelEndOK(wParam, lParam)); }
  LRESULT OnEndCancel(WPARAM wParam, LPARAM lParam) {
    return Redrawn(CColourPicker::OnSelEndCancel(wParam, lParam));
  }
  DECLARE_MESSAGE_MAP()

 private:
  LRESULT Redrawn(LRESULT result) {
    if (strip != nullptr) strip->Invalidate();
    return result;
  }
};

BEGIN_MESSAGE_MAP(StripPicker, CColourPicker)
  ON_MESSAGE(COLOUR_SELCHANGE, &StripPicker::OnChange)
  ON_MESSAGE(COLOUR_SELENDOK, &StripPicker::OnEndOK)
  ON_MESSAGE(COLOUR_SELENDCANCEL, &StripPicker::OnEndCancel)
END_MESSAGE_MAP()

class ColourPickerSection : public GallerySection {
 public:
  const wchar_t* Title() const override { return L"Colour picker"; }
  // Room for the popup that opens under the first picker.
  CSize Size() const override { return CSize(330, 196); }

  void Create(CWnd* parent, const CRect& area, UINT firstId) override {
    m_parent = parent;
    const int labelHeight = 16;
    const int top = area.top + labelHeight + 2;
    m_fillLabel.Create(L"Fill", WS_CHILD | WS_VISIBLE | SS_LEFT,
                       CRect(area.left, area.top, area.left + 150, area.top + labelHeight), parent);
    m_fill.Create(L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON,
                  CRect(area.left, top, area.left + 150, top + 22), parent, firstId);
    m_fill.SetColour(0xFF8E8E38);  // Teal

    m_textLabel.Create(L"Text, with track selection", WS_CHILD | WS_VISIBLE | SS_LEFT,
                       CRect(area.left + 170, area.top, area.right, area.top + labelHeight), parent);
    m_text.Create(L"Sample text", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON,
                  CRect(area.left + 170, top, area.right, top + 22), parent, firstId + 1);
    m_text.SetSelectionMode(COLOUR_MODE_TEXT);
    m_text.SetTrackSelection(TRUE);
    m_text.SetColour(0xFF0000FF);  // Red

    const int stripTop = top + 22 + 8;
    m_stripLabel.Create(L"Both, as the host draws them", WS_CHILD | WS_VISIBLE | SS_LEFT,
                        CRect(area.left + 170, stripTop, area.right, stripTop + labelHeight), parent);
    const int swatchTop = stripTop + labelHeight + 2;
    m_strip.Create(CRect(area.left + 170, swatchTop, area.right, swatchTop + 20),
                   parent, [this] { return std::vector<COLORREF>{m_fill.GetColour(), m_text.GetColour()}; });
    m_fill.strip = &m_strip;
    m_text.strip = &m_strip;
  }

  void PrepareScreenshot() override {
    // As a click on the picker does: the parent hears BN_CLICKED, which the picker takes.
    m_parent->SendMessage(WM_COMMAND, MAKEWPARAM(m_fill.GetDlgCtrlID(), BN_CLICKED),
                          reinterpret_cast<LPARAM>(m_fill.GetSafeHwnd()));
    // The open popup holds the mouse. Down runs More Colors..., Automatic, Black, Dark red;
    // Right then walks along the second row to Blue, beside Teal.
    CWnd* pPopup = CWnd::GetCapture();
    if (pPopup == NULL) return;
    for (UINT key : {VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_RIGHT, VK_RIGHT, VK_RIGHT, VK_RIGHT, VK_RIGHT})
      pPopup->SendMessage(WM_KEYDOWN, key, 1);
  }

 private:
  CWnd* m_parent = nullptr;
  CStatic m_fillLabel;
  CStatic m_textLabel;
  CStatic m_stripLabel;
  StripPicker m_fill;
  StripPicker m_text;
  ColourStrip m_strip;
};

}  // namespace

GALLERY_SECTION(ColourPickerSection, 10)
