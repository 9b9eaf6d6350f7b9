// The feature reads that go through the file and its record arrays alone.
#include "reader/feature_store.h"

#include <stdio.h>
#include <string.h>

#include "reader/arc_reading.h"
#include "reader/read_errors.h"
#include "terralith/errors.h"

namespace terralith::reader {

MapGisLong FeatureStore::ReadGeomInfo() {
  if (recordsLoaded_) return MapGis::kSuccess;
  if (damagedRecords_ != MapGis::kSuccess) {
    // Hosts that walk every index of a file that lies about its count come
    // here once per index: record the reason again only where it is not
    // still the last error.
    if (MapGis::LastErrorCategory() != MapGis::ErrorCategory::kDamagedFile ||
        strcmp(MapGis::LastErrorMessage(), damagedReason_) != 0) {
      Damaged(damagedRecords_, "%s", damagedReason_);
    }
    return damagedRecords_;
  }
  if (!file_.HasHead()) return MapGis::kOutOfRange;
  MapGisLong loaded = LoadRecordArrays();
  if (loaded != MapGis::kSuccess) {
    ReleaseRecordArrays();
    if (MapGis::LastErrorCategory() == MapGis::ErrorCategory::kDamagedFile) {
      damagedRecords_ = loaded;
      snprintf(damagedReason_, sizeof damagedReason_, "%s", MapGis::LastErrorMessage());
    }
    return loaded;
  }
  recordsLoaded_ = true;
  return MapGis::kSuccess;
}

void FeatureStore::ReleaseRecordArrays() {
  recordsLoaded_ = false;
  points_.Clear();
  lines_.Clear();
  polygons_.Clear();
  nodes_.Clear();
}

MapGisLong FeatureStore::GetNoteInfo(int i, char* text) {
  // Network files have no notes: the points of a network are built from nodes.
  if (!IsKind(MapGis::kPointFile) || !IsFeature(i, file_.counts().featureRecords)) return MapGis::kOutOfRange;
  const MapGis::MAPGIS_PntInfo* point = nullptr;
  MapGisLong found = StoredFeature(points_, i, &point);
  if (found != MapGis::kSuccess) return found;
  return notes_.Get(file_, *point, text);
}

MapGisLong FeatureStore::ReadLine(int i, LineReads reads, MapGis::MAPGIS_LineInfo* rec,
                                  MapGis::Geometry* geom) {
  if (!IsFeature(i, file_.counts().featureRecords)) return MapGis::kOutOfRange;
  const MapGis::MAPGIS_LineInfo* line = nullptr;
  MapGisLong found = StoredFeature(lines_, i, &line);
  if (found != MapGis::kSuccess) return found;
  // A point count the data section cannot hold is refused before geom is touched.
  return HandOutLine(file_, *line, rec, geom, reads, scratch_);
}

MapGisLong FeatureStore::ReadPolygon(int i, const AssemblyRules& rules, MapGis::MAPGIS_RegInfo* rec,
                                     MapGis::Geometry* geom) {
  if (!IsKind(MapGis::kPolygonFile) || !IsFeature(i, file_.counts().regionRecords)) {
    return MapGis::kOutOfRange;
  }
  const MapGis::MAPGIS_RegInfo* polygon = nullptr;
  MapGisLong found = StoredFeature(polygons_, i, &polygon);
  if (found != MapGis::kSuccess) return found;
  return AssemblePolygon(file_, *this, rules, i, *polygon, rec, geom, scratch_);
}

MapGisLong FeatureStore::ReadPolyTopo(const MapGis::MAPGIS_RegInfo& polygon, MapGisLong* first,
                                      MapGisLong* arcs) {
  return ReadArcList(file_, polygon, first, arcs);
}

MapGisLong FeatureStore::ReadPolyArc(int arc, MapGisLong* count, double* points, int capacity) {
  int64_t number = arc < 0 ? -static_cast<int64_t>(arc) : arc;
  if (number >= file_.counts().featureRecords) return MapGis::kOutOfRange;
  MapGisLong loaded = ReadGeomInfo();
  if (loaded != MapGis::kSuccess) return loaded;
  return ReadArcPoints(file_, lines_, arc, count, points, capacity);
}

}  // namespace terralith::reader
