#include "writer/fixed_area.h"

#include <string.h>

namespace terralith::writer {
namespace {

// The kinds the writer produces: every vector kind but the network.
const char* SignatureOf(uint16_t kind) {
  return kind == MapGis::kNetworkFile ? nullptr : MapGis::VectorSignature(kind);
}

}  // namespace

bool IsWritableKind(int kind) {
  return kind >= 0 && kind <= 0xFFFF && SignatureOf(static_cast<uint16_t>(kind)) != nullptr;
}

bool FixedArea::Reset(uint16_t kind) {
  memset(&head, 0, sizeof head);
  head.kind = kind;
  head.directoryOffset = static_cast<int32_t>(kDirectoryOffset);
  head.directoryCount = kSectionCount;
  const char* signature = SignatureOf(kind);
  if (signature == nullptr) return false;
  memcpy(head.magic, signature, sizeof head.magic);

  // A new file has no projection; three of its factors start at 1.0.
  memset(&projection, 0, sizeof projection);
  projection.factor141 = 1.0;
  projection.factor153 = 1.0;
  projection.factor161 = 1.0;

  memset(&counts, 0, sizeof counts);
  memset(&ticLocator, 0, sizeof ticLocator);
  for (MapGis::MAPGIS_Part& entry : directory) entry.reserved = -1;
  ClearDirectory();
  return true;
}

void FixedArea::ClearDirectory() {
  // The reserved word of every entry stays -1 (0xFFFF).
  for (MapGis::MAPGIS_Part& entry : directory) {
    entry.sectionOffset = 0;
    entry.sectionLength = 0;
  }
}

}  // namespace terralith::writer
