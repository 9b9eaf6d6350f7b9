/*
 * Turns a colour count and a margin into the popup's geometry. The constructor fixes the cell side
 * and the row count and runs Layout without texts; the popup window runs Layout again once it has
 * measured them. Layout alone writes the window and box rectangles, which GridTop, GetCellRect and
 * HitTest then read, so positions hold only after the Layout with the real text sizes. The window
 * rectangle is in screen coordinates, boxes and cells in client ones.
 */
#include "colour_grid.h"

#include <algorithm>

namespace panelkit {

// Margin 5 leaves 18 - 10 - 2 = 6 pixels and keeps 18; margin 6 would leave 4, so the side becomes
// 19 and the swatch 5.
int ColourGrid::BoxSizeFor(int margin) {
  // Inside a cell the swatch is shrunk by margin + 1 on each side.
  if (kPreferredBoxSize - 2 * margin - 2 < 5) return 2 * margin + 7;
  return kPreferredBoxSize;
}

ColourGrid::ColourGrid(int colourCount, int margin, bool hasDefaultBox, bool hasCustomBox)
    : count_(colourCount),
      columns_(kColumns),
      rows_((colourCount + kColumns - 1) / kColumns),
      boxSize_(BoxSizeFor(margin)),
      margin_(margin),
      hasDefault_(hasDefaultBox),
      hasCustom_(hasCustomBox) {
  Layout(Point{}, Size{}, Size{});
}

int ColourGrid::GetIndex(int row, int column) const {
  // Boxes are matched before the range check, which their negative indices would fail.
  if ((row == CUSTOM_BOX || column == CUSTOM_BOX) && hasCustom_) return CUSTOM_BOX;
  if ((row == DEFAULT_BOX || column == DEFAULT_BOX) && hasDefault_) return DEFAULT_BOX;
  if (row < 0 || column < 0 || row >= rows_ || column >= columns_) return NO_CELL;
  const int index = row * columns_ + column;
  // The last row may be short: with 10 colours, row 1, column 2 gives 10, which is no cell.
  return index < count_ ? index : NO_CELL;
}

int ColourGrid::GetRow(int index) const {
  if (index == CUSTOM_BOX) return hasCustom_ ? CUSTOM_BOX : NO_CELL;
  if (index == DEFAULT_BOX) return hasDefault_ ? DEFAULT_BOX : NO_CELL;
  return IsCell(index) ? index / columns_ : NO_CELL;
}

int ColourGrid::GetColumn(int index) const {
  if (index == CUSTOM_BOX) return hasCustom_ ? CUSTOM_BOX : NO_CELL;
  if (index == DEFAULT_BOX) return hasDefault_ ? DEFAULT_BOX : NO_CELL;
  return IsCell(index) ? index % columns_ : NO_CELL;
}

void ColourGrid::Layout(Point origin, Size defaultTextExtent, Size customTextExtent) {
  const int m = margin_;

  // The boxes share one size: room for the larger text, with space around it.
  Size text;
  if (hasDefault_ || hasCustom_) {
    Size larger;
    for (const auto& [present, extent] : {std::pair{hasDefault_, defaultTextExtent},
                                          std::pair{hasCustom_, customTextExtent}}) {
      if (!present) continue;
      larger.cx = std::max(larger.cx, extent.cx);
      larger.cy = std::max(larger.cy, extent.cy);
    }
    text = Size{larger.cx + 2 * m, larger.cy + 4 * m + 2};
  }

  window_ = MakeRect(origin, Size{columns_ * boxSize_ + 2 * m, rows_ * boxSize_ + 2 * m});
  defaultBox_ = Rect{};
  customBox_ = Rect{};

  if (hasDefault_) {
    window_.right = window_.left + std::max(window_.Width(), text.cx);
    text.cx = window_.Width() - 2 * m;
    defaultBox_ = Rect{m, m, m + text.cx, 2 * m + text.cy};
    window_.bottom += defaultBox_.Height() + 2 * m;
  }
  if (hasCustom_) {
    window_.right = window_.left + std::max(window_.Width(), text.cx);
    // The height so far ends 2 * m below the grid. With 40 colours, margin 2, text height 13 and
    // both boxes, the grid ends at 119, this box runs from 123 to 148 and the window is 152 high.
    const int top = window_.Height();
    customBox_ = Rect{m, top, window_.Width() - m, top + m + text.cy};
    window_.bottom += customBox_.Height() + 2 * m;
  }
}

int ColourGrid::GridTop() const {
  return margin_ + (hasDefault_ ? defaultBox_.Height() + margin_ : 0);
}

bool ColourGrid::GetCellRect(int index, Rect* rect) const {
  if (index == CUSTOM_BOX || index == DEFAULT_BOX) {
    if (!(index == CUSTOM_BOX ? hasCustom_ : hasDefault_)) return false;
    *rect = index == CUSTOM_BOX ? customBox_ : defaultBox_;
    return true;
  }
  if (!IsCell(index)) return false;
  const Point topLeft{GetColumn(index) * boxSize_ + margin_, GetRow(index) * boxSize_ + GridTop()};
  *rect = MakeRect(topLeft, Size{boxSize_, boxSize_});
  return true;
}

int ColourGrid::HitTest(Point client) const {
  if (hasCustom_ && customBox_.Contains(client)) return CUSTOM_BOX;
  if (hasDefault_ && defaultBox_.Contains(client)) return DEFAULT_BOX;
  // The same origin the cells are drawn from, so a point picks the cell drawn under it.
  const int x = client.x - margin_;
  const int y = client.y - GridTop();
  // Integer division rounds toward zero: without this check -1 / 18 would give 0, and the margin
  // would pick cell 0.
  if (x < 0 || y < 0) return NO_CELL;
  return GetIndex(y / boxSize_, x / boxSize_);
}

}  // namespace panelkit
