// The project: its lifecycle, loading, saving, and the head's extent and
// projection. The item queries are in project_items.cpp.
#include <stdint.h>
#include <string.h>

#include <utility>

#include "auxfiles/counted_block.h"
#include "auxfiles/project_layout.h"
#include "geometry/projection_scale.h"
#include "platform/file.h"
#include "platform/memory.h"
#include "platform/utf8_path.h"
#include "terralith/format.h"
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
  if (memcmp(signature, MapGis::kProjectSignature, sizeof signature) != 0) return kBadSignature;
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

namespace {

// While a save writes the items, the file's signature is cleared, so that a
// file whose items were only partly written (a failed write, a full disk) is
// refused by LoadProject instead of opening with old and new items mixed.
constexpr char kClearedSignature[MapGis::kSignatureBytes] = {};

// A signature that a save interrupted while clearing or restoring it left
// behind: every byte zero or the project signature's. Such a file is put back
// with the project signature.
bool LeftByInterruptedSave(const char* signature) {
  bool differs = false;
  for (size_t i = 0; i < MapGis::kSignatureBytes; ++i) {
    if (signature[i] != 0 && signature[i] != MapGis::kProjectSignature[i]) return false;
    differs = differs || signature[i] != MapGis::kProjectSignature[i];
  }
  return differs;
}

// Writes `length` bytes of items at `at`, the file's signature cleared
// meanwhile. When the write fails, the items' old bytes (`before`, when the
// items lie wholly inside the file) are put back and the signature with them;
// when that cannot be done the file stays refused.
bool WriteItemsGuarded(platform::File& file, const char* signature, int64_t at, const void* items,
                       size_t length, const uint8_t* before) {
  const size_t n = sizeof kClearedSignature;
  if (!file.WriteAt(0, kClearedSignature, n)) {
    file.WriteAt(0, signature, n);
    return false;
  }
  if (!file.WriteAt(at, items, length)) {
    if (before != nullptr && file.WriteAt(at, before, length)) file.WriteAt(0, signature, n);
    return false;
  }
  return file.WriteAt(0, signature, n);
}

}  // namespace

// Writes the items held in memory into the file, in place, at the item offset
// of the file's own head. Every check comes before the first byte is written.
MapGisLong MapGis_Prj::SaveProject(const wchar_t* path) {
  platform::File file;
  if (!file.OpenForUpdate(path)) return kCannotOpen;
  uint64_t size = 0;
  char signature[MapGis::kSignatureBytes];
  PROJECTHEAD fileHead = {};
  // The file's signature and version are carried in its bytes, unchecked.
  if (!file.Size(&size) || !file.ReadAt(0, signature, sizeof signature) ||
      !file.ReadAt(aux::kProjectHeadOffset, &fileHead, sizeof fileHead)) {
    return kOutOfRange;
  }
  if (LeftByInterruptedSave(signature)) memcpy(signature, MapGis::kProjectSignature, sizeof signature);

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
  const size_t length = static_cast<size_t>(count) * sizeof(PROJECTITEM);
  // What the items overwrite, to put back if their write fails. Items that
  // run past the end of the file cannot be taken back (the file would stay
  // longer), so such a file stays refused after a failed write.
  uint8_t* before = nullptr;
  if (static_cast<uint64_t>(at) + length <= size) {
    before = platform::AllocArray<uint8_t>(length);
    if (before == nullptr) return kOutOfMemory;
    if (!file.ReadAt(at, before, length)) {
      platform::Free(before);
      return kOutOfRange;
    }
  }
  const bool written = WriteItemsGuarded(file, signature, at, items_, length, before);
  platform::Free(before);
  if (!written) return kProjectNotSaved;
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
