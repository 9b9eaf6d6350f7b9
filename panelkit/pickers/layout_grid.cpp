/*
 * Converts between cell indexes, grid positions and client points, and steps the highlight for the
 * arrow keys. GetIndex, GetRow and GetColumn answer -1 for whatever lies outside the grid, and
 * HitTest and NextLayoutCell rely on that for the far edges.
 */
#include "layout_grid.h"

namespace panelkit {

int LayoutGrid::GetIndex(int row, int column) {
  if (row < 0 || column < 0 || row >= kRows || column >= kColumns) return -1;
  return row * kColumns + column;
}

int LayoutGrid::GetRow(int index) { return IsCell(index) ? index / kColumns : -1; }

int LayoutGrid::GetColumn(int index) { return IsCell(index) ? index % kColumns : -1; }

Rect LayoutGrid::WindowRect(Point origin) const {
  // The margin counts on both sides: with a margin of 2 the side is 3 * 25 + 4 = 79 pixels.
  const int side = kColumns * kBoxSize + 2 * margin_;
  return MakeRect(origin, Size{side, kRows * kBoxSize + 2 * margin_});
}

bool LayoutGrid::GetCellRect(int index, Rect* rect) const {
  if (!IsCell(index)) return false;
  const Point topLeft{GetColumn(index) * kBoxSize + margin_, GetRow(index) * kBoxSize + margin_};
  *rect = MakeRect(topLeft, Size{kBoxSize, kBoxSize});
  return true;
}

int LayoutGrid::HitTest(Point client) const {
  // Truncating toward zero, a point up to one cell left of or above the grid
  // would land in row or column 0; those points lie in the margin.
  const int x = client.x - margin_;
  const int y = client.y - margin_;
  if (x < 0 || y < 0) return -1;
  return GetIndex(y / kBoxSize, x / kBoxSize);
}

int NextLayoutCell(int current, ArrowKey key) {
  using G = LayoutGrid;
  // With no current cell both r and c are -1, so Down and Right arrive at cell 0, Up and Left at
  // cell 8.
  const int r = G::GetRow(current);
  const int c = G::GetColumn(current);
  switch (key) {
    case ArrowKey::kDown: {
      const int below = G::GetIndex(r + 1, c);
      return below >= 0 ? below : G::GetIndex(0, 0);
    }
    case ArrowKey::kUp: return r > 0 ? G::GetIndex(r - 1, c) : G::kLastCell;
    case ArrowKey::kRight: {
      // From cell 2 this gives row 1, column 0, which is cell 3; from cell 8 row 3 does not exist,
      // and the move wraps to cell 0.
      const int next = c < G::kColumns - 1 ? G::GetIndex(r, c + 1) : G::GetIndex(r + 1, 0);
      return next >= 0 ? next : G::GetIndex(0, 0);
    }
    case ArrowKey::kLeft:
      if (c > 0) return G::GetIndex(r, c - 1);
      if (r > 0) return G::GetIndex(r - 1, G::kColumns - 1);
      return G::kLastCell;
  }
  return current;
}

}  // namespace panelkit
