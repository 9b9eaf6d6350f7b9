// The layout popup's arithmetic: nine square cells of 25 pixels in 3 rows
// of 3 inside a margin, which cell sits where, what lies under a point, the
// popup's size, and the arrow keys' moves between the cells.
#pragma once

#include "arrow_key.h"
#include "picker_geometry.h"

namespace panelkit {

class LayoutGrid {
 public:
  static constexpr int kCells = 9;
  static constexpr int kColumns = 3;
  static constexpr int kRows = 3;
  static constexpr int kBoxSize = 25;
  static constexpr int kLastCell = kCells - 1;

  explicit LayoutGrid(int margin = 0) : margin_(margin) {}

  int Margin() const { return margin_; }

  // Cell index of (row, column), or -1 outside the grid.
  static int GetIndex(int row, int column);
  // Row and column of a cell; -1 for anything that is not a cell.
  static int GetRow(int index);
  static int GetColumn(int index);
  static bool IsCell(int index) { return index >= 0 && index < kCells; }

  // The popup's window rectangle with its top-left corner at origin.
  Rect WindowRect(Point origin) const;
  // Client rectangle of a cell; false for anything else.
  bool GetCellRect(int index, Rect* rect) const;
  // The cell under a client point, or -1 over the margins and outside.
  int HitTest(Point client) const;

 private:
  int margin_;
};

// The cell the highlight moves to from current (a cell, or -1 for none):
// Down and Right run on to the first cell past the grid's end, Up and Left
// back to the last cell before its start.
int NextLayoutCell(int current, ArrowKey key);

}  // namespace panelkit
