#ifndef TERRALITH_READER_FEATURE_STORE_H
#define TERRALITH_READER_FEATURE_STORE_H

/* The part of the reader engine (reader_engine.h) that the feature reads go
 * through: the open file, its record arrays, control points and note texts,
 * and the reads that go through them whatever else the engine holds. The
 * engine says how the record arrays of each kind load (LoadRecordArrays)
 * and which kind the file reads as (kind_: a polygon file can be read as its
 * arcs).
 *
 * A load of the record arrays that failed because the file cannot hold
 * them (a damaged file, or one that changed while open) is remembered until
 * Close: every later call fails at once with the same code, rather than
 * trying the file again for each feature. A failed read or allocation is
 * not remembered: the next call tries again. */

#include <stdint.h>

#include "reader/control_points.h"
#include "reader/feature_geometry.h"
#include "reader/note_texts.h"
#include "reader/polygon_assembly.h"
#include "reader/read_scratch.h"
#include "reader/record_table.h"
#include "reader/vector_file.h"
#include "terralith/records.h"
#include "terralith/results.h"
#include "terralith/types.h"

namespace terralith::reader {

class FeatureStore : public ArcSource {
 public:
  /* Loads the record arrays of the file's kind, once. */
  MapGisLong ReadGeomInfo();

  MapGisLong GetTicInfo(int i, MapGis::MAPGIS_Tic_Info* tic) { return controlPoints_.Get(file_, i, tic); }
  void GetExtentInfo(double* xMin, double* yMin, double* xMax, double* yMax) const {
    file_.GetExtent(xMin, yMin, xMax, yMax);
  }
  char GetProjection(MapGis::MAP_PARAstruct* param) const { return file_.GetProjection(param); }
  /* The note text of point i; a note is read whatever the point's status says. */
  MapGisLong GetNoteInfo(int i, char* text);
  MapGisLong ReadPolyTopo(const MapGis::MAPGIS_RegInfo& polygon, MapGisLong* first,
                          MapGisLong* arcs) override;
  MapGisLong ReadPolyArc(int arc, MapGisLong* count, double* points, int capacity) override;

 protected:
  FeatureStore() = default;
  ~FeatureStore() = default;
  FeatureStore(const FeatureStore&) = delete;
  FeatureStore& operator=(const FeatureStore&) = delete;

  /* Line or arc i, once the reader has checked that the file has lines. */
  MapGisLong ReadLine(int i, LineReads reads, MapGis::MAPGIS_LineInfo* rec, MapGis::Geometry* geom);
  /* Polygon i of a polygon file, assembled by the reader's rules. */
  MapGisLong ReadPolygon(int i, const AssemblyRules& rules, MapGis::MAPGIS_RegInfo* rec,
                         MapGis::Geometry* geom);

  /* Loads the record arrays of the file's kind. */
  virtual MapGisLong LoadRecordArrays() = 0;
  /* Lets go of the record arrays (kept: what a failed load left to remember). */
  void ReleaseRecordArrays();
  /* Lets go of the record arrays and of a remembered failure to load them. */
  void ForgetRecordArrays() {
    ReleaseRecordArrays();
    damagedRecords_ = MapGis::kSuccess;
  }
  bool IsKind(uint16_t kind) const { return file_.HasHead() && kind_ == kind; }
  /* The stored record of feature i of table, loading the record arrays first. */
  template <typename Record>
  MapGisLong StoredFeature(const RecordTable<Record>& table, int i, const Record** record) {
    MapGisLong loaded = ReadGeomInfo();
    if (loaded != MapGis::kSuccess) return loaded;
    *record = table.At(static_cast<int64_t>(i) + 1);
    return *record != nullptr ? MapGis::kSuccess : MapGis::kOutOfRange;
  }

  VectorFile file_;
  uint16_t kind_ = 0;  // the head's kind; a line file's after ReadAsPolyArc
  bool recordsLoaded_ = false;
  MapGisLong damagedRecords_ = MapGis::kSuccess;  // the code of a load the file cannot satisfy
  char damagedReason_[256] = {0};                 // and why, recorded again with every answer
  // points_ holds a point file's points, or the nodes built into points.
  RecordTable<MapGis::MAPGIS_PntInfo> points_;
  RecordTable<MapGis::MAPGIS_LineInfo> lines_;
  RecordTable<MapGis::MAPGIS_RegInfo> polygons_;
  RecordTable<MapGis::MAPGIS_NetPntInfo> nodes_;  // nodes served one by one
  ControlPoints controlPoints_;
  NoteTexts notes_;
  ReadScratch scratch_;  // reused by one line or polygon read after another
};

}  // namespace terralith::reader

#endif
