#ifndef TERRALITH_TOOLS_GDAL_SESSION_H
#define TERRALITH_TOOLS_GDAL_SESSION_H

// GDAL for the length of a command: the MapGIS driver registered from this
// program itself (so that no plugin path is needed), every other driver
// GDAL has, and everything released at the end.

extern "C" void RegisterOGRMapGIS();

namespace terralith_cli {

class GdalSession {
 public:
  GdalSession();
  ~GdalSession();
  GdalSession(const GdalSession&) = delete;
  GdalSession& operator=(const GdalSession&) = delete;
};

}  // namespace terralith_cli

#endif
