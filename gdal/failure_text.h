#ifndef TERRALITH_GDAL_FAILURE_TEXT_H
#define TERRALITH_GDAL_FAILURE_TEXT_H

// What a failure of the library says to a user: the system's own reason
// when a file operation was refused ("No space left on device", "Read-only
// file system", "Permission denied"), else the words of the result code.

#include <string>

#include "terralith/errors.h"
#include "terralith/results.h"
#include "terralith/types.h"

namespace mapgis_ogr {

// Call right after the call that returned rc, on the same thread.
inline std::string FailureText(MapGisLong rc) {
  if (MapGis::LastErrorCategory() == MapGis::ErrorCategory::kFileSystem) {
    const char* system = MapGis::LastErrorMessage();
    if (system != nullptr && *system != 0) return system;
  }
  return MapGis::ResultText(rc);
}

}  // namespace mapgis_ogr

#endif
