// Length, perimeter, signed area and centroid of a geometry. The measures only
// read: sums run in index order from 0.0 in plain double arithmetic, so the
// same geometry gives the same bits on every platform.
#include <math.h>

#include "geometry/part_bounds.h"
#include "geometry/ring_area.h"
#include "terralith/geometry.h"

namespace MapGis {

using terralith::geometry::ForEachPartInsidePoints;
using terralith::geometry::PartRange;
using terralith::geometry::ReadablePointCount;

namespace {

// Length of the step from point i to point i + 1.
double StepLength(const double* x, const double* y, int64_t i) {
  double dx = x[i + 1] - x[i];
  double dy = y[i + 1] - y[i];
  return sqrt(dx * dx + dy * dy);
}

// Term of the shoelace sum for the edge from point i to point j.
double CrossTerm(const double* x, const double* y, int64_t i, int64_t j) {
  return x[i] * y[j] - x[j] * y[i];
}

}  // namespace

double GetRingArea(const double* x, const double* y, int32_t first, int32_t count) {
  if (count <= 0) return 0.0;
  const int64_t last = static_cast<int64_t>(first) + count - 1;
  double sum = 0.0;
  for (int64_t i = first; i <= last; ++i) {
    int64_t next = i == last ? first : i + 1;
    sum += CrossTerm(x, y, i, next);
  }
  return 0.5 * sum;
}

double GetGeoLength(Geometry* g) {
  if (g == nullptr) return 0.0;
  const int32_t n = ReadablePointCount(*g);
  double length = 0.0;
  // The chain runs through all points: steps between parts count too.
  for (int64_t i = 0; i + 1 < n; ++i) length += StepLength(g->x, g->y, i);
  return length;
}

double GetGeoPerimeter(Geometry* g) {
  if (g == nullptr) return 0.0;
  double perimeter = 0.0;
  // No closing edge: a ring adds the edge back to its start only through its
  // stored closing point.
  ForEachPartInsidePoints(*g, [&](int32_t, PartRange part) {
    for (int64_t i = part.start; i + 1 < part.end; ++i) perimeter += StepLength(g->x, g->y, i);
    return true;
  });
  return perimeter;
}

double GetGeoArea(Geometry* g) {
  if (g == nullptr) return 0.0;
  // All points form one closed chain; with closed rings the two bridging terms
  // between consecutive rings cancel, leaving the sum of the rings' areas.
  return GetRingArea(g->x, g->y, 0, ReadablePointCount(*g));
}

Vec2d GetGeoCentroid(Geometry* g) {
  if (g == nullptr) return Vec2d(0.0, 0.0);
  const int32_t n = ReadablePointCount(*g);
  const double* x = g->x;
  const double* y = g->y;
  double cross = 0.0, sx = 0.0, sy = 0.0;
  for (int64_t i = 0; i < n; ++i) {
    int64_t j = i + 1 == n ? 0 : i + 1;
    double c = CrossTerm(x, y, i, j);
    cross += c;
    sx += (x[i] + x[j]) * c;
    sy += (y[i] + y[j]) * c;
  }
  const double area = 0.5 * cross;
  // No guard: a geometry without area yields the IEEE quotient (not-a-number
  // or an infinity), which tells the caller that there is no centroid.
  const double d = 6.0 * area;
  return Vec2d(sx / d, sy / d);
}

}  // namespace MapGis
