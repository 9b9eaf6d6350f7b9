// The geometry container, its measures and repairs, for C hosts. Every
// geometry passed in is checked against those the library made and has not
// destroyed, so that a stray or destroyed one is reported, never used.
#include "c_api/c_api_support.h"

using terralith::c_api::Cpp;
using terralith::c_api::IsLiveGeometry;
using terralith::c_api::kBadHandle;
using terralith::c_api::Writable;

namespace {

// Runs a repair on a live geometry: 99999, or -9997 (recorded).
template <typename Repair>
int32_t Repaired(terralith_geometry* g, const char* function, Repair repair) {
  if (!IsLiveGeometry(g, function)) return kBadHandle;
  repair(Cpp(g));
  return MapGis::kSuccess;
}

// A measure or check of a live geometry; `failed` (recorded) otherwise.
template <typename Result, typename Measure>
Result Measured(const terralith_geometry* g, const char* function, Result failed, Measure measure) {
  if (!IsLiveGeometry(g, function)) return failed;
  return static_cast<Result>(measure(Writable(g)));
}

}  // namespace

extern "C" {

terralith_geometry* terralith_geometry_create(void) {
  MapGis::Geometry* g = MapGis::CreateGeometry();
  if (g == nullptr) return nullptr;
  if (!terralith::c_api::RegisterGeometry(g)) {
    MapGis::DestroyGeometry(g);
    return nullptr;
  }
  return reinterpret_cast<terralith_geometry*>(g);
}
int32_t terralith_geometry_empty(terralith_geometry* g) {
  return Repaired(g, __func__, MapGis::EmptyGeometry);
}
int32_t terralith_geometry_destroy(terralith_geometry* g) {
  if (g == nullptr) return MapGis::kSuccess;
  if (!terralith::c_api::WithdrawGeometry(g, __func__)) return kBadHandle;
  MapGis::DestroyGeometry(Cpp(g));
  return MapGis::kSuccess;
}

// The measures and checks read the geometry only; their C++ forms take it
// without const.
double terralith_geometry_length(const terralith_geometry* g) {
  return Measured(g, __func__, 0.0, MapGis::GetGeoLength);
}
double terralith_geometry_perimeter(const terralith_geometry* g) {
  return Measured(g, __func__, 0.0, MapGis::GetGeoPerimeter);
}
double terralith_geometry_area(const terralith_geometry* g) {
  return Measured(g, __func__, 0.0, MapGis::GetGeoArea);
}
int32_t terralith_geometry_centroid(const terralith_geometry* g, double* x, double* y) {
  if (!IsLiveGeometry(g, __func__)) return kBadHandle;
  Vec2d c = MapGis::GetGeoCentroid(Writable(g));
  if (x != nullptr) *x = c.x;
  if (y != nullptr) *y = c.y;
  return MapGis::kSuccess;
}
int32_t terralith_geometry_fix_topology(terralith_geometry* g) {
  return Repaired(g, __func__, MapGis::FixGeoTopo);
}
int32_t terralith_geometry_fix_unclosed_rings(terralith_geometry* g) {
  return Repaired(g, __func__, MapGis::FixUnclosedRing);
}
int32_t terralith_geometry_rescale(terralith_geometry* g, double factor) {
  return Repaired(g, __func__, [&](MapGis::Geometry* cpp) { MapGis::ReScaleGeometry(cpp, factor); });
}
int32_t terralith_geometry_offset(terralith_geometry* g, double dx, double dy, double scale) {
  return Repaired(g, __func__, [&](MapGis::Geometry* cpp) {
    MapGis::OffsetGeometry(cpp, MapGis::D_3DOT{dx, dy, scale});
  });
}
int terralith_geometry_is_empty(const terralith_geometry* g) {
  return Measured(g, __func__, kBadHandle, MapGis::CheckEmptyGeo);
}
int terralith_geometry_has_wrong_ring_order(const terralith_geometry* g) {
  return Measured(g, __func__, kBadHandle, MapGis::CheckUnRingOrder);
}
int terralith_geometry_has_empty_parts(const terralith_geometry* g) {
  return Measured(g, __func__, kBadHandle, MapGis::CheckEmptyParts);
}
int terralith_geometry_self_intersects(const terralith_geometry* g) {
  return Measured(g, __func__, kBadHandle, MapGis::CheckSelfIntersect);
}
int terralith_geometry_has_short_segment(const terralith_geometry* g, double tolerance) {
  return Measured(g, __func__, kBadHandle,
                  [&](MapGis::Geometry* cpp) { return MapGis::CheckShortSegment(cpp, tolerance); });
}
int32_t terralith_geometry_unclosed_rings(const terralith_geometry* g, double tolerance) {
  return Measured(g, __func__, kBadHandle,
                  [&](MapGis::Geometry* cpp) { return MapGis::CheckUnclosedRing(cpp, tolerance); });
}

}  // extern "C"
