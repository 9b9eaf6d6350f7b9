#ifndef TERRALITH_GDAL_FIELD_READING_H
#define TERRALITH_GDAL_FIELD_READING_H

// The attribute table of a MapGIS layer as OGR fields: the field definitions
// made from the table's field records, and the values of one record.
//
//   string, text          OFTString, recoded from the file's code page to UTF-8
//   byte, long            OFTInteger;  short: OFTInteger of subtype Int16
//   float                 OFTReal of subtype Float32;  double: OFTReal
//   bool                  OFTInteger of subtype Boolean
//   date                  OFTDate: int16 year, uint8 month, uint8 day
//   time                  OFTTime: uint8 hour, uint8 minute, f64 second
//   binary, timestamp     OFTBinary, as stored (so is any other type code)

#include <string>
#include <vector>

#include "ogr_feature.h"
#include "feature_source.h"
#include "text.h"

namespace mapgis_ogr {

class FieldReader {
 public:
  // Reads the field records of the reader's table in use and adds one field
  // definition per field to defn. A file without a table gives no fields.
  void Describe(FeatureSource& reader, const Encoding& encoding, OGRFeatureDefn* defn);
  // Fills the fields of feature from attribute record `record`; a record the
  // table does not hold leaves them unset. The first field filled is
  // `firstField` of the feature's definition. Fields marked ignored at the
  // last FollowIgnored are not read.
  void Fill(FeatureSource& reader, int record, OGRFeature* feature);
  // Takes which fields the definition marks ignored (after SetIgnoredFields).
  void FollowIgnored(const OGRFeatureDefn* defn);

  int count() const { return static_cast<int>(fields_.size()); }

 private:
  struct Binding {
    int type;   // MapGIS type code
    int width;  // bytes
    bool ignored;
  };
  std::vector<Binding> fields_;
  int firstField_ = 0;
  int records_ = 0;
  Utf8Recoder text_;  // string and text values
};

}  // namespace mapgis_ogr

#endif
