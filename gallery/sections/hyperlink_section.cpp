// The hyperlink: links in their plain, hovered and visited colours, one in
// italics with the system highlight for hovering, one without underline but
// with its focus rectangle, and a text without an address, which a click
// leaves alone. For the screenshot the second link is hovered and the third
// clicked (without opening anything), so that every colour shows.
#include <panelkit/panelkit.h>

#include "section.h"

namespace {

// A link that can be told to open nothing: the screenshot clicks it.
class GalleryLink : public CHyperLink {
 public:
  bool quiet = false;

 protected:
  HINSTANCE OpenWithShell(LPCTSTR lpszVerb, LPCTSTR lpszFile, LPCTSTR lpszParameters, LPCTSTR lpszDirectory,
                          int nShowCmd) override {
    if (quiet) return nullptr;
    return CHyperLink::OpenWithShell(lpszVerb, lpszFile, lpszParameters, lpszDirectory, nShowCmd);
  }
};

class HyperLinkSection : public GallerySection {
 public:
  const wchar_t* Title() const override { return L"Hyperlink"; }
  CSize Size() const override { return CSize(330, 126); }

  void Create(CWnd* parent, const CRect& area, UINT firstId) override {
    struct Row {
      const wchar_t* text;
      const wchar_t* url;
    };
    const Row rows[] = {
        {L"https://www.example.com/maps", L""},
        {L"Hovered: www.example.com", L"www.example.com"},
        {L"Visited: mailto:maps@example.com", L"mailto:maps@example.com"},
        {L"Italic, highlight on hover", L"https://www.example.com/"},
        {L"No underline, focus shown", L"https://www.example.com/"},
        {L"C:\\tools\\setup.exe www. (not a link)", L""},
    };
    for (int i = 0; i < 6; ++i) {
      const int top = area.top + i * 21;
      m_links[i].Create(rows[i].text, WS_CHILD | WS_VISIBLE | SS_LEFT,
                        CRect(area.left, top, area.right, top + 19), parent, firstId + i);
      m_links[i].SetLinkUrl(rows[i].url);
    }
    m_links[3].SetColors(m_links[3].GetLinkColor(), m_links[3].GetVisitedColor(), 0xFFFFFFFF);
    m_links[4].UnderlineAlways(FALSE);
    m_links[4].ShowFocusAlways(TRUE);
  }

  void PrepareScreenshot() override {
    // The fonts are set once every control exists.
    m_links[3].ItalicAlways(TRUE);
    m_links[1].SendMessage(WM_MOUSEHOVER, 0, MAKELPARAM(4, 4));
    m_links[2].quiet = true;
    m_links[2].SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(4, 4));
    m_links[2].SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(4, 4));
  }

 private:
  GalleryLink m_links[6];
};

}  // namespace

GALLERY_SECTION(HyperLinkSection, 50)
