#ifndef TERRALITH_GDAL_ONCE_WARNINGS_H
#define TERRALITH_GDAL_ONCE_WARNINGS_H

// One warning through GDAL's error handler for each kind of thing a layer
// cannot keep as it is, however many features have it.

#include <set>
#include <string>

#include "cpl_error.h"

namespace mapgis_ogr {

class OnceWarnings {
 public:
  explicit OnceWarnings(std::string layer) : layer_(std::move(layer)) {}
  // Warns with the message the first time `kind` comes up.
  void Warn(const char* kind, const char* message) {
    if (!given_.insert(kind).second) return;
    CPLError(CE_Warning, CPLE_AppDefined, "%s: %s", layer_.c_str(), message);
  }

 private:
  std::string layer_;
  std::set<std::string> given_;
};

}  // namespace mapgis_ogr

#endif
