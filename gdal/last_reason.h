#ifndef TERRALITH_GDAL_LAST_REASON_H
#define TERRALITH_GDAL_LAST_REASON_H

// The library's reason for the last failure on this thread, for the
// messages of the driver and the command: ": <reason>" when there is one,
// else "". Valid until GDAL's next CPLSPrintf on this thread.

#include "cpl_string.h"
#include "terralith/errors.h"

namespace mapgis_ogr {

inline const char* LastReason() {
  const char* message = MapGis::LastErrorMessage();
  return *message != 0 ? CPLSPrintf(": %s", message) : "";
}

}  // namespace mapgis_ogr

#endif
