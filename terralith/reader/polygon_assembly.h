#ifndef TERRALITH_READER_POLYGON_ASSEMBLY_H
#define TERRALITH_READER_POLYGON_ASSEMBLY_H

/* Turning a polygon record into a Geometry of shape type 5 whose parts are
 * the rings, outer ring first. The record points to an arc list in the data
 * section: entry 0 is the vertex total T, the other entries name arcs (a
 * negative number: the arc's points in reverse order) and 0 separates rings.
 * A ring is the points of its arcs, concatenated in list order; nothing is
 * closed, deduplicated or reoriented.
 *
 * The steps are the same for every reader; where a reader gets its arc
 * lists and arc points from is its ArcSource, and where readers differ in
 * what they make of a polygon is their AssemblyRules. */

#include <stdint.h>

#include "reader/read_scratch.h"
#include "reader/vector_file.h"
#include "terralith/geometry.h"
#include "terralith/records.h"
#include "terralith/types.h"

namespace terralith::reader {

/* The two reads a polygon needs, as a reader offers them to derived classes. */
class ArcSource {
 public:
  /* The arc list of polygon: entry 0 into *first, the arcListLength - 1 arc
   * numbers into arcs (which holds that many). */
  virtual MapGisLong ReadPolyTopo(const MapGis::MAPGIS_RegInfo& polygon, MapGisLong* first,
                                  MapGisLong* arcs) = 0;
  /* The points of one arc as (x, y) pairs, reversed for a negative number; at
   * most capacity points; *count receives the arc's point count. */
  virtual MapGisLong ReadPolyArc(int arc, MapGisLong* count, double* points, int capacity) = 0;

 protected:
  ~ArcSource() = default;
};

struct AssemblyRules {
  // Part type of the first ring; every later ring is an inner ring (3).
  int32_t firstPartType = MapGis::kPartOuterRing;
  // When set, a deleted arc adds no points and the walk goes on; the result is
  // then that of the last arc read. Otherwise a deleted arc ends the walk.
  bool skipsDeletedArcs = false;
};

/* Checks the stored polygon record (deleted: -9981; arc list shorter than one
 * entry: -9979), copies it into rec when not null, and, when geom is not
 * null, reads the arc list and assembles the rings into geom.
 *
 * The vertex count T' is the vertex total minus the number of rings counted
 * as one more than the 0 entries; T' vertices are allocated and vertices the
 * arcs do not fill stay (0, 0). An arc list outside the data section, or a T'
 * larger than the file could hold as coordinates or larger than twice the
 * points of the listed arcs and the list's entries: -9983; a vertex total
 * smaller than the ring count: -9979; both before geom is touched. Failures
 * while walking the arcs leave a full polygon head with the points filled so
 * far (-9983 for an unreadable or oversized arc, -9981 for a deleted one,
 * -10000 for more points than T' or no memory for the point array). The
 * arc numbers and the points read are held in scratch. The record is copied
 * first: nothing of it is read twice. index names the polygon in the reasons
 * recorded for failures. */
MapGisLong AssemblePolygon(const VectorFile& file, ArcSource& source, const AssemblyRules& rules, int index,
                           const MapGis::MAPGIS_RegInfo& stored, MapGis::MAPGIS_RegInfo* rec,
                           MapGis::Geometry* geom, ReadScratch& scratch);

}  // namespace terralith::reader

#endif
