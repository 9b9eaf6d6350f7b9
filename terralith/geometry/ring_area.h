#ifndef TERRALITH_GEOMETRY_RING_AREA_H
#define TERRALITH_GEOMETRY_RING_AREA_H

/* Signed area of one ring and the orientation rule built on it, shared by the
 * ring repair and the ring checks. Internal: not exported. */

#include <stdint.h>

namespace MapGis {

/* Signed area of the count points from first on, closed from the last point
 * back to the first: positive counter-clockwise (y axis up), 0.0 when count is
 * 0 or less. The caller guarantees that the points lie inside the arrays. */
double GetRingArea(const double* x, const double* y, int32_t first, int32_t count);

}  // namespace MapGis

namespace terralith::geometry {

/* The outer ring (part 0) must run clockwise, every later ring (a hole)
 * counter-clockwise. A zero area satisfies both; so does an area that is not
 * a number, since neither comparison holds for it. */
inline bool RingRunsTheWrongWay(int32_t partIndex, double area) {
  return partIndex == 0 ? area > 0.0 : area < 0.0;
}

}  // namespace terralith::geometry

#endif
