#ifndef TERRALITH_READER_FILE_HEAD_H
#define TERRALITH_READER_FILE_HEAD_H

/* The checks a reader makes on the 20-byte head at the start of every vector
 * file before it trusts anything else in the file. The signatures and the
 * directory's limits are the format module's (terralith/format.h,
 * format/layout.h). */

#include <stdint.h>

#include "format/layout.h"
#include "terralith/format.h"
#include "terralith/records.h"
#include "terralith/types.h"

namespace terralith::reader {

using format::kMaxDirectoryCount;
using format::kMaxDirectoryOffset;

/* The opening checks, in this order: reserved word not zero (-10000); the
 * directory's offset, then its count, outside 0 ... 1024 (-9996); a kind the
 * reader does not read (-9997); a signature that is not the kind's (-9997).
 * Every reader reads line, point, polygon and table files; network files only
 * when acceptsNetwork is set. */
MapGisLong CheckHead(const MapGis::MAPGIS_HEAD& head, bool acceptsNetwork);

}  // namespace terralith::reader

#endif
