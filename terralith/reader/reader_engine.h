#ifndef TERRALITH_READER_READER_ENGINE_H
#define TERRALITH_READER_READER_ENGINE_H

/* The one reader behind MapGis::MapGis_Reader, MapGis::MapGis_FastReader and
 * MapGis::MapGis_MemReader: line, point, polygon, network and table files,
 * with the record arrays, the control points, labels, topology records and
 * note texts held in memory once loaded, and coordinates, arc lists, style
 * blocks and (under a windowed policy) attribute records read from the file
 * when they are asked for.
 *
 * Where the readers differ, it follows its policy (reader_policies.h); the
 * exported classes are façades that offer the operations their contracts
 * name. Each record array, table and buffer is loaded the first time a call
 * needs it and kept until Close (or ClearGeomBuffer, ClearAttrBuffer); a
 * failed load leaves nothing marked as loaded, so the next call tries again
 * (but see FeatureStore on record arrays the file cannot hold). */

#include <stdint.h>
#include <wchar.h>

#include <vector>

#include "reader/attribute_table.h"
#include "reader/feature_store.h"
#include "reader/reader_policies.h"
#include "reader/record_table.h"
#include "reader/value_buffer.h"
#include "terralith/geometry.h"
#include "terralith/records.h"
#include "terralith/results.h"
#include "terralith/types.h"

namespace terralith::reader {

class ReaderEngine : public FeatureStore {
 public:
  explicit ReaderEngine(const ReaderPolicy& policy) : policy_(policy) {}
  ReaderEngine(const ReaderEngine&) = delete;
  ReaderEngine& operator=(const ReaderEngine&) = delete;

  // ---- file, head and fixed area ----
  MapGisLong Open(const wchar_t* path);
  void Close();
  /* Reads the head again; under a held policy what was loaded from the file
   * before is let go. */
  MapGisLong ReadHeadInfo();
  /* The file kind or the shape type, as the policy says; -1 without a head. */
  int GetShapeType() const;
  /* Feature count (polygons of a polygon file, otherwise the features of
   * section 0) into count, the shape type into shapeType (left alone for a
   * table file), the control point count into ticCount; each may be null.
   * Returns the stored element count. */
  int GetInfo(int* count, int* shapeType, int* ticCount) const;
  /* Each writes the record count minus one (never below 0) and returns the
   * stored element count; under kKindsWithTheElement a file without the
   * element gives -1 and the count is not written. Points are those of a
   * point file or the nodes of a network file (under kAnyKind, the features
   * whatever they are); arcs are lines or arcs. */
  int CountPoints(int* count) const;
  int CountArcs(int* count) const;
  int CountPolygons(int* count) const;
  int CountNodes(int* count) const;
  int GetTicCount() const { return file_.ticLocator().ticCount; }
  /* Topology record n, counted as records (0 is the empty first record). */
  MapGisLong GetTopoInfo(int n, MapGis::MAPGIS_Topology* topo);
  /* Label entry i of a polygon file (16-byte entries from the start of
   * section 0, one per arc record). */
  MapGisLong GetPolyLab(int i, MapGis::MAPGIS_RegExt* label);

  // ---- features ----
  /* Lets go of the record arrays; a failure to load them is still remembered. */
  void ClearGeomBuffer() { ReleaseRecordArrays(); }
  MapGisLong ReadPointInfo(int i, MapGis::MAPGIS_PntInfo* rec, MapGis::Geometry* geom);
  MapGisLong ReadNetPointInfo(int i, MapGis::MAPGIS_PntInfo* rec, MapGis::Geometry* geom);
  MapGisLong ReadArcInfo(int i, MapGis::MAPGIS_LineInfo* rec, MapGis::Geometry* geom);
  MapGisLong ReadPolygonInfo(int i, MapGis::MAPGIS_RegInfo* rec, MapGis::Geometry* geom);
  /* From now on the file reads as a line file of its arcs, with the arcs'
   * attribute table. A point file has no arcs and stays as it is. */
  void ReadAsPolyArc();

  // ---- attributes ----
  /* Chooses the table of kind t when it can be loaded; otherwise the table in
   * use stays in use, but is let go and loaded again when next needed. */
  void SetAttributeType(int t);
  /* Loads the head and fields of table kind t, letting go first of a table
   * of another kind. -9980 when the file has no such table. */
  MapGisLong ReadFieldInfo(int t);
  MapGisLong ReadFieldInfo() { return ReadFieldInfo(tableKind_); }
  /* Loads all records of the loaded table with one read, once. */
  MapGisLong ReadRecordAll();
  /* Makes sure the current record is in memory: -9983 when no record is current. */
  MapGisLong GetCurrentRecord();
  /* Reads the current record from the file (windowed): -9983 when none is
   * current or it cannot be read, leaving none current. */
  MapGisLong ReadCurrentRecord();
  void ClearAttrBuffer();
  /* Field and feature record counts of the table in use; where it cannot
   * be loaded, what the policy's TableFailure says. */
  MapGisLong GetFieldCount();
  MapGisLong GetRecordCount();
  /* The table, and under a held policy all of its records: once loaded, no
   * value read of this table can fail. */
  MapGisLong CheckAttributeTable();
  int GetFieldInfo(int f, wchar_t* name, int* width, int* extraWord, int* extraByte) const {
    return table_.GetFieldInfo(f, name, width, extraWord, extraByte);
  }
  MapGisLong GetFieldIndex(const wchar_t* name) const { return table_.GetFieldIndex(name); }
  /* Makes feature record r current (reading or loading its record as the
   * policy says) and copies field f out of it into the value buffer. */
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
  MapGisLong LoadRecordArrays() override;
  /* Takes the kind and the first attribute table from a head just read. */
  void AdoptHead();
  void ReleaseTables();
  MapGisLong LoadNodes();
  /* Record count minus one, never below 0, into count; returns elements. */
  static int Report(int32_t records, int32_t elements, int* count);

  const ReaderPolicy policy_;
  RecordTable<MapGis::MAPGIS_Topology> topology_;
  RecordTable<MapGis::MAPGIS_RegExt> labels_;

  int tableKind_ = -1;  // the attribute table in use, named by the kind of what it describes
  AttributeTable table_;
  RecordTable<uint8_t> records_;       // all records of table_, record 0 first (held)
  std::vector<uint8_t> recordBuffer_;  // the current record (windowed)
  int32_t currentRecord_ = -1;         // feature record whose values are read, -1 for none
  MapGisLong lastValue_ = MapGis::kSuccess;
  ValueBuffer value_;
};

/* The names the exported classes hold their state by. */
class PlainReader final : public ReaderEngine {
 public:
  PlainReader() : ReaderEngine(kPlainReaderPolicy) {}
};
class HeldReader final : public ReaderEngine {
 public:
  explicit HeldReader(const ReaderPolicy& policy) : ReaderEngine(policy) {}
};

}  // namespace terralith::reader

#endif
