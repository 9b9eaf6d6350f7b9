#ifndef TERRALITH_READER_RECORD_TABLE_H
#define TERRALITH_READER_RECORD_TABLE_H

/* A run of fixed-size records held in memory: point, line, arc, polygon or
 * node records, control points, labels, topology, or the bytes of a section.
 * It is loaded with one read (or mapped from the file, for the readers whose
 * rules say so), the first time a call needs it, and its size
 * comes from a count in the file: the count is checked against the section
 * and the file before anything is allocated, so a file that lies gets -9983
 * and never an allocation it cannot justify. */

#include <stddef.h>
#include <stdint.h>

#include <utility>
#include <vector>

#include "platform/file.h"
#include "platform/memory.h"
#include "reader/read_errors.h"
#include "reader/vector_file.h"
#include "terralith/results.h"
#include "terralith/types.h"

namespace terralith::reader {

template <typename Record>
class RecordTable {
  // Records are byte-packed, so a mapped run of the file holds them as they are.
  static_assert(alignof(Record) == 1, "records must be byte-packed");

 public:
  /* Loads count records found at offset within section k: mapped from the
   * file where the file's rules ask for it and the file can be mapped,
   * otherwise read into memory. On any failure the table keeps what it held
   * before: -9983 for a count or range the file does not hold or a failed
   * read, -9999 when memory (or address space) cannot be had; the reason is
   * recorded as the last error. what names the records in it. */
  MapGisLong Load(VectorFile& file, int section, int64_t offset, int64_t count, const char* what) {
    int64_t bytes = count * static_cast<int64_t>(sizeof(Record));  // count is a 32-bit value
    if (count < 0 || !file.Holds(section, offset, bytes)) {
      return Damaged(MapGis::kOutOfRange, "%lld %s of %u bytes at %lld do not fit in section %d (%lld bytes)",
                     static_cast<long long>(count), what, static_cast<unsigned>(sizeof(Record)),
                     static_cast<long long>(offset), section,
                     static_cast<long long>(file.Section(section).length));
    }
    if (file.MapsHeldRecords() && bytes > 0) {
      // The mapping takes the place of the memory the table would take.
      if (!platform::AllocationAllowed()) return NoMemory(MapGis::kOutOfMemory, "no room to map the %s", what);
      platform::MappedBytes mapped;
      platform::MapResult result = file.Map(section, offset, bytes, &mapped);
      if (result == platform::MapResult::kFailed) {
        return file.ReadFailure(file.Section(section).offset + offset, bytes);
      }
      if (result == platform::MapResult::kMapped) {
        Clear();
        mapped_ = std::move(mapped);
        data_ = reinterpret_cast<const Record*>(mapped_.data());
        size_ = static_cast<size_t>(count);
        loaded_ = true;
        return MapGis::kSuccess;
      }
    }
    std::vector<Record> records;
    if (!platform::TryResize(records, static_cast<size_t>(count))) {
      return NoMemory(MapGis::kOutOfMemory, "no memory for %lld %s", static_cast<long long>(count), what);
    }
    if (bytes > 0) {
      MapGisLong read = file.Read(section, offset, records.data(), bytes);
      if (read != MapGis::kSuccess) return read;
    }
    Adopt(std::move(records));
    return MapGis::kSuccess;
  }

  /* Load, unless the table is loaded already. */
  MapGisLong LoadOnce(VectorFile& file, int section, int64_t offset, int64_t count, const char* what) {
    return loaded_ ? MapGis::kSuccess : Load(file, section, offset, count, what);
  }

  /* Takes records built in memory (from other records of the file) as the
   * loaded table. */
  void Adopt(std::vector<Record>&& records) {
    Clear();
    records_ = std::move(records);
    data_ = records_.data();
    size_ = records_.size();
    loaded_ = true;
  }

  bool loaded() const { return loaded_; }
  size_t size() const { return size_; }
  const Record* data() const { return data_; }

  /* Record i, or null when i lies outside what was loaded. */
  const Record* At(int64_t i) const {
    return i >= 0 && static_cast<uint64_t>(i) < size_ ? data_ + i : nullptr;
  }

  void Clear() {
    std::vector<Record>().swap(records_);
    mapped_.Release();
    data_ = nullptr;
    size_ = 0;
    loaded_ = false;
  }

 private:
  std::vector<Record> records_;   // the records, when read into memory
  platform::MappedBytes mapped_;  // the records, when mapped
  const Record* data_ = nullptr;
  size_t size_ = 0;
  bool loaded_ = false;
};

/* Record i of a table copied into out (when not null); -9983 when i lies
 * outside what was loaded. */
template <typename Record>
MapGisLong CopyRecord(const RecordTable<Record>& table, int64_t i, Record* out) {
  const Record* record = table.At(i);
  if (record == nullptr) return MapGis::kOutOfRange;
  if (out != nullptr) *out = *record;
  return MapGis::kSuccess;
}

/* True when i names a feature of an array of recordCount records (record 0,
 * which describes no feature, included in the count). */
inline bool IsFeature(int64_t i, int32_t recordCount) {
  return i >= 0 && i < static_cast<int64_t>(recordCount) - 1;
}

/* The record of a feature as handed to a host: -9981 when its status byte
 * says deleted, otherwise a copy of all its bytes into out (when not null). */
template <typename Record>
MapGisLong CopyLiveRecord(const Record& stored, Record* out) {
  if (stored.status != 1) return MapGis::kDeleted;
  if (out != nullptr) *out = stored;
  return MapGis::kSuccess;
}

}  // namespace terralith::reader

#endif
