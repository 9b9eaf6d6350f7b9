// Features through the buffered and the in-memory reader: arcs read with
// one read and refused when the data section cannot hold their points,
// polygons whose first part is of type 5 and whose deleted arcs are skipped,
// topology records, and what each reader alone offers (letting go of
// the record arrays; reading a polygon file as its arcs).
#include <gtest/gtest.h>

#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

#include "held_reader_test_support.h"
#include "platform/fault_injection.h"
#include "polygon_arcs.h"

using namespace terralith::testing;
namespace tp = terralith::platform;

namespace {

// Checks how feature and topology records are loaded, assembled and dropped, and what a failed
// step leaves in the geometry. The typed tests put the same files through every reader in
// HeldReaders; the plain ones cover what one reader alone offers. Records are loaded by the first
// call that needs them and kept, while an arc's points take a further read, so an armed fault hits
// whichever step reads next. kSentinel marks a box that no point has narrowed: the minimum stays
// at it and the maximum at its negative.
constexpr double kSentinel = 1.79769313486232e307;

template <typename Reader>
class HeldFeatures : public ::testing::Test {};
TYPED_TEST_SUITE(HeldFeatures, HeldReaders, HeldReaderNames);

VectorFileImage ThreeLines() {
  VectorFileImage image(MapGis::kLineFile);
  image.AddLine({{0, 0}, {1, 0}});
  // The extremes are spread over the points: the smallest x is in the third, the largest x and y
  // are in the second, the smallest y is in the first. A box taken from one point alone would
  // fail.
  image.AddLine({{10, -4}, {12, 9}, {-3, 5}});
  image.AddLine({{100, 100}});
  return image;
}

// ---- Arcs ----

TYPED_TEST(HeldFeatures, AnArcsPointsAreReadWithOneRead) {
  OpenedWith<TypeParam> f(ThreeLines());
  ASSERT_EQ(f.reader.ReadArcInfo(0, nullptr, nullptr), MapGis::kSuccess);  // the records are loaded
  auto g = NewGeometry();
  MapGis::MAPGIS_LineInfo rec;
  tp::InjectFault(tp::FaultKind::kRead, 2);
  ASSERT_EQ(f.reader.ReadArcInfo(1, &rec, g.get()), MapGis::kSuccess);
  tp::ClearFaults();
  EXPECT_EQ(int32_t(rec.pointCount), 3);
  EXPECT_EQ(g->shapeType, MapGis::kShapeLine);
  EXPECT_EQ(g->shapeId, -1);
  EXPECT_EQ(Ints(g->partStart, 1), std::vector<int32_t>{0});
  EXPECT_EQ(Ints(g->partType, 1), std::vector<int32_t>{MapGis::kPartRing});
  EXPECT_EQ(PointsOf(*g), (Points{{10, -4}, {12, 9}, {-3, 5}}));
  EXPECT_EQ(g->xMin, -3);
  EXPECT_EQ(g->xMax, 12);
  EXPECT_EQ(g->yMin, -4);
  EXPECT_EQ(g->yMax, 9);

  // That one read failing leaves the line's head and zero coordinates.
  auto failed = NewGeometry();
  tp::InjectFault(tp::FaultKind::kRead, 1);
  // The head is set up before the points are read, so after this error the geometry holds three
  // zero points and a box still at its start values, not nothing.
  EXPECT_EQ(f.reader.ReadArcInfo(1, nullptr, failed.get()), MapGis::kOutOfRange);
  tp::ClearFaults();
  EXPECT_EQ(failed->shapeType, MapGis::kShapeLine);
  EXPECT_EQ(PointsOf(*failed), (Points{{0, 0}, {0, 0}, {0, 0}}));
  EXPECT_EQ(failed->partType[0], MapGis::kPartRing);
  EXPECT_EQ(failed->xMin, kSentinel);
  EXPECT_EQ(failed->yMax, -kSentinel);
}

TYPED_TEST(HeldFeatures, APointCountTheDataSectionCannotHoldIsRefusedBeforeTheGeometryIsTouched) {
  // The data section: 2 unused bytes and 6 points, 98 bytes; 98 / 16 is 6.
  struct PlausibilityCase {
    const char* name;
    int32_t pointCount;
    int32_t dataOffset;
  };
  // 7 points need 112 bytes. 1 << 27 points need 2^31, one more than a signed 32-bit size can
  // hold, so a product taken in 32 bits would wrap and seem to fit. 6 points pass a test of the
  // count alone, but from offset 18 they end at 18 + 96 = 114, past 98.
  const PlausibilityCase cases[] = {
      {"one point more than the section could hold", 7, 2},
      {"far more than the section could hold", 1 << 27, 2},
      {"as many as the section could hold, but from too far on", 6, 2 + 16},
      {"a negative count", -1, 2},
  };
  for (const PlausibilityCase& c : cases) {
    VectorFileImage image = ThreeLines();
    image.section(0).Set<int32_t>(2 * 57 + 10, c.pointCount);
    image.section(0).Set<int32_t>(2 * 57 + 14, c.dataOffset);
    OpenedWith<TypeParam> f(image);
    auto g = NewGeometry();
    g->shapeType = 42;
    EXPECT_EQ(f.reader.ReadArcInfo(1, nullptr, g.get()), MapGis::kOutOfRange) << c.name;
    EXPECT_EQ(g->shapeType, 42) << c.name;
    EXPECT_EQ(g->x, nullptr) << c.name;
    EXPECT_EQ(g->partStart, nullptr) << c.name;
    MapGis::MAPGIS_LineInfo rec;
    // The bad count spoils only the points. With no geometry asked for, the record is still handed
    // out as stored.
    EXPECT_EQ(f.reader.ReadArcInfo(1, &rec, nullptr), MapGis::kSuccess) << c.name;
    EXPECT_EQ(int32_t(rec.pointCount), c.pointCount) << c.name;
  }
  // All six points from the start of the coordinates fit.
  VectorFileImage image = ThreeLines();
  // From offset 2 the points end at 2 + 96 = 98, exactly the section's end, so the limit itself
  // must be accepted.
  image.section(0).Set<int32_t>(2 * 57 + 10, 6);
  image.section(0).Set<int32_t>(2 * 57 + 14, 2);
  OpenedWith<TypeParam> f(image);
  auto g = NewGeometry();
  ASSERT_EQ(f.reader.ReadArcInfo(1, nullptr, g.get()), MapGis::kSuccess);
  EXPECT_EQ(g->pointCount, 6);
  EXPECT_EQ(g->x[5], 100);
}

TYPED_TEST(HeldFeatures, EachFeatureCallFitsItsKindAndItsIndexes) {
  VectorFileImage points(MapGis::kPointFile);
  points.AddPoint(1, 2);
  VectorFileImage lines = ThreeLines();
  lines.section(0).Set<uint8_t>(2 * 57, 0);  // line 1 deleted
  VectorFileImage table(MapGis::kTableFile);
  table.section(0) = LongTable("T", 1, 1, 0).Build();
  OpenedWith<TypeParam> p(points), l(lines);
  OpenedWith<Exposed<TypeParam>> t(table);

  EXPECT_EQ(p.reader.ReadPointInfo(0, nullptr, nullptr), MapGis::kSuccess);
  EXPECT_EQ(p.reader.ReadArcInfo(0, nullptr, nullptr), MapGis::kOutOfRange);
  EXPECT_EQ(p.reader.ReadPolygonInfo(0, nullptr, nullptr), MapGis::kOutOfRange);
  EXPECT_EQ(p.reader.ReadPointInfo(1, nullptr, nullptr), MapGis::kOutOfRange);

  EXPECT_EQ(l.reader.ReadPointInfo(0, nullptr, nullptr), MapGis::kOutOfRange);
  EXPECT_EQ(l.reader.GetNoteInfo(0, nullptr), MapGis::kOutOfRange);
  // 3 is the first index past the lines; -1 would land on the unused slot 0 if it were let
  // through.
  for (int i : {3, -1, 1000}) EXPECT_EQ(l.reader.ReadArcInfo(i, nullptr, nullptr), MapGis::kOutOfRange) << i;
  MapGis::MAPGIS_LineInfo rec;
  // The fill shows whether the record gets written: a status still at 0xEE after the deleted line
  // means that the caller's record was left alone.
  memset(&rec, 0xEE, sizeof rec);
  auto g = NewGeometry();
  EXPECT_EQ(l.reader.ReadArcInfo(1, &rec, g.get()), MapGis::kDeleted);
  EXPECT_EQ(rec.status, 0xEE);
  EXPECT_EQ(g->x, nullptr);
  // Deleting does not renumber: the line after the deleted one keeps index 2.
  EXPECT_EQ(l.reader.ReadArcInfo(2, &rec, nullptr), MapGis::kSuccess);

  EXPECT_EQ(t.reader.ReadGeomInfo(), MapGis::kNoTable);  // a table has no features
  EXPECT_EQ(t.reader.ReadArcInfo(0, nullptr, nullptr), MapGis::kOutOfRange);
  EXPECT_EQ(t.reader.ReadPointInfo(0, nullptr, nullptr), MapGis::kOutOfRange);
  EXPECT_EQ(t.reader.GetFieldCount(), 1);
}

// ---- Polygons ----

std::vector<PolygonCase> Cases() {
  const int32_t R = MapGis::kPartRing, I = MapGis::kPartInnerRing;
  const int32_t D = kDeletedArc;
  // The last arc read decides the result: {6, D, 4} succeeds, while {6, 4, D} reports the deletion
  // although its points are complete. An arc beyond the arcs ends the work, so in {6, D, 10, 4}
  // arc 4 is not reached and the points stay zero.
  return {
      {"one ring of one arc", {6, 4}, MapGis::kSuccess, true, {0}, {R}, Arc(4)},
      {"outer ring and a reversed hole", {11, 4, 0, -9}, MapGis::kSuccess, true, {0, 5}, {R, I},
       Join({Arc(4), Reversed(Arc(9))})},
      {"separators at both ends", {8, 0, 4, 0}, MapGis::kSuccess, true, {0}, {R}, Arc(4)},
      {"vertex total one more than the points", {7, 4}, MapGis::kSuccess, true, {0}, {R},
       Join({Arc(4), Zeros(1)})},
      {"three rings", {11, 1, 0, 2, 0, 6}, MapGis::kSuccess, true, {0, 2, 5}, {R, I, I},
       Join({Arc(1), Arc(2), Arc(6)})},
      {"a deleted arc followed by a valid one", {6, D, 4}, MapGis::kSuccess, true, {0}, {R}, Arc(4)},
      {"a deleted arc read last", {6, 4, D}, MapGis::kDeleted, true, {0}, {R}, Arc(4)},
      {"a deleted reversed arc in a hole", {11, 4, 0, -D, -9}, MapGis::kSuccess, true, {0, 5}, {R, I},
       Join({Arc(4), Reversed(Arc(9))})},
      {"a deleted arc before a separator", {11, 4, D, 0, 9}, MapGis::kSuccess, true, {0, 5}, {R, I},
       Join({Arc(4), Arc(9)})},
      {"only a deleted arc", {3, D}, MapGis::kDeleted, true, {0}, {R}, Zeros(2)},
      {"a deleted arc, then one beyond the arcs", {6, D, 10, 4}, MapGis::kOutOfRange, true, {0}, {R},
       Zeros(5)},
      {"an arc longer than the room left", {5, 4}, MapGis::kOutOfRange, true, {0}, {R}, Zeros(4)},
      {"a negative vertex total", {-1, 4}, MapGis::kBadArcList, false, {}, {}, {}},
  };
}

TYPED_TEST(HeldFeatures, PolygonsStartWithAPartOfType5AndSkipDeletedArcs) {
  std::vector<PolygonCase> cases = Cases();
  // The cases become the polygons of one file in order, so polygon i belongs to case i, and a
  // refused list must not upset the ones after it.
  OpenedWith<TypeParam> f(PolygonFileOfArcs(cases));
  ASSERT_EQ(f.opened, MapGis::kSuccess);
  for (size_t i = 0; i < cases.size(); ++i) ExpectAssembled(f.reader, static_cast<int>(i), cases[i]);
  EXPECT_EQ(f.reader.ReadPolygonInfo(static_cast<int>(cases.size()), nullptr, nullptr), MapGis::kOutOfRange);
}

TYPED_TEST(HeldFeatures, ArcsAndArcListsCanBeReadOneByOne) {
  VectorFileImage image = PolygonFileOfArcs({});
  image.AddPolygon({11, 4, 0, -9});
  TempFile file("arcs.wp");
  image.WriteTo(file);
  Exposed<TypeParam> reader;
  ASSERT_EQ(reader.Open(file.path()), MapGis::kSuccess);
  MapGisLong count = 0;
  double xy[10];
  // xy has room for 5 points as x, y pairs. Read backwards, arc 9 starts with its last point,
  // whose x is 93, and xy[7] is the y of its first.
  EXPECT_EQ(reader.ReadPolyArc(-9, &count, xy, 5), MapGis::kSuccess);
  EXPECT_EQ(count, 4);
  EXPECT_EQ(xy[0], 93);
  EXPECT_EQ(xy[7], 9);
  EXPECT_EQ(reader.ReadPolyArc(kDeletedArc, &count, xy, 5), MapGis::kDeleted);
  EXPECT_EQ(reader.ReadPolyArc(kArcs + 1, &count, xy, 5), MapGis::kOutOfRange);
  MapGis::MAPGIS_RegInfo polygon;
  // The first 40 bytes of section 8 belong to no polygon, so polygon 0 starts at byte 40.
  memcpy(&polygon, image.section(8).data().data() + 40, sizeof polygon);
  // arcs needs room for the entries after the total, here 4, 0 and -9; the total itself goes to
  // first.
  MapGisLong first = 0, arcs[3] = {};
  ASSERT_EQ(reader.ReadPolyTopo(polygon, &first, arcs), MapGis::kSuccess);
  EXPECT_EQ(first, 11);
  EXPECT_EQ(arcs[2], -9);
}

// ---- Topology ----

TYPED_TEST(HeldFeatures, TopologyIsReadOnceAndAFailedLoadIsTriedAgain) {
  OpenedWith<TypeParam> f(PolygonFileWithTables());
  tp::InjectFault(tp::FaultKind::kRead, 1);
  EXPECT_EQ(f.reader.GetTopoInfo(1, nullptr), MapGis::kOutOfRange);
  tp::ClearFaults();
  MapGis::MAPGIS_Topology topo;
  ASSERT_EQ(f.reader.GetTopoInfo(2, &topo), MapGis::kSuccess);
  EXPECT_EQ(topo.bytes[1], 33);
  // The load made for record 2 brought in the earlier records too, so record 0 is served although
  // the next read would fail.
  tp::InjectFault(tp::FaultKind::kRead, 1);
  ASSERT_EQ(f.reader.GetTopoInfo(0, &topo), MapGis::kSuccess);  // from memory
  tp::ClearFaults();
  EXPECT_EQ(topo.bytes[1], 1);
  EXPECT_EQ(f.reader.GetTopoInfo(3, &topo), MapGis::kOutOfRange);  // featureRecords
}

// ---- What only the buffered reader offers: letting go of its records ----

TEST(FastFeatures, ClearGeomBufferLetsGoOfTheRecordsAndTheNextCallLoadsThemAgain) {
  TempFile file("clear.wp");
  PolygonFileWithTables().WriteTo(file);
  class Clearing : public MapGis_FastReader {
   public:
    using MapGis_FastReader::ClearGeomBuffer;
  } reader;
  ASSERT_EQ(reader.Open(file.path()), MapGis::kSuccess);
  ASSERT_EQ(reader.ReadPolygonInfo(0, nullptr, nullptr), MapGis::kSuccess);
  ASSERT_EQ(reader.GetFieldCount(), 4);
  EXPECT_EQ(reader.ReadLongAttribute(0, 3), 9003);
  reader.ClearGeomBuffer();
  // One fault serves two checks, and their order matters: the attribute read must leave it unused
  // for the polygon read to meet it.
  tp::InjectFault(tp::FaultKind::kRead, 1);
  EXPECT_EQ(reader.ReadLongAttribute(0, 2), 9002);                            // attributes stay, unread
  EXPECT_EQ(reader.ReadPolygonInfo(0, nullptr, nullptr), MapGis::kOutOfRange);  // records read again: failed
  tp::ClearFaults();
  auto g = NewGeometry();
  ASSERT_EQ(reader.ReadPolygonInfo(0, nullptr, g.get()), MapGis::kSuccess);
  EXPECT_EQ(g->pointCount, 9);
}

// ---- What only the in-memory reader offers: a polygon file read as its arcs ----

TEST(MemFeatures, APolygonFileReadsAsTheLineFileOfItsArcs) {
  OpenedWith<MapGis_MemReader> f(PolygonFileWithTables());
  EXPECT_EQ(f.reader.GetShapeType(), MapGis::kShapePolygon);
  int polygons = 0;
  EXPECT_EQ(f.reader.GetRegCount(&polygons), 1);
  EXPECT_EQ(polygons, 1);

  // Only the reader's view changes: polygon calls are refused and the table becomes the arcs',
  // while the counts from the file's head stay. Opening the file again brings the polygon view
  // back.
  f.reader.ReadAsPolyArc();
  EXPECT_EQ(f.reader.GetShapeType(), MapGis::kShapeLine);
  auto g = NewGeometry();
  ASSERT_EQ(f.reader.ReadArcInfo(0, nullptr, g.get()), MapGis::kSuccess);
  EXPECT_EQ(PointsOf(*g), (Points{{0, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 0}}));
  EXPECT_EQ(f.reader.ReadPolygonInfo(0, nullptr, nullptr), MapGis::kOutOfRange);
  EXPECT_EQ(f.reader.GetFieldCount(), 2);  // the arcs' table
  EXPECT_EQ(f.reader.GetRecordCount(), 2);
  EXPECT_EQ(f.reader.ReadLongAttribute(1, 1), 1011);
  EXPECT_EQ(f.reader.GetRegCount(&polygons), 1);  // the head still says what it says

  ASSERT_EQ(f.reader.Open(f.file.path()), MapGis::kSuccess);  // a head read again
  EXPECT_EQ(f.reader.GetShapeType(), MapGis::kShapePolygon);
  EXPECT_EQ(f.reader.GetFieldCount(), 4);
}

TEST(MemFeatures, ReadingAsArcsAfterPolygonsWereLoadedServesTheArcsAndTheirTable) {
  OpenedWith<MapGis_MemReader> f(PolygonFileWithTables());
  // Loads the polygons' records and table first, so that the switch has something to let go of.
  // Both tables have a cell (0, 0), so a table kept by mistake would answer 9000 instead of
  // failing.
  ASSERT_EQ(f.reader.ReadPolygonInfo(0, nullptr, nullptr), MapGis::kSuccess);
  ASSERT_EQ(f.reader.GetFieldCount(), 4);
  EXPECT_EQ(f.reader.ReadLongAttribute(0, 0), 9000);
  f.reader.ReadAsPolyArc();
  EXPECT_EQ(f.reader.ReadPolygonInfo(0, nullptr, nullptr), MapGis::kOutOfRange);
  EXPECT_EQ(f.reader.ReadArcInfo(1, nullptr, nullptr), MapGis::kSuccess);
  // Not the polygons' table answering for the arcs.
  EXPECT_EQ(f.reader.GetFieldCount(), 2);
  EXPECT_EQ(f.reader.ReadLongAttribute(0, 0), 1000);
}

TEST(MemFeatures, ANetworkFileReadsAsItsArcsAndAPointFileStaysAsItIs) {
  OpenedWith<MapGis_MemReader> network(NetworkFile());
  // Nodes are refused after the switch, and the 2 fields counted below, not 3, show that the table
  // changes along with the features.
  network.reader.ReadAsPolyArc();
  EXPECT_EQ(network.reader.GetShapeType(), MapGis::kShapeLine);
  EXPECT_EQ(network.reader.ReadNetPointInfo(0, nullptr, nullptr), MapGis::kOutOfRange);
  EXPECT_EQ(network.reader.ReadArcInfo(4, nullptr, nullptr), MapGis::kSuccess);
  EXPECT_EQ(network.reader.GetFieldCount(), 2);  // the arcs' table, not the nodes'

  VectorFileImage image(MapGis::kPointFile);
  image.AddPoint(3, 4, "note");
  image.section(2) = LongTable("P", 1, 1, 300).Build();
  OpenedWith<MapGis_MemReader> points(image);
  // A point file has no arcs to switch to, so the call leaves its shape type, records and table as
  // they were.
  points.reader.ReadAsPolyArc();
  EXPECT_EQ(points.reader.GetShapeType(), MapGis::kShapePoint);
  MapGis::MAPGIS_PntInfo rec;
  ASSERT_EQ(points.reader.ReadPointInfo(0, &rec, nullptr), MapGis::kSuccess);
  EXPECT_EQ(double(rec.x), 3);
  EXPECT_EQ(points.reader.ReadArcInfo(0, nullptr, nullptr), MapGis::kOutOfRange);
  EXPECT_EQ(points.reader.GetFieldCount(), 1);
  EXPECT_EQ(points.reader.ReadLongAttribute(0, 0), 300);
}

}  // namespace
