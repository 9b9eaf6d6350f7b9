#ifndef TERRALITH_TESTS_READER_HELD_READER_TEST_SUPPORT_H
#define TERRALITH_TESTS_READER_HELD_READER_TEST_SUPPORT_H

// Helpers of the tests of the buffered and the in-memory reader: the two
// readers as one list of types for the tests of what they share, their
// protected steps made reachable, the node of a network file read as each
// reader reads it, and the files most tests start from.

#include <gtest/gtest.h>
#include <stdint.h>
#include <string.h>

#include <string>
#include <type_traits>
#include <vector>

#include "attribute_table_image.h"
#include "reader_test_support.h"
#include "terralith/fast_reader.h"
#include "terralith/mem_reader.h"
#include "vector_file_image.h"

namespace terralith::testing {

using MapGis::MapGis_FastReader;
using MapGis::MapGis_MemReader;

template <typename Reader>
constexpr bool kIsFast = std::is_same_v<Reader, MapGis_FastReader>;

// The readers' protected steps, as a derived reader uses them.
template <typename Reader>
class Exposed : public Reader {
 public:
  using Reader::GetCurrentRecord;
  using Reader::ReadAttribute;
  using Reader::ReadFieldInfo;
  using Reader::ReadGeomInfo;
  using Reader::ReadHeadInfo;
  using Reader::ReadPolyArc;
  using Reader::ReadPolyTopo;
  using Reader::ReadRecordAll;
};

using HeldReaders = ::testing::Types<MapGis_FastReader, MapGis_MemReader>;

struct HeldReaderNames {
  template <typename Reader>
  static std::string GetName(int) {
    return kIsFast<Reader> ? "Fast" : "Mem";
  }
};

// The projection, under the name each reader gives the operation.
inline char ProjectionOf(MapGis_FastReader& r, MapGis::MAP_PARAstruct* p) { return r.GetProjectionInfo(p); }
inline char ProjectionOf(MapGis_MemReader& r, MapGis::MAP_PARAstruct* p) { return r.GetProjection(p); }

// Node i of a network file as each reader hands it out: a point record built
// when the records load, or one built by the call.
inline MapGisLong ReadNode(MapGis_FastReader& r, int i, MapGis::MAPGIS_PntInfo* rec, MapGis::Geometry* g) {
  return r.ReadPointInfo(i, rec, g);
}
inline MapGisLong ReadNode(MapGis_MemReader& r, int i, MapGis::MAPGIS_PntInfo* rec, MapGis::Geometry* g) {
  return r.ReadNetPointInfo(i, rec, g);
}

// A node's 94-byte point style block: byte b holds seed + b.
inline std::vector<uint8_t> StyleBlock(uint8_t seed) {
  std::vector<uint8_t> block(94);
  for (size_t b = 0; b < block.size(); ++b) block[b] = static_cast<uint8_t>(seed + b);
  return block;
}

inline const uint8_t* BytesOf(const MapGis::MAPGIS_PntInfo& point) {
  return reinterpret_cast<const uint8_t*>(&point);
}

// One 24-byte topology record per arc record: byte b of record n holds n * 16 + b.
inline Bytes TopologySection(int records) {
  Bytes topology;
  for (int n = 0; n < records; ++n) {
    for (int b = 0; b < 24; ++b) topology.Put(static_cast<uint8_t>(n * 16 + b));
  }
  return topology;
}

// A table of `fields` long fields (named prefix0, prefix1, ...) whose value
// in record r, field f is base + 10 * r + f.
inline AttributeTableImage LongTable(const std::string& prefix, int fields, int records, int32_t base) {
  AttributeTableImage table;
  for (int f = 0; f < fields; ++f) table.AddField(prefix + std::to_string(f), MapGis::kFieldLong, 4);
  for (int r = 0; r < records; ++r) {
    table.AddRecord();
    for (int f = 0; f < fields; ++f) table.Set<int32_t>(r, f, base + 10 * r + f);
  }
  return table;
}

// Seeds of the style blocks of the nodes of NetworkFile, node 1 first.
constexpr uint8_t kNodeSeeds[] = {0x10, 0x50, 0x90};
struct NodePlace {
  double x, y;
};
constexpr NodePlace kNodePlaces[] = {{10, 20}, {30.5, -40}, {-5, 7.25}};

// A network file of 3 nodes and 5 arcs, with the arcs' table in section 2
// (2 fields, values from 1000), the nodes' table in section 5 (3 fields,
// values from 5000) and the topology records in section 3. Node records
// carry bytes of their own that no point record shows.
inline VectorFileImage NetworkFile() {
  VectorFileImage image(MapGis::kNetworkFile);
  for (int k = 0; k < 5; ++k) {
    double d = k * 100;
    image.AddLine({{d, 1}, {d + 1, 2}, {d + 2, 3}});
  }
  for (int n = 0; n < 3; ++n) {
    MapGis::MAPGIS_NetPntInfo node = LiveNode();
    memset(node.carried16, 0xC1, sizeof node.carried16);
    memset(node.carried25, 0xC2, sizeof node.carried25);
    memset(node.carried34, 0xC3, sizeof node.carried34);
    image.AddNode(kNodePlaces[n].x, kNodePlaces[n].y, StyleBlock(kNodeSeeds[n]), node);
  }
  image.section(3) = TopologySection(6);
  image.section(2) = LongTable("ARC", 2, 5, 1000).Build();
  image.section(5) = LongTable("NODE", 3, 3, 5000).Build();
  return image;
}

// A polygon file of two arcs (a square and a reversed triangle) and one
// polygon of an outer ring and a hole, with the arcs' table in section 2
// (2 fields, values from 1000) and the polygons' table in section 9
// (4 fields, values from 9000).
inline VectorFileImage PolygonFileWithTables() {
  VectorFileImage image(MapGis::kPolygonFile);
  image.AddLine({{0, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 0}});
  image.AddLine({{1, 1}, {2, 1}, {2, 2}, {1, 1}});
  image.AddPolygon({11, 1, 0, -2});
  image.section(3) = TopologySection(3);
  image.section(2) = LongTable("ARC", 2, 2, 1000).Build();
  image.section(9) = LongTable("REG", 4, 1, 9000).Build();
  return image;
}

}  // namespace terralith::testing

#endif
