// Ring orientation and closure repairs, and the coordinate transforms.
#include <gtest/gtest.h>
#include <math.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "geometry_fixture.h"
#include "terralith/geometry.h"

using terralith::testing::GeometryPtr;
using terralith::testing::Join;
using terralith::testing::kSquareCcw;
using terralith::testing::kSquareCw;
using terralith::testing::MakeGeometry;
using terralith::testing::Point;
using terralith::testing::PointsOf;

namespace {

const std::vector<Point> kBigSquareCw = {{-5, -5}, {-5, 5}, {5, 5}, {5, -5}, {-5, -5}};

// The rule behind the rows: part 0 must run clockwise, each later part counter-clockwise, and a
// part whose area is zero or not a number is left as it is.
struct RingOrderCase {
  std::string name;
  std::vector<Point> points;
  // Index of each ring's first point; a ring ends where the next one starts. {0, 5} with ten
  // points gives 0 to 4 and 5 to 9.
  std::vector<int32_t> partStarts;
  bool wrongWay;                // CheckUnRingOrder before the repair
  std::vector<Point> afterFix;  // points after FixGeoTopo
};

const double kNaN = NAN;

// In the even hole, points 5 and 8 change places, then 6 and 7. In the odd hole 5 and 9 change,
// then 6 and 8, while 7 stays. A needless reversal of the collinear part would show, because (1,
// 1) and (2, 2) would trade places.
const RingOrderCase kRingOrderCases[] = {
    {"counter-clockwise outer ring", kSquareCcw, {0}, true, kSquareCw},
    {"clockwise outer ring", kSquareCw, {0}, false, kSquareCw},
    {"counter-clockwise hole", Join(kBigSquareCw, kSquareCcw), {0, 5}, false,
     Join(kBigSquareCw, kSquareCcw)},
    {"clockwise hole", Join(kBigSquareCw, kSquareCw), {0, 5}, true, Join(kBigSquareCw, kSquareCcw)},
    // A second outer ring is treated as a hole and turned counter-clockwise.
    {"two separate areas", Join(kSquareCw, {{3, 0}, {3, 1}, {4, 1}, {4, 0}, {3, 0}}), {0, 5}, true,
     Join(kSquareCw, {{3, 0}, {4, 0}, {4, 1}, {3, 1}, {3, 0}})},
    {"two-point part", {{0, 0}, {1, 1}}, {0}, false, {{0, 0}, {1, 1}}},
    {"collinear part", {{0, 0}, {1, 1}, {2, 2}, {0, 0}}, {0}, false, {{0, 0}, {1, 1}, {2, 2}, {0, 0}}},
    {"not-a-number area", {{0, 0}, {1, 0}, {kNaN, 1}}, {0}, false, {{0, 0}, {1, 0}, {kNaN, 1}}},
    // Unclosed rings at a later start: an even count swaps pairs only, an odd
    // count leaves its middle point in place.
    {"even hole at an offset", Join(kBigSquareCw, {{0, 0}, {0, 1}, {1, 1}, {1, 0}}), {0, 5}, true,
     Join(kBigSquareCw, {{1, 0}, {1, 1}, {0, 1}, {0, 0}})},
    {"odd hole at an offset", Join(kBigSquareCw, {{0, 0}, {0, 2}, {1, 3}, {2, 2}, {2, 0}}), {0, 5}, true,
     Join(kBigSquareCw, {{2, 0}, {2, 2}, {1, 3}, {0, 2}, {0, 0}})},
};

// Points equal value by value, not-a-number matching not-a-number.
bool SamePoints(const std::vector<Point>& a, const std::vector<Point>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    // NaN is unequal even to itself, so without the isnan branch the row with a NaN coordinate
    // would fail although its points had not changed.
    bool xSame = a[i].x == b[i].x || (isnan(a[i].x) && isnan(b[i].x));
    bool ySame = a[i].y == b[i].y || (isnan(a[i].y) && isnan(b[i].y));
    if (!xSame || !ySame) return false;
  }
  return true;
}

class RingOrder : public ::testing::TestWithParam<RingOrderCase> {};

}  // namespace

TEST_P(RingOrder, FixAndCheckAgree) {
  const RingOrderCase& c = GetParam();
  GeometryPtr g = MakeGeometry(c.points, c.partStarts);
  EXPECT_EQ(MapGis::CheckUnRingOrder(g.get()), c.wrongWay);

  MapGis::FixGeoTopo(g.get());
  EXPECT_PRED2(SamePoints, c.afterFix, PointsOf(*g));
  // Check and repair must judge a part alike: a ring the repair leaves alone, such as one with no
  // area, must not be reported as wrong afterwards.
  EXPECT_FALSE(MapGis::CheckUnRingOrder(g.get()));
  // Only x and y move: z, m, the counts and the parts stay.
  ASSERT_EQ(g->pointCount, static_cast<int32_t>(c.points.size()));
  for (int32_t i = 0; i < g->pointCount; ++i) {
    // The expected values follow the index, not the point. Once the even hole is reversed, z[5] is
    // still 105; a reversal that carried z along would leave 108 there.
    EXPECT_EQ(g->z[i], 100.0 + i);
    EXPECT_EQ(g->m[i], 200.0 + i);
  }
  ASSERT_EQ(g->partCount, static_cast<int32_t>(c.partStarts.size()));
  for (size_t k = 0; k < c.partStarts.size(); ++k) EXPECT_EQ(g->partStart[k], c.partStarts[k]);
}

INSTANTIATE_TEST_SUITE_P(Geometry, RingOrder, ::testing::ValuesIn(kRingOrderCases),
                         terralith::testing::CaseName());

TEST(FixGeoTopo, RepairedSquareHasNegativeArea) {
  GeometryPtr g = MakeGeometry(kSquareCcw, {0});
  MapGis::FixGeoTopo(g.get());
  EXPECT_EQ(MapGis::GetGeoArea(g.get()), -1.0);
}

TEST(FixGeoTopo, NullOrNoPartsChangesNothing) {
  MapGis::FixGeoTopo(nullptr);
  // This square would be reversed if it were a part. With no part starts there is no ring to
  // judge, so the points stay and the check answers false.
  GeometryPtr g = MakeGeometry(kSquareCcw, {});
  MapGis::FixGeoTopo(g.get());
  EXPECT_EQ(PointsOf(*g), kSquareCcw);
  EXPECT_FALSE(MapGis::CheckUnRingOrder(g.get()));
  EXPECT_FALSE(MapGis::CheckUnRingOrder(nullptr));
}

TEST(FixUnclosedRing, MovesTheLastPointOntoTheFirst) {
  GeometryPtr g = MakeGeometry({{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0.001, 0.002}}, {0});
  MapGis::FixUnclosedRing(g.get());
  EXPECT_EQ(g->pointCount, 5);
  EXPECT_EQ(PointsOf(*g), (std::vector<Point>{{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}}));
  // Unlike the orientation repair, this one copies z and m too: index 4 had 104 and 204 and now
  // has the values of index 0.
  EXPECT_EQ(g->z[4], 100.0);
  EXPECT_EQ(g->m[4], 200.0);
}

TEST(FixUnclosedRing, TreatsEveryPartWhateverTheShape) {
  // The parts are points 0 to 2 and 3 to 4. (5, 5) becomes (0, 0), and (8, 9) becomes (7, 7),
  // which shrinks the second part to one repeated point. Whether a shape should be closed is the
  // caller's decision.
  GeometryPtr line = MakeGeometry({{0, 0}, {5, 0}, {5, 5}, {7, 7}, {8, 9}}, {0, 3}, MapGis::kShapeLine);
  MapGis::FixUnclosedRing(line.get());
  EXPECT_EQ(PointsOf(*line), (std::vector<Point>{{0, 0}, {5, 0}, {0, 0}, {7, 7}, {7, 7}}));
  MapGis::FixUnclosedRing(nullptr);
}

TEST(FixUnclosedRing, WorksWithoutZAndM) {
  GeometryPtr g = MakeGeometry({{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {0});
  // The pointers have to be cleared once the arrays are freed: the repair takes null as no z or m,
  // but would write through a stale pointer.
  free(g->z);
  free(g->m);
  g->z = g->m = nullptr;  // a host-built geometry with x and y only
  MapGis::FixUnclosedRing(g.get());
  EXPECT_EQ(PointsOf(*g).back(), (Point{0, 0}));
}

TEST(ReScaleGeometry, MultipliesXYAndTheirBoundsOnly) {
  GeometryPtr g = MakeGeometry({{1, 2}, {-3, 4}}, {0});
  g->xMin = -3, g->xMax = 1, g->yMin = 2, g->yMax = 4;
  g->zMin = 100, g->zMax = 101, g->mMin = 200, g->mMax = 201;
  // A negative factor tells multiplied bounds from recomputed ones: -3 * -1 gives xMin 3, while
  // the smallest x of the new points is -1.
  MapGis::ReScaleGeometry(g.get(), -1.0);
  EXPECT_EQ(PointsOf(*g), (std::vector<Point>{{-1, -2}, {3, -4}}));
  // No re-ordering: the minimum now lies above the maximum.
  EXPECT_EQ(g->xMin, 3.0);
  EXPECT_EQ(g->xMax, -1.0);
  EXPECT_EQ(g->yMin, -2.0);
  EXPECT_EQ(g->yMax, -4.0);
  EXPECT_EQ(g->z[1], 101.0);
  EXPECT_EQ(g->m[1], 201.0);
  EXPECT_EQ(g->zMin, 100.0);
  EXPECT_EQ(g->mMax, 201.0);
  MapGis::ReScaleGeometry(nullptr, 2.0);
}

TEST(OffsetGeometry, ScalesThenShifts) {
  GeometryPtr g = MakeGeometry({{1, 1}, {5, 0}}, {0});
  // xMin lies below the smallest x, so the result shows that stored bounds are transformed: 0 * 2
  // + 10 = 10, whereas the moved points would give 12.
  g->xMin = 0, g->xMax = 5, g->yMin = 0, g->yMax = 1;
  g->zMin = 100, g->zMax = 101;
  // The third member is the scale, not a z shift. x goes to 1 * 2 + 10 = 12; shifting first would
  // give 22.
  MapGis::OffsetGeometry(g.get(), MapGis::D_3DOT{10, 20, 2});
  EXPECT_EQ(PointsOf(*g), (std::vector<Point>{{12, 22}, {20, 20}}));
  EXPECT_EQ(g->xMin, 10.0);
  EXPECT_EQ(g->xMax, 20.0);
  EXPECT_EQ(g->yMin, 20.0);
  EXPECT_EQ(g->yMax, 22.0);
  EXPECT_EQ(g->z[0], 100.0);
  EXPECT_EQ(g->zMax, 101.0);
  MapGis::OffsetGeometry(nullptr, MapGis::D_3DOT{1, 1, 1});
}

TEST(OffsetGeometry, RoundsTheProductBeforeTheShift) {
  // (1 + 2^-27)^2 = 1 + 2^-26 + 2^-54: stored as a double the last term is
  // lost, so the shift by -1 leaves exactly 2^-26. A fused multiply-add or an
  // extended-precision register would keep it.
  const double v = 1.0 + ldexp(1.0, -27);
  GeometryPtr g = MakeGeometry({{v, v}}, {0});
  g->xMin = g->xMax = g->yMin = g->yMax = v;
  MapGis::OffsetGeometry(g.get(), MapGis::D_3DOT{-1, -1, v});
  // Exact equality matters here: the unrounded result, 2^-26 + 2^-54, also fits a double, so it
  // would differ and fail.
  EXPECT_EQ(g->x[0], ldexp(1.0, -26));
  EXPECT_EQ(g->y[0], ldexp(1.0, -26));
  EXPECT_EQ(g->xMin, ldexp(1.0, -26));
  EXPECT_EQ(g->yMax, ldexp(1.0, -26));
}
