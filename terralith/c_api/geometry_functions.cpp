// The geometry container, its measures and repairs, for C hosts.
#include "c_api/c_api_support.h"

using terralith::c_api::Cpp;
using terralith::c_api::Writable;

extern "C" {

// The handle is the address of the C++ Geometry itself under another type, with no wrapper around
// it. When CreateGeometry cannot allocate the block it returns null, and the host receives that
// null as the handle.
terralith_geometry* terralith_geometry_create(void) {
  return reinterpret_cast<terralith_geometry*>(MapGis::CreateGeometry());
}
// Frees the six arrays and sets both counts to 0 but leaves shapeType as it was. The handle stays
// valid, and emptying it again is harmless because the array pointers are null by then.
void terralith_geometry_empty(terralith_geometry* g) { MapGis::EmptyGeometry(Cpp(g)); }
// Empties the geometry first, since its arrays are separate allocations, then gives the block
// itself back with free. The handle must not be used afterwards.
void terralith_geometry_destroy(terralith_geometry* g) { MapGis::DestroyGeometry(Cpp(g)); }

// The measures and checks read the geometry only; their C++ forms take it
// without const.
double terralith_geometry_length(const terralith_geometry* g) { return MapGis::GetGeoLength(Writable(g)); }
// Sums part by part, so unlike the length it leaves out the steps between parts. With parts
// (0,0),(3,4) and (10,4),(10,6) the perimeter is 5 + 2 = 7, while the length is 5 + 7 + 2 = 14.
double terralith_geometry_perimeter(const terralith_geometry* g) {
  return MapGis::GetGeoPerimeter(Writable(g));
}
// The sign tells the direction: the square (0,0),(1,0),(1,1),(0,1) gives 1.0, and the same points
// in reverse order give -1.0.
double terralith_geometry_area(const terralith_geometry* g) { return MapGis::GetGeoArea(Writable(g)); }
void terralith_geometry_centroid(const terralith_geometry* g, double* x, double* y) {
  Vec2d c = MapGis::GetGeoCentroid(Writable(g));
  // Either pointer may be null when the host wants one coordinate only. Without an area both
  // values are not-a-number or infinite, so test them before use.
  if (x != nullptr) *x = c.x;
  if (y != nullptr) *y = c.y;
}
void terralith_geometry_fix_topology(terralith_geometry* g) { MapGis::FixGeoTopo(Cpp(g)); }
void terralith_geometry_fix_unclosed_rings(terralith_geometry* g) { MapGis::FixUnclosedRing(Cpp(g)); }
void terralith_geometry_rescale(terralith_geometry* g, double factor) {
  MapGis::ReScaleGeometry(Cpp(g), factor);
}
void terralith_geometry_offset(terralith_geometry* g, double dx, double dy, double scale) {
  MapGis::OffsetGeometry(Cpp(g), MapGis::D_3DOT{dx, dy, scale});
}
int terralith_geometry_is_empty(const terralith_geometry* g) { return MapGis::CheckEmptyGeo(Writable(g)); }
int terralith_geometry_has_wrong_ring_order(const terralith_geometry* g) {
  return MapGis::CheckUnRingOrder(Writable(g));
}
int terralith_geometry_has_empty_parts(const terralith_geometry* g) {
  // With 10 points and part starts 0, 4, 4 the middle part covers 4 up to 4 and the answer is 1. A
  // geometry without parts answers 0 here but 1 from terralith_geometry_is_empty.
  return MapGis::CheckEmptyParts(Writable(g));
}
int terralith_geometry_self_intersects(const terralith_geometry* g) {
  return MapGis::CheckSelfIntersect(Writable(g));
}
int terralith_geometry_has_short_segment(const terralith_geometry* g, double tolerance) {
  return MapGis::CheckShortSegment(Writable(g), tolerance);
}
int32_t terralith_geometry_unclosed_rings(const terralith_geometry* g, double tolerance) {
  // A count, not a flag. With tolerance 0.5, a ring from (0,0) to (0.5,0.5) is closed, although
  // its ends lie about 0.71 apart.
  return MapGis::CheckUnclosedRing(Writable(g), tolerance);
}

}  // extern "C"
