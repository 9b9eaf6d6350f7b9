#include "gdal_session.h"

#include <sqlite3.h>

#include "gdal.h"
#include "ogr_api.h"

namespace terralith_cli {
namespace {

bool statisticsOff = false;

}  // namespace

GdalSession::GdalSession() {
  // Must come first: SQLite refuses configuration once it has initialised.
  statisticsOff = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0) == SQLITE_OK;
  RegisterOGRMapGIS();
  GDALAllRegister();
}

GdalSession::~GdalSession() {
  GDALDestroyDriverManager();
  OGRCleanupAll();
}

bool GdalSession::SqliteStatisticsOff() { return statisticsOff; }

}  // namespace terralith_cli
