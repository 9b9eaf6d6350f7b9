#ifndef TERRALITH_GEOMETRY_H
#define TERRALITH_GEOMETRY_H

/* Points, the feature container Geometry, and the measures and repairs that
 * work on it. Geometry arrays come from the C allocator (calloc/free), so code
 * on either side of the library boundary may release them with EmptyGeometry. */

#include <stdint.h>

#include "terralith/export.h"
#include "terralith/types.h"

class TERRALITH_API Vec2f {
 public:
  Vec2f(float x = 0, float y = 0) : x(x), y(y) {}
  float& operator[](short i) { return i == 0 ? x : y; }
  const float& operator[](short i) const { return i == 0 ? x : y; }
  float x;
  float y;
};

class TERRALITH_API Vec2d {
 public:
  Vec2d(double x = 0, double y = 0) : x(x), y(y) {}
  ~Vec2d() {}
  double& operator[](short i) { return i == 0 ? x : y; }
  const double& operator[](short i) const { return i == 0 ? x : y; }
  double x;
  double y;
};

namespace MapGis {

#pragma pack(push, 1)
struct D_3DOT {
  double x;
  double y;
  double z;
};
#pragma pack(pop)

/* Shape type codes. */
enum ShapeType : int32_t { kShapePoint = 1, kShapeLine = 3, kShapePolygon = 5 };
/* Part type codes. */
enum PartType : int32_t { kPartOuterRing = 2, kPartInnerRing = 3, kPartRing = 5 };

class Geometry;
/* A new geometry with no parts and no points (every member zero or null);
 * null when memory cannot be had. Release it with DestroyGeometry. */
TERRALITH_API Geometry* CreateGeometry();
/* Sets both counts to 0 and releases the six arrays; the geometry stays usable. */
TERRALITH_API void EmptyGeometry(Geometry* geometry);
/* Empties the geometry, then releases it. Null is ignored. */
TERRALITH_API void DestroyGeometry(Geometry* geometry);

/* One feature: parts and point arrays. Part k covers the points from
 * partStart[k] up to partStart[k + 1]; the last part runs to pointCount.
 * Hosts obtain geometries from CreateGeometry and release them with
 * DestroyGeometry only. Assignment copies the members, so two geometries then
 * share their arrays and only one of them may be emptied. */
class TERRALITH_API Geometry {
 public:
  int32_t shapeType;
  int32_t shapeId;
  int32_t partCount;
  int32_t* partStart;
  int32_t* partType;
  int32_t pointCount;
  double* x;
  double* y;
  double* z;
  double* m;
  double xMin, yMin, zMin, mMin;
  double xMax, yMax, zMax, mMax;

  Geometry& operator=(const Geometry&) = default;

 private:
  // Every member starts at zero or null: no parts, no points, shape type 0.
  Geometry()
      : shapeType(0), shapeId(0), partCount(0), partStart(nullptr), partType(nullptr),
        pointCount(0), x(nullptr), y(nullptr), z(nullptr), m(nullptr),
        xMin(0), yMin(0), zMin(0), mMin(0), xMax(0), yMax(0), zMax(0), mMax(0) {}
  ~Geometry() {}
  // The library's own construction and release, behind CreateGeometry and
  // DestroyGeometry.
  friend struct GeometryLifetime;
};

/* ---- Measures: read-only, no allocation ---- */

/* Length of the chain through all points in storage order (parts ignored). */
TERRALITH_API double GetGeoLength(Geometry* geometry);
/* Sum of the lengths of the parts; no closing edges are added. */
TERRALITH_API double GetGeoPerimeter(Geometry* geometry);
/* Signed area of all points as one closed chain: counter-clockwise positive. */
TERRALITH_API double GetGeoArea(Geometry* geometry);
/* Area centroid; not-a-number or infinite for a geometry without area. */
TERRALITH_API Vec2d GetGeoCentroid(Geometry* geometry);

/* ---- Repairs and checks ----
 * Functions that read a part's points apply one bounds test to each part in
 * order: its start must lie in 0 .. pointCount - 1 and its end (the next start,
 * or pointCount) in 1 .. pointCount. At the first part that fails they stop,
 * keeping what they did or counted before; nothing outside the arrays is read
 * or written. A geometry whose partStart, x or y array is missing counts as
 * having no parts. GetGeoPerimeter walks the parts the same way. */

/* Reverses, in place, every ring that runs the wrong way: the outer ring
 * (part 0) must run clockwise, every later ring counter-clockwise, judged by
 * the ring's signed area. A zero or not-a-number area leaves the ring as it
 * is. Only x and y are swapped; z, m, the parts and the extent stay. */
TERRALITH_API void FixGeoTopo(Geometry* geometry);
/* Overwrites the last point of each part (x, y, and z and m where present)
 * with its first point; pointCount stays. A part without points is skipped. */
TERRALITH_API void FixUnclosedRing(Geometry* geometry);
/* Multiplies x, y and their bounds by the factor. */
TERRALITH_API void ReScaleGeometry(Geometry* geometry, double factor);
/* Scales x, y and their bounds by offset.z, then shifts them by offset.x and offset.y. */
TERRALITH_API void OffsetGeometry(Geometry* geometry, D_3DOT offset);
/* True for a null geometry, shape type 0, no points or no parts. */
TERRALITH_API bool CheckEmptyGeo(Geometry* geometry);
/* True when some ring runs the wrong way (as FixGeoTopo judges it). */
TERRALITH_API bool CheckUnRingOrder(Geometry* geometry);
/* True when some part has no points: its end is not above its start, or its
 * range lies wholly outside the point arrays. Reads only the part starts. */
TERRALITH_API bool CheckEmptyParts(Geometry* geometry);
/* Reserved checks: they examine nothing and answer false. */
TERRALITH_API bool CheckSelfIntersect(Geometry* geometry);
TERRALITH_API bool CheckShortSegment(Geometry* geometry, double tolerance);
/* Number of parts whose first and last points differ by more than the
 * tolerance on either axis. A part without points is not counted. */
TERRALITH_API MapGisLong CheckUnclosedRing(Geometry* geometry, double tolerance);

}  // namespace MapGis

#endif
