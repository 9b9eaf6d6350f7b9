// The C form of the format module: telling MapGIS files apart.
#include "terralith/format.h"
#include "terralith/terralith_c.h"

// Passes the caller's bytes to Identify and hands the sort and kind back as plain ints; the
// compile-time checks tie the C constants to the C++ values.
static_assert(TERRALITH_IDENTIFY_BYTES == MapGis::kIdentifyBytes, "bytes Identify needs");
static_assert(TERRALITH_FILE_VECTOR == static_cast<int>(MapGis::FileSort::kVector) &&
                  TERRALITH_FILE_PROJECT == static_cast<int>(MapGis::FileSort::kProject) &&
                  TERRALITH_FILE_LEGEND == static_cast<int>(MapGis::FileSort::kLegend) &&
                  TERRALITH_FILE_COLOR_LIBRARY == static_cast<int>(MapGis::FileSort::kColorLibrary),
              "file sorts");

extern "C" TERRALITH_C(int) terralith_identify(const void* bytes, size_t size, int* kind) {
  const MapGis::FileIdentity identity = MapGis::Identify(bytes, size);
  // A null kind is allowed: the sort is still returned.
  if (kind != nullptr) *kind = identity.kind;
  return static_cast<int>(identity.sort);
}
