#ifndef TERRALITH_GDAL_READ_LAYER_H
#define TERRALITH_GDAL_READ_LAYER_H

// One layer of a MapGIS file opened for reading: the points, lines or
// polygons of a point, line or polygon file, the arcs or the nodes of a
// network file, or the records of a table file.
//
// Each layer reads through a reader of its own (feature_source.h), so that
// the two layers of a network file keep their own attribute tables. Feature ids are the feature indexes
// the library uses (0 for the first); deleted features are skipped.

#include <memory>
#include <string>
#include <vector>

#include "field_reading.h"
#include "geometry_conversion.h"
#include "ogrsf_frmts.h"
#include "feature_source.h"
#include "text.h"

namespace mapgis_ogr {

// What a reading layer is told by its dataset.
struct ReadOptions {
  Encoding encoding;
  CoordinateScale scale;               // stored to reported coordinates
  OGRSpatialReference* srs = nullptr;  // shared, may be null
};

class ReadLayer final : public OGRLayer {
 public:
  // Takes a reader that has opened the file.
  ReadLayer(std::unique_ptr<FeatureSource> reader, LayerRole role, const std::string& name,
            const ReadOptions& options);
  ~ReadLayer() override;

  OGRFeatureDefn* GetLayerDefn() override { return defn_; }
  void ResetReading() override { next_ = 0; }
  OGRFeature* GetNextFeature() override;
  OGRFeature* GetFeature(GIntBig fid) override;
  OGRErr SetNextByIndex(GIntBig index) override;
  GIntBig GetFeatureCount(int force) override;
  OGRErr GetExtent(OGREnvelope* extent, int force) override;
  OGRErr GetExtent(int geomField, OGREnvelope* extent, int force) override {
    return OGRLayer::GetExtent(geomField, extent, force);
  }
  int TestCapability(const char* capability) override;
  OGRErr SetIgnoredFields(const char** fields) override;
  // A MapGIS file is written whole, never appended to: both say so.
  OGRErr ICreateFeature(OGRFeature* feature) override;
  OGRErr CreateField(OGRFieldDefn* field, int approxOK) override;
  // EMPTIED_FEATURES in the MAPGIS domain: how many features read so far
  // had a geometry that could not be read and came out empty.
  const char* GetMetadataItem(const char* name, const char* domain) override;

 private:
  enum class Outcome { kFeature, kDeleted, kFailed };
  // Feature i with its geometry and attributes into *out.
  Outcome Read(int index, OGRFeature** out);
  // The record of feature i alone: in use, deleted, or unreadable.
  MapGisLong ReadRecordOnly(int index);
  void AddGeometry(int index, OGRFeature* feature);
  void WarnBroken(int index, const char* what);
  bool Filtered() const { return m_poFilterGeom != nullptr || m_poAttrQuery != nullptr; }

  std::unique_ptr<FeatureSource> reader_;
  LayerRole role_;
  ReadOptions options_;
  OGRFeatureDefn* defn_;
  FieldReader fields_;
  int noteField_ = -1;  // the note text of a point file's points
  bool noteIgnored_ = false;
  int count_ = 0;       // features, deleted ones included
  int deleted_ = -1;    // counted on first need
  int next_ = 0;
  int warnings_ = 0;
  std::vector<bool> emptied_;  // by feature index, each counted once however often read
  int emptiedCount_ = 0;
  std::string emptiedText_;
  MapGis::Geometry* geometry_;
  RingScratch rings_;
  Utf8Recoder text_;  // the note texts
};

}  // namespace mapgis_ogr

#endif
