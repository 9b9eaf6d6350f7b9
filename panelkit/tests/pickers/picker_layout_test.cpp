// Shared picker arithmetic: keeping a popup on the screen, and the button's
// size and arrow from the system metrics.
#include <gtest/gtest.h>

#include "picker_button_layout.h"
#include "popup_placement.h"

namespace panelkit {
namespace {

// Checks the pickers' arithmetic on plain rectangles and metrics, with no window involved.
// Placement results are compared as whole rectangles, so a popup that is moved must also keep its
// size.
const Size kScreen{1280, 1024};
constexpr int kButtonHeight = 20;

TEST(PopupPlacement, KeepsThePopupOnTheScreen) {
  // A popup may end exactly on the screen's edge. Past the bottom it is not merely pushed up: with
  // its top at 1000 and a button 20 high, it ends at 1000 - 20 = 980 and starts at 980 - 152 =
  // 828.
  const struct {
    const char* what;
    Rect popup;
    Rect placed;
  } cases[] = {
      {"fits under the button", {100, 200, 248, 352}, {100, 200, 248, 352}},
      {"touches the corner exactly", {1132, 872, 1280, 1024}, {1132, 872, 1280, 1024}},
      {"past the right edge moves left", {1200, 200, 1348, 352}, {1132, 200, 1280, 352}},
      {"past the bottom opens above the button", {100, 1000, 248, 1152}, {100, 828, 248, 980}},
      {"both at once", {1250, 1000, 1398, 1152}, {1132, 828, 1280, 980}},
      {"left of the screen moves right", {-30, 200, 118, 352}, {0, 200, 148, 352}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(KeepPopupOnScreen(c.popup, kScreen, kButtonHeight), c.placed) << c.what;
}

TEST(PopupPlacement, APopupWiderThanTheScreenStartsAtItsLeftEdge) {
  // Aligning the right edges would put the left at 120 - 200 = -80; the left edge wins, and the
  // popup runs off the right instead.
  const Rect placed = KeepPopupOnScreen(Rect{50, 10, 250, 60}, Size{120, 400}, kButtonHeight);
  EXPECT_EQ(placed, (Rect{0, 10, 200, 60}));
}

TEST(PickerButtonLayout, TheArrowIsAsLargeAsTheLargestMetric) {
  const struct {
    EdgeMetrics metrics;
    int side;
  } cases[] = {{{2, 2, 16, 16}, 16}, {{2, 2, 16, 21}, 21}, {{5, 2, 16, 16}, 25}, {{2, 4, 17, 16}, 20}};
  for (const auto& c : cases) EXPECT_EQ(PickerArrowSide(c.metrics), c.side);
}

TEST(PickerButtonLayout, TheButtonIsOneArrowHighAndAtLeastTwoArrowsWide) {
  const EdgeMetrics m{2, 3, 16, 16};
  EXPECT_EQ(PickerButtonSize(m, Size{90, 40}).cx, 90);
  EXPECT_EQ(PickerButtonSize(m, Size{90, 40}).cy, 16 + 2 * 3);
  EXPECT_EQ(PickerButtonSize(m, Size{20, 10}).cx, 2 * (16 + 2));
  // The arrow sits inside the right, top and bottom edges: 90 - 2 = 88, 88 - 16 = 72, and 3 to 19
  // vertically.
  EXPECT_EQ(PickerArrowRect(m, Rect{0, 0, 90, 22}), (Rect{90 - 16 - 2, 3, 88, 19}));
}

}  // namespace
}  // namespace panelkit
