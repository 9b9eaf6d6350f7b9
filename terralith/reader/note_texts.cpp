/*
 * Loads the data section once, then serves each note as a bounded, zero-terminated copy from it.
 */
#include "reader/note_texts.h"

#include <string.h>

#include "reader/read_errors.h"
#include "terralith/results.h"

namespace terralith::reader {

MapGisLong NoteTexts::Get(VectorFile& file, const MapGis::MAPGIS_PntInfo& point, char* text) {
  if (!data_.loaded()) {
    MapGisLong loaded = data_.Load(file, kDataSection, 0, file.Section(kDataSection).length,
                                   "bytes of note texts");
    if (loaded != MapGis::kSuccess) return loaded;
  }
  // Checked after loading, so a call with null text can serve to load the section.
  if (text == nullptr) return MapGis::kSuccess;
  int16_t length = point.noteLength;
  if (length <= 0) return MapGis::kSuccess;
  // The cut comes before the range check, so only the bytes really taken must lie in the section.
  int64_t taken = length < kMaxNoteLength ? length : kMaxNoteLength;
  int64_t offset = point.noteOffset;
  // Subtracting the offset avoids adding to it: with 100 bytes held, 5 at offset 98 fail because
  // only 2 remain.
  if (offset < 0 || offset > static_cast<int64_t>(data_.size()) ||
      taken > static_cast<int64_t>(data_.size()) - offset) {
    return Damaged(MapGis::kOutOfRange, "a note of %lld bytes at %lld lies outside the data section (%zu bytes)",
                   static_cast<long long>(taken), static_cast<long long>(offset), data_.size());
  }
  // The text ends at its first zero byte, as a host's C string does.
  const char* stored = reinterpret_cast<const char*>(data_.data()) + offset;
  const void* zero = memchr(stored, 0, static_cast<size_t>(taken));
  size_t copied = zero != nullptr ? static_cast<size_t>(static_cast<const char*>(zero) - stored)
                                  : static_cast<size_t>(taken);
  memcpy(text, stored, copied);
  text[copied] = '\0';
  return MapGis::kSuccess;
}

}  // namespace terralith::reader
