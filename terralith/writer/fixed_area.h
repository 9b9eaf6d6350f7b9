#ifndef TERRALITH_WRITER_FIXED_AREA_H
#define TERRALITH_WRITER_FIXED_AREA_H

// The fixed area at the start of every file the writer makes: head,
// projection, counts, extent and control point locator, followed by the
// sixteen-entry section directory. The regions between them are never
// written, so they read as zero.

#include <stddef.h>
#include <stdint.h>

#include "format/layout.h"
#include "terralith/records.h"

namespace terralith::writer {

// File offsets of the fixed area (the format module's).
using format::kCountsOffset;
using format::kDirectoryOffset;
using format::kExtentOffset;
using format::kHeadOffset;
using format::kProjectionOffset;
using format::kTicLocatorOffset;
constexpr int kSectionCount = format::kWrittenSectionCount;
// Section 0 starts right behind the directory.
constexpr int64_t kFirstSectionOffset = kDirectoryOffset + kSectionCount * sizeof(MapGis::MAPGIS_Part);
static_assert(kFirstSectionOffset == 817, "first section of a new file");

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
static_assert(sizeof(Extent) == format::kExtentBytes, "stored extent");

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
