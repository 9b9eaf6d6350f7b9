#include "writer/note_buffer.h"

#include <string.h>

#include "platform/memory.h"

namespace terralith::writer {

bool NoteBuffer::Append(const char* text, NotePlacement* placement) {
  // strnlen stops looking one byte beyond what a note can hold.
  size_t length = text == nullptr ? 0 : strnlen(text, kMaxNoteLength + 1);
  placement->cut = length > kMaxNoteLength;
  if (placement->cut) length = kMaxNoteLength;

  size_t start = bytes_.size();
  placement->offset = static_cast<int32_t>(start + kDataSectionLead);
  placement->length = static_cast<int16_t>(length);
  // A point without text still takes one zero byte, which no point refers
  // to; the offsets of later notes count it.
  size_t taken = length == 0 ? 1 : length;
  if (!bytes_.Resize(start + taken)) return false;
  if (length == 0) {
    bytes_[start] = 0;
  } else {
    memcpy(bytes_.data() + start, text, length);
  }
  return true;
}

}  // namespace terralith::writer
