#ifndef TERRALITH_WRITER_SECTION_LAYOUT_H
#define TERRALITH_WRITER_SECTION_LAYOUT_H

// Where every section of a file goes, computed from what was collected.
// Section 0 starts right behind the directory and each section the kind uses
// follows the one before it; the others keep offset 0 and length 0.

#include <stdint.h>

#include "terralith/records.h"
#include "writer/fixed_area.h"

namespace terralith::writer {

// Sizes of what the writer collected, in records, doubles, entries or bytes.
struct CollectedSizes {
  int64_t pointRecords;      // record 0 included, as the other record counts
  int64_t lineRecords;       // lines of a line file, arcs of a polygon file
  int64_t polygonRecords;
  int64_t coordinateDoubles;
  int64_t arcListEntries;
  int64_t noteBytes;
  int64_t tableBytes;        // the whole attribute table
};

// The section that holds the coordinates, note texts and arc lists. Its first
// two bytes are unused, so every offset into it is at least 2.
constexpr int kDataSection = 1;
constexpr int32_t kDataSectionLead = 2;

// The section of the kind that holds the attribute table.
int TableSection(uint16_t kind);

// Fills the directory for the kind. False when the file would not fit the
// 32-bit offsets of the format; the directory is then cleared.
bool LayOutSections(uint16_t kind, const CollectedSizes& sizes,
                    MapGis::MAPGIS_Part (&directory)[kSectionCount]);

}  // namespace terralith::writer

#endif
