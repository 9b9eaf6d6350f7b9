#ifndef TERRALITH_READER_NETWORK_NODES_H
#define TERRALITH_READER_NETWORK_NODES_H

/* The nodes of a network file as a host receives them: point records. A
 * node record (section 4) holds the node's position and the offset of its
 * 94-byte point style block in the data section; bytes 31 on of a point
 * record have the layout of the start of that block. The buffered reader
 * builds every point record at once when the records load; the in-memory
 * reader builds one whenever a node is read, and leaves the bytes 57 to 66 of
 * the caller's record as they were. */

#include <stdint.h>

#include "reader/record_table.h"
#include "reader/vector_file.h"
#include "terralith/records.h"
#include "terralith/types.h"

namespace terralith::reader {

constexpr int kNodeSection = 4;
constexpr int64_t kStyleBlockBytes = 94;

struct StyleBlock {
  uint8_t bytes[kStyleBlockBytes];
};

/* The style block of node: -9983 when it does not lie inside the data
 * section or cannot be read. */
MapGisLong ReadStyleBlock(VectorFile& file, const MapGis::MAPGIS_NetPntInfo& node, StyleBlock* block);

/* The point record of a node as the buffered reader builds it: status 1
 * whatever the node's own status, note length 1, note offset 0, the node's x
 * and y, 0.0 at offset 23, and bytes 31 to 92 the first 62 bytes of the style
 * block. */
void BuildPointOfNode(const MapGis::MAPGIS_NetPntInfo& node, const StyleBlock& block,
                      MapGis::MAPGIS_PntInfo* point);

/* The point record of a node as the in-memory reader serves it: the node's
 * status, note length 1, note offset 0, x and y, 0.0 at offset 23, bytes 31 to
 * 56 from style bytes 0 to 25, bytes 67 to 84 from style bytes 36 to 53, and
 * bytes 85 to 92 zero. Bytes 57 to 66 are not written. */
void ServePointOfNode(const MapGis::MAPGIS_NetPntInfo& node, const StyleBlock& block,
                      MapGis::MAPGIS_PntInfo* point);

/* One point record per node record, each built from the node's style block
 * (one read per node). Record 0 describes no node and stays zero, its block
 * unread. On failure (-9983, -9999) points is left as it was. */
MapGisLong BuildPointsOfNodes(VectorFile& file, const RecordTable<MapGis::MAPGIS_NetPntInfo>& nodes,
                              RecordTable<MapGis::MAPGIS_PntInfo>* points);

}  // namespace terralith::reader

#endif
