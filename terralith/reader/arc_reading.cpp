/*
 * Copies a polygon's arc list or one arc's points from the data section into buffers the caller
 * owns, keeping nothing between calls. ReadArcList takes no capacity, so its caller must size the
 * buffer from arcListLength beforehand. ReadArcPoints can be asked twice, first with null points
 * for the count and then with a buffer of that many pairs.
 */
#include "reader/arc_reading.h"

#include <stdint.h>

#include <utility>

#include "reader/read_errors.h"
#include "terralith/results.h"

namespace terralith::reader {
namespace {

constexpr int64_t kEntryBytes = 4;   // int32 per arc list entry
constexpr int64_t kPointBytes = 16;  // x then y, f64 each

// Swaps whole pairs from both ends inwards, so x stays before y. With 5 points, 0 and 4 then 1 and
// 3 change places and point 2 stays.
void ReversePoints(double* points, int32_t count) {
  for (int32_t k = 0; k < count / 2; ++k) {
    double* a = points + 2 * k;
    double* b = points + 2 * (count - 1 - k);
    std::swap(a[0], b[0]);
    std::swap(a[1], b[1]);
  }
}

}  // namespace

MapGisLong ReadArcList(VectorFile& file, const MapGis::MAPGIS_RegInfo& polygon, MapGisLong* first,
                       MapGisLong* arcs) {
  if (first == nullptr || arcs == nullptr) return MapGis::kSuccess;
  int64_t entries = polygon.arcListLength;
  int64_t offset = polygon.arcListOffset;
  if (entries < 1) return Damaged(MapGis::kBadArcList, "the polygon's arc list is empty");
  int32_t total = 0;
  MapGisLong read = file.Read(kDataSection, offset, &total, kEntryBytes);
  if (read != MapGis::kSuccess) return read;
  // Entry 0 is already read: a list of 4 entries leaves 12 bytes, and a list of 1 leaves none, so
  // arcs stays untouched.
  int64_t arcBytes = (entries - 1) * kEntryBytes;
  if (arcBytes > 0) {
    read = file.Read(kDataSection, offset + kEntryBytes, arcs, arcBytes);
    if (read != MapGis::kSuccess) return read;
  }
  *first = total;
  if (total < 0) return Damaged(MapGis::kBadArcList, "the polygon's vertex total %d is negative", total);
  return MapGis::kSuccess;
}

MapGisLong ReadArcPoints(VectorFile& file, const RecordTable<MapGis::MAPGIS_LineInfo>& arcs, int arc,
                         MapGisLong* count, double* points, int capacity) {
  // Widened before negation, since the lowest int has no positive counterpart in 32 bits.
  int64_t number = arc < 0 ? -static_cast<int64_t>(arc) : arc;
  const MapGis::MAPGIS_LineInfo* record = arcs.At(number);
  if (record == nullptr) return MapGis::kOutOfRange;
  if (record->status != 1) return MapGis::kDeleted;
  int32_t pointCount = record->pointCount;
  if (pointCount < 0) return Damaged(MapGis::kOutOfRange, "arc %d has %d points", arc, pointCount);
  // Set before the capacity check, so a caller whose buffer is too small still learns the size
  // needed.
  if (count != nullptr) *count = pointCount;
  if (points == nullptr) return MapGis::kSuccess;
  if (pointCount > capacity) return MapGis::kOutOfRange;
  MapGisLong read = file.Read(kDataSection, record->dataOffset, points, pointCount * kPointBytes);
  if (read != MapGis::kSuccess) return read;
  if (arc < 0) ReversePoints(points, pointCount);
  return MapGis::kSuccess;
}

}  // namespace terralith::reader
