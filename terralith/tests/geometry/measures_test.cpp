// Length, perimeter, signed area and centroid.
#include <gtest/gtest.h>
#include <math.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "geometry_fixture.h"
#include "terralith/geometry.h"

using terralith::testing::GeometryPtr;
using terralith::testing::kSquareCcw;
using terralith::testing::kSquareCw;
using terralith::testing::MakeGeometry;
using terralith::testing::NearlySame;
using terralith::testing::Point;

namespace {

const double kNaN = NAN;
const double kRoot2 = sqrt(2.0);

struct MeasureCase {
  std::string name;
  std::vector<Point> points;
  std::vector<int32_t> partStarts;
  double length;
  double perimeter;
  double area;
  double centroidX;
  double centroidY;
};

// Outer square clockwise, then a counter-clockwise hole.
const std::vector<Point> kSquareWithHole = {{0, 0}, {0, 4}, {4, 4}, {4, 0}, {0, 0},
                                            {1, 1}, {2, 1}, {2, 2}, {1, 2}, {1, 1}};

const MeasureCase kMeasureCases[] = {
    {"closed square", kSquareCcw, {0}, 4, 4, 1, 0.5, 0.5},
    {"closed square reversed", kSquareCw, {0}, 4, 4, -1, 0.5, 0.5},
    // The step (0,0) -> (1,1) between the rings counts for the length only.
    {"square with hole", kSquareWithHole, {0, 5}, 20 + kRoot2, 20, -15, 30.5 / 15, 30.5 / 15},
    // The area's wrap-around closes the chain; length and perimeter add no closing edge.
    {"unclosed triangle", {{0, 0}, {1, 0}, {0, 1}}, {0}, 1 + kRoot2, 1 + kRoot2, 0.5, 1.0 / 3, 1.0 / 3},
    {"one point", {{3, 4}}, {0}, 0, 0, 0, kNaN, kNaN},
    {"collinear points", {{0, 0}, {1, 1}, {2, 2}}, {0}, 2 * kRoot2, 2 * kRoot2, 0, kNaN, kNaN},
    {"points without parts", kSquareCcw, {}, 4, 0, 1, 0.5, 0.5},
    {"no points", {}, {}, 0, 0, 0, kNaN, kNaN},
    // A part of one point adds nothing to the perimeter; the chain crosses into it.
    {"one-point part", {{0, 0}, {3, 0}, {3, 4}}, {0, 2, 2}, 7, 3, 6, 2, 4.0 / 3},
};

class Measures : public ::testing::TestWithParam<MeasureCase> {};

}  // namespace

TEST_P(Measures, MatchTheWorkedExamples) {
  const MeasureCase& c = GetParam();
  GeometryPtr g = MakeGeometry(c.points, c.partStarts);
  const std::vector<Point> before = terralith::testing::PointsOf(*g);

  EXPECT_PRED2(NearlySame, c.length, MapGis::GetGeoLength(g.get()));
  EXPECT_PRED2(NearlySame, c.perimeter, MapGis::GetGeoPerimeter(g.get()));
  EXPECT_PRED2(NearlySame, c.area, MapGis::GetGeoArea(g.get()));
  Vec2d centroid = MapGis::GetGeoCentroid(g.get());
  EXPECT_PRED2(NearlySame, c.centroidX, centroid.x);
  EXPECT_PRED2(NearlySame, c.centroidY, centroid.y);

  EXPECT_EQ(terralith::testing::PointsOf(*g), before) << "measures only read";
}

INSTANTIATE_TEST_SUITE_P(Geometry, Measures, ::testing::ValuesIn(kMeasureCases),
                         terralith::testing::CaseName());

TEST(MeasuresOf, NullGeometryGivesZero) {
  EXPECT_EQ(MapGis::GetGeoLength(nullptr), 0.0);
  EXPECT_EQ(MapGis::GetGeoPerimeter(nullptr), 0.0);
  EXPECT_EQ(MapGis::GetGeoArea(nullptr), 0.0);
  Vec2d c = MapGis::GetGeoCentroid(nullptr);
  EXPECT_EQ(c.x, 0.0);
  EXPECT_EQ(c.y, 0.0);
}

TEST(MeasuresOf, RingsThatCancelGiveAnInfiniteCentroid) {
  // Two closed triangles of equal area and opposite turn: A = 0 while the x
  // moment is not, so x is an infinity; the y moment cancels too: not-a-number.
  GeometryPtr g = MakeGeometry({{0, 0}, {1, 0}, {0, 1}, {0, 0}, {2, 0}, {2, 1}, {3, 0}, {2, 0}}, {0, 4});
  EXPECT_EQ(MapGis::GetGeoArea(g.get()), 0.0);
  Vec2d c = MapGis::GetGeoCentroid(g.get());
  EXPECT_TRUE(isinf(c.x)) << c.x;
  EXPECT_TRUE(isnan(c.y)) << c.y;
}

TEST(MeasuresOf, AreaSumsInIndexOrderInDoublePrecision) {
  // The terms are 0, 1e16, 1, -1e16, 0. Summed in index order in doubles,
  // 1e16 + 1 rounds back to 1e16 and the area is exactly 0; another order, a
  // compensated sum or extended-precision registers would give 0.5.
  GeometryPtr g = MakeGeometry({{0, 0}, {1e16, 0}, {0, 1}, {-1, 0}, {0, 1e16}}, {0});
  EXPECT_EQ(MapGis::GetGeoArea(g.get()), 0.0);
}

TEST(MeasuresOf, MissingPointArraysCountAsNoPoints) {
  GeometryPtr g = MakeGeometry(kSquareCcw, {0});
  free(g->y);
  g->y = nullptr;  // pointCount still says 5
  EXPECT_EQ(MapGis::GetGeoLength(g.get()), 0.0);
  EXPECT_EQ(MapGis::GetGeoPerimeter(g.get()), 0.0);
  EXPECT_EQ(MapGis::GetGeoArea(g.get()), 0.0);
  EXPECT_TRUE(isnan(MapGis::GetGeoCentroid(g.get()).x));
}
