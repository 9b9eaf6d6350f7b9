#ifndef TERRALITH_TESTS_GEOMETRY_FIXTURE_H
#define TERRALITH_TESTS_GEOMETRY_FIXTURE_H

/* Geometries built from point lists for the geometry tests. Arrays are
 * allocated with exactly pointCount (or partCount) entries, so that the
 * sanitizer reports any read or write past their ends. */

#include <stdint.h>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "terralith/geometry.h"

namespace terralith::testing {

struct Point {
  double x;
  double y;
  bool operator==(const Point& o) const { return x == o.x && y == o.y; }
};
std::ostream& operator<<(std::ostream& os, const Point& p);

struct GeometryDeleter {
  void operator()(MapGis::Geometry* g) const { MapGis::DestroyGeometry(g); }
};
using GeometryPtr = std::unique_ptr<MapGis::Geometry, GeometryDeleter>;

/* A geometry holding the points with parts starting at the given indices. The
 * z and m arrays hold 100 + i and 200 + i, so that tests can tell whether a
 * function moved them; partType is 2 for the first part, 3 for the others. */
GeometryPtr MakeGeometry(const std::vector<Point>& points, const std::vector<int32_t>& partStarts,
                         int32_t shapeType = MapGis::kShapePolygon);

/* The unit square from (0,0), counter-clockwise and closed, and the same
 * ring clockwise. */
inline const std::vector<Point> kSquareCcw = {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}};
inline const std::vector<Point> kSquareCw = {{0, 0}, {0, 1}, {1, 1}, {1, 0}, {0, 0}};

/* The points of a followed by those of b. */
std::vector<Point> Join(std::vector<Point> a, const std::vector<Point>& b);

/* Names parameterised cases after their `name` member, in the letters and
 * digits that test names allow. */
std::string TestNameOf(const std::string& text);
struct CaseName {
  template <typename Case>
  std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
    return TestNameOf(info.param.name);
  }
};

/* The x and y values of every point, in order. */
std::vector<Point> PointsOf(const MapGis::Geometry& g);

/* Equal within a few units of the last place (sums of square roots may round
 * either way); two not-a-number values count as equal, infinities must match. */
bool NearlySame(double expected, double actual);

}  // namespace terralith::testing

#endif
