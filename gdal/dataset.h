#ifndef TERRALITH_GDAL_DATASET_H
#define TERRALITH_GDAL_DATASET_H

// A MapGIS dataset: one file opened for reading (one layer; a network file
// two, its arcs and its nodes), a project file opened for reading (the
// layers of every file it lists), or a file or folder being written (one
// file per layer).

#include <memory>
#include <string>
#include <vector>

#include "gdal_priv.h"
#include "ogrsf_frmts.h"
#include "projection.h"
#include "read_layer.h"
#include "text.h"
#include "write_layer.h"

namespace mapgis_ogr {

class Dataset final : public GDALDataset {
 public:
  static int Identify(GDALOpenInfo* info);
  static GDALDataset* Open(GDALOpenInfo* info);
  // Sets the file aside (set_aside.h) rather than deleting it at once.
  static CPLErr Delete(const char* name);
  static GDALDataset* Create(const char* name, int xSize, int ySize, int bands, GDALDataType type,
                             char** options);

  int GetLayerCount() override { return static_cast<int>(layers_.size()); }
  OGRLayer* GetLayer(int index) override;
  OGRLayer* GetLayerByName(const char* name) override;
  OGRErr DeleteLayer(int index) override;
  int TestCapability(const char* capability) override;

 protected:
  OGRLayer* ICreateLayer(const char* name, OGRSpatialReference* srs, OGRwkbGeometryType type,
                         char** options) override;

 private:
  struct OpenSettings {
    ReadOptions read;
    bool stored = false;        // COORDINATES=STORED
    bool ignoreDamage = false;  // DAMAGED_TABLE=IGNORE
    GIntBig heldLimit = 0;      // HELD_LIMIT_MB in bytes: larger files are read through windows
  };
  // Adds the layers of one vector file of the given kind (its head's), or
  // of every file a project lists; false (reported) when one cannot be read.
  bool AddFile(const char* path, int kind, const std::string& stem, const OpenSettings& settings);
  bool AddProject(const char* path, const OpenSettings& settings);

  // The projection block and scale of a new layer's file from its spatial
  // reference and the SCALE option; false (reported) for a bad option.
  bool ProjectionFor(const std::string& layer, const OGRSpatialReference* srs, char** options,
                     WriteOptions* out) const;

  std::vector<std::unique_ptr<OGRLayer>> layers_;
  bool writing_ = false;
  bool update_ = false;  // a single file opened for update: its layer may be replaced
  bool folder_ = false;                         // writing one file per layer into a folder
  WriteKind fileKind_ = WriteKind::kUndecided;  // writing one file: the kind its extension names
  Encoding encoding_;
  ExtraEllipsoids ellipsoids_;  // codes the user adds to the table (ELLIPSOID_CODES)
  std::string scale_ = "1000";  // the SCALE creation option of the dataset
  bool scaleGiven_ = false;
};

}  // namespace mapgis_ogr

#endif
