// Polygons assembled from the arcs their arc lists name: ring starts and
// types, reversed arcs, separators in odd places, vertex totals that do not
// match the arcs, and every way an arc list can fail.
#include <gtest/gtest.h>

#include <limits.h>
#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

#include "polygon_arcs.h"
#include "reader_test_support.h"

using namespace terralith::testing;

namespace {

// The tests write a polygon file whose polygons name arcs by number, let the reader join those
// arcs into rings, and compare the geometry with points computed from the same arc numbers. An arc
// list starts with a vertex total; after it, a positive number takes an arc forwards, a negative
// one takes it backwards, and 0 separates rings. Other tests patch the stored polygon records
// directly to reach states that a list alone cannot express, or call the protected reads that
// ReadPolygonInfo builds on.
std::vector<PolygonCase> Cases() {
  const int32_t O = MapGis::kPartOuterRing, I = MapGis::kPartInnerRing;
  // The room for points is the vertex total less one and less the number of separators. For {11,
  // 4, 0, -9} that is 11 - 2 = 9, which fits the 5 points of arc 4 and the 4 of arc 9. Separators
  // at the ends start no ring but still count, so {8, 0, 4, 0} leaves 5. Room that no arc fills
  // stays (0, 0), also when a later arc fails, and a negative room gives kBadArcList.
  return {
      {"one ring of one arc", {6, 4}, MapGis::kSuccess, true, {0}, {O}, Arc(4)},
      {"outer ring and a reversed hole", {11, 4, 0, -9}, MapGis::kSuccess, true, {0, 5}, {O, I},
       Join({Arc(4), Reversed(Arc(9))})},
      {"separators at both ends", {8, 0, 4, 0}, MapGis::kSuccess, true, {0}, {O}, Arc(4)},
      {"vertex total one more than the points", {7, 4}, MapGis::kSuccess, true, {0}, {O},
       Join({Arc(4), Zeros(1)})},
      {"a reversed arc", {6, -4}, MapGis::kSuccess, true, {0}, {O}, Reversed(Arc(4))},
      {"two arcs in one ring", {10, 4, -9}, MapGis::kSuccess, true, {0}, {O},
       Join({Arc(4), Reversed(Arc(9))})},
      {"two separators in a row make an empty ring", {12, 4, 0, 0, 9}, MapGis::kSuccess, true, {0, 5, 5},
       {O, I, I}, Join({Arc(4), Arc(9)})},
      {"only the vertex total", {3}, MapGis::kSuccess, true, {0}, {O}, Zeros(2)},
      {"three rings", {11, 1, 0, 2, 0, 6}, MapGis::kSuccess, true, {0, 2, 5}, {O, I, I},
       Join({Arc(1), Arc(2), Arc(6)})},
      {"an arc longer than the room left", {5, 4}, MapGis::kOutOfRange, true, {0}, {O}, Zeros(4)},
      {"more points in the second ring than are left", {9, 4, 0, 9}, MapGis::kOutOfRange, true, {0, 5},
       {O, I}, Join({Arc(4), Zeros(2)})},
      {"a deleted arc", {9, 4, 0, kDeletedArc}, MapGis::kDeleted, true, {0, 5}, {O, I},
       Join({Arc(4), Zeros(2)})},
      {"an arc number beyond the arcs", {4, 10}, MapGis::kOutOfRange, true, {0}, {O}, Zeros(3)},
      {"the smallest arc number", {4, INT32_MIN}, MapGis::kOutOfRange, true, {0}, {O}, Zeros(3)},
      {"a negative vertex total", {-1, 4}, MapGis::kBadArcList, false, {}, {}, {}},
      {"a vertex total below the ring count", {1, 4, 0, 9}, MapGis::kBadArcList, false, {}, {}, {}},
      {"more vertices than the file could hold", {2000000000, 4}, MapGis::kOutOfRange, false, {}, {}, {}},
  };
}

TEST(Polygons, AssembleRingsFromTheirArcs) {
  std::vector<PolygonCase> cases = Cases();
  OpenedFile f(PolygonFileOfArcs(cases));
  ASSERT_EQ(f.opened, MapGis::kSuccess);
  int count = 0, shape = 0;
  // Polygons that cannot be assembled are counted too, since the count comes from the stored
  // records.
  EXPECT_EQ(f.reader.GetInfo(&count, &shape, nullptr), static_cast<int>(cases.size()));
  EXPECT_EQ(count, static_cast<int>(cases.size()));
  EXPECT_EQ(shape, MapGis::kShapePolygon);

  for (size_t i = 0; i < cases.size(); ++i) ExpectAssembled(f.reader, static_cast<int>(i), cases[i]);
}

TEST(Polygons, AnEmptyArcListOrADeletedPolygonLeavesTheGeometryAlone) {
  VectorFileImage image = PolygonFileOfArcs({});
  image.AddPolygon({6, 4});
  image.AddPolygon({6, 4});
  // Polygon records are 40 bytes long and record 0 is unused, so polygon 0 starts at byte 40 and
  // polygon 1 at byte 80. Both had a valid list before, so only these patches can cause the
  // failures.
  image.section(8).Set<int32_t>(40 + 1, 0);  // polygon 0: arcListLength 0
  image.section(8).Set<uint8_t>(80, 0);      // polygon 1: deleted
  OpenedFile f(image);
  auto g = NewGeometry();
  MapGis::MAPGIS_RegInfo rec;
  memset(&rec, 0x3C, sizeof rec);
  EXPECT_EQ(f.reader.ReadPolygonInfo(0, &rec, g.get()), MapGis::kBadArcList);
  EXPECT_EQ(f.reader.ReadPolygonInfo(1, &rec, g.get()), MapGis::kDeleted);
  // The fill byte is still there after both calls, so neither refusal wrote the caller's status.
  EXPECT_EQ(rec.status, 0x3C);
  EXPECT_EQ(g->pointCount, 0);
  EXPECT_EQ(g->partStart, nullptr);
}

TEST(Polygons, WithoutAGeometryTheArcListIsNotRead) {
  VectorFileImage image = PolygonFileOfArcs({});
  MapGis::MAPGIS_RegInfo styled = LivePolygon();
  styled.style9[30] = 0x77;
  image.AddPolygon({6, 4}, styled);
  image.section(8).Set<int32_t>(40 + 5, 1 << 30);  // the list lies far outside the file
  OpenedFile f(image);
  MapGis::MAPGIS_RegInfo rec;
  ASSERT_EQ(f.reader.ReadPolygonInfo(0, &rec, nullptr), MapGis::kSuccess);
  EXPECT_EQ(rec.style9[30], 0x77);
  auto g = NewGeometry();
  // The same polygon fails once a geometry is asked for, because only then is the list's position
  // followed.
  EXPECT_EQ(f.reader.ReadPolygonInfo(0, nullptr, g.get()), MapGis::kOutOfRange);
  EXPECT_EQ(g->x, nullptr);
}

TEST(Polygons, IndexesOutsideThePolygonsAreRefused) {
  OpenedFile f(PolygonFileOfArcs(Cases()));
  int count = 0;
  f.reader.GetInfo(&count, nullptr, nullptr);
  // The value count is the first index past the end, since polygons are numbered from 0.
  for (int i : {-1, count, count + 1}) {
    EXPECT_EQ(f.reader.ReadPolygonInfo(i, nullptr, nullptr), MapGis::kOutOfRange) << i;
  }
}

// The protected reads behind ReadPolygonInfo, as a derived reader uses them.
class ArcReader : public MapGis::MapGis_Reader {
 public:
  using MapGis_Reader::ReadPolyArc;
  using MapGis_Reader::ReadPolyTopo;
};

TEST(Polygons, ArcsAndArcListsCanBeReadOneByOne) {
  VectorFileImage image = PolygonFileOfArcs({});
  image.AddPolygon({11, 4, 0, -9});
  TempFile file("arcs.wp");
  image.WriteTo(file);
  ArcReader reader;
  ASSERT_EQ(reader.Open(file.path()), MapGis::kSuccess);

  MapGisLong count = 0;
  double xy[10];
  // The last argument is the room in points, not doubles. Arc 9 runs from (90, 9) to (93, 9), so
  // backwards it starts with x 93 and its fourth point, at xy[6] and xy[7], is (90, 9).
  EXPECT_EQ(reader.ReadPolyArc(-9, &count, xy, 5), MapGis::kSuccess);
  EXPECT_EQ(count, 4);
  EXPECT_EQ(xy[0], 93);
  EXPECT_EQ(xy[6], 90);
  EXPECT_EQ(xy[7], 9);
  EXPECT_EQ(reader.ReadPolyArc(4, &count, nullptr, 0), MapGis::kSuccess);  // only the count
  EXPECT_EQ(count, 5);
  // Arc 4 has 5 points, so room for 4 is refused.
  EXPECT_EQ(reader.ReadPolyArc(4, &count, xy, 4), MapGis::kOutOfRange);
  EXPECT_EQ(reader.ReadPolyArc(kDeletedArc, &count, xy, 5), MapGis::kDeleted);
  EXPECT_EQ(reader.ReadPolyArc(kArcs + 1, &count, xy, 5), MapGis::kOutOfRange);

  MapGis::MAPGIS_RegInfo polygon;
  memcpy(&polygon, image.section(8).data().data() + 40, sizeof polygon);
  // The list has four entries; the vertex total goes to first, which leaves three for arcs.
  MapGisLong first = 0, arcs[3] = {};
  EXPECT_EQ(reader.ReadPolyTopo(polygon, nullptr, arcs), MapGis::kSuccess);
  ASSERT_EQ(reader.ReadPolyTopo(polygon, &first, arcs), MapGis::kSuccess);
  EXPECT_EQ(first, 11);
  EXPECT_EQ(arcs[0], 4);
  EXPECT_EQ(arcs[1], 0);
  EXPECT_EQ(arcs[2], -9);
}

}  // namespace
