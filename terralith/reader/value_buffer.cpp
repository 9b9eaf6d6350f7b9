#include "reader/value_buffer.h"

#include "platform/memory.h"
#include "reader/read_errors.h"

namespace terralith::reader {
namespace {

// The text a failed read hands out: empty, and never written through.
const char kNoText[] = "";

}  // namespace

bool ValueBuffer::Grow(size_t bytes) {
  if (platform::TryResize(bytes_, bytes)) return true;
  NoMemory(MapGis::kOutOfMemory, "no memory for a value of %zu bytes", bytes - 1);
  return false;
}

const char* ValueBuffer::Text(MapGisLong fetched) {
  if (fetched == MapGis::kOutOfMemory) return nullptr;
  if (fetched != MapGis::kSuccess) return kNoText;
  Trim();
  return bytes_.data();
}

void* ValueBuffer::Binary(MapGisLong fetched) {
  return fetched == MapGis::kSuccess ? bytes_.data() : nullptr;
}

void* ValueBuffer::ForType(MapGisLong fetched, int typeCode) {
  if (fetched != MapGis::kSuccess) return nullptr;
  if (typeCode == MapGis::kFieldString || typeCode == MapGis::kFieldText) Trim();
  return bytes_.data();
}

void ValueBuffer::Trim() {
  char* text = bytes_.data();
  size_t length = strlen(text);  // the buffer always ends with a zero byte
  size_t lead = 0;
  while (lead < length && text[lead] == ' ') ++lead;
  memmove(text, text + lead, length - lead + 1);
  length -= lead;
  while (length > 0 && text[length - 1] == ' ') text[--length] = '\0';
}

}  // namespace terralith::reader
