// The held reader's file, head and count operations, and its topology
// records.
#include "reader/held_reader.h"

#include "terralith/results.h"

namespace terralith::reader {
namespace {

// The section GetTopoInfo loads its records from, beginning at offset 0 of that section.
constexpr int kTopologySection = 3;
// A count operation's answer on a file without the element it counts.
constexpr int kNotThisKind = -1;

}  // namespace

// Whatever an earlier file left behind is let go before the new one is opened. AdoptHead runs even
// when opening failed: without a head it leaves tableKind_ at -1, so no attribute table counts as
// chosen.
MapGisLong HeldReader::Open(const wchar_t* path) {
  Close();
  MapGisLong opened = file_.Open(path, policy_.open);
  AdoptHead();
  return opened;
}

MapGisLong HeldReader::ReadHeadInfo() {
  // Sections may lie elsewhere in the head read now: nothing loaded before stays.
  ReleaseTables();
  MapGisLong read = file_.ReadHeadInfo(policy_.open);
  AdoptHead();
  return read;
}

// Sets kind_ and tableKind_ afresh, so a switch made by ReadAsPolyArc or a table chosen through
// SetAttributeType lasts only until the next Open, ReadHeadInfo or Close.
void HeldReader::AdoptHead() {
  kind_ = file_.kind();
  tableKind_ = -1;
  if (!file_.HasHead()) return;
  tableKind_ = kind_ == MapGis::kNetworkFile ? policy_.networkTable : DefaultTableKind(kind_);
}

void HeldReader::Close() {
  file_.Close();
  ReleaseTables();
  kind_ = 0;
  tableKind_ = -1;
}

void HeldReader::ReleaseTables() {
  ForgetRecordArrays();
  controlPoints_.Clear();
  topology_.Clear();
  notes_.Clear();
  scratch_.Clear();
  ClearAttrBuffer();
  lastValue_ = MapGis::kSuccess;
}

int HeldReader::GetShapeType() const {
  if (!file_.HasHead()) return -1;
  // kind_ is the kind the file reads as, so after ReadAsPolyArc a polygon file answers as a line
  // file here and in the switch below.
  if (policy_.shapeType == ShapeAnswer::kFileKind) return kind_;
  switch (kind_) {
    case MapGis::kPointFile: return MapGis::kShapePoint;
    case MapGis::kLineFile: return MapGis::kShapeLine;
    case MapGis::kPolygonFile: return MapGis::kShapePolygon;
    case MapGis::kNetworkFile: return MapGis::kShapeLine;  // its arcs
    default: return -1;                                    // a table has no shape
  }
}

int HeldReader::Report(int32_t records, int32_t elements, int* count) {
  if (count != nullptr) {
    // Widened first because the smallest int32_t minus one would overflow. 5 records give 4
    // features; 0 records give -1, written as 0.
    int64_t features = static_cast<int64_t>(records) - 1;
    *count = features < 0 ? 0 : static_cast<int>(features);
  }
  return elements;
}

int HeldReader::CountPoints(int* count) const {
  const MapGis::MAPGIS_Element& c = file_.counts();
  // Under kAnyKind this branch also takes network files, whose feature records are arcs; the node
  // counts below are reached only under the other scope.
  if (policy_.counts == CountScope::kAnyKind || IsKind(MapGis::kPointFile)) {
    return Report(c.featureRecords, c.featureCount, count);
  }
  if (IsKind(MapGis::kNetworkFile)) return Report(c.nodeRecords, c.nodeCount, count);
  return kNotThisKind;
}

int HeldReader::CountArcs(int* count) const {
  const MapGis::MAPGIS_Element& c = file_.counts();
  bool hasArcs = IsKind(MapGis::kLineFile) || IsKind(MapGis::kPolygonFile) || IsKind(MapGis::kNetworkFile);
  if (policy_.counts == CountScope::kAnyKind || hasArcs) {
    return Report(c.featureRecords, c.featureCount, count);
  }
  return kNotThisKind;
}

int HeldReader::CountPolygons(int* count) const {
  const MapGis::MAPGIS_Element& c = file_.counts();
  if (policy_.counts == CountScope::kAnyKind || IsKind(MapGis::kPolygonFile)) {
    return Report(c.regionRecords, c.regionCount, count);
  }
  return kNotThisKind;
}

int HeldReader::CountNodes(int* count) const {
  const MapGis::MAPGIS_Element& c = file_.counts();
  if (policy_.counts == CountScope::kAnyKind || IsKind(MapGis::kNetworkFile)) {
    return Report(c.nodeRecords, c.nodeCount, count);
  }
  return kNotThisKind;
}

// One 24-byte record per arc record, record 0 included, read whole on first use.
MapGisLong HeldReader::GetTopoInfo(int n, MapGis::MAPGIS_Topology* topo) {
  int32_t records = file_.counts().featureRecords;
  if (n < 0 || n >= records) return MapGis::kOutOfRange;
  if (!topology_.loaded()) {
    MapGisLong loaded = topology_.Load(file_, kTopologySection, 0, records, "topology records");
    if (loaded != MapGis::kSuccess) return loaded;
  }
  const MapGis::MAPGIS_Topology* record = topology_.At(n);
  if (record == nullptr) return MapGis::kOutOfRange;
  if (topo != nullptr) *topo = *record;
  return MapGis::kSuccess;
}

}  // namespace terralith::reader
