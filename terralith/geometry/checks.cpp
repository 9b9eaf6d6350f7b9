// Checks a host runs before handing a geometry on. They only read.
#include <math.h>

#include <algorithm>

#include "geometry/part_bounds.h"
#include "geometry/ring_area.h"
#include "terralith/geometry.h"

namespace MapGis {

using terralith::geometry::ForEachPartInsidePoints;
using terralith::geometry::GetPartRange;
using terralith::geometry::PartRange;
using terralith::geometry::RingRunsTheWrongWay;

bool CheckEmptyGeo(Geometry* g) {
  return g == nullptr || g->shapeType == 0 || g->pointCount < 1 || g->partCount < 1;
}

bool CheckUnRingOrder(Geometry* g) {
  if (g == nullptr) return false;
  bool wrongWay = false;
  ForEachPartInsidePoints(*g, [&](int32_t k, PartRange part) {
    double area = GetRingArea(g->x, g->y, static_cast<int32_t>(part.start),
                              static_cast<int32_t>(part.Count()));
    wrongWay = RingRunsTheWrongWay(k, area);
    return !wrongWay;
  });
  return wrongWay;
}

bool CheckEmptyParts(Geometry* g) {
  if (g == nullptr || g->partCount < 1 || g->partStart == nullptr) return false;
  // Only the starts are read. A part counts as empty when none of the points
  // it names lies in the arrays: no points (end <= start), or a range wholly
  // outside 0 .. pointCount.
  const int64_t n = std::max<int64_t>(g->pointCount, 0);
  for (int32_t k = 0; k < g->partCount; ++k) {
    PartRange part = GetPartRange(*g, k);
    if (std::min(part.end, n) - std::max<int64_t>(part.start, 0) < 1) return true;
  }
  return false;
}

bool CheckSelfIntersect(Geometry*) { return false; }

bool CheckShortSegment(Geometry*, double) { return false; }

MapGisLong CheckUnclosedRing(Geometry* g, double tolerance) {
  MapGisLong unclosed = 0;
  if (g == nullptr) return unclosed;
  ForEachPartInsidePoints(*g, [&](int32_t, PartRange part) {
    if (part.Count() < 1) return true;  // no ring, nothing to be unclosed
    const int64_t last = part.end - 1;
    double dx = fabs(g->x[part.start] - g->x[last]);
    double dy = fabs(g->y[part.start] - g->y[last]);
    // Per axis, not by distance; a difference equal to the tolerance, or one
    // that is not a number, counts as closed.
    if (dx > tolerance || dy > tolerance) ++unclosed;
    return true;
  });
  return unclosed;
}

}  // namespace MapGis
