// The layout popup's grid: the table, index mapping, cell rectangles, hit
// tests and the popup's size, and the arrow keys' moves between the cells.
#include "layout_grid.h"

#include <gtest/gtest.h>

#include <string>

#include "layout_table.h"

namespace panelkit {
namespace {

// Checks the layout popup's arithmetic without a window: the table of nine positions, the way
// between index, row and column, the cells' rectangles, the hit test and the arrow keys. The tests
// share one numbering, in which a position's value, its table row and its cell index are the same
// number, counted row by row from 0 to 8. -1 stands for no cell, both as an answer and as the
// start of a key move.
TEST(LayoutTable, HoldsTheNinePositionsRowByRowWithTheirNames) {
  const wchar_t* names[] = {L"Upper Left",   L"Upper Center", L"Upper Right",  L"Center Left", L"Center",
                            L"Center Right", L"Lower Left",   L"Lower Center", L"Lower Right"};
  for (int i = 0; i < kLayoutTableSize; ++i) {
    EXPECT_EQ(kLayoutTable[i].eLayout, i) << "the position's value is its cell";
    EXPECT_EQ(std::wstring(kLayoutTable[i].szName), names[i]) << "cell " << i;
    EXPECT_EQ(FindCellFromLayout(i), i);
  }
  EXPECT_EQ(FindCellFromLayout(9), -1);
  EXPECT_EQ(FindCellFromLayout(-1), -1);
  EXPECT_EQ(LayoutName(9), nullptr);
  EXPECT_EQ(std::wstring(LayoutName(LAYOUT_CENTER)), L"Center");
  // WM_USER is 1024, so these two are WM_USER + 1101 and WM_USER + 1105.
  EXPECT_EQ(LAYOUT_SELCHANGE, 2125u);
  EXPECT_EQ(LAYOUT_SELENDCANCEL, 2129u);
}

TEST(LayoutGrid, MapsRowsAndColumnsToCellsAndBack) {
  const struct {
    // The index is row * 3 + column, but the column has to be checked by itself: row 0, column 3
    // would come to 3 and row 1, column 5 to 8, both indices of real cells.
    int row, column, index;
  } cases[] = {{0, 0, 0},   {0, 2, 2},   {1, 1, 4},  {2, 0, 6},  {2, 2, 8},
               {-1, 0, -1}, {0, -1, -1}, {3, 0, -1}, {0, 3, -1}, {1, 5, -1}};
  for (const auto& c : cases) {
    EXPECT_EQ(LayoutGrid::GetIndex(c.row, c.column), c.index) << c.row << ", " << c.column;
    if (c.index < 0) continue;
    EXPECT_EQ(LayoutGrid::GetRow(c.index), c.row);
    EXPECT_EQ(LayoutGrid::GetColumn(c.index), c.column);
  }
  for (int outside : {-3, -1, 9, 40}) {
    EXPECT_EQ(LayoutGrid::GetRow(outside), -1);
    EXPECT_EQ(LayoutGrid::GetColumn(outside), -1);
  }
}

TEST(LayoutGrid, CellsAre25PixelSquaresInsideTheMargin) {
  const LayoutGrid grid(2);
  // Three cells of 25 make 75, and the margin of 2 on both sides adds 4.
  EXPECT_EQ(grid.WindowRect(Point{300, 400}), (Rect{300, 400, 300 + 75 + 4, 400 + 75 + 4}));
  Rect r;
  ASSERT_TRUE(grid.GetCellRect(0, &r));
  EXPECT_EQ(r, (Rect{2, 2, 27, 27}));
  ASSERT_TRUE(grid.GetCellRect(5, &r));
  // Cell 5 is row 1, column 2: left is 2 + 2 * 25 = 52 and top is 2 + 25 = 27.
  EXPECT_EQ(r, (Rect{52, 27, 77, 52}));
  ASSERT_TRUE(grid.GetCellRect(8, &r));
  EXPECT_EQ(r, (Rect{52, 52, 77, 77}));
  EXPECT_FALSE(grid.GetCellRect(-1, &r));
  EXPECT_FALSE(grid.GetCellRect(9, &r));
}

TEST(LayoutGrid, APointPicksTheCellDrawnUnderIt) {
  const LayoutGrid grid(2);
  // Right and bottom edges belong to the next cell: cell 0 covers 2 to 26 and x = 27 is already
  // cell 1. The last pixel inside the grid is 76; 77 is margin.
  const struct {
    Point point;
    int cell;
  } cases[] = {
      {{2, 2}, 0},   {{26, 26}, 0}, {{27, 2}, 1},   {{40, 40}, 4},  {{76, 76}, 8},    {{52, 27}, 5},
      {{1, 10}, -1}, {{10, 0}, -1}, {{77, 10}, -1}, {{10, 77}, -1}, {{-30, -30}, -1}, {{200, 10}, -1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(grid.HitTest(c.point), c.cell) << "(" << c.point.x << ", " << c.point.y << ")";
}

TEST(LayoutKeys, MoveAsTheTableOfKeysSays) {
  using K = ArrowKey;
  // Left and Right step by 1, Up and Down by 3. A step past the end goes to 0 and one before the
  // start to 8, whatever the column: 7 down would be 10, so 0; 2 up would be -1, so 8. From -1 the
  // sum does not serve, as Down would give 2 where the table wants 0.
  const struct {
    int from;
    K key;
    int to;
  } cases[] = {
      // Inside the grid.
      {0, K::kDown, 3},
      {4, K::kUp, 1},
      {3, K::kRight, 4},
      {5, K::kLeft, 4},
      // Along a row's end into the next or previous row.
      {2, K::kRight, 3},
      {3, K::kLeft, 2},
      {5, K::kRight, 6},
      {6, K::kLeft, 5},
      // Round the grid's ends.
      {7, K::kDown, 0},
      {2, K::kUp, 8},
      {8, K::kRight, 0},
      {0, K::kLeft, 8},
      {6, K::kDown, 0},
      {0, K::kUp, 8},
      // Nothing highlighted yet.
      {-1, K::kDown, 0},
      {-1, K::kRight, 0},
      {-1, K::kUp, 8},
      {-1, K::kLeft, 8},
  };
  for (const auto& c : cases)
    EXPECT_EQ(NextLayoutCell(c.from, c.key), c.to)
        << "from " << c.from << ", key " << static_cast<int>(c.key);
}

}  // namespace
}  // namespace panelkit
