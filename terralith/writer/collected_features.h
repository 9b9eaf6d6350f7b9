#ifndef TERRALITH_WRITER_COLLECTED_FEATURES_H
#define TERRALITH_WRITER_COLLECTED_FEATURES_H

// Everything the host has added, held in the form the file stores it: the
// point, line (arc) and polygon record arrays, each starting with an empty
// record 0; the coordinates of every line or arc, one block after another in
// one run (block k belongs to line record k + 1 and holds its pointCount
// points); the arc lists of all polygons back to back; the note texts; the
// extent of all points.

#include <stdint.h>

#include <vector>

#include "terralith/geometry.h"
#include "terralith/records.h"
#include "terralith/types.h"
#include "writer/coordinate_store.h"
#include "writer/fixed_area.h"
#include "writer/growing_array.h"
#include "writer/note_buffer.h"

namespace terralith::writer {

class CollectedFeatures {
 public:
  // Empty collections: each record array holds its zero record 0 alone.
  // False when memory runs out.
  bool Reset();

  // Each Add... returns 99999, -9969 (stored with a change the host should
  // know of), -9983 (the geometry lacks the arrays its counts call for) or
  // -9999 (out of memory). On a failure the collections stay as they were.
  MapGisLong AddPoint(const MapGis::MAPGIS_PntInfo& record, const char* note);
  // One part of a line as a line record and its coordinate block.
  MapGisLong AddLinePart(const MapGis::MAPGIS_LineInfo& record, const MapGis::Geometry* geometry, int part);
  // Every ring as an arc of its own, and the polygon's arc list.
  MapGisLong AddPolygon(const MapGis::MAPGIS_RegInfo& record, const MapGis::Geometry* geometry);

  // The polygons on the left and on the right of an arc (counted from 1, 0
  // for none), for the arc topology section.
  struct ArcSides {
    int32_t left;
    int32_t right;
  };

  // Polygon records keep the position of their arc list among all lists;
  // the file needs its offset in the data section, behind the coordinates.
  // Adds the difference to every polygon record, record 0 included.
  void ShiftArcListOffsets(int32_t by);

  const GrowingArray<MapGis::MAPGIS_PntInfo>& points() const { return points_; }
  const GrowingArray<MapGis::MAPGIS_LineInfo>& lines() const { return lines_; }
  const GrowingArray<MapGis::MAPGIS_RegInfo>& polygons() const { return polygons_; }
  // x, y of every point of every line or arc, line record 1's first.
  const CoordinateStore& coordinates() const { return coordinates_; }
  const GrowingArray<int32_t>& arcLists() const { return arcLists_; }
  // One entry per line record, record 0 included: the polygon each ring of
  // AddPolygon bounds, on the side where its interior lies; 0 on both sides
  // of lines and of arcs added alone.
  const std::vector<ArcSides>& arcSides() const { return arcSides_; }
  const NoteBuffer& notes() const { return notes_; }
  const Extent& extent() const { return extent_; }
  // Number of doubles in all coordinate blocks.
  int64_t coordinateDoubles() const { return static_cast<int64_t>(coordinates_.size()); }

 private:
  // Sizes of every collection, so that a failed Add... can undo its appends.
  struct Checkpoint {
    size_t points, lines, polygons, arcLists, notes;
    CoordinateStore::Mark coordinates;
    Extent extent;
  };
  Checkpoint Mark() const;
  void RollBack(const Checkpoint& mark);

  // Appends a line record and the coordinate block of points [start, end).
  bool AppendArc(MapGis::MAPGIS_LineInfo record, const MapGis::Geometry& geometry, int32_t start,
                 int32_t end);

  GrowingArray<MapGis::MAPGIS_PntInfo> points_;
  GrowingArray<MapGis::MAPGIS_LineInfo> lines_;
  GrowingArray<MapGis::MAPGIS_RegInfo> polygons_;
  CoordinateStore coordinates_;
  GrowingArray<int32_t> arcLists_;
  std::vector<ArcSides> arcSides_;
  NoteBuffer notes_;
  Extent extent_;
};

}  // namespace terralith::writer

#endif
