#include "auxfiles/counted_block.h"

namespace terralith::auxfiles {

int ReadCountedBlock(platform::File& file, int64_t offset, int64_t count, size_t recordSize,
                      void** records) {
  uint64_t fileSize = 0;
  if (!file.Size(&fileSize)) return MapGis::kOutOfRange;
  if (offset < 0 || count < 1 || recordSize == 0) return MapGis::kOutOfRange;
  // The last record starts at offset + (count - 1) * recordSize; all in 64 bits,
  // since count is at most 2^31 and records are a few hundred bytes.
  uint64_t lastStart = static_cast<uint64_t>(offset) + static_cast<uint64_t>(count - 1) * recordSize;
  if (lastStart >= fileSize) return MapGis::kOutOfRange;

  uint64_t total = static_cast<uint64_t>(count) * recordSize;
  if (total > SIZE_MAX) return MapGis::kOutOfMemory;
  void* block = platform::AllocZeroed(static_cast<size_t>(count), recordSize);
  if (block == nullptr) return MapGis::kOutOfMemory;

  uint64_t available = fileSize - static_cast<uint64_t>(offset);
  size_t length = static_cast<size_t>(total < available ? total : available);
  if (!file.ReadAt(offset, block, length)) {
    platform::Free(block);
    return MapGis::kOutOfRange;
  }
  *records = block;
  return MapGis::kSuccess;
}

}  // namespace terralith::auxfiles
