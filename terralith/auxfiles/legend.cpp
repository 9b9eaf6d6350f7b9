// The legend: reads a legend file's entries when it opens the file, and an
// entry's style block from the still open file when the host asks for it.
#include <string.h>

#include <new>
#include <utility>

#include "auxfiles/counted_block.h"
#include "platform/file.h"
#include "platform/memory.h"
#include "platform/utf8_path.h"
#include "terralith/format.h"
#include "terralith/legend.h"
#include "terralith/results.h"

namespace MapGis {
namespace {

// Where the style block of an entry goes: the caller's record of the entry's
// kind. Kinds without a style block, and a null record, read nothing.
struct StyleTarget {
  void* record;
  size_t size;
};

StyleTarget TargetFor(int8_t kind, PNT_INFOstruct* point, LIN_INFOstruct* line, REG_INFOstruct* polygon) {
  switch (kind) {
    case 0: return {line, line == nullptr ? 0 : sizeof *line};
    case 1: return {point, point == nullptr ? 0 : sizeof *point};
    case 2: return {polygon, polygon == nullptr ? 0 : sizeof *polygon};
    default: return {nullptr, 0};
  }
}

static_assert(sizeof(PNT_INFOstruct) >= sizeof(LIN_INFOstruct) && sizeof(PNT_INFOstruct) >= sizeof(REG_INFOstruct),
              "the point style is the largest style block");

}  // namespace

MapGis_Legend::MapGis_Legend() : file_(nullptr), head_(), items_(nullptr) {}

MapGis_Legend::~MapGis_Legend() { Release(); }

MapGis_Legend::MapGis_Legend(MapGis_Legend&& other) noexcept
    : file_(std::exchange(other.file_, nullptr)),
      head_(std::exchange(other.head_, LEGEND_HEAD())),
      items_(std::exchange(other.items_, nullptr)) {}

MapGis_Legend& MapGis_Legend::operator=(MapGis_Legend&& other) noexcept {
  if (this != &other) {
    Release();
    file_ = std::exchange(other.file_, nullptr);
    head_ = std::exchange(other.head_, LEGEND_HEAD());
    items_ = std::exchange(other.items_, nullptr);
  }
  return *this;
}

void MapGis_Legend::Close() {
  delete file_;  // the File closes itself
  file_ = nullptr;
}

void MapGis_Legend::Release() {
  Close();
  terralith::platform::Free(items_);
  items_ = nullptr;
  head_ = LEGEND_HEAD();
}

MapGisLong MapGis_Legend::Open(const char* utf8Path) {
  return Open(terralith::platform::WidePath(utf8Path).get());
}

MapGisLong MapGis_Legend::Open(const wchar_t* path) {
  // Whatever was held goes first; a failed open holds nothing, not even the
  // file, so no entry count ever outlives the entries it counts.
  Release();
  terralith::platform::File* file = new (std::nothrow) terralith::platform::File();
  if (file == nullptr) return kOutOfMemory;
  file_ = file;
  MapGisLong result = kSuccess;
  LEGEND_HEAD head = {};
  MAPGIS_LegendItem* items = nullptr;
  if (!file->OpenForReading(path)) {
    result = kCannotOpen;
  } else if (!file->ReadAt(0, &head, sizeof head)) {
    result = kOutOfRange;
  } else if (memcmp(head.signature, kLegendSignature, kSignatureBytes) != 0) {
    result = kBadSignature;
  } else if (head.entryCount > 0) {
    result = terralith::auxfiles::ReadRecords(*file, sizeof head, head.entryCount, &items);
  }
  if (result != kSuccess) {
    Close();
    return result;
  }
  head_ = head;
  items_ = items;
  return head_.entryCount;
}

MapGisLong MapGis_Legend::GetLegendNum() const { return head_.entryCount; }

MapGisLong MapGis_Legend::GetLegendInfo(int index, MAPGIS_LegendItem* item, PNT_INFOstruct* point,
                                        LIN_INFOstruct* line, REG_INFOstruct* polygon) {
  if (file_ == nullptr || items_ == nullptr || index < 0 || index >= head_.entryCount) return kOutOfRange;
  const MAPGIS_LegendItem& entry = items_[index];
  StyleTarget target = TargetFor(entry.kind, point, line, polygon);

  // The style block is read into a local block first, so that a block outside
  // the style area or the file, or a failed read, leaves the caller's records
  // untouched.
  if (target.size != 0) {
    unsigned char style[sizeof(PNT_INFOstruct)];
    int64_t styleArea = static_cast<int64_t>(sizeof(LEGEND_HEAD)) +
                        static_cast<int64_t>(head_.entryCount) * static_cast<int64_t>(sizeof(MAPGIS_LegendItem));
    if (entry.styleOffset < 0 || !file_->ReadAt(styleArea + entry.styleOffset, style, target.size)) {
      return kOutOfRange;
    }
    memcpy(target.record, style, target.size);
  }
  if (item != nullptr) *item = entry;
  return entry.kind;
}

}  // namespace MapGis
