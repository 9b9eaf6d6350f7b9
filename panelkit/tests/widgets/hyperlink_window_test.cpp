// CHyperLink as a real window: its colour in each state, the underline and
// focus rectangle, the italic font, the hand cursor, and which clicks reach
// the shell (observed through the control's shell call, so that nothing is
// opened).
#include <afxwin.h>
#include <panelkit/hyperlink.h>

#include <string>
#include <vector>

#include "harness.h"

using namespace panelkit::testing;

namespace {

constexpr UINT kLinkId = 4321;

// A link whose shell call records what it was asked and opens nothing.
class RecordingLink : public CHyperLink {
 public:
  struct Launch {
    std::wstring verb, file;
    bool noParameters, noDirectory;
    int show;
  };
  std::vector<Launch> launches;
  // What the shell call answers: a failure (SE_ERR_FNF) unless set otherwise.
  HINSTANCE answer = reinterpret_cast<HINSTANCE>(static_cast<INT_PTR>(SE_ERR_FNF));

 protected:
  HINSTANCE OpenWithShell(LPCTSTR lpszVerb, LPCTSTR lpszFile, LPCTSTR lpszParameters, LPCTSTR lpszDirectory,
                          int nShowCmd) override {
    launches.push_back({lpszVerb, lpszFile, lpszParameters == nullptr, lpszDirectory == nullptr, nShowCmd});
    return answer;
  }
};

class HyperLinkWindowTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    link.Create(L"www.example.org", WS_CHILD | WS_VISIBLE | SS_LEFT, CRect(20, 20, 220, 50), &host(),
                kLinkId);
    link.SetFont(CFont::FromHandle(static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT))));
    PumpMessages();
  }

  WindowImage Image() { return WindowImage::OfClient(link.m_hWnd); }
  // The pixels of the colour in the text's band (the first line of the control).
  int TextPixels(const WindowImage& image, COLORREF colour) {
    return image.Count(CRect(0, 0, image.Width(), TextHeight()), colour);
  }
  int TextHeight() {
    CClientDC dc(&link);
    CFont* old = dc.SelectObject(link.GetFont());
    CSize size = dc.GetTextExtent(L"www.example.org");
    dc.SelectObject(old);
    return size.cy;
  }
  // The link's row of the underline, one pixel below the text.
  int UnderlinePixels(const WindowImage& image, COLORREF colour) {
    const int y = TextHeight();
    return image.Count(CRect(0, y, image.Width(), y + 1), colour);
  }
  // Moves the mouse onto the link (or away from it) and waits for the
  // platform's hover (or leave) notification, seen as the text turning the
  // colour of the new state.
  void Hover(COLORREF hoverColour) {
    MouseMove(link.m_hWnd, CPoint(5, 5));
    EXPECT_TRUE(PumpUntil([&] { return TextPixels(Image(), hoverColour) > 20; }, 3000)) << "no hover";
  }
  void Leave(COLORREF colourAfter) {
    MouseMove(host().m_hWnd, CPoint(300, 250));
    EXPECT_TRUE(PumpUntil([&] { return TextPixels(Image(), colourAfter) > 20; }, 3000)) << "no leave";
  }

  RecordingLink link;
};

TEST_F(HyperLinkWindowTest, TheStaticBecomesAnOwnerDrawnNotifyingLink) {
  EXPECT_EQ(link.GetStyle() & SS_TYPEMASK, static_cast<DWORD>(SS_OWNERDRAW));
  EXPECT_TRUE(link.GetStyle() & SS_NOTIFY);
  EXPECT_EQ(link.GetLinkUrl(), L"https://www.example.com/") << "a new link's address";
  EXPECT_EQ(link.GetLinkColor(), RGB(0, 0, 255));
  EXPECT_EQ(link.GetHoverColor(), RGB(255, 0, 0));
  EXPECT_EQ(link.GetVisitedColor(), RGB(132, 2, 132));
}

// As a dialog's label becomes a link (DDX_Control): the existing static is
// subclassed and drawn as a link from then on.
TEST_F(HyperLinkWindowTest, ADialogsLabelBecomesALink) {
  HWND label = CreateWindowExW(0, L"STATIC", L"www.example.org", WS_CHILD | WS_VISIBLE | SS_CENTER, 20, 100,
                               200, 30, host().m_hWnd, reinterpret_cast<HMENU>(UINT_PTR{kLinkId + 2}),
                               nullptr, nullptr);
  ASSERT_NE(label, nullptr);
  ::SendMessageW(label, WM_SETFONT, reinterpret_cast<WPARAM>(::GetStockObject(DEFAULT_GUI_FONT)), FALSE);
  RecordingLink subclassed;
  ASSERT_TRUE(subclassed.SubclassDlgItem(kLinkId + 2, &host()));
  EXPECT_EQ(subclassed.GetStyle() & SS_TYPEMASK, static_cast<DWORD>(SS_OWNERDRAW));
  EXPECT_TRUE(subclassed.GetStyle() & SS_NOTIFY);
  subclassed.Invalidate();
  WindowImage image = WindowImage::OfClient(subclassed.m_hWnd);
  EXPECT_GT(image.Count(CRect(0, 0, 40, TextHeight()), RGB(0, 0, 255)), 10) << "drawn from the left edge";
  subclassed.SetLinkUrl(L"");
  Click(subclassed.m_hWnd, CPoint(3, 3));
  ASSERT_EQ(subclassed.launches.size(), 1u);
  EXPECT_EQ(subclassed.launches.front().file, L"www.example.org");
  subclassed.DestroyWindow();
}

TEST_F(HyperLinkWindowTest, ItDrawsInTheLinkTheHoverAndTheVisitedColour) {
  const COLORREF blue = RGB(0, 0, 255), red = RGB(255, 0, 0), purple = RGB(132, 2, 132);
  WindowImage image = Image();
  EXPECT_GT(TextPixels(image, blue), 20);
  EXPECT_EQ(TextPixels(image, red) + TextPixels(image, purple), 0);
  EXPECT_GT(UnderlinePixels(image, blue), 40) << "underlined by default";

  Hover(red);
  image = Image();
  EXPECT_EQ(TextPixels(image, blue), 0) << "hovered";
  EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_HAND));

  Leave(blue);
  image = Image();
  EXPECT_EQ(TextPixels(image, red), 0) << "the mouse left";

  link.SetLinkUrl(L"http://example.org/");
  Click(link.m_hWnd, CPoint(5, 5));
  ASSERT_EQ(link.launches.size(), 1u);
  Leave(purple);  // visited after the launch, though the shell failed
  image = Image();
  EXPECT_EQ(TextPixels(image, blue), 0);
}

TEST_F(HyperLinkWindowTest, AClickLaunchesOnlyAUrlThatBeginsWithAPrefix) {
  struct Case {
    const wchar_t* url;  // NULL: the URL stays empty, the text shown is used
    const wchar_t* text;
    const wchar_t* launched;  // NULL: nothing
  };
  const Case cases[] = {
      {L"mailto:maps@example.org", L"Write to us", L"mailto:maps@example.org"},
      {nullptr, L"www.example.org/maps", L"www.example.org/maps"},
      {nullptr, L"C:\\tools\\setup.exe www.", nullptr},
      {L"calc.exe http://example.org", L"Calculator", nullptr},
      {L"HTTP://EXAMPLE.ORG", L"Shouting", nullptr},
      {nullptr, L"No address here", nullptr},
  };
  for (const Case& c : cases) {
    RecordingLink probe;
    ASSERT_TRUE(probe.Create(c.text, WS_CHILD | WS_VISIBLE, CRect(20, 60, 220, 90), &host(), kLinkId + 1));
    probe.SetLinkUrl(c.url != nullptr ? c.url : L"");
    host().ClearRecorded();
    Click(probe.m_hWnd, CPoint(3, 3));
    if (c.launched == nullptr) {
      EXPECT_TRUE(probe.launches.empty()) << c.text;
    } else {
      ASSERT_EQ(probe.launches.size(), 1u) << c.text;
      const RecordingLink::Launch& launch = probe.launches.front();
      EXPECT_EQ(launch.verb, L"open");
      EXPECT_EQ(launch.file, c.launched);
      EXPECT_TRUE(launch.noParameters && launch.noDirectory);
      EXPECT_EQ(launch.show, SW_SHOW);
    }
    EXPECT_EQ(probe.GetAutoLaunchUrl(), c.launched != nullptr) << c.text;
    // The click still reaches the parent, launched or not.
    const RecordedMessage clicked = {WM_COMMAND, MAKEWPARAM(kLinkId + 1, STN_CLICKED),
                                     reinterpret_cast<LPARAM>(probe.m_hWnd)};
    EXPECT_EQ(host().RecordedIn(WM_COMMAND, WM_COMMAND), std::vector<RecordedMessage>{clicked}) << c.text;
    probe.DestroyWindow();
  }
}

// A static of the default height (8 dialog units) is as high as its text:
// the underline goes on its last row, where it shows.
TEST_F(HyperLinkWindowTest, TheUnderlineShowsInALinkOnlyAsHighAsItsText) {
  RecordingLink low;
  const int height = TextHeight();
  ASSERT_TRUE(low.Create(L"www.example.org", WS_CHILD | WS_VISIBLE | SS_LEFT,
                         CRect(20, 120, 220, 120 + height), &host(), kLinkId + 3));
  low.SetFont(CFont::FromHandle(static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT))));
  low.UnderlineAlways(TRUE);
  PumpMessages();
  const WindowImage image = WindowImage::OfClient(low.m_hWnd);
  ASSERT_EQ(image.Height(), height);
  EXPECT_GT(image.Count(CRect(0, height - 1, image.Width(), height), RGB(0, 0, 255)), 40);
  low.DestroyWindow();
}

TEST_F(HyperLinkWindowTest, UnderlineAndFocusAreTheHostsChoice) {
  const COLORREF blue = RGB(0, 0, 255);
  link.UnderlineAlways(FALSE);
  EXPECT_EQ(UnderlinePixels(Image(), blue), 0);
  Hover(RGB(255, 0, 0));
  EXPECT_EQ(UnderlinePixels(Image(), RGB(255, 0, 0)), 0) << "no line in any state";
  Leave(blue);

  // The focus rectangle is dotted around the whole control.
  WindowImage before = Image();
  link.ShowFocusAlways(TRUE);
  WindowImage after = Image();
  int changed = 0;
  for (int x = 0; x < after.Width(); ++x) {
    changed += after.Pixel(x, after.Height() - 1) != before.Pixel(x, before.Height() - 1);
  }
  EXPECT_GT(changed, after.Width() / 4) << "a dotted line along the bottom edge";
}

TEST_F(HyperLinkWindowTest, TheHoverColourCanBeTheSystemHighlight) {
  link.SetColors(RGB(0, 128, 0), RGB(128, 128, 0), 0xFFFFFFFF);
  EXPECT_EQ(link.GetLinkColor(), RGB(0, 128, 0));
  EXPECT_EQ(link.GetVisitedColor(), RGB(128, 128, 0));
  EXPECT_EQ(link.GetHoverColor(), GetSysColor(COLOR_HIGHLIGHT));
  EXPECT_GT(TextPixels(Image(), RGB(0, 128, 0)), 20);
}

TEST_F(HyperLinkWindowTest, ItalicSwitchesTheWindowsFontBothWays) {
  LOGFONT logFont = {};
  link.ItalicAlways(TRUE);
  ASSERT_NE(link.GetFont(), nullptr);
  link.GetFont()->GetLogFont(&logFont);
  EXPECT_TRUE(logFont.lfItalic);
  link.ItalicAlways(FALSE);
  link.GetFont()->GetLogFont(&logFont);
  EXPECT_FALSE(logFont.lfItalic);
  EXPECT_GT(TextPixels(Image(), RGB(0, 0, 255)), 20) << "drawn in the font it now has";
}

}  // namespace
