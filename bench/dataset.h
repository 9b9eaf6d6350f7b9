#ifndef TERRALITH_BENCH_DATASET_H
#define TERRALITH_BENCH_DATASET_H

/* The features of the benchmark datasets, made the same way every time from
 * the feature index alone: polygons of 1 to 3 rings of about 20 vertices,
 * points with note texts, lines of 50 points, each with the same ten fields,
 * one of every value type. The MapGIS files and the GDAL copies of them are
 * written from these features, so every reader reads the same data. */

#include <stdint.h>

#include <string>
#include <vector>

#include "terralith/terralith.h"

namespace bench {

enum class Kind { kPolygons, kPoints, kLines };

/* "polygons", "points" or "lines"; false for any other name. */
bool KindFromName(const std::string& name, Kind* kind);
const char* KindName(Kind kind);
/* File extension of the MapGIS file of that kind: "WP", "WT" or "WL". */
const char* MapGisExtension(Kind kind);
int MapGisKind(Kind kind);

/* One feature as a host holds it: x and y of every vertex, its parts (ring
 * starts and part types), and a point's note text. */
struct Feature {
  std::vector<double> x, y;
  std::vector<int32_t> partStart, partType;
  std::string note;
};

/* Feature i of a dataset of that kind. Rings are closed (the last vertex
 * repeats the first); holes wind the other way round. */
void MakeFeature(Kind kind, int i, Feature* feature);

/* The ten fields, in order: one of each value type. */
struct FieldLayout {
  const wchar_t* name;
  const char* narrowName;
  int type;   // MapGIS field type code
  int width;  // bytes in a record
};
constexpr int kFieldCount = 10;
extern const FieldLayout kFields[kFieldCount];

/* The values of feature i. */
struct Values {
  std::string name;      // string, up to 24 bytes
  uint8_t category;      // byte
  int16_t code;          // short
  int32_t id;            // long
  float ratio;           // float
  double area;           // double
  int year, month, day;  // date
  int hour, minute;      // time, with seconds
  double seconds;
  bool valid;            // bool
  std::string remark;    // text, up to 40 bytes
};
void MakeValues(int i, Values* values);

/* The stored bytes of a date (year as int16, month, day) and of a time
 * (hour, minute, seconds as f64). */
void DateBytes(const Values& v, uint8_t out[4]);
void TimeBytes(const Values& v, uint8_t out[10]);

/* Writes features [0, count) of a kind through MapGis_Writer, from Create to
 * Flush; features are made beforehand by the caller when it times the write
 * (see PreparedFeatures). Returns Flush's result. */
class PreparedFeatures {
 public:
  PreparedFeatures(Kind kind, int count);
  Kind kind() const { return kind_; }
  int count() const { return static_cast<int>(features_.size()); }
  const Feature& feature(int i) const { return features_[static_cast<size_t>(i)]; }
  const Values& values(int i) const { return values_[static_cast<size_t>(i)]; }

 private:
  Kind kind_;
  std::vector<Feature> features_;
  std::vector<Values> values_;
};

MapGisLong WriteMapGis(const PreparedFeatures& features, const std::wstring& path);

}  // namespace bench

#endif
