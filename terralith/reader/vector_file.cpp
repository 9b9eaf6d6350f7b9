#include "reader/vector_file.h"

#include <string.h>

#include <utility>

#include "geometry/projection_scale.h"
#include "format/layout.h"
#include "platform/memory.h"
#include "reader/file_head.h"
#include "terralith/results.h"

namespace terralith::reader {
namespace {

// Projection, counts and extent follow one another: one run from the projection's offset.
using format::kProjectionOffset;
using format::kTicLocatorOffset;
// 91 + 169 = 260 for the counts, + 44 = 304 for the extent, + 32 = 336 for the end: one read
// covers all three, and the locator at 592 needs its own.
constexpr size_t kProjectionRun = 169 + 44 + 32;

}  // namespace

MapGisLong VectorFile::Open(const wchar_t* path, const OpenRules& rules) {
  Close();
  if (!file_.OpenForReading(path) || !file_.Size(&size_)) {
    Close();
    return MapGis::kCannotOpen;
  }
  // Set before ReadHeadInfo, whose reads already go through these windows.
  file_.SetReadWindows(rules.windows);
  mapsHeldRecords_ = rules.mapsHeldRecords;
  return ReadHeadInfo(rules);
}

MapGisLong VectorFile::ReadHeadInfo(const OpenRules& rules) {
  // Resetting first and reading into locals means that every early return leaves the members
  // empty, never half filled.
  ForgetHead();
  MapGis::MAPGIS_HEAD head;
  if (!file_.ReadAt(0, &head, sizeof head)) return MapGis::kOutOfRange;
  MapGisLong checked = CheckHead(head, rules.acceptsNetwork);
  if (checked != MapGis::kSuccess) {
    // Only these two codes can close the file here; after any other failure it stays open,
    // whatever the rules say.
    bool damagedHead = checked == MapGis::kBadHead || checked == MapGis::kCannotOpen;
    if (damagedHead && !rules.keepsFileOnBadHead) Close();
    return checked;
  }

  unsigned char run[kProjectionRun];
  MapGis::MAPGIS_Tic_Stru ticLocator;
  if (!file_.ReadAt(kProjectionOffset, run, sizeof run) ||
      !file_.ReadAt(kTicLocatorOffset, &ticLocator, sizeof ticLocator)) {
    return MapGis::kOutOfRange;
  }
  // Both limits were checked, so the directory is at most 1024 entries long.
  std::vector<MapGis::MAPGIS_Part> directory;
  if (!platform::TryResize(directory, static_cast<size_t>(head.directoryCount))) return MapGis::kOutOfMemory;
  if (!directory.empty() &&
      !file_.ReadAt(head.directoryOffset, directory.data(), directory.size() * sizeof(MapGis::MAPGIS_Part))) {
    return MapGis::kOutOfRange;
  }

  // Nothing below can fail, so the members change together.
  head_ = head;
  memcpy(&projection_, run, sizeof projection_);
  memcpy(&counts_, run + sizeof projection_, sizeof counts_);
  memcpy(&extent_, run + sizeof projection_ + sizeof counts_, sizeof extent_);
  ticLocator_ = ticLocator;
  directory_ = std::move(directory);
  hasHead_ = true;
  return MapGis::kSuccess;
}

void VectorFile::Close() {
  file_.Close();
  size_ = 0;
  mapsHeldRecords_ = false;
  ForgetHead();
}

void VectorFile::ForgetHead() {
  hasHead_ = false;
  head_ = {};
  projection_ = {};
  counts_ = {};
  extent_ = {};
  ticLocator_ = {};
  // The swap gives the memory back, which clear() would not.
  std::vector<MapGis::MAPGIS_Part>().swap(directory_);
}

SectionRange VectorFile::Section(int k) const {
  SectionRange range;
  if (k >= 0 && static_cast<size_t>(k) < directory_.size()) {
    range.offset = directory_[static_cast<size_t>(k)].sectionOffset;
    range.length = directory_[static_cast<size_t>(k)].sectionLength;
  }
  return range;
}

bool VectorFile::Holds(int section, int64_t offset, int64_t length) const {
  SectionRange s = Section(section);
  if (offset < 0 || length < 0 || s.offset < 0 || s.length < 0) return false;
  // Subtracting avoids overflow in offset + length. In a section of 100 bytes, offset 60 leaves
  // room for 40, so a length of 41 is refused.
  if (offset > s.length || length > s.length - offset) return false;
  // Section values are 32-bit, so start stays far from the 64-bit limits.
  int64_t start = s.offset + offset;
  uint64_t end = static_cast<uint64_t>(start) + static_cast<uint64_t>(length);
  return end <= size_;
}

MapGisLong VectorFile::Read(int section, int64_t offset, void* buffer, int64_t length) {
  if (!Holds(section, offset, length)) return MapGis::kOutOfRange;
  // An empty range succeeds without touching the file or buffer.
  if (length == 0) return MapGis::kSuccess;
  int64_t start = Section(section).offset + offset;
  // A held range is at most a section long, which a 32-bit size_t holds.
  return file_.ReadAt(start, buffer, static_cast<size_t>(length)) ? MapGis::kSuccess : MapGis::kOutOfRange;
}

platform::MapResult VectorFile::Map(int section, int64_t offset, int64_t length, platform::MappedBytes* out) {
  if (!Holds(section, offset, length)) return platform::MapResult::kFailed;
  // Unlike Read, this passes a zero length on; RecordTable::Load maps only non-empty ranges.
  int64_t start = Section(section).offset + offset;
  return file_.MapAt(start, static_cast<size_t>(length), out);
}

char VectorFile::GetProjection(MapGis::MAP_PARAstruct* param) const {
  return geometry::HandOutProjection(projection_, param);
}

// Without a loaded head the values are 0, as ForgetHead leaves them.
void VectorFile::GetExtent(double* xMin, double* yMin, double* xMax, double* yMax) const {
  if (xMin != nullptr) *xMin = extent_.xMin;
  if (yMin != nullptr) *yMin = extent_.yMin;
  if (xMax != nullptr) *xMax = extent_.xMax;
  if (yMax != nullptr) *yMax = extent_.yMax;
}

}  // namespace terralith::reader
