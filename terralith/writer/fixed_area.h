#ifndef TERRALITH_WRITER_FIXED_AREA_H
#define TERRALITH_WRITER_FIXED_AREA_H

// The fixed area at the start of every file the writer makes: head,
// projection, counts, extent and control point locator, followed by the
// sixteen-entry section directory. The regions between them are never
// written, so they read as zero.

#include <stddef.h>
#include <stdint.h>

#include "terralith/records.h"

namespace terralith::writer {

// File offsets of the fixed area.
constexpr int64_t kHeadOffset = 0;
constexpr int64_t kProjectionOffset = sizeof(MapGis::MAPGIS_HEAD) + 71;
constexpr int64_t kCountsOffset = kProjectionOffset + sizeof(MapGis::MAP_PARAstruct);
constexpr int64_t kExtentOffset = kCountsOffset + sizeof(MapGis::MAPGIS_Element);
constexpr int64_t kTicLocatorOffset = kExtentOffset + 4 * sizeof(double) + 256;
constexpr int64_t kDirectoryOffset = kTicLocatorOffset + sizeof(MapGis::MAPGIS_Tic_Stru) + 57;
constexpr int kSectionCount = 16;
// Section 0 starts right behind the directory.
constexpr int64_t kFirstSectionOffset = kDirectoryOffset + kSectionCount * sizeof(MapGis::MAPGIS_Part);

static_assert(kProjectionOffset == 91 && kCountsOffset == 260 && kExtentOffset == 304 &&
                  kTicLocatorOffset == 592 && kDirectoryOffset == 657 && kFirstSectionOffset == 817,
              "fixed area of a vector file");

// One tenth of the largest double: the extent before any point is added.
constexpr double kExtentSentinel = 1.79769313486232e307;

// x minimum, y minimum, x maximum, y maximum, as stored at kExtentOffset and
// in every entry of the extent index sections.
#pragma pack(push, 1)
struct Extent {
  double xMin;
  double yMin;
  double xMax;
  double yMax;

  void Reset() {
    xMin = yMin = kExtentSentinel;
    xMax = yMax = -kExtentSentinel;
  }
  // A value replaces a minimum only when smaller and a maximum only when larger.
  void Extend(double x, double y) {
    if (x < xMin) xMin = x;
    if (y < yMin) yMin = y;
    if (x > xMax) xMax = x;
    if (y > yMax) yMax = y;
  }
};
#pragma pack(pop)
static_assert(sizeof(Extent) == 32, "stored extent");

struct FixedArea {
  MapGis::MAPGIS_HEAD head;
  MapGis::MAP_PARAstruct projection;
  MapGis::MAPGIS_Element counts;
  MapGis::MAPGIS_Tic_Stru ticLocator;  // no control points: stays zero
  MapGis::MAPGIS_Part directory[kSectionCount];

  // Starts the fixed area of a new file of the kind; false when the writer
  // cannot produce that kind (the head is then left with the kind alone).
  bool Reset(uint16_t kind);
  // Clears the directory: every section at offset 0 with length 0.
  void ClearDirectory();
};

// True for the kinds the writer produces: line, point, polygon and table files.
bool IsWritableKind(int kind);

}  // namespace terralith::writer

#endif
