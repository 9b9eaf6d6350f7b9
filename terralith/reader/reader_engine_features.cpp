// The engine's feature operations. Each checks that it fits the file's kind
// and that the index names a feature (feature i is record i + 1), loads the
// record arrays on first use, and hands the rest to the shared steps.
#include "reader/feature_geometry.h"
#include "reader/reader_engine.h"
#include "reader/network_nodes.h"
#include "terralith/results.h"

namespace terralith::reader {

MapGisLong ReaderEngine::LoadRecordArrays() {
  const MapGis::MAPGIS_Element& counts = file_.counts();
  switch (kind_) {
    case MapGis::kPointFile:
      return points_.Load(file_, kRecordSection, 0, counts.featureRecords, "point records");
    case MapGis::kLineFile:
      return lines_.Load(file_, kRecordSection, 0, counts.featureRecords, "line records");
    case MapGis::kPolygonFile: {
      MapGisLong loaded = lines_.Load(file_, kRecordSection, 0, counts.featureRecords, "arc records");
      if (loaded != MapGis::kSuccess) return loaded;
      return polygons_.Load(file_, kPolygonSection, 0, counts.regionRecords, "polygon records");
    }
    case MapGis::kNetworkFile: {
      MapGisLong loaded = LoadNodes();
      if (loaded != MapGis::kSuccess) return loaded;
      return lines_.Load(file_, kRecordSection, 0, counts.featureRecords, "arc records");
    }
    case MapGis::kTableFile:
      return policy_.geometryOfTable;  // it has no feature records
    default:
      return MapGis::kNoTable;
  }
}

MapGisLong ReaderEngine::LoadNodes() {
  int32_t records = file_.counts().nodeRecords;
  if (policy_.nodes == NodeRecords::kServedOneByOne) {
    return nodes_.Load(file_, kNodeSection, 0, records, "node records");
  }
  RecordTable<MapGis::MAPGIS_NetPntInfo> nodes;
  MapGisLong loaded = nodes.Load(file_, kNodeSection, 0, records, "node records");
  if (loaded != MapGis::kSuccess) return loaded;
  return BuildPointsOfNodes(file_, nodes, &points_);
}

MapGisLong ReaderEngine::ReadPointInfo(int i, MapGis::MAPGIS_PntInfo* rec, MapGis::Geometry* geom) {
  bool nodesAsPoints = policy_.nodes == NodeRecords::kBuiltIntoPoints && IsKind(MapGis::kNetworkFile);
  if (!IsKind(MapGis::kPointFile) && !nodesAsPoints) return MapGis::kOutOfRange;
  const MapGis::MAPGIS_Element& counts = file_.counts();
  if (!IsFeature(i, nodesAsPoints ? counts.nodeRecords : counts.featureRecords)) return MapGis::kOutOfRange;
  const MapGis::MAPGIS_PntInfo* point = nullptr;
  MapGisLong found = StoredFeature(points_, i, &point);
  if (found != MapGis::kSuccess) return found;
  return HandOutPoint(*point, rec, geom);
}

MapGisLong ReaderEngine::ReadNetPointInfo(int i, MapGis::MAPGIS_PntInfo* rec, MapGis::Geometry* geom) {
  if (policy_.nodes != NodeRecords::kServedOneByOne || !IsKind(MapGis::kNetworkFile) ||
      !IsFeature(i, file_.counts().nodeRecords)) {
    return MapGis::kOutOfRange;
  }
  const MapGis::MAPGIS_NetPntInfo* node = nullptr;
  MapGisLong found = StoredFeature(nodes_, i, &node);
  if (found != MapGis::kSuccess) return found;
  if (node->status != 1) return MapGis::kDeleted;
  if (rec != nullptr) {
    StyleBlock block;
    MapGisLong read = ReadStyleBlock(file_, *node, &block);
    if (read != MapGis::kSuccess) return read;
    ServePointOfNode(*node, block, rec);
  }
  if (geom == nullptr) return MapGis::kSuccess;
  return FillPointGeometry(geom, node->x, node->y);
}

MapGisLong ReaderEngine::ReadArcInfo(int i, MapGis::MAPGIS_LineInfo* rec, MapGis::Geometry* geom) {
  bool hasArcs = IsKind(MapGis::kLineFile) || IsKind(MapGis::kPolygonFile) || IsKind(MapGis::kNetworkFile);
  if (!hasArcs) return MapGis::kOutOfRange;
  return ReadLine(i, policy_.lines, rec, geom);
}

MapGisLong ReaderEngine::ReadPolygonInfo(int i, MapGis::MAPGIS_RegInfo* rec, MapGis::Geometry* geom) {
  return ReadPolygon(i, policy_.polygons, rec, geom);
}

void ReaderEngine::ReadAsPolyArc() {
  if (kind_ == MapGis::kPointFile) return;
  kind_ = MapGis::kLineFile;
  // The arcs' table from now on; a table of another kind loaded before is let
  // go by the next attribute call rather than answering for the arcs.
  tableKind_ = DefaultTableKind(MapGis::kLineFile);
}

}  // namespace terralith::reader
