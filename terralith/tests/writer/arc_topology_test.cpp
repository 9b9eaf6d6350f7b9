// Arc topology: a writer asked for it names, for every arc of a polygon
// file, the polygon on each side of it, as readers that assemble polygons
// from the topology section expect; one not asked leaves the section zero.
#include <gtest/gtest.h>
#include <string.h>

#include "fixture.h"
#include "terralith/fast_reader.h"
#include "terralith/mem_reader.h"
#include "terralith/results.h"
#include "writer_fixture.h"

using namespace terralith::testing;

namespace {

// The two polygon numbers of a topology record.
struct Sides {
  int32_t left;
  int32_t right;
};

Sides SidesOf(const MapGis::MAPGIS_Topology& topology) {
  Sides sides;
  memcpy(&sides.left, topology.bytes + 8, 4);
  memcpy(&sides.right, topology.bytes + 12, 4);
  return sides;
}

// Every byte but the two polygon numbers stays zero.
bool OthersZero(const MapGis::MAPGIS_Topology& topology) {
  for (int b = 0; b < 24; ++b) {
    if ((b < 8 || b >= 16) && topology.bytes[b] != 0) return false;
  }
  return true;
}

const Points kClockwiseSquare = {{0, 0}, {0, 10}, {10, 10}, {10, 0}, {0, 0}};
const Points kAnticlockwiseSquare = {{20, 0}, {30, 0}, {30, 10}, {20, 10}, {20, 0}};

// Polygon 1: a clockwise outer ring with an anticlockwise hole; polygon 2:
// an anticlockwise outer ring with a clockwise hole; polygon 3: two areas,
// the second a further outer ring.
void AddPolygons(MapGis::MapGis_Writer& w) {
  Points first = kClockwiseSquare;
  first.insert(first.end(), {{2, 2}, {4, 2}, {4, 4}, {2, 4}, {2, 2}});
  HostGeometry a(first, {0, 5}, {MapGis::kPartOuterRing, MapGis::kPartInnerRing});
  EXPECT_EQ(w.AddPolygonInfo(PolygonRecord(), a.get()), MapGis::kSuccess);
  Points second = kAnticlockwiseSquare;
  second.insert(second.end(), {{22, 2}, {22, 4}, {24, 4}, {24, 2}, {22, 2}});
  HostGeometry b(second, {0, 5}, {MapGis::kPartOuterRing, MapGis::kPartInnerRing});
  EXPECT_EQ(w.AddPolygonInfo(PolygonRecord(), b.get()), MapGis::kSuccess);
  Points third = {{40, 0}, {40, 5}, {45, 5}, {45, 0}, {40, 0}, {50, 0}, {50, 5}, {55, 5}, {55, 0}, {50, 0}};
  HostGeometry c(third, {0, 5}, {MapGis::kPartOuterRing, MapGis::kPartOuterRing});
  w.AddPolygonInfo(PolygonRecord(), c.get());
}

// Arc by arc (record 0 first): the polygon on the left and on the right.
const Sides kExpected[] = {{0, 0}, {0, 1}, {0, 1}, {2, 0}, {2, 0}, {0, 3}, {0, 3}};

template <typename Reader>
void ExpectTopology(const wchar_t* path) {
  Reader reader;
  ASSERT_EQ(reader.Open(path), MapGis::kSuccess);
  for (int record = 0; record < 7; ++record) {
    MapGis::MAPGIS_Topology topology;
    ASSERT_EQ(reader.GetTopoInfo(record, &topology), MapGis::kSuccess) << record;
    Sides sides = SidesOf(topology);
    EXPECT_EQ(sides.left, kExpected[record].left) << "arc record " << record;
    EXPECT_EQ(sides.right, kExpected[record].right) << "arc record " << record;
    EXPECT_TRUE(OthersZero(topology)) << "arc record " << record;
  }
  EXPECT_EQ(reader.GetTopoInfo(7, nullptr), MapGis::kOutOfRange);
}

TEST(ArcTopology, EachArcNamesItsPolygonOnTheSideOfItsInterior) {
  TempFile tmp("topology.wp");
  {
    MapGis::MapGis_Writer w;
    ASSERT_EQ(w.Create(tmp.path(), MapGis::kPolygonFile), MapGis::kSuccess);
    ASSERT_EQ(w.SetArcTopology(true), MapGis::kSuccess);
    AddPolygons(w);
    ASSERT_EQ(w.Flush(), MapGis::kSuccess);
  }
  ExpectTopology<MapGis::MapGis_FastReader>(tmp.path());
  ExpectTopology<MapGis::MapGis_MemReader>(tmp.path());
}

TEST(ArcTopology, OffByDefaultAndAfterEachCreate) {
  std::vector<uint8_t> plain = WriteFile(MapGis::kPolygonFile, AddPolygons);
  WrittenFile file(plain);
  EXPECT_EQ(file.SectionLength(3), 7 * 24);  // one slot per arc record either way
  for (uint8_t b : file.Section(3)) ASSERT_EQ(b, 0);

  // A writer turned on for one file starts the next one off.
  TempFile tmp("topology-again.wp");
  MapGis::MapGis_Writer w;
  EXPECT_EQ(w.SetArcTopology(true), MapGis::kOutOfRange);  // no file yet
  ASSERT_EQ(w.Create(tmp.path(), MapGis::kPolygonFile), MapGis::kSuccess);
  ASSERT_EQ(w.SetArcTopology(true), MapGis::kSuccess);
  ASSERT_EQ(w.Create(tmp.path(), MapGis::kPolygonFile), MapGis::kSuccess);
  AddPolygons(w);
  ASSERT_EQ(w.Flush(), MapGis::kSuccess);
  w.Close();
  EXPECT_TRUE(SameBytes(tmp.Read(), plain));
}

}  // namespace
