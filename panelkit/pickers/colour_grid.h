// The colour popup's arithmetic: which cell sits where, how large the popup
// is with and without its two text boxes, and what lies under a point.
//
// Cells 0 to count-1 are the colour table, row-major in 8 columns. Two
// optional boxes span the popup's width: "Automatic" above the grid and
// "More Colors..." below it; each exists only while its text is non-empty.
#pragma once

#include "picker_geometry.h"

namespace panelkit {

// Indices beside the table cells.
constexpr int NO_CELL = -1;
constexpr int CUSTOM_BOX = -2;   // "More Colors...", below the grid
constexpr int DEFAULT_BOX = -3;  // "Automatic", above the grid

class ColourGrid {
 public:
  static constexpr int kColumns = 8;
  static constexpr int kPreferredBoxSize = 18;

  // The side of a cell: 18 pixels, unless that leaves less than 5 pixels of
  // swatch inside the margins and edges; then just enough for 5.
  static int BoxSizeFor(int margin);

  ColourGrid() : ColourGrid(0, 0, false, false) {}
  ColourGrid(int colourCount, int margin, bool hasDefaultBox, bool hasCustomBox);

  int CellCount() const { return count_; }
  int Columns() const { return columns_; }
  int Rows() const { return rows_; }
  int BoxSize() const { return boxSize_; }
  int Margin() const { return margin_; }
  bool HasDefaultBox() const { return hasDefault_; }
  bool HasCustomBox() const { return hasCustom_; }

  // Cell index of (row, column), or NO_CELL. A box answers to its own index
  // in either argument, so that (CUSTOM_BOX, CUSTOM_BOX) is the custom box.
  int GetIndex(int row, int column) const;
  // Row and column of a cell; a box gives its own index, anything else NO_CELL.
  int GetRow(int index) const;
  int GetColumn(int index) const;
  int LastCell() const { return count_ - 1; }
  bool IsCell(int index) const { return index >= 0 && index < count_; }

  // Sizes the popup with its top-left corner at origin (screen coordinates),
  // given the extents of the two texts in the popup's font; the extent of a
  // missing box's text is ignored.
  void Layout(Point origin, Size defaultTextExtent, Size customTextExtent);
  Rect WindowRect() const { return window_; }
  Rect DefaultBoxRect() const { return defaultBox_; }
  Rect CustomBoxRect() const { return customBox_; }

  // Client rectangle of a cell or an existing box; false for anything else.
  bool GetCellRect(int index, Rect* rect) const;

  // The cell or box drawn under a client point, or NO_CELL over the margins.
  int HitTest(Point client) const;

 private:
  int GridTop() const;

  int count_;
  int columns_;
  int rows_;
  int boxSize_;
  int margin_;
  bool hasDefault_;
  bool hasCustom_;
  Rect defaultBox_;
  Rect customBox_;
  Rect window_;
};

}  // namespace panelkit
