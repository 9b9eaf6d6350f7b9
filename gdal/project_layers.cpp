/*
 * Tries the stored spelling first, then scans that file's directory for a name differing only in
 * case.
 */
#include "project_layers.h"

#include <ctype.h>

#include <algorithm>
#include <filesystem>

namespace mapgis_ogr {
namespace {

std::string Lower(std::string s) {
  // Taking unsigned char keeps bytes above 127 from reaching tolower as negative values.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(tolower(c)); });
  return s;
}

}  // namespace

std::string ProjectLayerPath(const std::string& folder, std::string name) {
  namespace fs = std::filesystem;
  std::replace(name.begin(), name.end(), '\\', '/');
  fs::path exact = fs::path(folder) / name;
  std::error_code error;
  if (fs::exists(exact, error)) return exact.string();
  // Only the last component ignores case: for "Maps\A.WT", "Maps" must match as spelled.
  const std::string file = Lower(exact.filename().string());
  // With the error code, a missing directory gives the end iterator instead of throwing.
  for (fs::directory_iterator it(exact.parent_path(), error), end; it != end && !error; it.increment(error)) {
    if (Lower(it->path().filename().string()) == file) return it->path().string();
  }
  return exact.string();
}

}  // namespace mapgis_ogr
