// The colour popup's arithmetic: cell size, index mapping, the popup's size
// with and without its text boxes, cell rectangles and what a point hits.
#include "colour_grid.h"

#include <gtest/gtest.h>

#include "colour_table.h"

namespace panelkit {
namespace {

constexpr int kMargin = 2;  // SM_CXEDGE on common displays
const Size kDefaultText{60, 13};
const Size kCustomText{70, 13};

// Rectangles and hit tests need Layout to have run. The tests of rows, columns and indices build a
// ColourGrid directly and do without it.
ColourGrid LaidOutGrid(bool withDefault, bool withCustom, Point origin = {}, Size defaultText = kDefaultText,
                       Size customText = kCustomText) {
  ColourGrid grid(kColourTableSize, kMargin, withDefault, withCustom);
  grid.Layout(origin, defaultText, customText);
  return grid;
}

// The expected sizes are the larger of 18 and 2 * margin + 7. Margin 5 gives 17, so 18 stands;
// margin 6 gives 19. A swatch lies margin + 1 inside its cell, which at margin 6 leaves 19 - 14 =
// 5 pixels.
TEST(ColourGrid, BoxSizeStaysAtEighteenUntilTheSwatchWouldShrinkBelowFivePixels) {
  const struct {
    int margin;
    int box;
  } cases[] = {{0, 18}, {2, 18}, {5, 18}, {6, 19}, {10, 27}};
  for (const auto& c : cases) EXPECT_EQ(ColourGrid::BoxSizeFor(c.margin), c.box) << "margin " << c.margin;
  for (int m = 0; m <= 30; ++m) EXPECT_GE(ColourGrid::BoxSizeFor(m), 2 * m + 7) << "margin " << m;
}

TEST(ColourGrid, FortyColoursMakeFiveRowsOfEight) {
  const ColourGrid grid(kColourTableSize, kMargin, true, true);
  EXPECT_EQ(grid.Columns(), 8);
  EXPECT_EQ(grid.Rows(), 5);
}

TEST(ColourGrid, MapsCellsToRowsAndColumnsAndBack) {
  const ColourGrid grid(kColourTableSize, kMargin, false, false);
  for (int i = 0; i < kColourTableSize; ++i) {
    ASSERT_EQ(grid.GetRow(i), i / 8);
    ASSERT_EQ(grid.GetColumn(i), i % 8);
    ASSERT_EQ(grid.GetIndex(grid.GetRow(i), grid.GetColumn(i)), i);
  }
  // Row 0, column 8 would compute to 8, a valid index in the next row, so the column must be
  // checked by itself and not just the resulting index.
  const struct {
    int row, column, index;
  } outside[] = {{-1, 0, NO_CELL}, {0, -1, NO_CELL}, {5, 0, NO_CELL}, {0, 8, NO_CELL}, {4, 8, NO_CELL}};
  for (const auto& c : outside)
    EXPECT_EQ(grid.GetIndex(c.row, c.column), c.index) << c.row << "," << c.column;
  for (int index : {NO_CELL, kColourTableSize, 1000, -4}) {
    EXPECT_EQ(grid.GetRow(index), NO_CELL) << index;
    EXPECT_EQ(grid.GetColumn(index), NO_CELL) << index;
  }
}

// GetIndex takes a box from either argument, whatever the other one holds, but a box the grid was
// built without gives NO_CELL. Rows and columns of a box are the box's own index.
TEST(ColourGrid, BoxesAnswerToTheirOwnIndexOnlyWhileTheyExist) {
  const struct {
    bool withDefault, withCustom;
  } configs[] = {{false, false}, {true, false}, {false, true}, {true, true}};
  for (const auto& cfg : configs) {
    SCOPED_TRACE(testing::Message() << "default " << cfg.withDefault << ", custom " << cfg.withCustom);
    const ColourGrid grid(kColourTableSize, kMargin, cfg.withDefault, cfg.withCustom);
    const int custom = cfg.withCustom ? CUSTOM_BOX : NO_CELL;
    const int automatic = cfg.withDefault ? DEFAULT_BOX : NO_CELL;
    EXPECT_EQ(grid.GetIndex(CUSTOM_BOX, CUSTOM_BOX), custom);
    EXPECT_EQ(grid.GetIndex(2, CUSTOM_BOX), custom);
    EXPECT_EQ(grid.GetIndex(DEFAULT_BOX, DEFAULT_BOX), automatic);
    EXPECT_EQ(grid.GetIndex(DEFAULT_BOX, 3), automatic);
    EXPECT_EQ(grid.GetRow(CUSTOM_BOX), custom);
    EXPECT_EQ(grid.GetColumn(CUSTOM_BOX), custom);
    EXPECT_EQ(grid.GetRow(DEFAULT_BOX), automatic);
    EXPECT_EQ(grid.GetColumn(DEFAULT_BOX), automatic);
    // The custom box wins when both are named, as either argument may carry it.
    EXPECT_EQ(grid.GetIndex(CUSTOM_BOX, DEFAULT_BOX), cfg.withCustom ? CUSTOM_BOX : automatic);
  }
}

TEST(ColourGrid, PopupWithoutBoxesIsJustTheGridAndItsMargins) {
  const ColourGrid grid = LaidOutGrid(false, false, Point{300, 400});
  // The window is 8 * 18 + 4 = 148 wide and 5 * 18 + 4 = 94 high. The origin moves the window
  // alone: cell rectangles are relative to the popup, so cell 0 starts at (2, 2) and not near
  // (300, 400).
  EXPECT_EQ(grid.WindowRect(), (Rect{300, 400, 300 + 8 * 18 + 4, 400 + 5 * 18 + 4}));
  Rect first, last;
  ASSERT_TRUE(grid.GetCellRect(0, &first));
  ASSERT_TRUE(grid.GetCellRect(39, &last));
  EXPECT_EQ(first, (Rect{2, 2, 20, 20}));
  EXPECT_EQ(last, (Rect{2 + 7 * 18, 2 + 4 * 18, 2 + 8 * 18, 2 + 5 * 18}));
  Rect box;
  EXPECT_FALSE(grid.GetCellRect(CUSTOM_BOX, &box));
  EXPECT_FALSE(grid.GetCellRect(DEFAULT_BOX, &box));
  EXPECT_FALSE(grid.GetCellRect(NO_CELL, &box));
  EXPECT_FALSE(grid.GetCellRect(kColourTableSize, &box));
}

TEST(ColourGrid, BoxesTakeTheLargerTextWithSpaceAroundItAboveAndBelowTheGrid) {
  const ColourGrid grid = LaidOutGrid(true, true, Point{10, 20});
  // Text box height: 13 + 4m + 2 = 23; each box is m + 23 high and adds 2m around it.
  EXPECT_EQ(grid.DefaultBoxRect(), (Rect{2, 2, 146, 27}));
  // The Automatic band takes 25 + 4 = 29 and the grid 94, so this box starts at 29 + 94 = 123 and
  // ends 25 lower, at 148. A margin's space of 4 below it makes the window 152 high.
  EXPECT_EQ(grid.CustomBoxRect(), (Rect{2, 123, 146, 148}));
  EXPECT_EQ(grid.WindowRect(), (Rect{10, 20, 10 + 148, 20 + 94 + 29 + 29}));
  Rect first;
  ASSERT_TRUE(grid.GetCellRect(0, &first));
  EXPECT_EQ(first, (Rect{2, 29, 20, 47})) << "the grid starts a margin below the Automatic box";
  Rect box;
  ASSERT_TRUE(grid.GetCellRect(DEFAULT_BOX, &box));
  EXPECT_EQ(box, grid.DefaultBoxRect());
  ASSERT_TRUE(grid.GetCellRect(CUSTOM_BOX, &box));
  EXPECT_EQ(box, grid.CustomBoxRect());
}

TEST(ColourGrid, ALongTextWidensThePopupAndBothBoxes) {
  // Width and height are maximised separately: the 200 comes from one text and the 16 from the
  // other. The window is 200 + 4 = 204 wide, and the boxes end a margin earlier, at 202.
  const ColourGrid both = LaidOutGrid(true, true, Point{}, Size{200, 13}, Size{70, 16});
  EXPECT_EQ(both.WindowRect().Width(), 204);
  EXPECT_EQ(both.DefaultBoxRect(), (Rect{2, 2, 202, 2 + 2 + 16 + 8 + 2}));
  EXPECT_EQ(both.CustomBoxRect().right, 202);

  const ColourGrid customOnly = LaidOutGrid(false, true, Point{}, Size{500, 99}, Size{200, 13});
  EXPECT_EQ(customOnly.WindowRect(), (Rect{0, 0, 204, 94 + 25 + 4}))
      << "a missing box's text counts for nothing";
  EXPECT_EQ(customOnly.CustomBoxRect(), (Rect{2, 94, 202, 119}));
}

TEST(ColourGrid, EveryPointOfADrawnCellHitsThatCell) {
  for (const bool withBoxes : {false, true}) {
    SCOPED_TRACE(withBoxes ? "with boxes" : "without boxes");
    const ColourGrid grid = LaidOutGrid(withBoxes, withBoxes);
    for (int i = 0; i < kColourTableSize; ++i) {
      Rect r;
      ASSERT_TRUE(grid.GetCellRect(i, &r));
      // Right and bottom are exclusive, hence the - 1. Neighbouring cells share an edge, so the
      // point at r.right already belongs to the next cell or to the margin.
      for (Point p :
           {Point{r.left, r.top}, Point{r.right - 1, r.top}, Point{r.left, r.bottom - 1},
            Point{r.right - 1, r.bottom - 1}, Point{(r.left + r.right) / 2, (r.top + r.bottom) / 2}}) {
        ASSERT_EQ(grid.HitTest(p), i) << "cell " << i << " at " << p.x << "," << p.y;
      }
    }
    if (withBoxes) {
      const Rect d = grid.DefaultBoxRect();
      const Rect c = grid.CustomBoxRect();
      EXPECT_EQ(grid.HitTest(Point{d.left, d.top}), DEFAULT_BOX);
      EXPECT_EQ(grid.HitTest(Point{d.right - 1, d.bottom - 1}), DEFAULT_BOX);
      EXPECT_EQ(grid.HitTest(Point{c.left, c.top}), CUSTOM_BOX);
      EXPECT_EQ(grid.HitTest(Point{c.right - 1, c.bottom - 1}), CUSTOM_BOX);
    }
  }
}

TEST(ColourGrid, MarginsAndPointsOutsideHitNothing) {
  const ColourGrid grid = LaidOutGrid(true, true);
  const Rect w = grid.WindowRect();
  // Down the popup, the Automatic box covers y 2 to 26, the cells 29 to 118 and the custom box 123
  // to 147. So 27, 28 and 120 fall in the gaps, and 151 below the last box. Across, 1 and 147 lie
  // in the side margins.
  const Point outside[] = {{0, 0},   {1, 40},   {w.Width() - 1, 40},  {-5, 40},           {40, -1}, {40, 27},
                           {40, 28}, {40, 120}, {40, w.Height() - 1}, {w.Width() + 3, 60}};
  for (Point p : outside) EXPECT_EQ(grid.HitTest(p), NO_CELL) << p.x << "," << p.y;
}

}  // namespace
}  // namespace panelkit
