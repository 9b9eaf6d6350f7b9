/*
 * Registers GDAL's drivers on construction and releases them on destruction, bracketing a
 * command's work.
 */
#include "gdal_session.h"

#include "gdal.h"
#include "ogr_api.h"

namespace terralith_cli {

GdalSession::GdalSession() {
  RegisterOGRMapGIS();
  GDALAllRegister();
}

GdalSession::~GdalSession() {
  GDALDestroyDriverManager();
  OGRCleanupAll();
}

}  // namespace terralith_cli
