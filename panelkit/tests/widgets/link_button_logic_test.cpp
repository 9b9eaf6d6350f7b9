// The hyperlink's and the hover button's plain logic: which texts launch,
// the colour of each state, the mouse tracking, and the hover button's
// images.
#include <gtest/gtest.h>

#include <cwchar>
#include <iterator>

#include "hover_button_logic.h"
#include "hyperlink_logic.h"
#include "link_url.h"

namespace panelkit {
namespace {

TEST(LinkUrlTest, OnlyATextThatBeginsWithAPrefixInItsOwnCaseLaunches) {
  struct Case {
    const wchar_t* url;
    bool launches;
  };
  const Case cases[] = {
      {L"www.example.org", true},
      {L"http://example.org/a b", true},
      {L"https://example.org", true},
      {L"mailto:someone@example.org", true},
      {L"ftp://files.example.org", true},
      {L"ftp.example.org", true},
      {L"news:comp.lang", true},
      {L"gopher://old.example.org", true},
      {L"telnet://host", true},
      {L"url:anything", true},
      {L"file:///C:/maps/readme.txt", true},
      {L"www.", true},
      // A prefix further on does not make a program path a link.
      {L"C:\\tools\\setup.exe www.", false},
      {L"calc.exe http://example.org", false},
      {L" http://example.org", false},
      // Letter case counts.
      {L"HTTP://EXAMPLE.ORG", false},
      {L"WWW.example.org", false},
      {L"Mailto:someone@example.org", false},
      // Shorter than any prefix, or cut inside one.
      {L"", false},
      {L"ww", false},
      {L"http", false},
      {L"example.org", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsLaunchableUrl(c.url), c.launches) << c.url;
}

TEST(LinkUrlTest, ThePrefixTableKeepsItsOrderAndLengths) {
  const wchar_t* expected[] = {L"www.",   L"http:",   L"mailto:", L"ftp:", L"ftp.", L"https:",
                               L"news:", L"gopher:", L"telnet:", L"url:", L"file:"};
  // This must stop the test on a mismatch, because the loop indexes both arrays with the size of
  // the expected one and would read past the end of a shorter table.
  ASSERT_EQ(std::size(kUrlPrefixes), std::size(expected));
  for (size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_STREQ(kUrlPrefixes[i].text, expected[i]);
    EXPECT_EQ(static_cast<size_t>(kUrlPrefixes[i].length), std::wcslen(expected[i])) << expected[i];
  }
}

TEST(HyperLinkLogicTest, DrawsHoveredBeforeVisitedBeforePlain) {
  HyperLinkLogic link(L"http://example.org");
  EXPECT_EQ(link.TextColour(), kDefaultLinkColour);
  // Colours are laid out as 0x00BBGGRR, so 0x00FF0000 is blue, 0x000000FF is red and 0x00840284 is
  // RGB(132, 2, 132).
  EXPECT_EQ(link.LinkColour(), 0x00FF0000u);
  EXPECT_EQ(link.HoverColour(), 0x000000FFu);
  EXPECT_EQ(link.VisitedColour(), 0x00840284u);
  link.mouse.OnHover();
  EXPECT_EQ(link.TextColour(), kDefaultHoverColour);
  // The link already has a URL, so the window text passed here plays no part. The click has to
  // launch, since the visited colour expected below depends on it.
  ASSERT_TRUE(link.OnClick(L"ignored"));
  EXPECT_EQ(link.TextColour(), kDefaultHoverColour) << "still hovered";
  link.mouse.OnLeave();
  EXPECT_EQ(link.TextColour(), kDefaultVisitedColour);
  link.mouse.OnHover();
  link.mouse.OnLeave();
  EXPECT_EQ(link.TextColour(), kDefaultVisitedColour) << "visited for good";
}

TEST(HyperLinkLogicTest, TheHighlightStandsInForAnAllOnesHoverColour) {
  HyperLinkLogic link(L"");
  // The arguments run link, visited, hover, then the system's highlight colour, which the caller
  // supplies. That last value is used when the hover argument is the marker; with a hover colour
  // of 3, as below, it is ignored.
  link.SetColours(0x00112233, 0x00445566, kSystemHighlightHover, 0x00D77800);
  EXPECT_EQ(link.LinkColour(), 0x00112233u);
  EXPECT_EQ(link.VisitedColour(), 0x00445566u);
  EXPECT_EQ(link.HoverColour(), 0x00D77800u);
  link.SetColours(1, 2, 3, 0x00D77800);
  EXPECT_EQ(link.HoverColour(), 3u);
}

TEST(HyperLinkLogicTest, AnEmptyUrlTakesTheWindowTextOnce) {
  HyperLinkLogic link(L"");
  EXPECT_FALSE(link.OnClick(L"see www.example.org")) << "the prefix must lead";
  EXPECT_EQ(link.Url(), L"see www.example.org") << "the text became the URL";
  EXPECT_FALSE(link.IsVisited());
  EXPECT_FALSE(link.OnClick(L"www.example.org")) << "the URL is no longer empty";

  HyperLinkLogic fromText(L"");
  EXPECT_TRUE(fromText.AutoLaunchUrl(L"www.example.org"));
  EXPECT_FALSE(fromText.IsVisited()) << "asking launches nothing";
  EXPECT_TRUE(fromText.OnClick(L"other text"));
  EXPECT_EQ(fromText.Url(), L"www.example.org");
  EXPECT_TRUE(fromText.IsVisited());
}

TEST(HyperLinkLogicTest, ATextThatDoesNotLaunchLeavesTheLinkUnvisited) {
  HyperLinkLogic link(L"HTTP://EXAMPLE.ORG");
  EXPECT_FALSE(link.OnClick(L""));
  EXPECT_FALSE(link.IsVisited());
  EXPECT_EQ(link.TextColour(), kDefaultLinkColour);
  // A new URL replaces the refused one, and the same link can then launch and become visited.
  link.SetUrl(L"http://example.org");
  EXPECT_TRUE(link.OnClick(L""));
  EXPECT_TRUE(link.IsVisited());
}

// The row is the smaller of top + textHeight and bottom - 1, and the right end is the smaller of
// left + textWidth and right. For the rectangle 5, 20, 60, 40 with a 90 by 13 text, that gives row
// 33 and a line from 5 to 60.
TEST(HyperLinkLogicTest, TheUnderlineStaysInsideTheItemRectangle) {
  const struct {
    int left, top, right, bottom, textWidth, textHeight;
    UnderlineRow expected;
  } cases[] = {
      {0, 0, 200, 30, 90, 13, {0, 90, 13}},     // room below the text: the row just below it
      {0, 0, 200, 13, 90, 13, {0, 90, 12}},     // as high as the text: its last row
      {0, 0, 200, 10, 90, 13, {0, 90, 9}},      // lower than the text: still its last row
      {5, 20, 60, 40, 90, 13, {5, 60, 33}},     // a text wider than the link: cut at the edge
      {0, 0, 200, 0, 90, 13, {0, 0, -1}},       // no rows: no line
  };
  for (const auto& c : cases) {
    const UnderlineRow row = UnderlineIn(c.left, c.top, c.right, c.bottom, c.textWidth, c.textHeight);
    SCOPED_TRACE(testing::Message() << c.left << "," << c.top << "," << c.right << "," << c.bottom);
    EXPECT_EQ(row.left, c.expected.left);
    EXPECT_EQ(row.right, c.expected.right);
    // The row has meaning only when the line has some width, so the -1 expected for the rectangle
    // without rows is not compared.
    if (row.right > row.left) EXPECT_EQ(row.y, c.expected.y);
  }
}

TEST(MouseHoverStateTest, TrackingIsAskedForOncePerVisit) {
  MouseHoverState mouse;
  EXPECT_TRUE(mouse.NeedsTracking());
  mouse.TrackingStarted();
  EXPECT_FALSE(mouse.NeedsTracking()) << "later moves do not ask again";
  EXPECT_FALSE(mouse.IsHovered()) << "hovered only once the platform says so";
  mouse.OnHover();
  EXPECT_TRUE(mouse.IsHovered());
  mouse.OnLeave();
  EXPECT_FALSE(mouse.IsHovered());
  // On Windows a leave notification ends the tracking request, so leaving must reset this state or
  // the next visit would get no notifications.
  EXPECT_TRUE(mouse.NeedsTracking()) << "the next move after leaving asks again";
}

TEST(HoverButtonLogicTest, AStripHoldsThreeImagesOfAThirdOfItsWidth) {
  EXPECT_EQ(ImageOfStrip(90, 30).width, 30);
  EXPECT_EQ(ImageOfStrip(90, 30).height, 30);
  EXPECT_EQ(ImageOfStrip(92, 20).width, 30) << "rounded down";
  // A strip narrower than three pixels gives an image width of zero, not an error.
  EXPECT_EQ(ImageOfStrip(2, 5).width, 0);
  EXPECT_EQ(StripOffset(HoverImage::kNormal, 30), 0);
  EXPECT_EQ(StripOffset(HoverImage::kPressed, 30), 30);
  // The strip's order is normal, pressed, hovered, so the hovered image starts two image widths
  // in: 2 x 30 = 60.
  EXPECT_EQ(StripOffset(HoverImage::kHovered, 30), 60);
}

// The first argument is pressed and the second is hovered; when both hold, pressed wins.
TEST(HoverButtonLogicTest, PressedComesBeforeHoveredBeforeNormal) {
  EXPECT_EQ(ImageFor(false, false), HoverImage::kNormal);
  EXPECT_EQ(ImageFor(false, true), HoverImage::kHovered);
  EXPECT_EQ(ImageFor(true, false), HoverImage::kPressed);
  EXPECT_EQ(ImageFor(true, true), HoverImage::kPressed);
}

// The relayed messages are not one unbroken range: 0x203 and 0x206 lie between accepted values and
// must be refused, so a simple check from 0x200 to 0x208 would fail here.
TEST(HoverButtonLogicTest, TheTooltipHearsMovesPressesAndReleasesButNoDoubleClicks) {
  // WM_MOUSEMOVE, the left, right and middle presses and releases.
  for (unsigned message : {0x200u, 0x201u, 0x202u, 0x204u, 0x205u, 0x207u, 0x208u})
    EXPECT_TRUE(RelaysToTooltip(message)) << std::hex << message;
  // WM_SETCURSOR before the range, the left and right double clicks, the
  // middle double click and the wheel after it.
  for (unsigned message : {0x020u, 0x1FFu, 0x203u, 0x206u, 0x209u, 0x20Au})
    EXPECT_FALSE(RelaysToTooltip(message)) << std::hex << message;
}

}  // namespace
}  // namespace panelkit
