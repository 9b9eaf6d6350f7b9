#ifndef TERRALITH_READER_VALUE_BUFFER_H
#define TERRALITH_READER_VALUE_BUFFER_H

/* The copy of one attribute value that a reader hands to its host: the
 * field's bytes taken out of a record, followed by a zero byte. A text or
 * binary pointer given to the host points into it and stays valid until the
 * next value read on the same reader.
 *
 * Each typed read takes the bytes its type needs from the start of the value,
 * whatever type code the field carries; bytes beyond a narrower field count
 * as zero. A value that could not be fetched reads as zero, false, a zeroed
 * record or an empty text; only when memory for the buffer itself could not
 * be had do the text reads give null. */

#include <stddef.h>
#include <stdint.h>
#include <string.h>

#include <vector>

#include "reader/read_errors.h"
#include "terralith/records.h"
#include "terralith/results.h"
#include "terralith/types.h"

namespace terralith::reader {

class ValueBuffer {
 public:
  /* Copies the bytes of field out of record (recordLength bytes long). A
   * field whose bytes do not lie inside the record: -9980; no memory: -9999.
   * Inline: a full read takes every value of every record. */
  MapGisLong Take(const uint8_t* record, int64_t recordLength, const MapGis::MAPGIS_Field& field) {
    int64_t offset = field.fieldOffset;
    int64_t width = field.fieldWidth;
    if (offset < 0 || width < 0 || offset > recordLength || width > recordLength - offset) {
      return Damaged(MapGis::kNoTable, "a field of %lld bytes at %lld lies outside records of %lld bytes",
                     static_cast<long long>(width), static_cast<long long>(offset),
                     static_cast<long long>(recordLength));
    }
    size_t needed = static_cast<size_t>(width) + 1;
    if (bytes_.size() < needed && !Grow(needed)) return MapGis::kOutOfMemory;
    // A zero-width field of a record of no bytes has no bytes to copy (and
    // record may then be null, which memcpy must never see).
    if (width > 0) memcpy(bytes_.data(), record + offset, static_cast<size_t>(width));
    bytes_[static_cast<size_t>(width)] = '\0';
    width_ = static_cast<size_t>(width);
    held_ = true;
    return MapGis::kSuccess;
  }
  void Clear() {
    std::vector<char>().swap(bytes_);
    held_ = false;
  }

  /* The value as a string or text read: leading and trailing spaces (0x20)
   * removed, ending at its first zero byte. fetched is the result of Take (or
   * of whatever failed before it). */
  const char* Text(MapGisLong fetched);
  /* The raw bytes followed by a zero byte; null when nothing was fetched. */
  void* Binary(MapGisLong fetched);
  /* The value buffer for a read of the given type code: trimmed for string
   * (0) and text (9), raw for every other code; null when nothing was fetched. */
  void* ForType(MapGisLong fetched, int typeCode);

  /* The first sizeof(T) bytes of the value as T; zero when nothing was fetched. */
  template <typename T>
  T As(MapGisLong fetched) const {
    T value;
    memset(&value, 0, sizeof value);
    if (fetched != MapGis::kSuccess || !held_) return value;
    if (width_ >= sizeof value) {
      memcpy(&value, bytes_.data(), sizeof value);  // the common case, a copy of known size
    } else {
      memcpy(&value, bytes_.data(), width_);
    }
    return value;
  }

 private:
  void Trim();
  bool Grow(size_t bytes);

  // The value's width_ bytes and a zero byte, at the front of bytes_, which
  // keeps the room of the widest value so far: reading value after value
  // allocates only when a wider field comes.
  std::vector<char> bytes_;
  size_t width_ = 0;
  bool held_ = false;  // a value was taken since the buffer was last let go
};

}  // namespace terralith::reader

#endif
