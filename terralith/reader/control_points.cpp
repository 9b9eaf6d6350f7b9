#include "reader/control_points.h"

#include "terralith/results.h"

namespace terralith::reader {

MapGisLong ControlPoints::Get(VectorFile& file, int i, MapGis::MAPGIS_Tic_Info* tic) {
  const MapGis::MAPGIS_Tic_Stru& locator = file.ticLocator();
  if (i < 0 || i >= locator.ticCount) return MapGis::kOutOfRange;
  if (!points_.loaded()) {
    MapGisLong loaded = points_.Load(file, kDataSection, locator.ticOffset, locator.ticCount, "control points");
    if (loaded != MapGis::kSuccess) return loaded;
  }
  const MapGis::MAPGIS_Tic_Info* point = points_.At(i);
  if (point == nullptr) return MapGis::kOutOfRange;
  if (tic != nullptr) *tic = *point;
  return MapGis::kSuccess;
}

}  // namespace terralith::reader
