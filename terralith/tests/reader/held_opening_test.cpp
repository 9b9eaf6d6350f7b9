// Opening a file with the buffered and the in-memory reader: network files
// accepted, files whose head fails kept open, what the head tells a host
// (shape type, counts, extent, projection, control points). A reader's life
// from one file to the next, as every reader lives it, is in
// shared_opening_test.cpp.
#include <gtest/gtest.h>

#include <string.h>

#include "held_reader_test_support.h"

using namespace terralith::testing;

namespace {

// The fixture holds no state: each typed test below runs once per reader in HeldReaders, so an
// expectation written here has to hold for both. What differs between them is tested with plain
// TEST further down.
template <typename Reader>
class HeldOpening : public ::testing::Test {};
TYPED_TEST_SUITE(HeldOpening, HeldReaders, HeldReaderNames);

TYPED_TEST(HeldOpening, OpensEveryKindNetworkFilesIncluded) {
  // The last character of the signature is the kind plus one, so kind 4 goes with D25 and kind 7
  // with D28. A sound kind with another kind's signature is refused (4 with D21), and so are kinds
  // 3 and 5 even when their signatures match.
  struct KindCase {
    uint16_t kind;
    const char* magic;
    MapGisLong expected;
  };
  const KindCase cases[] = {
      {0, "WMAP`D21", MapGis::kSuccess},      {1, "WMAP`D22", MapGis::kSuccess},
      {2, "WMAP`D23", MapGis::kSuccess},      {4, "WMAP`D25", MapGis::kSuccess},
      {7, "WMAP`D28", MapGis::kSuccess},      {4, "WMAP`D21", MapGis::kBadSignature},
      {3, "WMAP`D24", MapGis::kBadSignature}, {5, "WMAP`D26", MapGis::kBadSignature},
  };
  for (const KindCase& c : cases) {
    VectorFileImage image(c.kind);
    // Exactly eight characters are copied, so the literal's terminating null stays out of the
    // head.
    memcpy(image.head.magic, c.magic, 8);
    OpenedWith<TypeParam> f(image);
    EXPECT_EQ(f.opened, c.expected) << c.kind << " " << c.magic;
  }
}

// A file whose head fails stays open, unread: reading its head again through
// the same reader meets the same fault, where a reader that let the file go
// could read nothing at all.
TYPED_TEST(HeldOpening, KeepsAFileWhoseHeadFailsOpenUntilClose) {
  // Each case breaks one thing in an otherwise sound network file, so the expected code can be put
  // down to that one change.
  struct HeadCase {
    const char* name;
    void (*breakHead)(VectorFileImage&);
    MapGisLong expected;
  };
  const HeadCase cases[] = {
      {"reserved word set", [](VectorFileImage& i) { i.head.reserved = 1; }, MapGis::kBadHead},
      {"directory offset 1025", [](VectorFileImage& i) { i.head.directoryOffset = 1025; },
       MapGis::kCannotOpen},
      {"directory count 1025", [](VectorFileImage& i) { i.head.directoryCount = 1025; }, MapGis::kCannotOpen},
      {"signature of another kind", [](VectorFileImage& i) { i.head.kind = 1; }, MapGis::kBadSignature},
  };
  for (const HeadCase& c : cases) {
    VectorFileImage image(MapGis::kNetworkFile);
    c.breakHead(image);
    Bytes bytes = image.Build();
    // The padding puts byte 1025 well inside the file, so the directory offset case is refused for
    // the value itself and not because the file ends before it.
    bytes.PadTo(12000);
    TempFile file("bad-head.wn");
    file.Write(bytes);
    Exposed<TypeParam> reader;
    EXPECT_EQ(reader.Open(file.path()), c.expected) << c.name;
    EXPECT_EQ(reader.ReadHeadInfo(), c.expected) << c.name;
    // Nothing of the file is trusted.
    EXPECT_EQ(reader.ReadArcInfo(0, nullptr, nullptr), MapGis::kOutOfRange) << c.name;
    EXPECT_EQ(reader.GetShapeType(), -1) << c.name;
    // Only the sign is checked: a negative field count means there is no table to ask, whereas 0
    // would be a valid count.
    EXPECT_LT(reader.GetFieldCount(), 0) << c.name;
    reader.Close();
    // None of the cases above expects kOutOfRange from the head, so this code tells a reader with
    // no file apart from one that still holds a bad file.
    EXPECT_EQ(reader.ReadHeadInfo(), MapGis::kOutOfRange) << c.name;
  }
}

TYPED_TEST(HeldOpening, GivesTheExtentProjectionAndControlPointsOfTheHead) {
  VectorFileImage image(MapGis::kNetworkFile);
  // Only the first and last extent values are set and asked for. The two null pointers in the call
  // below show that a caller may skip the values it does not need.
  image.extent[0] = -1.5;
  image.extent[3] = 20.75;
  image.projection.projectionType = 0;
  image.projection.scaleFactor = 5000;
  image.projection.carried1[0] = 0xAB;
  MapGis::MAPGIS_Tic_Info tics[2];
  // Each control point is filled with its own byte, so the value read back later shows which of
  // the two was delivered.
  memset(&tics[0], 0x11, sizeof tics[0]);
  memset(&tics[1], 0x22, sizeof tics[1]);
  image.AddControlPoints({tics[0], tics[1]});
  OpenedWith<TypeParam> f(image);
  ASSERT_EQ(f.opened, MapGis::kSuccess);

  double xMin = 0, yMax = 0;
  f.reader.GetExtentInfo(&xMin, nullptr, nullptr, &yMax);
  EXPECT_EQ(xMin, -1.5);
  EXPECT_EQ(yMax, 20.75);
  MapGis::MAP_PARAstruct param;
  // The return value is the projection type itself, here the stored 0, and it comes back with or
  // without a structure to fill.
  EXPECT_EQ(ProjectionOf(f.reader, &param), 0);
  EXPECT_EQ(double(param.scaleFactor), 1.0);  // no projection: the scale reads as 1.0
  EXPECT_EQ(param.carried1[0], 0xAB);
  EXPECT_EQ(ProjectionOf(f.reader, nullptr), 0);

  EXPECT_EQ(f.reader.GetTicCount(), 2);
  MapGis::MAPGIS_Tic_Info tic;
  ASSERT_EQ(f.reader.GetTicInfo(1, &tic), MapGis::kSuccess);
  // 0x22 belongs to the second control point, so indices count from 0; finding it at byte 31 shows
  // that the copy reaches at least that far.
  EXPECT_EQ(tic.bytes[31], 0x22);
  // With two control points the valid indices are 0 and 1, so 2 is the first one past the end.
  EXPECT_EQ(f.reader.GetTicInfo(2, &tic), MapGis::kOutOfRange);
  EXPECT_EQ(f.reader.GetTicInfo(-1, &tic), MapGis::kOutOfRange);
}

TYPED_TEST(HeldOpening, TheControlPointCountIsWidenedWithItsSign) {
  VectorFileImage image(MapGis::kPointFile);
  image.ticLocator.ticCount = -2;
  OpenedWith<TypeParam> f(image);
  // A negative count is handed on as stored; reading it as unsigned would turn -2 into a large
  // positive number and let index 0 through below.
  EXPECT_EQ(f.reader.GetTicCount(), -2);
  EXPECT_EQ(f.reader.GetTicInfo(0, nullptr), MapGis::kOutOfRange);
}

// ---- Where the two readers differ: shape type and counts ----

TEST(ShapeType, TheBufferedReaderAnswersTheKindTheInMemoryReaderTheShape) {
  struct ShapeCase {
    uint16_t kind;
    int fast;
    int mem;
  };
  // The two readers agree only on kind 1. For the in-memory reader -1 is ambiguous: it answers a
  // file of kind 7 and also a reader that has opened nothing.
  const ShapeCase cases[] = {{0, 0, 3}, {1, 1, 1}, {2, 2, 5}, {4, 4, 3}, {7, 7, -1}};
  for (const ShapeCase& c : cases) {
    VectorFileImage image(c.kind);
    OpenedWith<MapGis_FastReader> fast(image);
    OpenedWith<MapGis_MemReader> mem(image);
    EXPECT_EQ(fast.reader.GetShapeType(), c.fast) << c.kind;
    EXPECT_EQ(mem.reader.GetShapeType(), c.mem) << c.kind;
  }
  EXPECT_EQ(MapGis_FastReader().GetShapeType(), -1);
  EXPECT_EQ(MapGis_MemReader().GetShapeType(), -1);
}

// Distinct stored counts, so that each answer shows where it came from.
VectorFileImage Counted(uint16_t kind) {
  // A count getter returns the stored feature count and writes the number of records less one,
  // because record 0 is not a feature. For lines that gives 50 returned and 5 written from 6
  // records.
  VectorFileImage image(kind);
  image.counts.featureRecords = 6;
  image.counts.featureCount = 50;
  image.counts.nodeRecords = 4;
  image.counts.nodeCount = 30;
  image.counts.regionRecords = 3;
  image.counts.regionCount = 20;
  return image;
}

TEST(Counts, TheBufferedReaderCountsOnlyWhatTheKindHas) {
  struct CountCase {
    uint16_t kind;
    int points, pointsWritten, arcs, arcsWritten, polygons, polygonsWritten;
  };
  // A value no getter would write here, so finding it afterwards proves that the output was left
  // alone.
  const int untouched = -7;
  // On kind 4 the points are the nodes, 30 returned and 3 written from 4 node records. A kind
  // without the feature answers -1 and writes nothing.
  const CountCase cases[] = {
      {0, -1, untouched, 50, 5, -1, untouched},       {1, 50, 5, -1, untouched, -1, untouched},
      {2, -1, untouched, 50, 5, 20, 2},               {4, 30, 3, 50, 5, -1, untouched},
      {7, -1, untouched, -1, untouched, -1, untouched},
  };
  for (const CountCase& c : cases) {
    OpenedWith<MapGis_FastReader> f(Counted(c.kind));
    int points = untouched, arcs = untouched, polygons = untouched;
    EXPECT_EQ(f.reader.GetPointCount(&points), c.points) << c.kind;
    EXPECT_EQ(f.reader.GetArcCount(&arcs), c.arcs) << c.kind;
    EXPECT_EQ(f.reader.GetPolygonCount(&polygons), c.polygons) << c.kind;
    EXPECT_EQ(points, c.pointsWritten) << c.kind;
    EXPECT_EQ(arcs, c.arcsWritten) << c.kind;
    EXPECT_EQ(polygons, c.polygonsWritten) << c.kind;
    EXPECT_EQ(f.reader.GetPointCount(nullptr), c.points) << c.kind;
  }
  // An unopened buffered reader behaves as for a feature the kind lacks: -1, with the output
  // untouched. The in-memory reader differs, returning 0 and writing 0, as the next test shows.
  MapGis_FastReader unopened;
  int count = untouched;
  EXPECT_EQ(unopened.GetArcCount(&count), -1);
  EXPECT_EQ(count, untouched);
}

TEST(Counts, TheInMemoryReaderReportsTheHeadWhateverTheKind) {
  for (uint16_t kind : {0, 1, 2, 4, 7}) {
    OpenedWith<MapGis_MemReader> f(Counted(kind));
    int points = -7, arcs = -7, polygons = -7, nodes = -7;
    // Points and arcs are both answered from the same feature counts, so on a polygon or network
    // file the point count here is really that of the arcs. Nodes have a getter of their own.
    EXPECT_EQ(f.reader.GetPntCount(&points), 50) << kind;
    EXPECT_EQ(f.reader.GetArcCount(&arcs), 50) << kind;
    EXPECT_EQ(f.reader.GetRegCount(&polygons), 20) << kind;
    EXPECT_EQ(f.reader.GetNetPntCount(&nodes), 30) << kind;
    EXPECT_EQ(points, 5) << kind;
    EXPECT_EQ(arcs, 5) << kind;
    EXPECT_EQ(polygons, 2) << kind;
    EXPECT_EQ(nodes, 3) << kind;
    EXPECT_EQ(f.reader.GetRegCount(nullptr), 20) << kind;
  }
  MapGis_MemReader unopened;
  int count = -7;
  EXPECT_EQ(unopened.GetNetPntCount(&count), 0);
  EXPECT_EQ(count, 0);
}

TYPED_TEST(HeldOpening, ARecordCountBelowOneWritesZero) {
  VectorFileImage image(MapGis::kLineFile);
  // Records less one would give -6 here, and the written number is held at 0 instead. The returned
  // count gets no such limit.
  image.counts.featureRecords = -5;
  image.counts.featureCount = -2;
  OpenedWith<TypeParam> f(image);
  int count = -7;
  EXPECT_EQ(f.reader.GetArcCount(&count), -2);  // the stored count, as it stands
  EXPECT_EQ(count, 0);
}

TEST(Counts, OnALineFileTheInMemoryReadersPointAndArcCountsAgree) {
  VectorFileImage image(MapGis::kLineFile);
  image.AddLine({{1, 1}});
  image.AddLine({{2, 2}});
  OpenedWith<MapGis_MemReader> f(image);
  int points = 0, arcs = 0;
  EXPECT_EQ(f.reader.GetPntCount(&points), f.reader.GetArcCount(&arcs));
  EXPECT_EQ(points, 2);
  EXPECT_EQ(arcs, 2);
}

}  // namespace
