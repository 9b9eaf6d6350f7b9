// Files that lie about their node, arc, polygon, topology and record-table
// sizes, and reads and allocations that fail, through the buffered and the
// in-memory reader: each answers with its error code, allocates nothing the
// file cannot justify, reads nothing outside a section, and stays usable.
#include <gtest/gtest.h>

#include <limits.h>
#include <string.h>

#include <sstream>
#include <string>

#include "held_reader_test_support.h"
#include "injected_failures.h"
#include "terralith/errors.h"

using namespace terralith::testing;

namespace {

template <typename Reader>
class HeldHostile : public ::testing::Test {};
TYPED_TEST_SUITE(HeldHostile, HeldReaders, HeldReaderNames);

// The read that meets a lie, as one reader or the other makes it.
enum class Meets { kNode, kArc, kPolygon, kTopology };

template <typename Reader>
MapGisLong Meet(Meets what, Reader& r, MapGis::Geometry* g) {
  MapGis::MAPGIS_PntInfo point;
  switch (what) {
    case Meets::kNode: return ReadNode(r, 0, &point, g);
    case Meets::kArc: return r.ReadArcInfo(0, nullptr, g);
    case Meets::kPolygon: return r.ReadPolygonInfo(0, nullptr, g);
    case Meets::kTopology: return r.GetTopoInfo(1, nullptr);
  }
  return 0;
}

struct LieCase {
  const char* name;
  VectorFileImage (*file)();
  Meets meets;
  void (*lie)(VectorFileImage&);
};

using Image = VectorFileImage;
const LieCase kLies[] = {
    {"node records beyond the file", NetworkFile, Meets::kNode,
     [](Image& i) { i.counts.nodeRecords = 5000000; }},
    {"largest node record count", NetworkFile, Meets::kNode,
     [](Image& i) { i.counts.nodeRecords = INT_MAX; }},
    {"node record count negative", NetworkFile, Meets::kArc, [](Image& i) { i.counts.nodeRecords = -3; }},
    {"node records beyond their section", NetworkFile, Meets::kNode,
     [](Image& i) { i.entryOverrides[4] = {817, 55 * 2, -1}; }},
    {"node section beyond the file", NetworkFile, Meets::kArc,
     [](Image& i) { i.entryOverrides[4] = {1 << 30, 220, -1}; }},
    {"no node section", NetworkFile, Meets::kNode, [](Image& i) { i.entryOverrides[4] = {0, 0, -1}; }},
    {"style block beyond the data section", NetworkFile, Meets::kNode,
     [](Image& i) { i.section(4).Set<int32_t>(55 + 30, 1 << 30); }},
    {"style block at a negative offset", NetworkFile, Meets::kNode,
     [](Image& i) { i.section(4).Set<int32_t>(55 + 30, -1); }},
    {"style block across the data section's end", NetworkFile, Meets::kNode,
     [](Image& i) { i.section(4).Set<int32_t>(55 + 30, static_cast<int32_t>(i.section(1).size()) - 93); }},
    {"arc records beyond the file", NetworkFile, Meets::kArc,
     [](Image& i) { i.counts.featureRecords = 1 << 28; }},
    {"arc points beyond the data section", NetworkFile, Meets::kArc,
     [](Image& i) { i.section(0).Set<int32_t>(57 + 10, 1 << 26); }},
    {"polygon records beyond the file", PolygonFileWithTables, Meets::kPolygon,
     [](Image& i) { i.counts.regionRecords = 40000000; }},
    {"arc list beyond the data section", PolygonFileWithTables, Meets::kPolygon,
     [](Image& i) { i.section(8).Set<int32_t>(41, 1 << 29); }},
    {"topology beyond its section", NetworkFile, Meets::kTopology,
     [](Image& i) { i.section(3) = TopologySection(4); }},
    {"topology records beyond the file", PolygonFileWithTables, Meets::kTopology,
     [](Image& i) { i.counts.featureRecords = 3000000; }},
    {"no topology section", PolygonFileWithTables, Meets::kTopology,
     [](Image& i) { i.section(3) = Bytes(); }},
};

TYPED_TEST(HeldHostile, LyingFilesAreRefusedWithoutTouchingTheGeometry) {
  for (const LieCase& c : kLies) {
    VectorFileImage image = c.file();
    c.lie(image);
    OpenedWith<TypeParam> f(image);
    ASSERT_EQ(f.opened, MapGis::kSuccess) << c.name;
    auto g = NewGeometry();
    g->shapeType = 42;
    MapGis::ClearLastError();
    EXPECT_EQ(Meet(c.meets, f.reader, g.get()), MapGis::kOutOfRange) << c.name;
    // Reported as the file's fault, with what did not fit.
    EXPECT_EQ(MapGis::LastErrorCategory(), MapGis::ErrorCategory::kDamagedFile) << c.name;
    EXPECT_STRNE(MapGis::LastErrorMessage(), "") << c.name;
    EXPECT_EQ(g->shapeType, 42) << c.name;
    EXPECT_EQ(g->x, nullptr) << c.name;
    // A lie in one place leaves the rest of the file to be asked.
    int arcs = -1;
    f.reader.GetArcCount(&arcs);
    EXPECT_GE(arcs, 0) << c.name;
    EXPECT_GT(f.reader.GetFieldCount(), 0) << c.name;
  }
}

TYPED_TEST(HeldHostile, ARecordTableThatLiesIsNeverLoaded) {
  const size_t places[] = {AttributeTableImage::kRecordCountAt, AttributeTableImage::kRecordLengthAt,
                           AttributeTableImage::kRecordsOffsetAt};
  for (size_t place : places) {
    Bytes table = LongTable("F", 2, 3, 0).Build();
    table.Set<int32_t>(place, 1 << 30);
    VectorFileImage image(MapGis::kLineFile);
    image.AddLine({{1, 1}});
    image.section(2) = table;
    OpenedWith<TypeParam> f(image);
    EXPECT_EQ(f.reader.GetFieldCount(), MapGis::kOutOfRange) << place;
    EXPECT_EQ(f.reader.GetRecordCount(), MapGis::kOutOfRange) << place;
    EXPECT_EQ(f.reader.ReadLongAttribute(0, 0), 0) << place;
    EXPECT_EQ(f.reader.ReadArcInfo(0, nullptr, nullptr), MapGis::kSuccess) << place;
  }
}

// ---- Injected failures of reads and allocations ----

// Value reads report nothing, so a value that comes back as nothing counts as
// the failure; a value that is neither right nor nothing would be a fault.
// The table is the nodes' (the buffered reader chooses it, the in-memory
// reader has no other) or the polygons'.
template <typename Reader>
Outcome Attributes(Reader& r, MapGisLong expectedFields) {
  if constexpr (kIsFast<Reader>) {
    if (expectedFields == 3) r.SetAttributeType(1);
  }
  MapGisLong fields = r.GetFieldCount();
  MapGisLong a = r.ReadLongAttribute(0, 1);
  MapGisLong b = r.ReadLongAttribute(0, 0);
  std::ostringstream out;
  out << fields << '|' << a << '|' << b;
  bool nothing = fields != expectedFields || a == 0 || b == 0;
  return {nothing ? MapGis::kOutOfRange : MapGis::kSuccess, out.str()};
}

template <typename Reader>
std::vector<Scenario<Reader>> Scenarios() {
  return {
      {"open", NetworkFile, true,
       [](Reader& r, const wchar_t* path, MapGis::Geometry*) {
         MapGisLong rc = r.Open(path);
         int arcs = -1;
         r.GetArcCount(&arcs);
         return Outcome{rc, std::to_string(arcs) + "|" + std::to_string(r.GetShapeType())};
       }},
      {"node", NetworkFile, false,
       [](Reader& r, const wchar_t*, MapGis::Geometry* g) {
         MapGis::MAPGIS_PntInfo rec;
         memset(&rec, 0, sizeof rec);
         MapGisLong rc = ReadNode(r, 2, &rec, g);
         return Outcome{rc, Digest(*g) + Digest(&rec, sizeof rec)};
       }},
      {"arc", NetworkFile, false,
       [](Reader& r, const wchar_t*, MapGis::Geometry* g) {
         MapGisLong rc = r.ReadArcInfo(3, nullptr, g);
         return Outcome{rc, Digest(*g)};
       }},
      {"polygon", PolygonFileWithTables, false,
       [](Reader& r, const wchar_t*, MapGis::Geometry* g) {
         MapGisLong rc = r.ReadPolygonInfo(0, nullptr, g);
         return Outcome{rc, Digest(*g)};
       }},
      {"topology", NetworkFile, false,
       [](Reader& r, const wchar_t*, MapGis::Geometry*) {
         MapGis::MAPGIS_Topology topo;
         memset(&topo, 0, sizeof topo);
         MapGisLong rc = r.GetTopoInfo(4, &topo);
         return Outcome{rc, Digest(&topo, sizeof topo)};
       }},
      {"node attributes", NetworkFile, false,
       [](Reader& r, const wchar_t*, MapGis::Geometry*) { return Attributes(r, 3); }},
      {"polygon attributes", PolygonFileWithTables, false,
       [](Reader& r, const wchar_t*, MapGis::Geometry*) { return Attributes(r, 4); }},
  };
}

// Makes the n-th read (then the n-th allocation) of each scenario fail, for
// n = 1, 2, ... until the scenario no longer reaches the failure. Each failure
// must be reported, and the same reader must then do the scenario cleanly.
TYPED_TEST(HeldHostile, InjectedFailuresAreReportedAndTheReaderRecovers) {
  for (const Scenario<TypeParam>& s : Scenarios<TypeParam>()) ExpectFailuresReportedAndRecovered(s);
}

}  // namespace
