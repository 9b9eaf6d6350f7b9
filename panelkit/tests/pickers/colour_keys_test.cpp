// Arrow keys in the colour popup: moves inside the grid, and the cycle
// Automatic -> cells -> More Colors... -> Automatic at the grid's ends, for
// every combination of boxes.
#include <gtest/gtest.h>

#include <vector>

#include "colour_keys.h"
#include "colour_table.h"

namespace panelkit {
namespace {

enum Boxes { kNone, kDefaultOnly, kCustomOnly, kBoth };

ColourGrid GridWith(Boxes boxes) {
  return ColourGrid(kColourTableSize, 2, boxes == kDefaultOnly || boxes == kBoth,
                    boxes == kCustomOnly || boxes == kBoth);
}

const char* Name(ArrowKey k) {
  switch (k) {
    case ArrowKey::kUp: return "Up";
    case ArrowKey::kDown: return "Down";
    case ArrowKey::kLeft: return "Left";
    case ArrowKey::kRight: return "Right";
  }
  return "?";
}

constexpr int kLast = kColourTableSize - 1;

TEST(ColourKeys, MoveAsTheTableOfKeysSays) {
  using K = ArrowKey;
  const struct {
    Boxes boxes;
    int from;
    K key;
    int to;
  } cases[] = {
      // Inside the grid.
      {kBoth, 10, K::kDown, 18}, {kBoth, 18, K::kUp, 10}, {kBoth, 5, K::kRight, 6},
      {kBoth, 7, K::kRight, 8},  {kBoth, 8, K::kLeft, 7}, {kBoth, 9, K::kLeft, 8},
      // Leaving the grid at its ends.
      {kBoth, 35, K::kDown, CUSTOM_BOX}, {kBoth, kLast, K::kRight, CUSTOM_BOX},
      {kBoth, 3, K::kUp, DEFAULT_BOX},   {kBoth, 0, K::kLeft, DEFAULT_BOX},
      {kNone, 35, K::kDown, 0},          {kNone, kLast, K::kRight, 0},
      {kNone, 3, K::kUp, kLast},         {kNone, 0, K::kLeft, kLast},
      {kDefaultOnly, kLast, K::kRight, DEFAULT_BOX}, {kDefaultOnly, 0, K::kLeft, DEFAULT_BOX},
      {kCustomOnly, kLast, K::kDown, CUSTOM_BOX},    {kCustomOnly, 0, K::kUp, CUSTOM_BOX},
      // From the boxes.
      {kBoth, DEFAULT_BOX, K::kDown, 0}, {kBoth, DEFAULT_BOX, K::kRight, 0},
      {kBoth, DEFAULT_BOX, K::kUp, CUSTOM_BOX}, {kBoth, DEFAULT_BOX, K::kLeft, CUSTOM_BOX},
      {kBoth, CUSTOM_BOX, K::kDown, DEFAULT_BOX}, {kBoth, CUSTOM_BOX, K::kRight, DEFAULT_BOX},
      {kBoth, CUSTOM_BOX, K::kUp, kLast}, {kBoth, CUSTOM_BOX, K::kLeft, kLast},
      {kDefaultOnly, DEFAULT_BOX, K::kUp, kLast}, {kDefaultOnly, DEFAULT_BOX, K::kLeft, kLast},
      {kCustomOnly, CUSTOM_BOX, K::kDown, 0}, {kCustomOnly, CUSTOM_BOX, K::kRight, 0},
      // Nothing highlighted: forwards to the box below, backwards to the box above.
      {kBoth, NO_CELL, K::kDown, CUSTOM_BOX}, {kBoth, NO_CELL, K::kRight, CUSTOM_BOX},
      {kBoth, NO_CELL, K::kUp, DEFAULT_BOX},  {kBoth, NO_CELL, K::kLeft, DEFAULT_BOX},
      {kNone, NO_CELL, K::kDown, 0},          {kNone, NO_CELL, K::kRight, 0},
      {kNone, NO_CELL, K::kUp, kLast},        {kNone, NO_CELL, K::kLeft, kLast},
      {kDefaultOnly, NO_CELL, K::kDown, DEFAULT_BOX}, {kCustomOnly, NO_CELL, K::kUp, CUSTOM_BOX},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NextColourCell(GridWith(c.boxes), c.from, c.key), c.to)
        << "boxes " << c.boxes << ", " << Name(c.key) << " from " << c.from;
  }
}

// Right walks the whole cycle once and comes back; Left walks it backwards.
TEST(ColourKeys, RightAndLeftVisitEveryCellAndBoxOnceInCycleOrder) {
  for (Boxes boxes : {kNone, kDefaultOnly, kCustomOnly, kBoth}) {
    SCOPED_TRACE(testing::Message() << "boxes " << boxes);
    const ColourGrid grid = GridWith(boxes);
    std::vector<int> cycle;
    if (grid.HasDefaultBox()) cycle.push_back(DEFAULT_BOX);
    for (int i = 0; i < kColourTableSize; ++i) cycle.push_back(i);
    if (grid.HasCustomBox()) cycle.push_back(CUSTOM_BOX);

    const int n = static_cast<int>(cycle.size());
    for (int i = 0; i < n; ++i) {
      ASSERT_EQ(NextColourCell(grid, cycle[i], ArrowKey::kRight), cycle[(i + 1) % n]) << "from " << cycle[i];
      ASSERT_EQ(NextColourCell(grid, cycle[i], ArrowKey::kLeft), cycle[(i + n - 1) % n])
          << "from " << cycle[i];
    }
  }
}

// Down and Up stay in their column inside the grid and leave it into the boxes.
TEST(ColourKeys, DownAndUpKeepTheColumnInsideTheGrid) {
  const ColourGrid grid = GridWith(kBoth);
  for (int i = 0; i < kColourTableSize; ++i) {
    const int down = NextColourCell(grid, i, ArrowKey::kDown);
    const int up = NextColourCell(grid, i, ArrowKey::kUp);
    EXPECT_EQ(down, i + 8 < kColourTableSize ? i + 8 : CUSTOM_BOX) << "Down from " << i;
    EXPECT_EQ(up, i >= 8 ? i - 8 : DEFAULT_BOX) << "Up from " << i;
  }
}

}  // namespace
}  // namespace panelkit
