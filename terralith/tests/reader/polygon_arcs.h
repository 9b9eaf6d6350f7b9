#ifndef TERRALITH_TESTS_READER_POLYGON_ARCS_H
#define TERRALITH_TESTS_READER_POLYGON_ARCS_H

// The arcs that the polygon tests build their polygons from, and what a
// polygon assembled from them holds: nine arcs of known points, one of them
// deleted, and a polygon file with one polygon per case.

#include <gtest/gtest.h>
#include <stdint.h>

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

#include "terralith/records.h"
#include "terralith/types.h"
#include "reader_test_support.h"
#include "vector_file_image.h"

namespace terralith::testing {

using Points = std::vector<std::pair<double, double>>;

// Arc k has kArcPoints[k] points (k * 10 + j, k); arc 3 is deleted.
constexpr int kArcPoints[] = {0, 2, 3, 2, 5, 2, 3, 2, 2, 4};
constexpr int kArcs = 9;
constexpr int kDeletedArc = 3;

inline Points Arc(int k) {
  Points points;
  for (int j = 0; j < kArcPoints[k]; ++j) points.emplace_back(k * 10 + j, k);
  return points;
}

inline Points Reversed(Points p) {
  std::reverse(p.begin(), p.end());
  return p;
}

inline Points Join(std::initializer_list<Points> parts) {
  Points all;
  for (const Points& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

inline Points Zeros(int n) { return Points(static_cast<size_t>(n), {0.0, 0.0}); }

struct PolygonCase {
  const char* name;
  std::vector<int32_t> arcList;  // the vertex total first
  MapGisLong result;
  bool filled;                   // the geometry holds a polygon head
  std::vector<int32_t> partStart;
  std::vector<int32_t> partType;
  Points points;
};

// A polygon file with the arcs above and one polygon per case, in case order.
inline VectorFileImage PolygonFileOfArcs(const std::vector<PolygonCase>& cases) {
  VectorFileImage image(MapGis::kPolygonFile);
  for (int k = 1; k <= kArcs; ++k) {
    std::vector<XY> points;
    for (const auto& p : Arc(k)) points.push_back({p.first, p.second});
    MapGis::MAPGIS_LineInfo record = LiveLine();
    if (k == kDeletedArc) record.status = 0;
    image.AddLine(points, record);
  }
  for (const PolygonCase& c : cases) image.AddPolygon(c.arcList);
  return image;
}

// Reads polygon i of the case list and checks the result and the geometry
// against case c: untouched when the case fills nothing, otherwise the
// polygon head, parts, points and extent.
template <typename Reader>
void ExpectAssembled(Reader& reader, int i, const PolygonCase& c) {
  auto g = NewGeometry();
  g->shapeType = 77;
  MapGis::MAPGIS_RegInfo rec;
  EXPECT_EQ(reader.ReadPolygonInfo(i, &rec, g.get()), c.result) << c.name;
  EXPECT_EQ(int32_t(rec.arcListLength), static_cast<int32_t>(c.arcList.size())) << c.name;
  if (!c.filled) {
    EXPECT_EQ(g->shapeType, 77) << c.name;
    EXPECT_EQ(g->x, nullptr) << c.name;
    return;
  }
  EXPECT_EQ(g->shapeType, MapGis::kShapePolygon) << c.name;
  EXPECT_EQ(g->shapeId, -1) << c.name;
  EXPECT_EQ(g->partCount, static_cast<int32_t>(c.partStart.size())) << c.name;
  EXPECT_EQ(Ints(g->partStart, g->partCount), c.partStart) << c.name;
  EXPECT_EQ(Ints(g->partType, g->partCount), c.partType) << c.name;
  EXPECT_EQ(PointsOf(*g), c.points) << c.name;
  // Unfilled (0, 0) vertices count in the extent like any other.
  double xMin = 1e300, yMin = 1e300, xMax = -1e300, yMax = -1e300;
  for (const auto& p : c.points) {
    xMin = std::min(xMin, p.first), xMax = std::max(xMax, p.first);
    yMin = std::min(yMin, p.second), yMax = std::max(yMax, p.second);
  }
  EXPECT_EQ(g->xMin, xMin) << c.name;
  EXPECT_EQ(g->yMax, yMax) << c.name;
  EXPECT_EQ(g->xMax, xMax) << c.name;
  EXPECT_EQ(g->yMin, yMin) << c.name;
  for (int k = 0; k < g->pointCount; ++k) EXPECT_EQ(g->z[k] + g->m[k], 0.0) << c.name;
}

}  // namespace terralith::testing

#endif
