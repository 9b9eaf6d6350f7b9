/*
 * Fetches a polygon's arc numbers and then, arc by arc, the coordinates behind them. ReadArcList
 * yields signed numbers; the sign travels into ReadArcPoints, where the magnitude picks the record
 * and a negative sign flips the point order after the read. The caller supplies the buffers, and
 * only ReadArcPoints is told their capacity.
 */
#include "reader/arc_reading.h"

#include <stdint.h>

#include <utility>

#include "terralith/results.h"

namespace terralith::reader {
namespace {

constexpr int64_t kEntryBytes = 4;   // int32 per arc list entry
constexpr int64_t kPointBytes = 16;  // x then y, f64 each

void ReversePoints(double* points, int32_t count) {
  // Stopping at count / 2 leaves the middle point of an odd count in place; going further would
  // swap pairs back.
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
  if (entries < 1) return MapGis::kBadArcList;
  if (!file.Holds(kDataSection, offset, entries * kEntryBytes)) return MapGis::kOutOfRange;
  int32_t total = 0;
  if (file.Read(kDataSection, offset, &total, kEntryBytes) != MapGis::kSuccess) return MapGis::kOutOfRange;
  // A list of one entry holds just the total, so arcBytes is 0 and the second read is skipped.
  int64_t arcBytes = (entries - 1) * kEntryBytes;
  if (arcBytes > 0 && file.Read(kDataSection, offset + kEntryBytes, arcs, arcBytes) != MapGis::kSuccess) {
    return MapGis::kOutOfRange;
  }
  *first = total;
  // Even for a negative total, *first and arcs have been filled by now.
  return total < 0 ? MapGis::kBadArcList : MapGis::kSuccess;
}

MapGisLong ReadArcPoints(VectorFile& file, const RecordTable<MapGis::MAPGIS_LineInfo>& arcs, int arc,
                         MapGisLong* count, double* points, int capacity) {
  // Widened before negating, because the lowest int has no positive int counterpart.
  int64_t number = arc < 0 ? -static_cast<int64_t>(arc) : arc;
  const MapGis::MAPGIS_LineInfo* record = arcs.At(number);
  if (record == nullptr) return MapGis::kOutOfRange;
  if (record->status != 1) return MapGis::kDeleted;
  int32_t pointCount = record->pointCount;
  if (pointCount < 0) return MapGis::kOutOfRange;
  // Set before the capacity test, so a caller whose buffer is too small still learns the count.
  if (count != nullptr) *count = pointCount;
  if (points == nullptr) return MapGis::kSuccess;
  if (pointCount > capacity) return MapGis::kOutOfRange;
  if (file.Read(kDataSection, record->dataOffset, points, pointCount * kPointBytes) != MapGis::kSuccess) {
    return MapGis::kOutOfRange;
  }
  if (arc < 0) ReversePoints(points, pointCount);
  return MapGis::kSuccess;
}

}  // namespace terralith::reader
