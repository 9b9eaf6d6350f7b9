#ifndef TERRALITH_TOOLS_GDAL_SESSION_H
#define TERRALITH_TOOLS_GDAL_SESSION_H

// GDAL for the length of a command: the MapGIS driver registered from this
// program itself (so that no plugin path is needed), every other driver
// GDAL has, and everything released at the end.
//
// Before GDAL can start SQLite (the GeoPackage and SQLite drivers use it),
// SQLite's memory statistics are turned off: they are counted under one
// process-wide lock that every allocation of every thread takes, so that
// GeoPackages written on several threads at once would wait on each other.
// SQLite accepts that setting only before its first use, and says whether it
// took it.

extern "C" void RegisterOGRMapGIS();

namespace terralith_cli {

class GdalSession {
 public:
  GdalSession();
  ~GdalSession();
  GdalSession(const GdalSession&) = delete;
  GdalSession& operator=(const GdalSession&) = delete;

  // False when SQLite had started before the session, so that its memory
  // statistics stay on and parallel GeoPackage writes serialise.
  static bool SqliteStatisticsOff();
};

}  // namespace terralith_cli

#endif
