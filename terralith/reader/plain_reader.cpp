// The plain reader's file, head and feature operations. Each operation checks
// that it fits the file's kind and that the index names a feature (feature i
// is record i + 1), loads what it needs on first use, and hands the rest to
// the shared steps.
#include "reader/plain_reader.h"

#include "reader/feature_geometry.h"
#include "terralith/results.h"

namespace terralith::reader {
namespace {

// The plain reader reads no network files and lets go of a file whose head
// is damaged at once.
constexpr OpenRules kOpenRules{false, false, platform::ReadWindows{}, false};

}  // namespace

MapGisLong PlainReader::Open(const wchar_t* path) {
  Close();
  return file_.Open(path, kOpenRules);
}

MapGisLong PlainReader::ReadHeadInfo() { return file_.ReadHeadInfo(kOpenRules); }

void PlainReader::Close() {
  file_.Close();
  ReleaseTables();
}

void PlainReader::ReleaseTables() {
  ForgetRecordArrays();
  controlPoints_.Clear();
  labels_.Clear();
  notes_.Clear();
  scratch_.Clear();
  table_.Clear();
  currentRecord_ = -1;
  lastValue_ = MapGis::kSuccess;
  std::vector<uint8_t>().swap(recordBuffer_);
  value_.Clear();
}

int PlainReader::GetInfo(int* count, int* shapeType, int* ticCount) const {
  const MapGis::MAPGIS_Element& counts = file_.counts();
  bool polygons = IsKind(MapGis::kPolygonFile);
  if (count != nullptr) {
    int64_t features = static_cast<int64_t>(polygons ? counts.regionRecords : counts.featureRecords) - 1;
    *count = features < 0 ? 0 : static_cast<int>(features);
  }
  if (shapeType != nullptr && file_.HasHead()) {
    switch (file_.kind()) {
      case MapGis::kLineFile: *shapeType = MapGis::kShapeLine; break;
      case MapGis::kPointFile: *shapeType = MapGis::kShapePoint; break;
      case MapGis::kPolygonFile: *shapeType = MapGis::kShapePolygon; break;
      default: break;  // a table file has no shape
    }
  }
  if (ticCount != nullptr) *ticCount = file_.ticLocator().ticCount;
  return polygons ? counts.regionCount : counts.featureCount;
}

// Labels are 16-byte entries read from the start of section 0, one per arc
// record; polygon i takes entry i.
MapGisLong PlainReader::GetPolyLab(int i, MapGis::MAPGIS_RegExt* label) {
  if (!IsKind(MapGis::kPolygonFile) || !IsFeature(i, file_.counts().regionRecords)) {
    return MapGis::kOutOfRange;
  }
  if (!labels_.loaded()) {
    MapGisLong loaded = labels_.Load(file_, kRecordSection, 0, file_.counts().featureRecords, "labels");
    if (loaded != MapGis::kSuccess) return loaded;
  }
  const MapGis::MAPGIS_RegExt* entry = labels_.At(i);
  if (entry == nullptr) return MapGis::kOutOfRange;
  if (label != nullptr) *label = *entry;
  return MapGis::kSuccess;
}

// A table file has no records to load.
MapGisLong PlainReader::LoadRecordArrays() {
  return file_.kind() == MapGis::kTableFile ? MapGis::kSuccess : LoadOwnRecords(file_.kind());
}

MapGisLong PlainReader::ReadPointInfo(int i, MapGis::MAPGIS_PntInfo* rec, MapGis::Geometry* geom) {
  if (!IsKind(MapGis::kPointFile) || !IsFeature(i, file_.counts().featureRecords)) return MapGis::kOutOfRange;
  const MapGis::MAPGIS_PntInfo* point = nullptr;
  MapGisLong found = StoredFeature(points_, i, &point);
  if (found != MapGis::kSuccess) return found;
  return HandOutPoint(*point, rec, geom);
}

MapGisLong PlainReader::ReadArcInfo(int i, MapGis::MAPGIS_LineInfo* rec, MapGis::Geometry* geom) {
  // On a polygon file the lines are the file's arcs.
  if (!(IsKind(MapGis::kLineFile) || IsKind(MapGis::kPolygonFile))) return MapGis::kOutOfRange;
  return ReadLine(i, LineReads::kPerCoordinate, rec, geom);
}

MapGisLong PlainReader::ReadPolygonInfo(int i, MapGis::MAPGIS_RegInfo* rec, MapGis::Geometry* geom) {
  return ReadPolygon(i, AssemblyRules{}, rec, geom);
}

}  // namespace terralith::reader
