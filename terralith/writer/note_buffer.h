#ifndef TERRALITH_WRITER_NOTE_BUFFER_H
#define TERRALITH_WRITER_NOTE_BUFFER_H

// The note texts of all points of a point file, back to back without
// separators, as the data section holds them behind its two unused bytes.

#include <stddef.h>
#include <stdint.h>

#include <vector>

#include "writer/growing_array.h"
#include "writer/section_layout.h"

namespace terralith::writer {

// Where a point's note landed: offset within the data section and length
// (0 for a point without text).
struct NotePlacement {
  int32_t offset;
  int16_t length;
  bool cut;  // the text was longer than a note can be and was shortened
};

class NoteBuffer {
 public:
  // noteLength is a signed 16-bit field: longer texts keep this many bytes.
  static constexpr size_t kMaxNoteLength = 32767;

  void Clear() { bytes_.Clear(); }

  // Appends a point's text (null or empty: no text, which still takes one
  // byte that no point refers to). False when memory runs out; the buffer is
  // then unchanged.
  bool Append(const char* text, NotePlacement* placement);
  // Returns to an earlier length, dropping what was appended since.
  void Truncate(size_t length) {
    bytes_.Truncate(length);
  }

  size_t size() const { return bytes_.size(); }
  const char* data() const { return bytes_.data(); }

 private:
  GrowingArray<char> bytes_;
};

}  // namespace terralith::writer

#endif
