/*
 * Renames a file to a hidden name beside it and notes the move in one process-wide list, tagged
 * with the calling thread. TakeBack and RemoveSetAside act on entries of their own thread alone,
 * so threads do not disturb each other's files. One mutex guards the list and the counter.
 */
#include "set_aside.h"

#include <errno.h>

#include <mutex>
#include <thread>
#include <vector>

#include "cpl_conv.h"
#include "cpl_error.h"
#include "cpl_string.h"
#include "cpl_vsi.h"

namespace mapgis_ogr {
namespace {

struct Entry {
  std::string path;
  std::string aside;
  std::thread::id thread;
};

// Every thread's files set aside; removed at exit when still there.
struct SetAsideFiles {
  ~SetAsideFiles() {
    for (const Entry& e : entries) VSIUnlink(e.aside.c_str());
  }
  std::mutex mutex;
  std::vector<Entry> entries;
  unsigned counter = 0;
};

SetAsideFiles& Files() {
  static SetAsideFiles files;
  return files;
}

}  // namespace

bool SetAside(const std::string& path) {
  // Takes the same non-recursive mutex, so it must return before the lock below is taken.
  RemoveSetAside();
  SetAsideFiles& files = Files();
  std::lock_guard<std::mutex> lock(files.mutex);
  const std::string folder = CPLGetPath(path.c_str());
  const std::string name = CPLGetFilename(path.c_str());
  // With the counter at 0, maps/roads.WL becomes maps/.roads.WL.1.replaced; the counter keeps
  // repeated moves of one name apart.
  std::string aside = CPLFormFilename(folder.c_str(), CPLSPrintf(".%s.%u.replaced", name.c_str(), ++files.counter),
                                      nullptr);
  if (VSIRename(path.c_str(), aside.c_str()) != 0) {
    CPLError(CE_Failure, CPLE_FileIO, "%s cannot be deleted: %s", path.c_str(), VSIStrerror(errno));
    return false;
  }
  files.entries.push_back({path, aside, std::this_thread::get_id()});
  return true;
}

void TakeBack(const std::string& path) {
  SetAsideFiles& files = Files();
  std::lock_guard<std::mutex> lock(files.mutex);
  for (auto it = files.entries.begin(); it != files.entries.end(); ++it) {
    if (it->path != path || it->thread != std::this_thread::get_id()) continue;
    VSIStatBufL stat;
    // Something made anew in its place meanwhile wins.
    if (VSIStatL(path.c_str(), &stat) == 0 || VSIRename(it->aside.c_str(), path.c_str()) != 0) {
      VSIUnlink(it->aside.c_str());
    }
    // Erasing invalidates the iterator, so the loop ends here; RemoveSetAside goes on from the
    // iterator that erase returns.
    files.entries.erase(it);
    return;
  }
}

void RemoveSetAside() {
  SetAsideFiles& files = Files();
  std::lock_guard<std::mutex> lock(files.mutex);
  for (auto it = files.entries.begin(); it != files.entries.end();) {
    if (it->thread == std::this_thread::get_id()) {
      VSIUnlink(it->aside.c_str());
      it = files.entries.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace mapgis_ogr
