#include "reader/polygon_assembly.h"

#include <stddef.h>

#include <algorithm>
#include <vector>

#include "platform/memory.h"
#include "reader/feature_geometry.h"
#include "reader/read_errors.h"
#include "terralith/results.h"

namespace terralith::reader {
namespace {

constexpr int64_t kEntryBytes = 4;   // int32 per arc list entry
constexpr int64_t kPointBytes = 16;  // a vertex costs at least its coordinates in the file

struct RingCount {
  int32_t separators = 0;  // 0 entries among the arc numbers
  int32_t rings = 1;       // parts of the geometry
};

// One ring per separator plus one; a separator in the first or the last
// place separates nothing and so makes no part.
RingCount CountRings(const std::vector<MapGisLong>& arcs, size_t n) {
  RingCount count;
  for (size_t j = 0; j < n; ++j) {
    if (arcs[j] == 0) ++count.separators;
  }
  count.rings = 1 + count.separators;
  if (n >= 1 && arcs[0] == 0) --count.rings;
  if (n >= 2 && arcs[n - 1] == 0) --count.rings;
  return count;
}

MapGisLong FillPolygonHead(MapGis::Geometry* geom, int32_t parts, int32_t vertices,
                           const AssemblyRules& rules) {
  geom->shapeType = MapGis::kShapePolygon;
  geom->shapeId = -1;
  geom->partCount = parts;
  geom->pointCount = vertices;
  MapGisLong allocated = AllocateCoordinates(geom, vertices);
  if (allocated != MapGis::kSuccess) return allocated;
  StartExtent(geom);
  allocated = AllocateParts(geom, parts);
  if (allocated != MapGis::kSuccess) return allocated;
  geom->partStart[0] = 0;
  geom->partType[0] = rules.firstPartType;
  return MapGis::kSuccess;
}

// The points that the arcs of the list hold, by their records (an arc listed
// twice counts twice; deleted arcs and arcs that are not there count none).
int64_t PointsOfListedArcs(ArcSource& source, const std::vector<MapGisLong>& arcs, size_t n) {
  int64_t held = 0;
  for (size_t j = 0; j < n; ++j) {
    if (arcs[j] == 0) continue;
    MapGisLong count = 0;
    if (source.ReadPolyArc(arcs[j], &count, nullptr, 0) == MapGis::kSuccess && count > 0) held += count;
  }
  return held;
}

// Reads the arcs in list order into points (vertices pairs); ring starts go
// into the geometry as the separators pass.
MapGisLong WalkArcs(ArcSource& source, const AssemblyRules& rules, const std::vector<MapGisLong>& arcs,
                    size_t n, int32_t vertices, double* points, MapGis::Geometry* geom, int32_t* reached) {
  MapGisLong result = MapGis::kSuccess;
  int32_t filled = 0;
  int32_t nextRing = 1;
  for (size_t j = 0; j < n; ++j) {
    MapGisLong arc = arcs[j];
    if (arc != 0) {
      MapGisLong count = 0;
      result = source.ReadPolyArc(arc, &count, points + 2 * static_cast<size_t>(filled), vertices - filled);
      if (result == MapGis::kDeleted && rules.skipsDeletedArcs) continue;
      if (result == MapGis::kOutOfRange && count == 0) {
        Damaged(result, "the arc list names arc %d, which the file does not have", arc);
      } else if (result == MapGis::kOutOfRange && count > vertices - filled) {
        Damaged(result, "arc %d of %d points does not fit in the %d vertices left", arc, count, vertices - filled);
      }
      if (result != MapGis::kSuccess) break;
      if (count < 0 || count > vertices - filled) {
        result = Damaged(MapGis::kBadHead, "the arcs of the list hold more than its %d vertices", vertices);
        break;
      }
      filled += count;
      *reached = filled;
    } else if (j > 0 && j + 1 < n && nextRing < geom->partCount) {
      geom->partStart[nextRing] = filled;
      geom->partType[nextRing] = MapGis::kPartInnerRing;
      ++nextRing;
    }
  }
  return result;
}

}  // namespace

MapGisLong AssemblePolygon(const VectorFile& file, ArcSource& source, const AssemblyRules& rules, int index,
                           const MapGis::MAPGIS_RegInfo& record, MapGis::MAPGIS_RegInfo* rec,
                           MapGis::Geometry* geom, ReadScratch& scratch) {
  // One copy of the record sizes the arc numbers and reads them, so that
  // both always agree on the list's length.
  const MapGis::MAPGIS_RegInfo stored = record;
  if (stored.status != 1) return MapGis::kDeleted;
  int64_t entries = stored.arcListLength;
  if (entries < 1) return Damaged(MapGis::kBadArcList, "polygon %d has an empty arc list", index);
  if (rec != nullptr) *rec = stored;
  if (geom == nullptr) return MapGis::kSuccess;

  // The list sizes the arc numbers, so it must lie in the file before they are allocated.
  if (!file.Holds(kDataSection, stored.arcListOffset, entries * kEntryBytes)) {
    return Damaged(MapGis::kOutOfRange, "the arc list of polygon %d (%lld entries at %d) lies outside the data section",
                   index, static_cast<long long>(entries), stored.arcListOffset);
  }
  size_t n = static_cast<size_t>(entries - 1);
  std::vector<MapGisLong>& arcs = scratch.arcs;
  // Never empty: the arc list is read only into a buffer that exists.
  if (!ReadScratch::Fit(arcs, n > 0 ? n : 1)) {
    return NoMemory(MapGis::kOutOfMemory, "no memory for the %zu arc numbers of polygon %d", n, index);
  }
  MapGisLong total = 0;
  MapGisLong read = source.ReadPolyTopo(stored, &total, arcs.data());
  if (read != MapGis::kSuccess) return read;

  RingCount rings = CountRings(arcs, n);
  int64_t vertices = static_cast<int64_t>(total) - (1 + static_cast<int64_t>(rings.separators));
  if (vertices < 0) {
    return Damaged(MapGis::kBadArcList, "polygon %d declares %d vertices for %d rings", index, total, rings.rings);
  }
  // The vertex total is the file's word for what its arcs hold: a total far
  // beyond their points would cost time and memory for vertices that no file
  // stores (a few kilobytes of a hostile file would ask for millions). The
  // vertices the arcs leave unfilled stay (0, 0); there may be as many of
  // them as the arcs' points and the list's entries together, no more.
  const int64_t held = PointsOfListedArcs(source, arcs, n);
  if (vertices > 2 * (held + entries) || vertices > static_cast<int64_t>(file.size() / kPointBytes)) {
    return Damaged(MapGis::kOutOfRange, "polygon %d declares %lld vertices; the %zu arcs it lists hold %lld", index,
                   static_cast<long long>(vertices), n, static_cast<long long>(held));
  }
  int32_t vertexCount = static_cast<int32_t>(vertices);

  MapGisLong filled = FillPolygonHead(geom, rings.rings, vertexCount, rules);
  if (filled != MapGis::kSuccess) return filled;

  std::vector<double>& points = scratch.points;
  if (!ReadScratch::Fit(points, 2 * static_cast<size_t>(vertexCount > 0 ? vertexCount : 1))) {
    return NoMemory(MapGis::kBadHead, "no memory for the %d vertices of polygon %d", vertexCount, index);
  }
  int32_t reached = 0;
  MapGisLong result = WalkArcs(source, rules, arcs, n, vertexCount, points.data(), geom, &reached);
  // Vertices the arcs did not fill are (0, 0), whatever a failed read left there.
  std::fill(points.begin() + 2 * static_cast<ptrdiff_t>(reached), points.end(), 0.0);
  // Whatever the walk reached, every vertex goes into the geometry.
  CopyPointsWithExtent(points.data(), vertexCount, geom);
  scratch.Trim();
  return result;
}

}  // namespace terralith::reader
