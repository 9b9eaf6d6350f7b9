#ifndef TERRALITH_READER_CONTROL_POINTS_H
#define TERRALITH_READER_CONTROL_POINTS_H

/* The control points of a vector file: ticCount 32-byte records at ticOffset
 * in the data section, read with one read on first use and held until the
 * file is closed. Control points count from 0, with no empty first entry. */

#include "reader/record_table.h"
#include "reader/vector_file.h"
#include "terralith/records.h"
#include "terralith/types.h"

namespace terralith::reader {

class ControlPoints {
 public:
  /* Copies control point i into tic (when not null): -9983 when i is outside
   * 0 ... ticCount - 1 or the points cannot be read; a failed load is tried
   * again by the next call. */
  MapGisLong Get(VectorFile& file, int i, MapGis::MAPGIS_Tic_Info* tic);
  void Clear() { points_.Clear(); }

 private:
  RecordTable<MapGis::MAPGIS_Tic_Info> points_;
};

}  // namespace terralith::reader

#endif
