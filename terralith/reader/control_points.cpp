/*
 * Checks the index against the file's locator before LoadOnce fills the shared table, so an index
 * out of range is refused without a load being tried.
 */
#include "reader/control_points.h"

#include "terralith/results.h"

namespace terralith::reader {

MapGisLong ControlPoints::Get(VectorFile& file, int i, MapGis::MAPGIS_Tic_Info* tic) {
  const MapGis::MAPGIS_Tic_Stru& locator = file.ticLocator();
  if (i < 0 || i >= locator.ticCount) return MapGis::kOutOfRange;
  MapGisLong loaded = points_.LoadOnce(file, kDataSection, locator.ticOffset, locator.ticCount, "control points");
  return loaded != MapGis::kSuccess ? loaded : CopyRecord(points_, i, tic);
}

}  // namespace terralith::reader
