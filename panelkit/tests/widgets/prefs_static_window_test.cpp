// CPrefsStatic as a real window: the gradient's pixels for a wide and a
// narrow caption, the embossed logo text, and the window text in its colour
// and font, redrawn when the text changes.
#include <afxwin.h>
#include <panelkit/prefs_static.h>

#include "harness.h"

using namespace panelkit::testing;

namespace {

constexpr COLORREF kTextColour = RGB(255, 0, 0);

// The colour of the band whose left edge lies t pixels from the right edge, worked out by hand.
COLORREF BandColour(int t, int width) {
  const COLORREF face = GetSysColor(COLOR_BTNFACE);
  const auto darken = [&](int c) { return c - static_cast<int>(1LL * t * t * c / (1LL * width * width)); };
  return RGB(darken(GetRValue(face)), darken(GetGValue(face)), darken(GetBValue(face)));
}

class PrefsStaticTest : public WindowTest {
 protected:
  // A caption bar of the given size at (10, 10) of the host, texts set before its first paint.
  void Open(int width, int height, const wchar_t* text = L"General", const wchar_t* logo = L"Panelkit") {
    m_caption.SetConstantText(logo);
    m_caption.m_textClr = kTextColour;
    m_caption.Create(text, WS_CHILD | WS_VISIBLE, CRect(10, 10, 10 + width, 10 + height), &host(), 1000);
    FlushPaint(host());
  }
  WindowImage Image() {
    FlushPaint(host());
    return WindowImage::OfClient(m_caption);
  }
  // The rows from the first to the last that hold a pixel of the colour, in the columns given.
  static int InkHeight(const WindowImage& image, int left, int right, COLORREF colour) {
    int top = -1, bottom = -1;
    for (int y = 0; y < image.Height(); ++y) {
      if (image.Count(CRect(left, y, right, y + 1), colour) > 0) {
        if (top < 0) top = y;
        bottom = y;
      }
    }
    return top < 0 ? 0 : bottom - top + 1;
  }

  CPrefsStatic m_caption;
};

TEST_F(PrefsStaticTest, WideCaptionHasTwoPixelBandsFromBlackToTheFaceColour) {
  Open(256, 30);
  const WindowImage image = Image();
  ASSERT_EQ(image.Width(), 256);
  // Row 0 is clear of both texts, which are centred vertically.
  EXPECT_EQ(image.Pixel(0, 0), RGB(0, 0, 0));
  EXPECT_EQ(image.Pixel(1, 0), RGB(0, 0, 0));
  EXPECT_EQ(image.Pixel(255, 0), GetSysColor(COLOR_BTNFACE));
  EXPECT_EQ(image.Pixel(254, 0), GetSysColor(COLOR_BTNFACE));
  EXPECT_EQ(image.Pixel(2, 0), BandColour(254, 256));
  EXPECT_EQ(image.Pixel(128, 0), BandColour(128, 256));
  for (int x = 0; x < 256; x += 2)
    EXPECT_EQ(image.Pixel(x, 0), image.Pixel(x + 1, 0)) << "columns " << x << " and " << x + 1;
  // Full height: the bottom row is the same gradient.
  EXPECT_EQ(image.Pixel(2, 29), BandColour(254, 256));
}

TEST_F(PrefsStaticTest, NarrowCaptionHasOnePixelBands) {
  Open(100, 30);
  const WindowImage image = Image();
  EXPECT_EQ(image.Pixel(0, 0), RGB(0, 0, 0));
  EXPECT_EQ(image.Pixel(1, 0), BandColour(99, 100));
  EXPECT_EQ(image.Pixel(2, 0), BandColour(98, 100));
  EXPECT_NE(image.Pixel(1, 0), image.Pixel(2, 0));
  EXPECT_EQ(image.Pixel(50, 0), BandColour(50, 100));
  EXPECT_EQ(image.Pixel(99, 0), BandColour(1, 100));
}

TEST_F(PrefsStaticTest, WindowTextOnTheLeftAndEmbossedLogoOnTheRight) {
  Open(300, 30);
  const WindowImage image = Image();
  EXPECT_GT(image.Count(CRect(0, 0, 150, 30), kTextColour), 10) << "the window text";
  EXPECT_EQ(image.Count(CRect(150, 0, 300, 30), kTextColour), 0);
  EXPECT_GT(image.Count(CRect(150, 0, 300, 30), GetSysColor(COLOR_3DSHADOW)), 10) << "the logo's shadow";
  EXPECT_GT(image.Count(CRect(150, 0, 300, 30), GetSysColor(COLOR_3DHILIGHT)), 10) << "the logo's light";
  EXPECT_EQ(image.Count(CRect(0, 0, 150, 30), GetSysColor(COLOR_3DHILIGHT)), 0);
}

TEST_F(PrefsStaticTest, NewWindowTextRepaintsOverTheGradient) {
  Open(300, 30);
  ASSERT_GT(Image().Count(CRect(0, 0, 300, 30), kTextColour), 0);
  m_caption.SetWindowText(L"");
  const WindowImage image = Image();
  EXPECT_EQ(image.Count(CRect(0, 0, 300, 30), kTextColour), 0);
  EXPECT_EQ(image.Pixel(10, 15), BandColour(300 - 10, 300)) << "the gradient is back where the text was";
}

TEST_F(PrefsStaticTest, EmptyFontNameDrawsInTheParentsFont) {
  // A plain window keeps no font; this host answers WM_GETFONT with a tall one.
  CFont tall;
  ASSERT_TRUE(tall.CreateFont(-32, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                              CLIP_DEFAULT_PRECIS, NONANTIALIASED_QUALITY, FF_SWISS, L"Tahoma"));
  host().Reply(WM_GETFONT, reinterpret_cast<LRESULT>(tall.GetSafeHandle()));
  Open(300, 50, L"Hg");
  const int inParentsFont = InkHeight(Image(), 0, 150, kTextColour);

  CPrefsStatic small;
  small.m_csFontName = L"Tahoma";
  small.m_fontSize = 12;
  small.m_textClr = kTextColour;
  small.Create(L"Hg", WS_CHILD | WS_VISIBLE, CRect(10, 100, 310, 150), &host(), 1001);
  FlushPaint(host());
  const int inOwnFont = InkHeight(WindowImage::OfClient(small), 0, 150, kTextColour);
  EXPECT_GT(inOwnFont, 0);
  EXPECT_GT(inParentsFont, inOwnFont + 8);
}

}  // namespace
