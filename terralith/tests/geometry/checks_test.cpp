// The checks, and how every function that walks the parts copes with part
// starts that do not fit the point arrays.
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
using terralith::testing::MakeGeometry;
using terralith::testing::Point;
using terralith::testing::PointsOf;

TEST(CheckEmptyGeo, WantsAShapePointsAndParts) {
  EXPECT_TRUE(MapGis::CheckEmptyGeo(nullptr));
  // A point as the readers fill it: one point, no parts.
  EXPECT_TRUE(MapGis::CheckEmptyGeo(MakeGeometry({{3, 4}}, {}, MapGis::kShapePoint).get()));
  EXPECT_TRUE(MapGis::CheckEmptyGeo(MakeGeometry(kSquareCcw, {0}, 0).get()));
  EXPECT_TRUE(MapGis::CheckEmptyGeo(MakeGeometry({}, {0}, MapGis::kShapeLine).get()));
  EXPECT_FALSE(MapGis::CheckEmptyGeo(MakeGeometry({{0, 0}, {1, 1}}, {0}, MapGis::kShapeLine).get()));
}

namespace {

struct EmptyPartsCase {
  std::string name;
  int32_t pointCount;
  std::vector<int32_t> partStarts;
  bool empty;
};

const EmptyPartsCase kEmptyPartsCases[] = {
    {"every part has points", 6, {0, 3}, false},
    {"no parts", 6, {}, false},
    {"repeated start", 6, {0, 3, 3}, true},
    {"last part starts at the end", 6, {0, 6}, true},
    {"descending starts", 6, {0, 4, 2}, true},
    {"part wholly beyond the arrays", 5, {0, 6, 8}, true},
    {"part wholly before the arrays", 5, {-4, -1, 0}, true},
    {"points only partly in the arrays", 5, {-2, 3}, false},
};

class EmptyParts : public ::testing::TestWithParam<EmptyPartsCase> {};

}  // namespace

TEST_P(EmptyParts, FindsPartsWithoutPoints) {
  const EmptyPartsCase& c = GetParam();
  std::vector<Point> points(static_cast<size_t>(c.pointCount), Point{1, 2});
  GeometryPtr g = MakeGeometry(points, c.partStarts);
  EXPECT_EQ(MapGis::CheckEmptyParts(g.get()), c.empty);
}

INSTANTIATE_TEST_SUITE_P(Geometry, EmptyParts, ::testing::ValuesIn(kEmptyPartsCases),
                         terralith::testing::CaseName());

TEST(CheckEmptyParts, NullIsNotEmptyParts) { EXPECT_FALSE(MapGis::CheckEmptyParts(nullptr)); }

TEST(ReservedChecks, ExamineNothing) {
  // A bow tie with a very short edge: neither check looks at it.
  GeometryPtr g = MakeGeometry({{0, 0}, {1, 1}, {1, 1.0000001}, {1, 0}, {0, 1}, {0, 0}}, {0});
  EXPECT_FALSE(MapGis::CheckSelfIntersect(g.get()));
  EXPECT_FALSE(MapGis::CheckShortSegment(g.get(), 0.01));
  EXPECT_FALSE(MapGis::CheckSelfIntersect(nullptr));
  EXPECT_FALSE(MapGis::CheckShortSegment(nullptr, 0.01));
}

namespace {

// A four-point ring from (0,0) whose last point is (dx, dy) away from the first.
std::vector<Point> RingEndingAt(double dx, double dy) { return {{0, 0}, {3, 0}, {3, 3}, {dx, dy}}; }

struct UnclosedCase {
  std::string name;
  std::vector<Point> points;
  std::vector<int32_t> partStarts;
  int32_t unclosed;
};

const UnclosedCase kUnclosedCases[] = {
    {"ends within the tolerance", RingEndingAt(0.5, 0.2), {0}, 0},
    {"x beyond the tolerance", RingEndingAt(0.6, 0.0), {0}, 1},
    {"y beyond the tolerance", RingEndingAt(0.0, -0.6), {0}, 1},
    // Each axis on its own: a distance of 0.57 still counts as closed.
    {"both axes just within", RingEndingAt(0.4, 0.4), {0}, 0},
    {"difference not a number", RingEndingAt(NAN, 0.0), {0}, 0},
    {"two unclosed and one exact",
     Join(Join(RingEndingAt(0.6, 0), RingEndingAt(0, 0)), RingEndingAt(0, 0.7)), {0, 4, 8}, 2},
    {"no parts", RingEndingAt(0.6, 0.0), {}, 0},
};

class UnclosedRings : public ::testing::TestWithParam<UnclosedCase> {};

}  // namespace

TEST_P(UnclosedRings, CountsPartsWhoseEndsDifferByMoreThanTheTolerance) {
  const UnclosedCase& c = GetParam();
  GeometryPtr g = MakeGeometry(c.points, c.partStarts);
  EXPECT_EQ(MapGis::CheckUnclosedRing(g.get(), 0.5), c.unclosed);
  // Once repaired, nothing is unclosed, even without tolerance.
  MapGis::FixUnclosedRing(g.get());
  EXPECT_EQ(MapGis::CheckUnclosedRing(g.get(), 0.0), 0);
}

INSTANTIATE_TEST_SUITE_P(Geometry, UnclosedRings, ::testing::ValuesIn(kUnclosedCases),
                         terralith::testing::CaseName());

TEST(CheckUnclosedRing, NullCountsNothing) { EXPECT_EQ(MapGis::CheckUnclosedRing(nullptr, 0.5), 0); }

TEST(PartBounds, ClosureStopsAtThePartThatStartsAtTheEnd) {
  // Four parts; the third starts at pointCount. The second then runs to the
  // end of the arrays, and the third and fourth are left alone.
  const std::vector<Point> points = {{0, 0}, {1, 0}, {1, 1}, {0.5, 0.5}, {5, 5}, {6, 5}, {6, 6}, {7, 7}};
  GeometryPtr g = MakeGeometry(points, {0, 4, 8, 8});
  EXPECT_EQ(MapGis::CheckUnclosedRing(g.get(), 0.1), 2);
  MapGis::FixUnclosedRing(g.get());
  const std::vector<Point> closed = {{0, 0}, {1, 0}, {1, 1}, {0, 0}, {5, 5}, {6, 5}, {6, 6}, {5, 5}};
  EXPECT_EQ(PointsOf(*g), closed);
  EXPECT_EQ(g->z[7], 104.0);
  EXPECT_EQ(g->pointCount, 8);
}

TEST(PartBounds, ClosureSkipsPartsWithoutPoints) {
  // The empty second part must not pull the third part's first point onto the
  // first part's last point; the parts after it are still treated.
  const std::vector<Point> points = {{0, 0}, {1, 0}, {1, 1}, {9, 9}, {5, 5}, {6, 5}, {6, 6}, {7, 7}};
  GeometryPtr g = MakeGeometry(points, {0, 4, 4});
  EXPECT_EQ(MapGis::CheckUnclosedRing(g.get(), 0.1), 2);
  MapGis::FixUnclosedRing(g.get());
  const std::vector<Point> closed = {{0, 0}, {1, 0}, {1, 1}, {0, 0}, {5, 5}, {6, 5}, {6, 6}, {5, 5}};
  EXPECT_EQ(PointsOf(*g), closed);

  // Descending starts name no points either: parts [0, 6), [6, 2), [2, 8).
  GeometryPtr d = MakeGeometry(points, {0, 6, 2});
  EXPECT_EQ(MapGis::CheckUnclosedRing(d.get(), 0.1), 2);
  MapGis::FixUnclosedRing(d.get());
  EXPECT_EQ(PointsOf(*d)[5], (Point{0, 0}));  // part 0's last point
  EXPECT_EQ(PointsOf(*d)[7], (Point{1, 1}));  // part 2's last point, from point 2
  EXPECT_EQ(PointsOf(*d)[1], (Point{1, 0}));  // not touched by the part [6, 2)
}

namespace {

// Part starts that lie outside the point arrays (five points). Every function
// that reads a part's points must stop there without touching memory outside
// the arrays; the sanitizer build checks the "without touching".
struct BadStartsCase {
  std::string name;
  std::vector<int32_t> partStarts;
  bool firstPartTreated;  // the first part passes the bounds test
  bool emptyParts;        // what CheckEmptyParts, reading only the starts, says
};

const BadStartsCase kBadStartsCases[] = {
    {"negative first start", {-3}, false, false},
    {"first start past the end", {7}, false, true},
    {"huge start", {0x7fffffff}, false, true},
    {"first part runs past the end", {0, 40}, false, true},
    {"later start negative", {0, 4, -100}, true, true},
    {"later start past the end", {0, 4, 100, 2}, true, true},
    {"extreme starts", {0, 4, -2147483647 - 1, 2147483647}, true, true},
};

class BadPartStarts : public ::testing::TestWithParam<BadStartsCase> {};

}  // namespace

TEST_P(BadPartStarts, AreNeverFollowedOutsideTheArrays) {
  const BadStartsCase& c = GetParam();
  // The first four points run counter-clockwise and are not closed; the
  // fifth lies beyond them and belongs to no sound part.
  const std::vector<Point> points = {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {9, 9}};

  GeometryPtr g = MakeGeometry(points, c.partStarts);
  EXPECT_EQ(MapGis::CheckUnRingOrder(g.get()), c.firstPartTreated);
  EXPECT_EQ(MapGis::CheckUnclosedRing(g.get(), 0.1), c.firstPartTreated ? 1 : 0);
  EXPECT_EQ(MapGis::GetGeoPerimeter(g.get()), c.firstPartTreated ? 3.0 : 0.0);
  EXPECT_EQ(MapGis::CheckEmptyParts(g.get()), c.emptyParts);

  MapGis::FixGeoTopo(g.get());
  std::vector<Point> expected = points;
  if (c.firstPartTreated) expected = {{0, 1}, {1, 1}, {1, 0}, {0, 0}, {9, 9}};
  EXPECT_EQ(PointsOf(*g), expected);

  MapGis::FixUnclosedRing(g.get());
  if (c.firstPartTreated) expected[3] = expected[0];
  EXPECT_EQ(PointsOf(*g), expected);
}

INSTANTIATE_TEST_SUITE_P(Geometry, BadPartStarts, ::testing::ValuesIn(kBadStartsCases),
                         terralith::testing::CaseName());

TEST(PartBounds, MissingArraysCountAsNoParts) {
  GeometryPtr g = MakeGeometry(kSquareCcw, {0});
  free(g->partStart);
  g->partStart = nullptr;  // partCount still says 1
  EXPECT_FALSE(MapGis::CheckUnRingOrder(g.get()));
  EXPECT_FALSE(MapGis::CheckEmptyParts(g.get()));
  EXPECT_EQ(MapGis::CheckUnclosedRing(g.get(), 0.0), 0);
  EXPECT_EQ(MapGis::GetGeoPerimeter(g.get()), 0.0);
  MapGis::FixGeoTopo(g.get());
  MapGis::FixUnclosedRing(g.get());
  EXPECT_EQ(PointsOf(*g), kSquareCcw);

  GeometryPtr h = MakeGeometry({{0, 0}, {1, 0}, {1, 1}}, {0});
  free(h->x);
  h->x = nullptr;  // pointCount still says 3
  EXPECT_FALSE(MapGis::CheckUnRingOrder(h.get()));
  EXPECT_EQ(MapGis::CheckUnclosedRing(h.get(), 0.0), 0);
  MapGis::FixGeoTopo(h.get());
  MapGis::FixUnclosedRing(h.get());
  MapGis::ReScaleGeometry(h.get(), 2.0);
  MapGis::OffsetGeometry(h.get(), MapGis::D_3DOT{1, 1, 1});
  EXPECT_EQ(h->y[2], 1.0);  // y is not transformed without its x
}
