#ifndef TERRALITH_GDAL_PROJECT_LAYERS_H
#define TERRALITH_GDAL_PROJECT_LAYERS_H

// The layer files a MapGIS project lists, found beside the project.

#include <string>

namespace mapgis_ogr {

// The file a project in `folder` names: the name as stored (Windows
// separators turned), else the one file of that name in any case, since the
// maps come from a system that ignores case. The name as stored when
// neither is there.
std::string ProjectLayerPath(const std::string& folder, std::string name);

}  // namespace mapgis_ogr

#endif
