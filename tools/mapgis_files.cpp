#include "mapgis_files.h"

#include <string.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "terralith/format.h"

namespace terralith_cli {

FileSort SortOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  char head[MapGis::kIdentifyBytes] = {0};
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return FileSort::kUnreadable;
  in.read(head, sizeof head);
  const size_t got = static_cast<size_t>(in.gcount());
  if (got < MapGis::kSignatureBytes) return FileSort::kUnreadable;
  switch (MapGis::Identify(head, got).sort) {
    case MapGis::FileSort::kVector: return FileSort::kVector;
    case MapGis::FileSort::kProject: return FileSort::kProject;
    default:
      // A damaged vector file still goes to a reader, which says what is wrong with it.
      return HasVectorExtension(path) ? FileSort::kVector : FileSort::kOther;
  }
}

bool HasVectorExtension(const std::string& path) {
  std::string ext = std::filesystem::path(path).extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(),
                 [](unsigned char c) { return static_cast<char>(toupper(c)); });
  return ext == ".WT" || ext == ".WL" || ext == ".WP" || ext == ".WN" || ext == ".WB";
}

std::vector<std::string> VectorFilesBelow(const std::string& folder) {
  namespace fs = std::filesystem;
  std::vector<std::string> found;
  std::error_code error;
  for (fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, error), end;
       it != end && !error; it.increment(error)) {
    if (!it->is_regular_file(error)) continue;
    const std::string path = it->path().string();
    if (HasVectorExtension(path) || SortOf(path) == FileSort::kVector) {
      found.push_back(fs::relative(it->path(), folder, error).string());
    }
  }
  // Directory order is unspecified, so sorting makes runs repeatable.
  std::sort(found.begin(), found.end());
  return found;
}

}  // namespace terralith_cli
