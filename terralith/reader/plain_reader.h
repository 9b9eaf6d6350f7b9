#ifndef TERRALITH_READER_PLAIN_READER_H
#define TERRALITH_READER_PLAIN_READER_H

/* The reader behind MapGis::MapGis_Reader: line, point, polygon and table
 * files, read with positioned reads on every call. It holds the head and
 * directory from Open on, loads each record array, the control points, the
 * labels, the note texts and the attribute table head the first time a call
 * needs them, and reads coordinates, arc lists and attribute records from the
 * file whenever they are asked for. Nothing loaded is refreshed while the
 * file stays open; Close leaves the reader as a new one. */

#include <stdint.h>
#include <wchar.h>

#include <vector>

#include "reader/attribute_table.h"
#include "reader/feature_store.h"
#include "reader/record_table.h"
#include "reader/value_buffer.h"
#include "terralith/geometry.h"
#include "terralith/records.h"
#include "terralith/types.h"
#include "terralith/results.h"

namespace terralith::reader {

class PlainReader final : public FeatureStore {
 public:
  PlainReader() = default;
  PlainReader(const PlainReader&) = delete;
  PlainReader& operator=(const PlainReader&) = delete;

  // ---- file, head and fixed area ----
  MapGisLong Open(const wchar_t* path);
  void Close();
  MapGisLong ReadHeadInfo();
  int GetInfo(int* count, int* shapeType, int* ticCount) const;
  MapGisLong GetPolyLab(int i, MapGis::MAPGIS_RegExt* label);

  // ---- features ----
  MapGisLong ReadPointInfo(int i, MapGis::MAPGIS_PntInfo* rec, MapGis::Geometry* geom);
  MapGisLong ReadArcInfo(int i, MapGis::MAPGIS_LineInfo* rec, MapGis::Geometry* geom);
  MapGisLong ReadPolygonInfo(int i, MapGis::MAPGIS_RegInfo* rec, MapGis::Geometry* geom);

  // ---- attributes ----
  MapGisLong ReadFieldInfo();
  MapGisLong ReadCurrentRecord();
  MapGisLong GetFieldCount();
  MapGisLong GetRecordCount();
  MapGisLong CheckAttributeTable() { return ReadFieldInfo(); }
  int GetFieldInfo(int f, wchar_t* name, int* width, int* extraWord, int* extraByte) const;
  MapGisLong GetFieldIndex(const wchar_t* name) const;
  /* Makes feature record r current (reading it when it differs from the
   * current one) and copies field f out of it into the value buffer. */
  MapGisLong FetchValue(int r, int f) { return lastValue_ = TakeValue(r, f); }
  /* The result of the last value read since Open; 99999 before the first. */
  MapGisLong LastValueResult() const { return lastValue_; }
  void* ReadAttribute(int r, int f, int typeCode) { return value_.ForType(FetchValue(r, f), typeCode); }
  const char* ReadText(int r, int f) { return value_.Text(FetchValue(r, f)); }
  void* ReadBinary(int r, int f) { return value_.Binary(FetchValue(r, f)); }
  template <typename T>
  T ReadValue(int r, int f) {
    return value_.As<T>(FetchValue(r, f));
  }

 private:
  MapGisLong TakeValue(int r, int f);
  uint16_t FeatureKind() const override { return file_.kind(); }
  MapGisLong LoadRecordArrays() override;
  void ReleaseTables();

  RecordTable<MapGis::MAPGIS_RegExt> labels_;

  AttributeTable table_;
  int32_t currentRecord_ = -1;  // feature record in recordBuffer_, -1 for none
  MapGisLong lastValue_ = MapGis::kSuccess;
  std::vector<uint8_t> recordBuffer_;
  ValueBuffer value_;
};

}  // namespace terralith::reader

#endif
