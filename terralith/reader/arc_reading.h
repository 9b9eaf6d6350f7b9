#ifndef TERRALITH_READER_ARC_READING_H
#define TERRALITH_READER_ARC_READING_H

/* Reading what a polygon is made of: its arc list and the points of the arcs
 * it names, from the data section of a polygon file. Every reader keeps the
 * arc records in memory and reads arc lists and points from the file. */

#include "reader/record_table.h"
#include "reader/vector_file.h"
#include "terralith/records.h"
#include "terralith/types.h"

namespace terralith::reader {

/* The arc list of polygon: entry 0 (the vertex total) into *first and the
 * arcListLength - 1 arc numbers into arcs, with two reads. Null first or arcs:
 * 99999 without reading. An arc list shorter than one entry, or a negative
 * vertex total: -9979; a list that does not lie inside the data section, or
 * a failed read: -9983. */
MapGisLong ReadArcList(VectorFile& file, const MapGis::MAPGIS_RegInfo& polygon, MapGisLong* first,
                       MapGisLong* arcs);

/* The points of arc number arc (record |arc| of arcs, which must be loaded)
 * into points as (x, y) pairs, in reverse order for a negative number. *count
 * (when not null) receives the record's point count; a null points then
 * succeeds without reading. An arc outside the records, a negative point
 * count, more points than capacity, points outside the data section or a
 * failed read: -9983; a deleted arc: -9981. */
MapGisLong ReadArcPoints(VectorFile& file, const RecordTable<MapGis::MAPGIS_LineInfo>& arcs, int arc,
                         MapGisLong* count, double* points, int capacity);

}  // namespace terralith::reader

#endif
