#ifndef TERRALITH_GEOMETRY_PART_BOUNDS_H
#define TERRALITH_GEOMETRY_PART_BOUNDS_H

/* Where each part of a geometry lies in its point arrays, and the one walk over
 * the parts that every function reading a part's points goes through.
 *
 * Part starts may come from a host or a file and may be wrong, so the walk
 * applies one bounds test to every part: the start lies inside the arrays
 * (0 <= start < pointCount) and the end does too (1 <= end <= pointCount). At
 * the first part that fails it the walk stops, keeping what was done before.
 * With ascending starts that part and every later one are empty, so nothing is
 * lost; with disordered starts nothing outside the arrays is ever touched. A
 * part that passes may still hold no point (end <= start); callers decide what
 * such a part means to them. Missing arrays (null with a positive count) are
 * taken as no parts or no points. */

#include <stdint.h>

#include "terralith/geometry.h"

namespace terralith::geometry {

/* Part k covers the points from start up to, but not including, end. Kept in
 * 64 bits so that sums and differences of two indices cannot overflow. */
struct PartRange {
  int64_t start;
  int64_t end;
  int64_t Count() const { return end - start; }
};

/* The range of part k (0 <= k < partCount): the next part's start, or
 * pointCount for the last part, ends it. */
inline PartRange GetPartRange(const MapGis::Geometry& g, int32_t k) {
  int64_t end = k + 1 < g.partCount ? g.partStart[k + 1] : g.pointCount;
  return PartRange{g.partStart[k], end};
}

/* The bounds test: both the first and the last index the part names lie
 * inside point arrays of pointCount entries. */
inline bool PartInsidePoints(PartRange r, int32_t pointCount) {
  return r.start >= 0 && r.start < pointCount && r.end >= 1 && r.end <= pointCount;
}

/* Calls visit(k, range) for each part in order while the part passes the
 * bounds test and visit returns true. Needs the part starts and the x and y
 * arrays; without them there is nothing to visit. */
template <typename Visit>
void ForEachPartInsidePoints(const MapGis::Geometry& g, Visit visit) {
  if (g.partCount < 1 || g.partStart == nullptr || g.x == nullptr || g.y == nullptr) return;
  for (int32_t k = 0; k < g.partCount; ++k) {
    PartRange range = GetPartRange(g, k);
    if (!PartInsidePoints(range, g.pointCount)) return;
    if (!visit(k, range)) return;
  }
}

/* Point count of a geometry whose x and y arrays can be read: 0 when either
 * array is missing or the count is negative. */
inline int32_t ReadablePointCount(const MapGis::Geometry& g) {
  if (g.x == nullptr || g.y == nullptr || g.pointCount < 0) return 0;
  return g.pointCount;
}

}  // namespace terralith::geometry

#endif
