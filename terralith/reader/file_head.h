#ifndef TERRALITH_READER_FILE_HEAD_H
#define TERRALITH_READER_FILE_HEAD_H

/* The 20-byte head at the start of every vector file: the signature that
 * belongs to each file kind, and the checks a reader makes on the head before
 * it trusts anything else in the file. Header-only for the signatures, so the
 * writer can name them without linking the reader. */

#include <stdint.h>

#include "terralith/records.h"
#include "terralith/types.h"

namespace terralith::reader {

/* The directory must start and end within reach of the fixed area. */
constexpr int32_t kMaxDirectoryOffset = 1024;
constexpr int32_t kMaxDirectoryCount = 1024;

/* The 8-byte signature (no terminator) of a file kind; null for a kind that has none. */
inline const char* KindSignature(uint16_t kind) {
  switch (kind) {
    case MapGis::kLineFile: return "WMAP`D21";
    case MapGis::kPointFile: return "WMAP`D22";
    case MapGis::kPolygonFile: return "WMAP`D23";
    case MapGis::kNetworkFile: return "WMAP`D25";
    case MapGis::kTableFile: return "WMAP`D28";
    default: return nullptr;
  }
}

/* The opening checks, in this order: reserved word not zero (-10000); the
 * directory's offset, then its count, outside 0 ... 1024 (-9996); a kind the
 * reader does not read (-9997); a signature that is not the kind's (-9997).
 * Every reader reads line, point, polygon and table files; network files only
 * when acceptsNetwork is set. */
MapGisLong CheckHead(const MapGis::MAPGIS_HEAD& head, bool acceptsNetwork);

}  // namespace terralith::reader

#endif
