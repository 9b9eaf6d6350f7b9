// The engine's file, head and count operations, its topology records and
// its polygon labels.
#include "reader/reader_engine.h"

#include "terralith/results.h"

namespace terralith::reader {
namespace {

constexpr int kTopologySection = 3;
// A count operation's answer on a file without the element it counts.
constexpr int kNotThisKind = -1;

// The shape of the features of a file kind; -1 for a table, which has none.
int ShapeOfKind(uint16_t kind) {
  switch (kind) {
    case MapGis::kPointFile: return MapGis::kShapePoint;
    case MapGis::kLineFile: return MapGis::kShapeLine;
    case MapGis::kPolygonFile: return MapGis::kShapePolygon;
    case MapGis::kNetworkFile: return MapGis::kShapeLine;  // its arcs
    default: return -1;
  }
}

}  // namespace

MapGisLong ReaderEngine::Open(const wchar_t* path) {
  Close();
  MapGisLong opened = file_.Open(path, policy_.open);
  AdoptHead();
  return opened;
}

MapGisLong ReaderEngine::ReadHeadInfo() {
  // Sections may lie elsewhere in the head read now: under a held policy
  // nothing loaded before stays (the windowed reader keeps what it loaded).
  if (policy_.headReadReleases) ReleaseTables();
  MapGisLong read = file_.ReadHeadInfo(policy_.open);
  AdoptHead();
  return read;
}

void ReaderEngine::AdoptHead() {
  kind_ = file_.kind();
  tableKind_ = -1;
  if (!file_.HasHead()) return;
  tableKind_ = kind_ == MapGis::kNetworkFile ? policy_.networkTable : DefaultTableKind(kind_);
}

void ReaderEngine::Close() {
  file_.Close();
  ReleaseTables();
  kind_ = 0;
  tableKind_ = -1;
}

void ReaderEngine::ReleaseTables() {
  ForgetRecordArrays();
  controlPoints_.Clear();
  topology_.Clear();
  labels_.Clear();
  notes_.Clear();
  scratch_.Clear();
  ClearAttrBuffer();
  lastValue_ = MapGis::kSuccess;
}

int ReaderEngine::GetShapeType() const {
  if (!file_.HasHead()) return -1;
  if (policy_.shapeType == ShapeAnswer::kFileKind) return kind_;
  return ShapeOfKind(kind_);
}

int ReaderEngine::GetInfo(int* count, int* shapeType, int* ticCount) const {
  const MapGis::MAPGIS_Element& counts = file_.counts();
  bool polygons = IsKind(MapGis::kPolygonFile);
  if (count != nullptr) {
    int64_t features = static_cast<int64_t>(polygons ? counts.regionRecords : counts.featureRecords) - 1;
    *count = features < 0 ? 0 : static_cast<int>(features);
  }
  // A table file has no shape: shapeType stays as it was.
  const int shape = ShapeOfKind(kind_);
  if (shapeType != nullptr && file_.HasHead() && shape > 0) *shapeType = shape;
  if (ticCount != nullptr) *ticCount = file_.ticLocator().ticCount;
  return polygons ? counts.regionCount : counts.featureCount;
}

int ReaderEngine::Report(int32_t records, int32_t elements, int* count) {
  if (count != nullptr) {
    int64_t features = static_cast<int64_t>(records) - 1;
    *count = features < 0 ? 0 : static_cast<int>(features);
  }
  return elements;
}

int ReaderEngine::CountPoints(int* count) const {
  const MapGis::MAPGIS_Element& c = file_.counts();
  if (policy_.counts == CountScope::kAnyKind || IsKind(MapGis::kPointFile)) {
    return Report(c.featureRecords, c.featureCount, count);
  }
  if (IsKind(MapGis::kNetworkFile)) return Report(c.nodeRecords, c.nodeCount, count);
  return kNotThisKind;
}

int ReaderEngine::CountArcs(int* count) const {
  const MapGis::MAPGIS_Element& c = file_.counts();
  bool hasArcs = IsKind(MapGis::kLineFile) || IsKind(MapGis::kPolygonFile) || IsKind(MapGis::kNetworkFile);
  if (policy_.counts == CountScope::kAnyKind || hasArcs) {
    return Report(c.featureRecords, c.featureCount, count);
  }
  return kNotThisKind;
}

int ReaderEngine::CountPolygons(int* count) const {
  const MapGis::MAPGIS_Element& c = file_.counts();
  if (policy_.counts == CountScope::kAnyKind || IsKind(MapGis::kPolygonFile)) {
    return Report(c.regionRecords, c.regionCount, count);
  }
  return kNotThisKind;
}

int ReaderEngine::CountNodes(int* count) const {
  const MapGis::MAPGIS_Element& c = file_.counts();
  if (policy_.counts == CountScope::kAnyKind || IsKind(MapGis::kNetworkFile)) {
    return Report(c.nodeRecords, c.nodeCount, count);
  }
  return kNotThisKind;
}

// One 24-byte record per arc record, record 0 included, read whole on first use.
MapGisLong ReaderEngine::GetTopoInfo(int n, MapGis::MAPGIS_Topology* topo) {
  int32_t records = file_.counts().featureRecords;
  if (n < 0 || n >= records) return MapGis::kOutOfRange;
  MapGisLong loaded = topology_.LoadOnce(file_, kTopologySection, 0, records, "topology records");
  return loaded != MapGis::kSuccess ? loaded : CopyRecord(topology_, n, topo);
}

// Labels are 16-byte entries read from the start of section 0, one per arc
// record; polygon i takes entry i.
MapGisLong ReaderEngine::GetPolyLab(int i, MapGis::MAPGIS_RegExt* label) {
  if (!IsKind(MapGis::kPolygonFile) || !IsFeature(i, file_.counts().regionRecords)) {
    return MapGis::kOutOfRange;
  }
  MapGisLong loaded = labels_.LoadOnce(file_, kRecordSection, 0, file_.counts().featureRecords, "labels");
  return loaded != MapGis::kSuccess ? loaded : CopyRecord(labels_, i, label);
}

}  // namespace terralith::reader
