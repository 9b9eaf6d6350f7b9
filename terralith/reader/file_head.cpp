#include "reader/file_head.h"

#include <string.h>

#include "terralith/results.h"

namespace terralith::reader {
namespace {

struct HeadVerdict {
  MapGisLong code;
  const char* fault;  // why, in words; empty for a head that passed
};

// The checks once, each with its code and its reason.
HeadVerdict Examine(const MapGis::MAPGIS_HEAD& head, bool acceptsNetwork) {
  if (head.reserved != 0) return {MapGis::kBadHead, "the head's reserved word is not zero"};
  // A negative offset or count is as far outside the limits as a large one.
  if (head.directoryOffset < 0 || head.directoryOffset > kMaxDirectoryOffset) {
    return {MapGis::kCannotOpen, "the section directory lies outside the fixed area"};
  }
  if (head.directoryCount < 0 || head.directoryCount > kMaxDirectoryCount) {
    return {MapGis::kCannotOpen, "the section directory lists more sections than a file has"};
  }
  if (head.kind == MapGis::kNetworkFile && !acceptsNetwork) {
    return {MapGis::kBadSignature, "this reader does not read network files"};
  }
  const char* signature = MapGis::VectorSignature(head.kind);
  if (signature == nullptr || memcmp(head.magic, signature, sizeof head.magic) != 0) {
    return {MapGis::kBadSignature, "not a MapGIS vector file of a known kind (signature)"};
  }
  return {MapGis::kSuccess, ""};
}

}  // namespace

MapGisLong CheckHead(const MapGis::MAPGIS_HEAD& head, bool acceptsNetwork) {
  return Examine(head, acceptsNetwork).code;
}

const char* HeadFault(const MapGis::MAPGIS_HEAD& head, bool acceptsNetwork) {
  return Examine(head, acceptsNetwork).fault;
}

}  // namespace terralith::reader
