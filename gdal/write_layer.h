#ifndef TERRALITH_GDAL_WRITE_LAYER_H
#define TERRALITH_GDAL_WRITE_LAYER_H

// One MapGIS file being written: a point, line, polygon or table file made
// through MapGis_Writer from the features OGR hands in.
//
// The writer needs every field declared before the first value, and a
// string field's width fixed once for all records, while OGR gives fields
// with no width and values one feature at a time. The layer therefore hands
// geometries to the writer as they come, keeps each record's values (already
// in the file's code page) until the file is finished, and then declares the
// fields as wide as their longest values and writes the values.

#include <memory>
#include <string>
#include <vector>

#include "field_names.h"
#include "geometry_conversion.h"
#include "cpl_string.h"
#include "ogrsf_frmts.h"
#include "once_warnings.h"
#include "terralith/writer.h"
#include "text.h"

namespace mapgis_ogr {

// File kinds the writer makes; kUndecided until the first geometry says.
enum class WriteKind { kUndecided = -1, kLine = 0, kPoint = 1, kPolygon = 2, kTable = 7 };

// The MapGIS kind that holds geometries of type t; kUndecided for types
// that say nothing (unknown, collections).
WriteKind KindForGeometryType(OGRwkbGeometryType t);
// ".WL", ".WT", ".WP" or ".WB".
const char* ExtensionOf(WriteKind kind);

struct WriteOptions {
  Encoding encoding;
  CoordinateScale scale;                     // stored to reported coordinates
  MapGis::MAP_PARAstruct projection;         // the new file's projection block
  const OGRSpatialReference* srs = nullptr;  // what the block says, for the layer's definition
  bool scaleGiven = false;  // the user's SCALE, which wins over one the source layer carries
  bool srsGiven = false;    // the layer came with a spatial reference (of the tables or not)
};

class WriteLayer final : public OGRLayer {
 public:
  // `path` is the file to create; `kind` may be undecided, with `fallback`
  // the kind to take when no geometry ever decides.
  WriteLayer(const std::string& name, const std::string& path, WriteKind kind, WriteKind fallback,
             const WriteOptions& options);
  ~WriteLayer() override;

  // The path still lacks its extension, which the kind decides once known.
  void ExtensionFollowsKind() { extensionFollowsKind_ = true; }
  // Creates the file when the kind is known; false after a failure (reported).
  bool Start();
  // Declares the fields, writes the values and the file. False after a
  // failure, which is reported.
  bool Finish();

  OGRFeatureDefn* GetLayerDefn() override { return defn_; }
  void ResetReading() override {}
  OGRFeature* GetNextFeature() override { return nullptr; }
  OGRErr CreateField(OGRFieldDefn* field, int approxOK) override;
  OGRErr ICreateFeature(OGRFeature* feature) override;
  int TestCapability(const char* capability) override;
  // A MAPGIS domain (as read layers carry it: the source file's projection
  // block and scale) is taken for the file when it comes before the first
  // feature; other domains are kept as any layer keeps them.
  CPLErr SetMetadata(char** metadata, const char* domain) override;
  CPLErr SetMetadataItem(const char* name, const char* value, const char* domain) override;

 private:
  struct Field {
    std::string name;        // as OGR gives it (UTF-8)
    std::string storedName;  // in the file's code page
    OGRFieldType type;
    OGRFieldSubType subType;
    int ogrWidth;
    int ogrPrecision;
    size_t longest = 0;    // stored bytes of the longest value (strings, binary)
    bool fitsLong = true;  // 64-bit integers that all fit in 32 bits
    int column = -1;       // index in the MapGIS table; -1 for the note
    int storedType = 0;    // MapGIS type code and width, once declared
    int storedWidth = 0;
    int empty = 0;       // values not set or null, stored as zero or empty
    int lostCharacters = 0;  // characters the code page lacks, stored as '?'
  };

  bool Create(WriteKind kind);
  // Creates the file once the first feature (or the end) comes, so that
  // whatever fails before leaves the target as it was.
  bool OpenWriter();
  // Takes the projection block and scale the source layer carries.
  void TakeCarried();
  // Text in the file's code page, counting what it lacks against f.
  std::string Stored(const std::string& utf8, Field& f);
  void WarnLosses();
  // Gives a field a column of the table (in declaration order) under a name that fits.
  void Name(Field& f);
  // The geometry as the stored features it becomes; each returns the number
  // of features stored (several for multi-part points and lines).
  int StoreGeometry(const OGRGeometry* geometry, const std::string& note);
  int StorePoints(const OGRGeometry* geometry, const std::string& note);
  int StoreLines(const OGRGeometry* geometry);
  int StorePolygon(const OGRGeometry* geometry);
  std::string EncodeValues(OGRFeature* feature, std::string* note);
  bool WriteValues();

  std::string path_;
  WriteKind kind_;
  WriteKind fallback_;
  WriteOptions options_;
  OGRFeatureDefn* defn_;
  std::vector<Field> fields_;
  FieldNamer namer_;
  OnceWarnings warnings_;
  std::unique_ptr<MapGis::MapGis_Writer> writer_;
  CPLStringList carried_;  // the MAPGIS metadata domain given before the first feature
  bool extensionFollowsKind_ = false;
  bool failed_ = false;
  bool finished_ = false;
  // Each stored record's values, field after field: a 4-byte length, then
  // the bytes.
  std::vector<std::string> records_;
  StoredShape shape_;
};

}  // namespace mapgis_ogr

#endif
