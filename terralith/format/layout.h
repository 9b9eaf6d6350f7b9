#ifndef TERRALITH_FORMAT_LAYOUT_H
#define TERRALITH_FORMAT_LAYOUT_H

// The fixed area at the start of every vector file, as the readers read it
// and the writer writes it: head, projection, counts, extent and control
// point locator at fixed offsets, and the section directory, which the
// writer puts right behind them (readers take its place from the head). The
// regions between the parts are not read; the writer leaves them zero.
// Signatures and the other public parts of the layout are in
// terralith/format.h.

#include <stdint.h>

#include "terralith/format.h"
#include "terralith/records.h"

namespace terralith::format {

constexpr int64_t kHeadOffset = 0;
constexpr int64_t kProjectionOffset = sizeof(MapGis::MAPGIS_HEAD) + 71;
constexpr int64_t kCountsOffset = kProjectionOffset + sizeof(MapGis::MAP_PARAstruct);
constexpr int64_t kExtentOffset = kCountsOffset + sizeof(MapGis::MAPGIS_Element);
constexpr int64_t kExtentBytes = 4 * sizeof(double);
constexpr int64_t kTicLocatorOffset = kExtentOffset + kExtentBytes + 256;
// Where the writer puts the directory, and how many entries it writes.
constexpr int64_t kDirectoryOffset = kTicLocatorOffset + sizeof(MapGis::MAPGIS_Tic_Stru) + 57;
constexpr int kWrittenSectionCount = 16;

static_assert(kProjectionOffset == 91 && kCountsOffset == 260 && kExtentOffset == 304 &&
                  kTicLocatorOffset == 592 && kDirectoryOffset == 657,
              "fixed area of a vector file");

// The directory must start and end within reach of the fixed area.
constexpr int32_t kMaxDirectoryOffset = 1024;
constexpr int32_t kMaxDirectoryCount = 1024;

}  // namespace terralith::format

#endif
