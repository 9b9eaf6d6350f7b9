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
/* A new geometry with no parts and no points; null when memory cannot be had. */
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
  Geometry() {}
  ~Geometry() {}
  friend Geometry* CreateGeometry();
  friend void DestroyGeometry(Geometry*);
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

/* ---- Repairs and checks ---- */

/* Reverses every ring that runs the wrong way: the outer ring clockwise,
 * every later ring counter-clockwise. */
TERRALITH_API void FixGeoTopo(Geometry* geometry);
/* Overwrites the last point of each part with its first point. */
TERRALITH_API void FixUnclosedRing(Geometry* geometry);
/* Multiplies x, y and their bounds by the factor. */
TERRALITH_API void ReScaleGeometry(Geometry* geometry, double factor);
/* Scales x, y and their bounds by offset.z, then shifts them by offset.x and offset.y. */
TERRALITH_API void OffsetGeometry(Geometry* geometry, D_3DOT offset);
/* True for a null geometry, shape type 0, no points or no parts. */
TERRALITH_API bool CheckEmptyGeo(Geometry* geometry);
/* True when some ring runs the wrong way (as FixGeoTopo judges it). */
TERRALITH_API bool CheckUnRingOrder(Geometry* geometry);
/* True when some part has no points. */
TERRALITH_API bool CheckEmptyParts(Geometry* geometry);
/* Reserved checks: they examine nothing and answer false. */
TERRALITH_API bool CheckSelfIntersect(Geometry* geometry);
TERRALITH_API bool CheckShortSegment(Geometry* geometry, double tolerance);
/* Number of parts whose ends differ by more than the tolerance on either axis. */
TERRALITH_API MapGisLong CheckUnclosedRing(Geometry* geometry, double tolerance);

}  // namespace MapGis

#endif
