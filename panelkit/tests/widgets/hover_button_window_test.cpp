// CHoverButton as a real window: a 90 x 30 strip makes a 30 x 30 button in
// place, which shows the normal, pressed and hovered image by its state,
// and carries a tooltip.
#include <afxwin.h>
#include <panelkit/hover_button.h>

#include "harness.h"
#include "resources/link_button_ids.h"

using namespace panelkit::testing;

namespace {

constexpr UINT kButtonId = 2345;
// The three colours differ from one another, so a probed pixel tells which image is on screen.
const COLORREF kNormal = RGB(255, 0, 0);
const COLORREF kPressed = RGB(0, 160, 0);
const COLORREF kHovered = RGB(0, 0, 255);

// Opens the protected tooltip to the test.
class InspectedButton : public CHoverButton {
 public:
  CToolTipCtrl& ToolTip() { return m_ToolTip; }
};

// Each test starts with a visible button that has no bitmap yet. Tests that need the images load
// the strip themselves, which also changes the button's size.
class HoverButtonWindowTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    // The rectangle is 100 x 60, larger than one image, so the later shrink to 30 x 30 can be
    // measured.
    ASSERT_TRUE(button.Create(L"", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(40, 30, 140, 90), &host(),
                              kButtonId));
    PumpMessages();
  }
  // GetWindowRect gives screen coordinates. Converting them to the host's client area makes them
  // comparable with the rectangle passed to Create.
  CRect Placed() {
    CRect rect;
    button.GetWindowRect(rect);
    host().ScreenToClient(rect);
    return rect;
  }
  // The button shows the image when every corner and the middle have its colour.
  ::testing::AssertionResult Shows(COLORREF colour) {
    WindowImage image = WindowImage::OfClient(button.m_hWnd);
    // 29 is the last row and column of a 30 x 30 image, so a picture that is shifted or too small
    // misses at least one probe.
    const CPoint probes[] = {{0, 0}, {29, 0}, {0, 29}, {29, 29}, {15, 15}};
    for (const CPoint& p : probes) {
      if (image.Pixel(p.x, p.y) != colour) {
        // The coordinates print in decimal and both colours in hex. A COLORREF holds red in its
        // low byte, so kNormal reads ff and kHovered ff0000.
        return ::testing::AssertionFailure() << "pixel " << p.x << "," << p.y << " is " << std::hex
                                             << image.Pixel(p.x, p.y) << ", not " << colour;
      }
    }
    return ::testing::AssertionSuccess();
  }

  InspectedButton button;
};

TEST_F(HoverButtonWindowTest, AThreeImageStripMakesAButtonOfOneImageInPlace) {
  // The button types are values within BS_TYPEMASK, not separate flags, hence the mask. The button
  // was created as BS_PUSHBUTTON and is already owner-drawn before a bitmap is loaded.
  EXPECT_EQ(button.GetStyle() & BS_TYPEMASK, static_cast<DWORD>(BS_OWNERDRAW));
  ASSERT_TRUE(button.LoadBitmap(IDB_THREE_STATES));
  // The top left corner stays at 40,30 and the width becomes 90 / 3 = 30, which puts the bottom
  // right corner at 70,60.
  EXPECT_EQ(Placed(), CRect(40, 30, 70, 60));
  EXPECT_TRUE(Shows(kNormal));
  EXPECT_FALSE(button.LoadBitmap(9999)) << "no such bitmap";
}

TEST_F(HoverButtonWindowTest, PressedAndHoveredShowTheirImages) {
  ASSERT_TRUE(button.LoadBitmap(IDB_THREE_STATES));
  MouseMove(button.m_hWnd, CPoint(10, 10));
  ASSERT_TRUE(PumpUntil([this] { return Shows(kHovered); }, 2000)) << Shows(kHovered).message();

  LeftButtonDown(button.m_hWnd, CPoint(10, 10));
  EXPECT_TRUE(Shows(kPressed)) << "held down";
  LeftButtonUp(button.m_hWnd, CPoint(10, 10));
  EXPECT_TRUE(Shows(kHovered)) << "released, still under the mouse";
  // Comparing the whole list requires exactly one WM_COMMAND for the press and release, with the
  // control's ID in the low word and BN_CLICKED in the high word.
  EXPECT_EQ(host().RecordedIn(WM_COMMAND, WM_COMMAND),
            (std::vector<RecordedMessage>{
                {WM_COMMAND, MAKEWPARAM(kButtonId, BN_CLICKED), reinterpret_cast<LPARAM>(button.m_hWnd)}}));

  // This point lies in the host well outside the button, which covers 40,30 to 70,60 there.
  MouseMove(host().m_hWnd, CPoint(300, 250));
  ASSERT_TRUE(PumpUntil([this] { return Shows(kNormal); }, 2000))
      << "the mouse left: " << Shows(kNormal).message();
  // Tracking starts again on the next visit.
  MouseMove(button.m_hWnd, CPoint(20, 20));
  EXPECT_TRUE(PumpUntil([this] { return Shows(kHovered); }, 2000));
}

TEST_F(HoverButtonWindowTest, WithoutABitmapNothingIsDrawn) {
  MouseMove(button.m_hWnd, CPoint(10, 10));
  // There is no change to wait for here, so a fixed time gives a wrong hover repaint the chance to
  // appear.
  PumpFor(100);
  WindowImage image = WindowImage::OfClient(button.m_hWnd);
  for (COLORREF colour : {kNormal, kPressed, kHovered}) {
    EXPECT_EQ(image.Count(CRect(0, 0, 100, 60), colour), 0);
  }
}

TEST_F(HoverButtonWindowTest, TheTooltipHasOneToolOverTheButton) {
  ASSERT_TRUE(button.LoadBitmap(IDB_THREE_STATES));
  // The button's messages passed PreTranslateMessage: the tooltip exists, with no tool yet.
  ASSERT_NE(button.ToolTip().m_hWnd, nullptr);
  button.SetToolTipText(static_cast<LPCTSTR>(nullptr));
  EXPECT_EQ(button.ToolTip().GetToolCount(), 0) << "nothing for no text";
  button.SetToolTipText(L"Play");
  EXPECT_EQ(button.ToolTip().GetToolCount(), 1);
  CString text;
  button.ToolTip().GetText(text, &button, 1);
  EXPECT_EQ(text, L"Play");
  TOOLINFOW info = {};
  ASSERT_TRUE(button.ToolTip().GetToolInfo(&info, &button, 1));
  // The tool covers the client area as it is after the bitmap was loaded, not the 100 x 60 of
  // creation.
  EXPECT_EQ(CRect(info.rect), CRect(0, 0, 30, 30));

  button.SetToolTipText(IDS_BUTTON_TIP);
  EXPECT_EQ(button.ToolTip().GetToolCount(), 1) << "the same tool, a new text";
  button.ToolTip().GetText(text, &button, 1);
  EXPECT_EQ(text, L"Play from the string table");
  button.SetToolTipText(IDS_EMPTY_TIP);
  button.ToolTip().GetText(text, &button, 1);
  EXPECT_EQ(text, L"Play from the string table") << "a missing string changes nothing";
}

TEST_F(HoverButtonWindowTest, TheTooltipShowsWhileTheMouseRestsOnTheButton) {
  ASSERT_TRUE(button.LoadBitmap(IDB_THREE_STATES));
  button.SetToolTipText(L"Play");
  // Hidden at first, so the wait below proves that the mouse moves brought it up.
  ASSERT_FALSE(button.ToolTip().IsWindowVisible());
  // The moves reach the tooltip through the button's PreTranslateMessage.
  MouseMove(button.m_hWnd, CPoint(10, 10));
  MouseMove(button.m_hWnd, CPoint(11, 10));
  EXPECT_TRUE(PumpUntil([this] { return button.ToolTip().IsWindowVisible() != FALSE; }, 3000));

  button.ActivateTooltip(FALSE);
  EXPECT_FALSE(button.ToolTip().IsWindowVisible()) << "deactivated, it hides";
}

}  // namespace
