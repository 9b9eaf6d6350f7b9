/*
 * Turns the nodes of a network file into point records by joining each node's position with bytes
 * of its style block from the data section. Both builders share the same head step and then copy
 * style bytes by fixed offsets, so they rely on the record layout asserted below. The table
 * builder reads one block per node and hands over its result only when every node succeeded.
 */
#include "reader/network_nodes.h"

#include <stddef.h>
#include <string.h>

#include <utility>
#include <vector>

#include "platform/memory.h"
#include "reader/read_errors.h"
#include "terralith/results.h"

namespace terralith::reader {
namespace {

// Where the style block's bytes go in a point record.
constexpr size_t kStyleAt = 31;
constexpr size_t kPointBytes = sizeof(MapGis::MAPGIS_PntInfo);
// The served record skips style bytes 26 to 35 (record bytes 57 to 66) and
// zeroes its last 8 bytes.
constexpr size_t kServedHeadBytes = 26;
constexpr size_t kServedTailFrom = 36;
constexpr size_t kServedTailBytes = 18;
constexpr size_t kZeroedFrom = 85;
// The copies below work on raw byte positions; these checks stop the build if a field moves away
// from them.
static_assert(offsetof(MapGis::MAPGIS_PntInfo, noteFlag) == kStyleAt, "style bytes start at 31");
static_assert(offsetof(MapGis::MAPGIS_PntInfo, style57) == kStyleAt + kServedHeadBytes, "kept bytes at 57");
static_assert(offsetof(MapGis::MAPGIS_PntInfo, style67) == kStyleAt + kServedTailFrom, "tail at 67");
// 31 + 36 + 18 = 85, so the zeroed end starts right where the copied tail stops.
static_assert(kStyleAt + kServedTailFrom + kServedTailBytes == kZeroedFrom, "zeroed from 85");

void SetNodeHead(const MapGis::MAPGIS_NetPntInfo& node, uint8_t status, MapGis::MAPGIS_PntInfo* point) {
  point->status = status;
  point->noteLength = 1;
  point->noteOffset = 0;
  point->x = node.x;
  point->y = node.y;
  point->height = 0.0;
}

uint8_t* BytesOf(MapGis::MAPGIS_PntInfo* point) { return reinterpret_cast<uint8_t*>(point); }

}  // namespace

MapGisLong ReadStyleBlock(VectorFile& file, const MapGis::MAPGIS_NetPntInfo& node, StyleBlock* block) {
  return file.Read(kDataSection, node.styleOffset, block->bytes, kStyleBlockBytes);
}

void BuildPointOfNode(const MapGis::MAPGIS_NetPntInfo& node, const StyleBlock& block,
                      MapGis::MAPGIS_PntInfo* point) {
  SetNodeHead(node, 1, point);
  // The length comes from the record, not the block: 93 - 31 = 62 bytes, which leaves the rest of
  // the 94-byte block unused.
  memcpy(BytesOf(point) + kStyleAt, block.bytes, kPointBytes - kStyleAt);
}

void ServePointOfNode(const MapGis::MAPGIS_NetPntInfo& node, const StyleBlock& block,
                      MapGis::MAPGIS_PntInfo* point) {
  SetNodeHead(node, node.status, point);
  uint8_t* bytes = BytesOf(point);
  memcpy(bytes + kStyleAt, block.bytes, kServedHeadBytes);
  memcpy(bytes + kStyleAt + kServedTailFrom, block.bytes + kServedTailFrom, kServedTailBytes);
  memset(bytes + kZeroedFrom, 0, kPointBytes - kZeroedFrom);
}

MapGisLong BuildPointsOfNodes(VectorFile& file, const RecordTable<MapGis::MAPGIS_NetPntInfo>& nodes,
                              RecordTable<MapGis::MAPGIS_PntInfo>* points) {
  // The node table was checked against its section, so its size is one the file justifies.
  std::vector<MapGis::MAPGIS_PntInfo> built;
  if (!platform::TryResize(built, nodes.size())) {
    return NoMemory(MapGis::kOutOfMemory, "no memory for the points of %zu nodes", nodes.size());
  }
  // Starts at 1 to pass over record 0; a table of none or one record reads nothing and still
  // succeeds.
  for (size_t k = 1; k < nodes.size(); ++k) {
    const MapGis::MAPGIS_NetPntInfo& node = nodes.data()[k];
    StyleBlock block;
    MapGisLong read = ReadStyleBlock(file, node, &block);
    // Leaving here drops the partly built array, and the caller's table is untouched.
    if (read != MapGis::kSuccess) return read;
    BuildPointOfNode(node, block, &built[k]);
  }
  points->Adopt(std::move(built));
  return MapGis::kSuccess;
}

}  // namespace terralith::reader
