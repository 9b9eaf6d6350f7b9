// The project: its lifecycle, loading, saving, and the head's extent and
// projection. The item queries are in project_items.cpp.
#include <string.h>

#include <utility>

#include "auxfiles/counted_block.h"
#include "auxfiles/project_layout.h"
#include "geometry/projection_scale.h"
#include "platform/file.h"
#include "platform/utf8_path.h"
#include "terralith/project.h"
#include "terralith/results.h"

namespace MapGis {

namespace aux = terralith::auxfiles;
namespace platform = terralith::platform;

MapGis_Prj::MapGis_Prj() : head_(), items_(nullptr) {}

MapGis_Prj::~MapGis_Prj() { Release(); }

MapGis_Prj::MapGis_Prj(MapGis_Prj&& other) noexcept
    : head_(std::exchange(other.head_, PROJECTHEAD())), items_(std::exchange(other.items_, nullptr)) {}

MapGis_Prj& MapGis_Prj::operator=(MapGis_Prj&& other) noexcept {
  if (this != &other) {
    Release();
    head_ = std::exchange(other.head_, PROJECTHEAD());
    items_ = std::exchange(other.items_, nullptr);
  }
  return *this;
}

void MapGis_Prj::Release() {
  platform::Free(items_);
  items_ = nullptr;
  head_ = PROJECTHEAD();
}

MapGisLong MapGis_Prj::LoadProject(const char* utf8Path) {
  return LoadProject(platform::WidePath(utf8Path).get());
}

MapGisLong MapGis_Prj::SaveProject(const char* utf8Path) {
  return SaveProject(platform::WidePath(utf8Path).get());
}

MapGisLong MapGis_Prj::LoadProject(const wchar_t* path) {
  // A failed load leaves nothing behind: no items, and a zero head.
  Release();
  platform::File file;
  if (!file.OpenForReading(path)) return kCannotOpen;
  char signature[8];
  int32_t version = 0;
  if (!file.ReadAt(0, signature, sizeof signature)) return kOutOfRange;
  if (memcmp(signature, aux::kProjectSignature, sizeof signature) != 0) return kBadSignature;
  if (!file.ReadAt(aux::kVersionOffset, &version, sizeof version)) return kOutOfRange;
  if (version != aux::kProjectVersion) return kBadSignature;
  PROJECTHEAD head = {};
  if (!file.ReadAt(aux::kProjectHeadOffset, &head, aux::kLoadedHeadBytes)) return kOutOfRange;

  PROJECTITEM* items = nullptr;
  if (head.itemCount > 0) {
    int result = aux::ReadRecords(file, head.itemOffset, head.itemCount, &items);
    if (result != kSuccess) return result;
  }
  head_ = head;
  items_ = items;
  return head_.itemCount;
}

// Writes the items held in memory into the file, in place, at the item offset
// of the file's own head. Every check comes before the first byte is written.
MapGisLong MapGis_Prj::SaveProject(const wchar_t* path) {
  platform::File file;
  if (!file.OpenForUpdate(path)) return kCannotOpen;
  uint64_t size = 0;
  PROJECTHEAD fileHead = {};
  // The file's signature and version are carried in its bytes, unchecked.
  if (!file.Size(&size) || !file.ReadAt(aux::kProjectHeadOffset, &fileHead, sizeof fileHead)) return kOutOfRange;

  const int count = fileHead.itemCount;
  if (count < 1) {
    head_ = fileHead;
    return count;
  }
  // The items come from memory: never more than were loaded, never over the
  // head, and starting inside the file or right at its end.
  const int64_t at = fileHead.itemOffset;
  if (items_ == nullptr || count > head_.itemCount || at < aux::kBehindHead ||
      static_cast<uint64_t>(at) > size) {
    return kProjectNotSaved;
  }
  if (!file.WriteAt(at, items_, static_cast<size_t>(count) * sizeof(PROJECTITEM))) return kProjectNotSaved;
  head_ = fileHead;
  return count;
}

void MapGis_Prj::GetExtentInfo(double* xMin, double* yMin, double* xMax, double* yMax) const {
  if (xMin != nullptr) *xMin = head_.xMin;
  if (yMin != nullptr) *yMin = head_.yMin;
  if (xMax != nullptr) *xMax = head_.xMax;
  if (yMax != nullptr) *yMax = head_.yMax;
}

char MapGis_Prj::GetProjection(MAP_PARAstruct* projection) const {
  return terralith::geometry::HandOutProjection(head_.projection, projection);
}

}  // namespace MapGis
