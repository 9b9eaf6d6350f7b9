#include "reader/file_head.h"

#include <string.h>

#include "terralith/results.h"

namespace terralith::reader {

MapGisLong CheckHead(const MapGis::MAPGIS_HEAD& head, bool acceptsNetwork) {
  if (head.reserved != 0) return MapGis::kBadHead;
  // A negative offset or count is as far outside the limits as a large one.
  if (head.directoryOffset < 0 || head.directoryOffset > kMaxDirectoryOffset) return MapGis::kCannotOpen;
  if (head.directoryCount < 0 || head.directoryCount > kMaxDirectoryCount) return MapGis::kCannotOpen;
  if (head.kind == MapGis::kNetworkFile && !acceptsNetwork) return MapGis::kBadSignature;
  const char* signature = MapGis::VectorSignature(head.kind);
  if (signature == nullptr) return MapGis::kBadSignature;
  if (memcmp(head.magic, signature, sizeof head.magic) != 0) return MapGis::kBadSignature;
  return MapGis::kSuccess;
}

}  // namespace terralith::reader
