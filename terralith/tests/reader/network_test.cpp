// Network files: nodes built into point records when the buffered reader
// loads its records, nodes served one by one by the in-memory reader, the
// arcs and their topology, and the two attribute tables.
#include <gtest/gtest.h>

#include <string.h>

#include "held_reader_test_support.h"
#include "platform/fault_injection.h"

using namespace terralith::testing;
namespace tp = terralith::platform;

namespace {

// Byte ranges of a point record, as [from, to).
struct Range {
  size_t from, to;
};

// Bytes [from, to) of point equal style bytes from `at` on of node n's block.
void ExpectStyleBytes(const MapGis::MAPGIS_PntInfo& point, int n, Range range, size_t at, const char* what) {
  std::vector<uint8_t> block = StyleBlock(kNodeSeeds[n]);
  for (size_t b = range.from; b < range.to; ++b) {
    // Byte b of the record pairs with block[at + b - from]: for the range {67, 85} and at 36, byte
    // 70 pairs with block[39], which for node 1 is 0x50 + 39 = 0x77.
    EXPECT_EQ(BytesOf(point)[b], block[at + b - range.from]) << what << ": byte " << b;
  }
}

void ExpectBytes(const MapGis::MAPGIS_PntInfo& point, Range range, uint8_t value, const char* what) {
  for (size_t b = range.from; b < range.to; ++b) {
    EXPECT_EQ(BytesOf(point)[b], value) << what << ": byte " << b;
  }
}

// What both readers put into the first 31 bytes of the record of node n.
void ExpectNodeHead(const MapGis::MAPGIS_PntInfo& point, int n) {
  // The head is packed, 1 + 2 + 4 + 3 * 8 = 31 bytes, so its wider fields are unaligned. The casts
  // copy them, because gtest takes its arguments by reference and a packed field cannot be bound
  // to one. Note length 1 and offset 0 are the same for each node.
  EXPECT_EQ(point.status, 1);
  EXPECT_EQ(int16_t(point.noteLength), 1);
  EXPECT_EQ(int32_t(point.noteOffset), 0);
  EXPECT_EQ(double(point.x), kNodePlaces[n].x);
  EXPECT_EQ(double(point.y), kNodePlaces[n].y);
  EXPECT_EQ(double(point.height), 0.0);
}

void ExpectPointGeometry(const MapGis::Geometry& g, int n) {
  EXPECT_EQ(g.shapeType, MapGis::kShapePoint);
  EXPECT_EQ(g.shapeId, -1);
  EXPECT_EQ(g.partCount, 0);
  ASSERT_EQ(g.pointCount, 1);
  EXPECT_EQ(g.x[0], kNodePlaces[n].x);
  EXPECT_EQ(g.y[0], kNodePlaces[n].y);
  EXPECT_EQ(g.z[0] + g.m[0], 0.0);
  EXPECT_EQ(g.xMin, kNodePlaces[n].x);
  EXPECT_EQ(g.yMax, kNodePlaces[n].y);
  EXPECT_EQ(g.zMax + g.mMin, 0.0);
}

// ---- The buffered reader: nodes become point records ----

TEST(FastNetwork, NodesReadAsPointRecordsBuiltWhenTheRecordsLoad) {
  OpenedWith<MapGis_FastReader> f(NetworkFile());
  ASSERT_EQ(f.opened, MapGis::kSuccess);
  // The -7 is a marker: a network has no polygons, so the call answers -1 and leaves its argument
  // alone.
  int points = 0, arcs = 0, polygons = -7;
  EXPECT_EQ(f.reader.GetPointCount(&points), 3);
  EXPECT_EQ(f.reader.GetArcCount(&arcs), 5);
  EXPECT_EQ(f.reader.GetPolygonCount(&polygons), -1);
  EXPECT_EQ(points, 3);
  EXPECT_EQ(arcs, 5);
  EXPECT_EQ(polygons, -7);
  EXPECT_EQ(f.reader.GetShapeType(), MapGis::kNetworkFile);

  for (int n = 0; n < 3; ++n) {
    MapGis::MAPGIS_PntInfo rec;
    // The head's 31 bytes and the 62 style bytes checked below make up all 93 bytes of the record,
    // so none of this filler may remain.
    memset(&rec, 0xEE, sizeof rec);
    auto g = NewGeometry();
    ASSERT_EQ(f.reader.ReadPointInfo(n, &rec, g.get()), MapGis::kSuccess) << n;
    ExpectNodeHead(rec, n);
    ExpectStyleBytes(rec, n, {31, 93}, 0, "the style block's first 62 bytes");
    ExpectPointGeometry(*g, n);
  }
  EXPECT_EQ(f.reader.ReadPointInfo(3, nullptr, nullptr), MapGis::kOutOfRange);
  EXPECT_EQ(f.reader.ReadPointInfo(-1, nullptr, nullptr), MapGis::kOutOfRange);
  char text[260] = "kept";
  EXPECT_EQ(f.reader.GetNoteInfo(0, text), MapGis::kOutOfRange);  // nodes have no notes
  EXPECT_STREQ(text, "kept");
}

// This reader sets status 1 whatever the node's own status at byte 24 says, so ExpectNodeHead
// still holds. The in-memory reader reports such a node as kDeleted.
TEST(FastNetwork, ADeletedNodeStillReadsAsAPointInUse) {
  VectorFileImage image = NetworkFile();
  image.section(4).Set<uint8_t>(2 * 55 + 24, 0);  // node record 2: feature 1
  OpenedWith<MapGis_FastReader> f(image);
  MapGis::MAPGIS_PntInfo rec;
  ASSERT_EQ(f.reader.ReadPointInfo(1, &rec, nullptr), MapGis::kSuccess);
  ExpectNodeHead(rec, 1);
}

TEST(FastNetwork, NodesCostOneReadEachWhenTheRecordsLoadAndNoneAfterwards) {
  TempFile file("reads.wn");
  NetworkFile().WriteTo(file);
  // The node records, three style blocks and the arc records: five reads.
  for (unsigned nth = 1; nth <= 5; ++nth) {
    // Each n needs a fresh reader: once loaded, the records stay in memory and a later failure
    // would not be reached.
    MapGis_FastReader reader;
    ASSERT_EQ(reader.Open(file.path()), MapGis::kSuccess);
    tp::InjectFault(tp::FaultKind::kRead, nth);
    // Even n = 5, the read of the arc records, fails this point read, because nodes and arcs load
    // together and a load that fails in part counts for nothing.
    EXPECT_EQ(reader.ReadPointInfo(2, nullptr, nullptr), MapGis::kOutOfRange) << nth;
    EXPECT_EQ(reader.ReadArcInfo(0, nullptr, nullptr), MapGis::kSuccess) << nth;  // loaded again, whole
    tp::ClearFaults();
    MapGis::MAPGIS_PntInfo rec;
    ASSERT_EQ(reader.ReadPointInfo(2, &rec, nullptr), MapGis::kSuccess) << nth;
    ExpectStyleBytes(rec, 2, {31, 93}, 0, "after a failed load");
  }
  MapGis_FastReader reader;
  ASSERT_EQ(reader.Open(file.path()), MapGis::kSuccess);
  // Armed for a sixth read, which must not come: success shows that the load takes no more than
  // five.
  tp::InjectFault(tp::FaultKind::kRead, 6);
  EXPECT_EQ(reader.ReadPointInfo(0, nullptr, nullptr), MapGis::kSuccess);
  tp::InjectFault(tp::FaultKind::kRead, 1);
  EXPECT_EQ(reader.ReadPointInfo(1, nullptr, nullptr), MapGis::kSuccess);  // from memory
  tp::ClearFaults();
}

// Nodes and arcs share one load, so a single bad style block costs the arcs and the other nodes
// too. In the in-memory reader the same lie fails just its own node.
TEST(FastNetwork, AStyleBlockOutsideTheDataSectionFailsTheLoad) {
  VectorFileImage image = NetworkFile();
  image.section(4).Set<int32_t>(3 * 55 + 30, 1 << 20);  // node record 3's style block
  OpenedWith<MapGis_FastReader> f(image);
  EXPECT_EQ(f.reader.ReadPointInfo(0, nullptr, nullptr), MapGis::kOutOfRange);
  EXPECT_EQ(f.reader.ReadArcInfo(0, nullptr, nullptr), MapGis::kOutOfRange);
  int points = 0;
  EXPECT_EQ(f.reader.GetPointCount(&points), 3);  // the head still answers
}

TEST(FastNetwork, RecordZerosStyleBlockIsNeverReadSinceNoHostSeesIt) {
  // A network without nodes whose data section is shorter than one style block.
  VectorFileImage image(MapGis::kNetworkFile);
  // Two points take 32 bytes, less than the 94 of a style block. Building a point record for the
  // empty record 0 would look for such a block, fail, and take the arcs down with it.
  image.AddLine({{1, 2}, {3, 4}});
  OpenedWith<MapGis_FastReader> f(image);
  auto g = NewGeometry();
  ASSERT_EQ(f.reader.ReadArcInfo(0, nullptr, g.get()), MapGis::kSuccess);
  EXPECT_EQ(g->pointCount, 2);
  EXPECT_EQ(f.reader.ReadPointInfo(0, nullptr, nullptr), MapGis::kOutOfRange);
}

// Values are base + 10 * record + field, so each shows which table it came from: record 4, field 1
// of the arcs is 1000 + 40 + 1 = 1041, and record 2, field 2 of the nodes is 5000 + 20 + 2 = 5022.
TEST(FastNetwork, TheArcsTableComesFirstAndTheNodesTableCanBeChosen) {
  OpenedWith<MapGis_FastReader> f(NetworkFile());
  EXPECT_EQ(f.reader.GetFieldCount(), 2);
  EXPECT_EQ(f.reader.GetRecordCount(), 5);
  EXPECT_EQ(f.reader.ReadLongAttribute(4, 1), 1041);
  f.reader.SetAttributeType(1);
  EXPECT_EQ(f.reader.GetFieldCount(), 3);
  EXPECT_EQ(f.reader.GetRecordCount(), 3);
  EXPECT_EQ(f.reader.ReadLongAttribute(2, 2), 5022);
  // The field is stored as NODE1, so the lookup has to ignore case.
  EXPECT_EQ(f.reader.GetFieldIndex(L"node1"), 1);
  f.reader.SetAttributeType(0);
  EXPECT_EQ(f.reader.GetFieldCount(), 2);
  EXPECT_EQ(f.reader.ReadLongAttribute(2, 0), 1020);
}

// ---- The in-memory reader: nodes served one by one ----

TEST(MemNetwork, NodesAreServedOneByOneFromTheirRecords) {
  OpenedWith<MapGis_MemReader> f(NetworkFile());
  ASSERT_EQ(f.opened, MapGis::kSuccess);
  int nodes = 0, arcs = 0;
  EXPECT_EQ(f.reader.GetNetPntCount(&nodes), 3);
  EXPECT_EQ(f.reader.GetArcCount(&arcs), 5);
  EXPECT_EQ(nodes, 3);
  EXPECT_EQ(arcs, 5);
  EXPECT_EQ(f.reader.GetShapeType(), MapGis::kShapeLine);

  for (int n = 0; n < 3; ++n) {
    MapGis::MAPGIS_PntInfo rec;
    memset(&rec, 0xEE, sizeof rec);
    auto g = NewGeometry();
    ASSERT_EQ(f.reader.ReadNetPointInfo(n, &rec, g.get()), MapGis::kSuccess) << n;
    ExpectNodeHead(rec, n);
    // Style bytes keep a distance of 31 from their place in the record, so record byte 67 holds
    // style byte 36. This reader skips style bytes 26 to 35 and leaves their places as the caller
    // had them, while the places of 54 to 61 are set to 0. The buffered reader fills both gaps
    // from the block.
    ExpectStyleBytes(rec, n, {31, 57}, 0, "style bytes 0 to 25");
    ExpectBytes(rec, {57, 67}, 0xEE, "the caller's bytes 57 to 66");
    ExpectStyleBytes(rec, n, {67, 85}, 36, "style bytes 36 to 53");
    ExpectBytes(rec, {85, 93}, 0, "the last 8 bytes");
    ExpectPointGeometry(*g, n);
  }
  EXPECT_EQ(f.reader.ReadNetPointInfo(3, nullptr, nullptr), MapGis::kOutOfRange);
  EXPECT_EQ(f.reader.ReadNetPointInfo(-1, nullptr, nullptr), MapGis::kOutOfRange);
  EXPECT_EQ(f.reader.ReadPointInfo(0, nullptr, nullptr), MapGis::kOutOfRange);  // nodes are not points here
}

TEST(MemNetwork, WithoutAGeometryOnlyTheRecordIsBuiltAndItsCallersBytesStay) {
  OpenedWith<MapGis_MemReader> f(NetworkFile());
  MapGis::MAPGIS_PntInfo rec;
  memset(&rec, 0x5A, sizeof rec);
  ASSERT_EQ(f.reader.ReadNetPointInfo(1, &rec, nullptr), MapGis::kSuccess);
  ExpectNodeHead(rec, 1);
  ExpectBytes(rec, {57, 67}, 0x5A, "the caller's bytes 57 to 66");
  // A second node read into the same record changes the rest, not those bytes.
  ASSERT_EQ(f.reader.ReadNetPointInfo(2, &rec, nullptr), MapGis::kSuccess);
  ExpectStyleBytes(rec, 2, {31, 57}, 0, "node 2");
  ExpectBytes(rec, {57, 67}, 0x5A, "still the caller's");
}

TEST(MemNetwork, ADeletedNodeIsReportedAndNothingIsTouched) {
  VectorFileImage image = NetworkFile();
  image.section(4).Set<uint8_t>(1 * 55 + 24, 0);  // node record 1: feature 0
  OpenedWith<MapGis_MemReader> f(image);
  MapGis::MAPGIS_PntInfo rec;
  memset(&rec, 0x3C, sizeof rec);
  auto g = NewGeometry();
  g->shapeType = 42;
  EXPECT_EQ(f.reader.ReadNetPointInfo(0, &rec, g.get()), MapGis::kDeleted);
  ExpectBytes(rec, {0, 93}, 0x3C, "the caller's record");
  EXPECT_EQ(g->shapeType, 42);
  EXPECT_EQ(g->x, nullptr);
  // A deleted node keeps its number, so the next one is still node 1.
  EXPECT_EQ(f.reader.ReadNetPointInfo(1, &rec, nullptr), MapGis::kSuccess);
}

TEST(MemNetwork, TheStyleBlockIsReadOnEveryCallThatAsksForTheRecord) {
  OpenedWith<MapGis_MemReader> f(NetworkFile());
  // Loads the records first, so that the fault armed below hits the style block's read and not the
  // load.
  ASSERT_EQ(f.reader.ReadNetPointInfo(0, nullptr, nullptr), MapGis::kSuccess);  // records loaded
  MapGis::MAPGIS_PntInfo rec;
  memset(&rec, 0x3C, sizeof rec);
  auto g = NewGeometry();
  tp::InjectFault(tp::FaultKind::kRead, 1);
  EXPECT_EQ(f.reader.ReadNetPointInfo(1, &rec, g.get()), MapGis::kOutOfRange);
  ExpectBytes(rec, {0, 93}, 0x3C, "untouched after a failed read");
  // The style block is read before the geometry is built, so a failure leaves both outputs as they
  // were.
  EXPECT_EQ(g->x, nullptr);
  tp::InjectFault(tp::FaultKind::kRead, 1);
  EXPECT_EQ(f.reader.ReadNetPointInfo(1, nullptr, g.get()), MapGis::kSuccess);  // no record, no read
  // The fault is still armed, as the last call read nothing; left in place, it would fail the
  // style block's read below.
  tp::ClearFaults();
  EXPECT_EQ(g->x[0], kNodePlaces[1].x);
  EXPECT_EQ(f.reader.ReadNetPointInfo(1, &rec, nullptr), MapGis::kSuccess);
  ExpectNodeHead(rec, 1);
}

TEST(MemNetwork, AStyleBlockOutsideTheDataSectionFailsOnlyItsNode) {
  VectorFileImage image = NetworkFile();
  // A block at -94 would end exactly at the section's start, -94 + 94 = 0, so a check of its end
  // alone would let it through.
  image.section(4).Set<int32_t>(2 * 55 + 30, -94);
  image.section(4).Set<int32_t>(3 * 55 + 30, 1 << 30);
  OpenedWith<MapGis_MemReader> f(image);
  MapGis::MAPGIS_PntInfo rec;
  EXPECT_EQ(f.reader.ReadNetPointInfo(1, &rec, nullptr), MapGis::kOutOfRange);
  EXPECT_EQ(f.reader.ReadNetPointInfo(2, &rec, nullptr), MapGis::kOutOfRange);
  EXPECT_EQ(f.reader.ReadNetPointInfo(0, &rec, nullptr), MapGis::kSuccess);
  // Without a record, the block is not needed.
  auto g = NewGeometry();
  EXPECT_EQ(f.reader.ReadNetPointInfo(2, nullptr, g.get()), MapGis::kSuccess);
  EXPECT_EQ(g->y[0], kNodePlaces[2].y);
}

TEST(MemNetwork, OnlyNetworkFilesHaveNodes) {
  VectorFileImage image(MapGis::kPointFile);
  image.AddPoint(1, 2);
  // Two node records would mean one node after the empty record, but the file's type decides here,
  // not the count.
  image.counts.nodeRecords = 2;  // a head that says otherwise changes nothing
  OpenedWith<MapGis_MemReader> f(image);
  EXPECT_EQ(f.reader.ReadNetPointInfo(0, nullptr, nullptr), MapGis::kOutOfRange);
  EXPECT_EQ(f.reader.ReadPointInfo(0, nullptr, nullptr), MapGis::kSuccess);
}

// No table is chosen first: this reader answers from section 5, where the buffered one starts with
// the arcs' table in section 2. Record 2, field 1 is 5000 + 20 + 1 = 5021.
TEST(MemNetwork, TheAttributeTableIsTheNodesTable) {
  OpenedWith<MapGis_MemReader> f(NetworkFile());
  EXPECT_EQ(f.reader.GetFieldCount(), 3);
  EXPECT_EQ(f.reader.GetRecordCount(), 3);
  EXPECT_EQ(f.reader.ReadLongAttribute(0, 0), 5000);
  EXPECT_EQ(f.reader.ReadLongAttribute(2, 1), 5021);
}

// ---- Arcs and topology, alike in both ----

template <typename Reader>
class HeldNetwork : public ::testing::Test {};
// Each test below runs once per reader, with TypeParam as the reader's type and Fast or Mem in the
// test's name.
TYPED_TEST_SUITE(HeldNetwork, HeldReaders, HeldReaderNames);

TYPED_TEST(HeldNetwork, ArcsReadAsLines) {
  OpenedWith<TypeParam> f(NetworkFile());
  auto g = NewGeometry();
  MapGis::MAPGIS_LineInfo rec;
  ASSERT_EQ(f.reader.ReadArcInfo(4, &rec, g.get()), MapGis::kSuccess);
  EXPECT_EQ(int32_t(rec.pointCount), 3);
  // The extra parentheses keep the commas inside the braces from splitting the macro's arguments.
  // Arc 4 starts at x = 4 * 100.
  EXPECT_EQ(PointsOf(*g), (std::vector<std::pair<double, double>>{{400, 1}, {401, 2}, {402, 3}}));
  EXPECT_EQ(Ints(g->partType, 1), std::vector<int32_t>{MapGis::kPartRing});
  EXPECT_EQ(f.reader.ReadArcInfo(5, nullptr, nullptr), MapGis::kOutOfRange);
  EXPECT_EQ(f.reader.ReadPolygonInfo(0, nullptr, nullptr), MapGis::kOutOfRange);
}

// The index counts the empty first record, unlike that of ReadArcInfo: arc 4 there is topology
// record 5 here, whose first byte is 5 * 16 = 80. Five arcs make six records, so 5 is valid here
// but out of range for ReadArcInfo.
TYPED_TEST(HeldNetwork, TopologyRecordsCountAsRecordsFromTheEmptyFirstOne) {
  OpenedWith<TypeParam> f(NetworkFile());
  MapGis::MAPGIS_Topology topo;
  ASSERT_EQ(f.reader.GetTopoInfo(0, &topo), MapGis::kSuccess);
  EXPECT_EQ(topo.bytes[0], 0);
  EXPECT_EQ(topo.bytes[23], 23);
  ASSERT_EQ(f.reader.GetTopoInfo(5, &topo), MapGis::kSuccess);  // arc number 5
  EXPECT_EQ(topo.bytes[0], 80);
  EXPECT_EQ(f.reader.GetTopoInfo(6, &topo), MapGis::kOutOfRange);  // featureRecords
  EXPECT_EQ(f.reader.GetTopoInfo(-1, &topo), MapGis::kOutOfRange);
  EXPECT_EQ(f.reader.GetTopoInfo(3, nullptr), MapGis::kSuccess);
}

}  // namespace
