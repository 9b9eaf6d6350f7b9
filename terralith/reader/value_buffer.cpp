#include "reader/value_buffer.h"

#include "platform/memory.h"

namespace terralith::reader {
namespace {

// The text a failed read hands out: empty, and never written through.
const char kNoText[] = "";

}  // namespace

MapGisLong ValueBuffer::Take(const uint8_t* record, int64_t recordLength, const MapGis::MAPGIS_Field& field) {
  int64_t offset = field.fieldOffset;
  int64_t width = field.fieldWidth;
  if (offset < 0 || width < 0 || offset > recordLength || width > recordLength - offset) {
    return MapGis::kNoTable;
  }
  size_t needed = static_cast<size_t>(width) + 1;
  if (bytes_.size() < needed && !platform::TryResize(bytes_, needed)) return MapGis::kOutOfMemory;
  if (width > 0) memcpy(bytes_.data(), record + offset, static_cast<size_t>(width));
  bytes_[static_cast<size_t>(width)] = '\0';
  width_ = static_cast<size_t>(width);
  held_ = true;
  return MapGis::kSuccess;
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
