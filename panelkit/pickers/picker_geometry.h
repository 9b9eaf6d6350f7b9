// Plain value types for the pickers' layout arithmetic: points, sizes and
// rectangles in pixels, with the same edge rules as the window system's
// rectangles (left and top inside, right and bottom outside), so that the
// logic computes exactly what the window classes later draw and hit-test.
#pragma once

namespace panelkit {

struct Point {
  int x = 0;
  int y = 0;
};

struct Size {
  int cx = 0;
  int cy = 0;
};

struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  bool Contains(Point p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
  // The rectangle grown (negative: shrunk) by dx on the left and right, dy on top and bottom.
  Rect Inflated(int dx, int dy) const { return Rect{left - dx, top - dy, right + dx, bottom + dy}; }
  Rect Offset(int dx, int dy) const { return Rect{left + dx, top + dy, right + dx, bottom + dy}; }
  bool operator==(const Rect& o) const {
    return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
  }
  bool operator!=(const Rect& o) const { return !(*this == o); }
};

inline Rect MakeRect(Point origin, Size size) {
  return Rect{origin.x, origin.y, origin.x + size.cx, origin.y + size.cy};
}

}  // namespace panelkit
