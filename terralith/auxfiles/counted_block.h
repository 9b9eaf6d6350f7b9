#ifndef TERRALITH_AUXFILES_COUNTED_BLOCK_H
#define TERRALITH_AUXFILES_COUNTED_BLOCK_H

// The one checked way in which the colour library, the legend and the project
// read their record arrays: a count taken from a file's head, records of a
// fixed size at an offset taken from the same file.

#include <stddef.h>
#include <stdint.h>

#include "platform/file.h"
#include "platform/memory.h"
#include "terralith/results.h"

namespace terralith::auxfiles {

// Reads `count` (at least 1) records of `recordSize` bytes at `offset` into a
// new zeroed array from platform::AllocZeroed (released with platform::Free),
// stored in *records on success only. Returns kSuccess, kOutOfRange (a
// record would start outside the file: the count or the offset is a lie; or
// the read failed) or kOutOfMemory. A file may end inside its last record,
// whose missing bytes then read as zero; but every record must start inside
// the file, which bounds the allocation by the file's size.
int ReadCountedBlock(platform::File& file, int64_t offset, int64_t count, size_t recordSize,
                     void** records);

template <typename Record>
int ReadRecords(platform::File& file, int64_t offset, int64_t count, Record** records) {
  void* block = nullptr;
  int result = ReadCountedBlock(file, offset, count, sizeof(Record), &block);
  if (result == MapGis::kSuccess) *records = static_cast<Record*>(block);
  return result;
}

}  // namespace terralith::auxfiles

#endif
