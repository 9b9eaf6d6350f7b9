#include "reader/polygon_assembly.h"

#include <stddef.h>

#include <algorithm>
#include <vector>

#include "platform/memory.h"
#include "reader/feature_geometry.h"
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
      if (result != MapGis::kSuccess) break;
      if (count < 0 || count > vertices - filled) {
        result = MapGis::kBadHead;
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

MapGisLong AssemblePolygon(const VectorFile& file, ArcSource& source, const AssemblyRules& rules,
                           const MapGis::MAPGIS_RegInfo& stored, MapGis::MAPGIS_RegInfo* rec,
                           MapGis::Geometry* geom, ReadScratch& scratch) {
  if (stored.status != 1) return MapGis::kDeleted;
  int64_t entries = stored.arcListLength;
  if (entries < 1) return MapGis::kBadArcList;
  if (rec != nullptr) *rec = stored;
  if (geom == nullptr) return MapGis::kSuccess;

  // The list sizes the arc numbers, so it must lie in the file before they are allocated.
  if (!file.Holds(kDataSection, stored.arcListOffset, entries * kEntryBytes)) return MapGis::kOutOfRange;
  size_t n = static_cast<size_t>(entries - 1);
  std::vector<MapGisLong>& arcs = scratch.arcs;
  // Never empty: the arc list is read only into a buffer that exists.
  if (!ReadScratch::Fit(arcs, n > 0 ? n : 1)) return MapGis::kOutOfMemory;
  MapGisLong total = 0;
  MapGisLong read = source.ReadPolyTopo(stored, &total, arcs.data());
  if (read != MapGis::kSuccess) return read;

  RingCount rings = CountRings(arcs, n);
  int64_t vertices = static_cast<int64_t>(total) - (1 + static_cast<int64_t>(rings.separators));
  if (vertices < 0) return MapGis::kBadArcList;
  if (vertices > static_cast<int64_t>(file.size() / kPointBytes)) return MapGis::kOutOfRange;
  int32_t vertexCount = static_cast<int32_t>(vertices);

  MapGisLong filled = FillPolygonHead(geom, rings.rings, vertexCount, rules);
  if (filled != MapGis::kSuccess) return filled;

  std::vector<double>& points = scratch.points;
  if (!ReadScratch::Fit(points, 2 * static_cast<size_t>(vertexCount > 0 ? vertexCount : 1))) {
    return MapGis::kBadHead;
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
