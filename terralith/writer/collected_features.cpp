#include "writer/collected_features.h"

#include <string.h>

#include <algorithm>

#include "platform/memory.h"
#include "terralith/results.h"

namespace terralith::writer {
namespace {

using MapGis::Geometry;

// The line record every arc of a polygon gets: in use, with the plainest
// line style (style 1, width 0.1, scales 1.0).
MapGis::MAPGIS_LineInfo DefaultArcStyle() {
  MapGis::MAPGIS_LineInfo style;
  memset(&style, 0, sizeof style);
  style.status = 1;
  style.style22 = 1;
  style.style24[1] = 1;
  style.style26 = 1;
  style.style30 = 0.1f;
  style.style35[0] = 1.0f;
  style.style35[1] = 1.0f;
  style.style43 = 1;
  return style;
}

int32_t PointCount(const Geometry& geometry) { return std::max(geometry.pointCount, 0); }
int32_t PartCount(const Geometry& geometry) { return std::max(geometry.partCount, 0); }

// The host's geometry carries the arrays its counts call for.
bool HasArrays(const Geometry* geometry, bool needsPartTypes) {
  if (geometry == nullptr) return false;
  if (PointCount(*geometry) > 0 && (geometry->x == nullptr || geometry->y == nullptr)) return false;
  if (PartCount(*geometry) > 0 && geometry->partStart == nullptr) return false;
  return !needsPartTypes || PartCount(*geometry) < 2 || geometry->partType != nullptr;
}

// Points [start, end) of a part; a part index at or beyond the part count
// takes every point. Part starts outside the points are held to them, so a
// malformed geometry gives short parts rather than reads beyond its arrays.
struct PointRange {
  int32_t start;
  int32_t end;
  int32_t size() const { return end - start; }
};

PointRange PartRange(const Geometry& geometry, int part) {
  int32_t points = PointCount(geometry);
  int32_t parts = PartCount(geometry);
  int32_t start = 0;
  int32_t end = points;
  if (part < parts) start = geometry.partStart[part];
  if (part < parts - 1) end = geometry.partStart[part + 1];
  start = std::clamp(start, 0, points);
  end = std::clamp(end, start, points);
  return {start, end};
}

// Twice the signed area of the points of a ring, positive when it runs
// anticlockwise; an open ring is taken as closed.
double SignedArea(const Geometry& geometry, const PointRange& range) {
  double sum = 0;
  for (int32_t k = range.start; k < range.end; ++k) {
    const int32_t next = k + 1 < range.end ? k + 1 : range.start;
    sum += geometry.x[k] * geometry.y[next] - geometry.x[next] * geometry.y[k];
  }
  return sum;
}

// Offset within the data section of something behind `doubles` coordinates.
int32_t DataOffsetBehind(int64_t doubles) {
  return static_cast<int32_t>(8 * doubles + kDataSectionLead);
}

}  // namespace

bool CollectedFeatures::Reset() {
  points_.Clear();
  lines_.Clear();
  polygons_.Clear();
  coordinates_.Clear();
  arcLists_.Clear();
  notes_.Clear();
  extent_.Reset();
  arcSides_.clear();
  // Resize zero-fills and TryResize value-initialises: each record 0 is all zero bytes.
  return points_.Resize(1) && lines_.Resize(1) && polygons_.Resize(1) && platform::TryResize(arcSides_, 1);
}

CollectedFeatures::Checkpoint CollectedFeatures::Mark() const {
  return {points_.size(), lines_.size(), polygons_.size(), arcLists_.size(), notes_.size(),
          coordinates_.Here(), extent_};
}

void CollectedFeatures::RollBack(const Checkpoint& mark) {
  // Shrinking neither allocates nor throws.
  points_.Truncate(mark.points);
  lines_.Truncate(mark.lines);
  arcSides_.resize(mark.lines);
  polygons_.Truncate(mark.polygons);
  coordinates_.RollBack(mark.coordinates);
  arcLists_.Truncate(mark.arcLists);
  notes_.Truncate(mark.notes);
  extent_ = mark.extent;
}

MapGisLong CollectedFeatures::AddPoint(const MapGis::MAPGIS_PntInfo& record, const char* note) {
  Checkpoint mark = Mark();
  NotePlacement placement;
  if (!notes_.Append(note, &placement)) return MapGis::kOutOfMemory;
  if (!points_.Resize(points_.size() + 1)) {
    RollBack(mark);
    return MapGis::kOutOfMemory;
  }
  MapGis::MAPGIS_PntInfo& stored = points_.back();
  stored = record;
  stored.noteOffset = placement.offset;
  stored.noteLength = placement.length;
  stored.noteFlag = placement.length > 0 ? 0 : 1;
  extent_.Extend(record.x, record.y);
  return placement.cut ? MapGis::kPartlyStored : MapGis::kSuccess;
}

bool CollectedFeatures::AppendArc(MapGis::MAPGIS_LineInfo record, const Geometry& geometry, int32_t start,
                                  int32_t end) {
  int32_t n = end - start;
  record.pointCount = n;
  const size_t first = coordinates_.size();
  record.dataOffset = DataOffsetBehind(static_cast<int64_t>(first));
  if (!lines_.Resize(lines_.size() + 1) || !platform::TryResize(arcSides_, lines_.size())) return false;
  lines_.back() = record;
  double* block = coordinates_.Append(2 * static_cast<size_t>(n));
  if (block == nullptr) return false;
  for (int32_t k = 0; k < n; ++k) {
    double x = geometry.x[start + k];
    double y = geometry.y[start + k];
    block[2 * k] = x;
    block[2 * k + 1] = y;
    extent_.Extend(x, y);
  }
  return true;
}

MapGisLong CollectedFeatures::AddLinePart(const MapGis::MAPGIS_LineInfo& record, const Geometry* geometry,
                                          int part) {
  if (part < 0 || !HasArrays(geometry, false)) return MapGis::kOutOfRange;
  Checkpoint mark = Mark();
  PointRange range = PartRange(*geometry, part);
  if (!AppendArc(record, *geometry, range.start, range.end)) {
    RollBack(mark);
    return MapGis::kOutOfMemory;
  }
  return MapGis::kSuccess;
}

MapGisLong CollectedFeatures::AddPolygon(const MapGis::MAPGIS_RegInfo& record, const Geometry* geometry) {
  if (!HasArrays(geometry, true)) return MapGis::kOutOfRange;
  const int64_t parts = PartCount(*geometry);
  // The list: the vertex total, the first ring's arc, then 0 and an arc for
  // each further ring. A geometry without parts keeps the total alone.
  const int64_t listLength = parts == 0 ? 0 : 2 * parts;
  if (listLength > INT32_MAX) return MapGis::kOutOfRange;

  // Readers take the vertex count to be the total minus the number of rings,
  // so the total counts every stored point plus one per ring.
  int64_t total = parts;
  for (int32_t i = 0; i < parts; ++i) total += PartRange(*geometry, i).size();

  Checkpoint mark = Mark();
  const size_t listStart = arcLists_.size();
  if (!polygons_.Resize(polygons_.size() + 1) ||
      !arcLists_.Resize(listStart + std::max<int64_t>(listLength, 1))) {
    RollBack(mark);
    return MapGis::kOutOfMemory;
  }
  MapGis::MAPGIS_RegInfo& stored = polygons_.back();
  stored = record;
  stored.arcListLength = static_cast<int32_t>(listLength);
  stored.arcListOffset = static_cast<int32_t>(4 * listStart);  // a data-section offset once written

  int32_t* list = arcLists_.data() + listStart;
  *list++ = static_cast<int32_t>(total);
  MapGisLong result = MapGis::kSuccess;
  const MapGis::MAPGIS_LineInfo style = DefaultArcStyle();
  for (int32_t i = 0; i < parts; ++i) {
    if (i > 0) {
      // A further outer ring is kept as a ring of its own, so that no
      // coordinates are lost; readers will take it for a hole.
      if (geometry->partType[i] == MapGis::kPartOuterRing) result = MapGis::kPartlyStored;
      *list++ = 0;
    }
    PointRange range = PartRange(*geometry, i);
    if (!AppendArc(style, *geometry, range.start, range.end)) {
      RollBack(mark);
      return MapGis::kOutOfMemory;
    }
    // Arc numbers count line records, record 0 included.
    *list++ = static_cast<int32_t>(lines_.size() - 1);
    // The polygon lies on the right of a clockwise outer ring and of an
    // anticlockwise hole, on the left otherwise.
    const bool outer = i == 0 || geometry->partType[i] == MapGis::kPartOuterRing;
    const bool clockwise = SignedArea(*geometry, range) < 0;
    const int32_t polygon = static_cast<int32_t>(polygons_.size() - 1);
    ArcSides& sides = arcSides_.back();
    (outer == clockwise ? sides.right : sides.left) = polygon;
  }
  return result;
}

void CollectedFeatures::ShiftArcListOffsets(int32_t by) {
  for (MapGis::MAPGIS_RegInfo& polygon : polygons_) polygon.arcListOffset += by;
}

}  // namespace terralith::writer
