/*
 * Turns point lists into geometries and back, so that a test can compare coordinates before and
 * after a call. MakeGeometry copies its input into newly allocated arrays, and PointsOf reads the
 * current x and y. The other helpers serve printing, case names and comparison.
 */
#include "geometry_fixture.h"

#include <ctype.h>
#include <math.h>

#include "platform/memory.h"

namespace terralith::testing {

std::ostream& operator<<(std::ostream& os, const Point& p) {
  return os << "(" << p.x << ", " << p.y << ")";
}

GeometryPtr MakeGeometry(const std::vector<Point>& points, const std::vector<int32_t>& partStarts,
                         int32_t shapeType) {
  using terralith::platform::AllocArray;
  GeometryPtr g(MapGis::CreateGeometry());
  const size_t n = points.size();
  g->shapeType = shapeType;
  g->shapeId = -1;
  g->pointCount = static_cast<int32_t>(n);
  g->x = AllocArray<double>(n);
  g->y = AllocArray<double>(n);
  g->z = AllocArray<double>(n);
  g->m = AllocArray<double>(n);
  for (size_t i = 0; i < n; ++i) {
    g->x[i] = points[i].x;
    g->y[i] = points[i].y;
    g->z[i] = 100.0 + static_cast<double>(i);
    g->m[i] = 200.0 + static_cast<double>(i);
  }
  g->partCount = static_cast<int32_t>(partStarts.size());
  g->partStart = AllocArray<int32_t>(partStarts.size());
  g->partType = AllocArray<int32_t>(partStarts.size());
  for (size_t k = 0; k < partStarts.size(); ++k) {
    // Starts are copied unchecked, so tests can pass negative, descending or too large ones.
    g->partStart[k] = partStarts[k];
    g->partType[k] = k == 0 ? MapGis::kPartOuterRing : MapGis::kPartInnerRing;
  }
  return g;
}

std::vector<Point> PointsOf(const MapGis::Geometry& g) {
  std::vector<Point> points;
  for (int32_t i = 0; i < g.pointCount; ++i) points.push_back({g.x[i], g.y[i]});
  return points;
}

std::vector<Point> Join(std::vector<Point> a, const std::vector<Point>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

std::string TestNameOf(const std::string& text) {
  std::string name;
  // The cast matters because isalnum is undefined for negative char values.
  for (char ch : text) name += isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
  return name;
}

bool NearlySame(double expected, double actual) {
  if (isnan(expected) || isnan(actual)) return isnan(expected) && isnan(actual);
  // Without this line an infinite expected value would match any finite one, since inf <= 1e-14 *
  // inf holds.
  if (isinf(expected) || isinf(actual)) return expected == actual;
  // Absolute up to 1, relative above: expecting 20 allows a difference of 2e-13.
  return fabs(expected - actual) <= 1e-14 * fmax(1.0, fabs(expected));
}

}  // namespace terralith::testing
