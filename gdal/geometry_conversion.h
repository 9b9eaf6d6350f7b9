#ifndef TERRALITH_GDAL_GEOMETRY_CONVERSION_H
#define TERRALITH_GDAL_GEOMETRY_CONVERSION_H

// Terralith geometries as OGR geometries and back.
//
// A MapGIS polygon is a list of rings, the first one its outer boundary; the
// format has no multipolygon, so maps store separate areas of one feature as
// further rings. Reading sorts the rings by how deeply other rings enclose
// them: a ring inside an even number of rings bounds an area, one inside an
// odd number is a hole of the innermost area around it. Areas come out
// anticlockwise and holes clockwise, as the simple-features rules expect;
// MapGIS itself keeps outer rings clockwise, and writing turns them back.

#include <memory>
#include <string>
#include <vector>

#include "ogr_geometry.h"
#include "terralith/geometry.h"

namespace mapgis_ogr {

// Maps the stored coordinates to those a layer reports, and back.
struct CoordinateScale {
  double factor = 1.0;  // reported = stored * factor
  double ToReported(double v) const { return v * factor; }
  double ToStored(double v) const { return v / factor; }
};

std::unique_ptr<OGRPoint> PointFrom(double x, double y, const CoordinateScale& scale);
std::unique_ptr<OGRLineString> LineFrom(const MapGis::Geometry& g, const CoordinateScale& scale);

// Buffers that polygon after polygon reuses: the points of the ring being
// gathered, the polygon's rings and their boxes.
struct RingScratch {
  std::vector<double> x, y;
  std::vector<std::unique_ptr<OGRLinearRing>> rings;
  std::vector<OGREnvelope> boxes;
};

// The polygon's areas as a multipolygon. Rings of fewer than three distinct
// points are left out, and *dropped counts them; no ring left gives an empty
// multipolygon. The library hands the rings over outer ring first; when every
// later ring is a hole of that one the nesting is not worked out again.
std::unique_ptr<OGRMultiPolygon> PolygonFrom(const MapGis::Geometry& g, const CoordinateScale& scale,
                                             int* dropped, RingScratch& scratch);

// A geometry to hand to the writer, over arrays it owns. The writer copies
// what it keeps, so one of these serves feature after feature.
class StoredShape {
 public:
  StoredShape();
  ~StoredShape();
  StoredShape(const StoredShape&) = delete;
  StoredShape& operator=(const StoredShape&) = delete;

  void Clear();
  // Appends a ring or line part with the given part type code.
  void AddPart(const OGRSimpleCurve& curve, int partType, const CoordinateScale& scale);
  // Appends the rings of a polygon, outer ring clockwise and holes
  // anticlockwise as MapGIS keeps them.
  void AddPolygon(const OGRPolygon& polygon, const CoordinateScale& scale);
  int parts() const { return static_cast<int>(starts_.size()); }
  // The geometry over the arrays; valid until the next change.
  MapGis::Geometry* Get();

 private:
  MapGis::Geometry* geometry_;
  std::vector<double> x_, y_;
  std::vector<int32_t> starts_, types_;
};

}  // namespace mapgis_ogr

#endif
