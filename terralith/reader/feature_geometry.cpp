#include "reader/feature_geometry.h"

#include <string.h>

#include <vector>

#include "platform/memory.h"
#include "reader/read_errors.h"
#include "reader/record_table.h"
#include "terralith/results.h"

namespace terralith::reader {
namespace {

constexpr int64_t kPointBytes = 16;  // x then y, f64 each

template <typename T>
bool Allocate(T** member, int32_t count) {
  *member = platform::AllocArray<T>(static_cast<size_t>(count));
  return *member != nullptr;
}

// x then y of each point in turn, each an 8-byte read of its own; the reads
// are made as one run of items (the caller checked that all the points lie
// inside the data section). When read j fails, the points before it stay in
// place and in the extent, and so does the x of point j / 2 when only its y
// failed.
MapGisLong ReadPerCoordinate(VectorFile& file, int64_t offset, MapGis::Geometry* geom, ReadScratch& scratch) {
  const size_t reads = 2 * static_cast<size_t>(geom->pointCount);
  std::vector<double>& xy = scratch.points;
  if (!ReadScratch::Fit(xy, reads)) return NoMemory(MapGis::kOutOfMemory, "no memory for %zu coordinates", reads);
  int64_t at = file.Section(kDataSection).offset + offset;
  size_t done = file.ReadItemsInHeldRange(at, xy.data(), sizeof(double), reads);
  const int32_t whole = static_cast<int32_t>(done / 2);
  CopyPointsWithExtent(xy.data(), whole, geom);
  if (done % 2 == 1) geom->x[whole] = xy[done - 1];
  scratch.Trim();
  if (done == reads) return MapGis::kSuccess;
  return file.ReadFailure(at + static_cast<int64_t>(done * sizeof(double)), sizeof(double));
}

MapGisLong ReadAllAtOnce(VectorFile& file, int64_t offset, MapGis::Geometry* geom, ReadScratch& scratch) {
  std::vector<double>& xy = scratch.points;
  if (!ReadScratch::Fit(xy, static_cast<size_t>(geom->pointCount) * 2)) {
    return NoMemory(MapGis::kOutOfMemory, "no memory for %d points", geom->pointCount);
  }
  MapGisLong read = file.Read(kDataSection, offset, xy.data(), geom->pointCount * kPointBytes);
  if (read != MapGis::kSuccess) return read;
  CopyPointsWithExtent(xy.data(), geom->pointCount, geom);
  scratch.Trim();
  return MapGis::kSuccess;
}

}  // namespace

// The extent is kept in locals: stores into x and y could otherwise alias it
// and make every point wait for the one before.
void CopyPointsWithExtent(const double* xy, int32_t count, MapGis::Geometry* geom) {
  double* x = geom->x;
  double* y = geom->y;
  double xMin = geom->xMin, yMin = geom->yMin, xMax = geom->xMax, yMax = geom->yMax;
  for (int32_t k = 0; k < count; ++k, xy += 2) {
    double px = xy[0], py = xy[1];
    x[k] = px;
    y[k] = py;
    if (px < xMin) xMin = px;
    if (px > xMax) xMax = px;
    if (py < yMin) yMin = py;
    if (py > yMax) yMax = py;
  }
  geom->xMin = xMin;
  geom->yMin = yMin;
  geom->xMax = xMax;
  geom->yMax = yMax;
}

void StartExtent(MapGis::Geometry* geom) {
  geom->xMin = geom->yMin = kExtentSentinel;
  geom->xMax = geom->yMax = -kExtentSentinel;
}

MapGisLong AllocateCoordinates(MapGis::Geometry* geom, int32_t count) {
  if (!Allocate(&geom->x, count) || !Allocate(&geom->y, count) || !Allocate(&geom->z, count) ||
      !Allocate(&geom->m, count)) {
    return NoMemory(MapGis::kOutOfMemory, "no memory for the coordinates of %d points", count);
  }
  return MapGis::kSuccess;
}

MapGisLong AllocateParts(MapGis::Geometry* geom, int32_t count) {
  if (!Allocate(&geom->partStart, count) || !Allocate(&geom->partType, count)) {
    return NoMemory(MapGis::kOutOfMemory, "no memory for %d parts", count);
  }
  return MapGis::kSuccess;
}

MapGisLong FillPointGeometry(MapGis::Geometry* geom, double x, double y) {
  geom->shapeType = MapGis::kShapePoint;
  geom->shapeId = -1;
  geom->partCount = 0;
  geom->pointCount = 1;
  MapGisLong allocated = AllocateCoordinates(geom, 1);
  if (allocated != MapGis::kSuccess) return allocated;
  geom->x[0] = x;
  geom->y[0] = y;
  geom->xMin = geom->xMax = x;
  geom->yMin = geom->yMax = y;
  geom->zMin = geom->zMax = geom->mMin = geom->mMax = 0.0;
  return MapGis::kSuccess;
}

MapGisLong FillLineGeometry(VectorFile& file, const MapGis::MAPGIS_LineInfo& record, MapGis::Geometry* geom,
                            LineReads reads, ReadScratch& scratch) {
  int32_t count = record.pointCount;
  int64_t offset = record.dataOffset;
  if (count < 0 || !file.Holds(kDataSection, offset, count * kPointBytes)) {
    return Damaged(MapGis::kOutOfRange, "a line of %d points at %lld lies outside the data section", count,
                   static_cast<long long>(offset));
  }

  geom->shapeType = MapGis::kShapeLine;
  geom->shapeId = -1;
  geom->partCount = 1;
  geom->pointCount = count;
  MapGisLong allocated = AllocateParts(geom, 1);
  if (allocated != MapGis::kSuccess) return allocated;
  // The one part is in place before the coordinates are allocated, so that a
  // geometry whose coordinates could not be had still holds it.
  geom->partStart[0] = 0;
  geom->partType[0] = MapGis::kPartRing;
  allocated = AllocateCoordinates(geom, count);
  if (allocated != MapGis::kSuccess) return allocated;
  StartExtent(geom);
  if (count == 0) return MapGis::kSuccess;
  return reads == LineReads::kPerCoordinate ? ReadPerCoordinate(file, offset, geom, scratch)
                                            : ReadAllAtOnce(file, offset, geom, scratch);
}

MapGisLong HandOutPoint(const MapGis::MAPGIS_PntInfo& stored, MapGis::MAPGIS_PntInfo* rec,
                        MapGis::Geometry* geom) {
  MapGisLong copied = CopyLiveRecord(stored, rec);
  if (copied != MapGis::kSuccess || geom == nullptr) return copied;
  return FillPointGeometry(geom, stored.x, stored.y);
}

MapGisLong HandOutLine(VectorFile& file, const MapGis::MAPGIS_LineInfo& stored, MapGis::MAPGIS_LineInfo* rec,
                       MapGis::Geometry* geom, LineReads reads, ReadScratch& scratch) {
  MapGisLong copied = CopyLiveRecord(stored, rec);
  if (copied != MapGis::kSuccess || geom == nullptr) return copied;
  return FillLineGeometry(file, stored, geom, reads, scratch);
}

}  // namespace terralith::reader
