#ifndef TERRALITH_READER_FEATURE_GEOMETRY_H
#define TERRALITH_READER_FEATURE_GEOMETRY_H

/* Filling a host's Geometry with one feature read from a vector file. The
 * arrays come from the C allocator (hosts release them with EmptyGeometry);
 * a reader overwrites the array members without releasing what they held.
 * When an array cannot be allocated the result is -9999 and the members set
 * so far stay set, the failed array null. */

#include <stdint.h>

#include "reader/read_scratch.h"
#include "reader/vector_file.h"
#include "terralith/geometry.h"
#include "terralith/records.h"
#include "terralith/types.h"

namespace terralith::reader {

/* One tenth of the largest double: the extent of a feature before its first
 * point (minima at the positive value, maxima at the negative one). */
constexpr double kExtentSentinel = 1.79769313486232e307;

void StartExtent(MapGis::Geometry* geom);
/* Lowers a minimum only for a smaller value, raises a maximum only for a
 * larger one (so a NaN changes nothing). Inline: it runs once per vertex. */
inline void ExtendExtent(MapGis::Geometry* geom, double x, double y) {
  if (x < geom->xMin) geom->xMin = x;
  if (x > geom->xMax) geom->xMax = x;
  if (y < geom->yMin) geom->yMin = y;
  if (y > geom->yMax) geom->yMax = y;
}

/* Copies count (x, y) pairs into geom's x and y from index 0 on and takes
 * each point into the extent, in order, as ExtendExtent does. */
void CopyPointsWithExtent(const double* xy, int32_t count, MapGis::Geometry* geom);

/* x, y, z and m as zero-filled arrays of count elements, each checked as it
 * is allocated (-9999). */
MapGisLong AllocateCoordinates(MapGis::Geometry* geom, int32_t count);
/* partStart and partType as zero-filled arrays of count elements (-9999). */
MapGisLong AllocateParts(MapGis::Geometry* geom, int32_t count);

/* Makes geom the point (x, y): shape type 1, no parts, one point with z and
 * m 0.0, the extent the point itself and the z and m bounds 0.0. partStart
 * and partType are not touched. */
MapGisLong FillPointGeometry(MapGis::Geometry* geom, double x, double y);

/* How the coordinates of a line are read: x and y of each point in turn
 * (8 bytes each, through the file's read buffer), or all of them at once. */
enum class LineReads { kPerCoordinate, kAllAtOnce };

/* Makes geom the line that record describes: shape type 3, one part of type
 * 5 starting at 0, the record's points and their x and y extent (z and m
 * bounds untouched). A point count below 0, or points that do not lie inside
 * the data section, give -9983 before geom is touched. A read that fails
 * later gives -9983 too: read point by point, the points read so far stay;
 * read at once (into scratch's points), the coordinates stay zero. */
MapGisLong FillLineGeometry(VectorFile& file, const MapGis::MAPGIS_LineInfo& record, MapGis::Geometry* geom,
                            LineReads reads, ReadScratch& scratch);

/* A stored feature as handed to a host: -9981 when the record is deleted;
 * otherwise the record copied into rec and its geometry filled into geom,
 * each when not null. */
MapGisLong HandOutPoint(const MapGis::MAPGIS_PntInfo& stored, MapGis::MAPGIS_PntInfo* rec,
                        MapGis::Geometry* geom);
MapGisLong HandOutLine(VectorFile& file, const MapGis::MAPGIS_LineInfo& stored, MapGis::MAPGIS_LineInfo* rec,
                       MapGis::Geometry* geom, LineReads reads, ReadScratch& scratch);

}  // namespace terralith::reader

#endif
