// In-place repairs: ring orientation, ring closure and coordinate transforms.
// None of them allocates or changes the number of points or parts.
#include "geometry/part_bounds.h"
#include "geometry/ring_area.h"
#include "terralith/geometry.h"

namespace MapGis {

using terralith::geometry::ForEachPartInsidePoints;
using terralith::geometry::PartRange;
using terralith::geometry::ReadablePointCount;
using terralith::geometry::RingRunsTheWrongWay;

namespace {

// Reverses the x and y values of the part in place; z and m stay where they
// are. The middle index comes from integer division, so in a part of odd
// length the middle point is swapped with itself.
void ReversePart(double* x, double* y, PartRange part) {
  const int64_t mirror = part.start + part.end - 1;
  for (int64_t i = part.start; i <= mirror / 2; ++i) {
    int64_t j = mirror - i;
    double t = x[i];
    x[i] = x[j];
    x[j] = t;
    t = y[i];
    y[i] = y[j];
    y[j] = t;
  }
}

void CopyPoint(double* values, int64_t from, int64_t to) {
  if (values != nullptr) values[to] = values[from];
}

}  // namespace

void FixGeoTopo(Geometry* g) {
  if (g == nullptr) return;
  ForEachPartInsidePoints(*g, [&](int32_t k, PartRange part) {
    double area = GetRingArea(g->x, g->y, static_cast<int32_t>(part.start),
                              static_cast<int32_t>(part.Count()));
    if (RingRunsTheWrongWay(k, area)) ReversePart(g->x, g->y, part);
    return true;
  });
}

void FixUnclosedRing(Geometry* g) {
  if (g == nullptr) return;
  ForEachPartInsidePoints(*g, [&](int32_t, PartRange part) {
    // A part without points has nothing to close; its "first" and "last"
    // points would belong to its neighbours.
    if (part.Count() < 1) return true;
    const int64_t last = part.end - 1;
    CopyPoint(g->x, part.start, last);
    CopyPoint(g->y, part.start, last);
    // A geometry built by a host may lack z or m; the readers fill all four.
    CopyPoint(g->z, part.start, last);
    CopyPoint(g->m, part.start, last);
    return true;
  });
}

void ReScaleGeometry(Geometry* g, double factor) {
  if (g == nullptr) return;
  g->xMin *= factor;
  g->yMin *= factor;
  g->xMax *= factor;
  g->yMax *= factor;
  const int32_t n = ReadablePointCount(*g);
  for (int32_t i = 0; i < n; ++i) {
    g->x[i] *= factor;
    g->y[i] *= factor;
  }
}

namespace {

// Scale, rounded to a double, then shift.
double ScaleThenShift(double v, double scale, double shift) {
  const double scaled = v * scale;
  return scaled + shift;
}

}  // namespace

void OffsetGeometry(Geometry* g, D_3DOT offset) {
  if (g == nullptr) return;
  g->xMin = ScaleThenShift(g->xMin, offset.z, offset.x);
  g->xMax = ScaleThenShift(g->xMax, offset.z, offset.x);
  g->yMin = ScaleThenShift(g->yMin, offset.z, offset.y);
  g->yMax = ScaleThenShift(g->yMax, offset.z, offset.y);
  const int32_t n = ReadablePointCount(*g);
  for (int32_t i = 0; i < n; ++i) {
    g->x[i] = ScaleThenShift(g->x[i], offset.z, offset.x);
    g->y[i] = ScaleThenShift(g->y[i], offset.z, offset.y);
  }
}

}  // namespace MapGis
