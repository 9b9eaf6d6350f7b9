#include "colour_keys.h"

namespace panelkit {
namespace {

// Past the grid's end: the box below it, else round to the box above, else cell 0.
int ForwardFallback(const ColourGrid& g) {
  if (g.HasCustomBox()) return CUSTOM_BOX;
  if (g.HasDefaultBox()) return DEFAULT_BOX;
  return g.GetIndex(0, 0);
}

// Before the grid's start: the box above it, else round to the box below, else the last cell.
int BackwardFallback(const ColourGrid& g) {
  if (g.HasDefaultBox()) return DEFAULT_BOX;
  if (g.HasCustomBox()) return CUSTOM_BOX;
  return g.LastCell();
}

bool IsForward(ArrowKey key) { return key == ArrowKey::kDown || key == ArrowKey::kRight; }

}  // namespace

int NextColourCell(const ColourGrid& g, int current, ArrowKey key) {
  if (current == DEFAULT_BOX) {
    if (IsForward(key)) return g.GetIndex(0, 0);
    return g.HasCustomBox() ? CUSTOM_BOX : g.LastCell();
  }
  if (current == CUSTOM_BOX) {
    if (IsForward(key)) return g.HasDefaultBox() ? DEFAULT_BOX : g.GetIndex(0, 0);
    return g.LastCell();
  }

  // A cell, or nothing highlighted (row and column both NO_CELL).
  const int r = g.GetRow(current);
  const int c = g.GetColumn(current);
  const int lastColumn = g.Columns() - 1;
  switch (key) {
    case ArrowKey::kDown: {
      const int below = g.GetIndex(r + 1, c);
      return below >= 0 ? below : ForwardFallback(g);
    }
    case ArrowKey::kUp:
      return r > 0 ? g.GetIndex(r - 1, c) : BackwardFallback(g);
    case ArrowKey::kRight: {
      const int next = c < lastColumn ? g.GetIndex(r, c + 1) : g.GetIndex(r + 1, 0);
      return next != NO_CELL ? next : ForwardFallback(g);
    }
    case ArrowKey::kLeft:
      if (c > 0) return g.GetIndex(r, c - 1);
      if (r > 0) return g.GetIndex(r - 1, lastColumn);
      return BackwardFallback(g);
  }
  return current;
}

}  // namespace panelkit
