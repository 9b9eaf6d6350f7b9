#include "writer/attribute_table.h"

#include <string.h>
#include <wchar.h>

#include <algorithm>
#include <new>
#include <string>

#include "platform/codepage.h"
#include "platform/memory.h"
#include "terralith/results.h"

namespace terralith::writer {
namespace {

constexpr int kMaxFieldWidth = 32767;  // fieldWidth is a signed 16-bit value
constexpr size_t kMaxFields = 32767;   // and so is fieldCount

bool IsHighSurrogate(wchar_t c) { return c >= 0xD800 && c <= 0xDBFF; }

// The name in the thread's code page, at most kNameBytes bytes. A longer name
// is cut after its last whole character, so that no character is left half
// stored. Throws std::bad_alloc when memory runs out.
std::string NarrowName(const wchar_t* name) {
  if (name == nullptr) return std::string();
  size_t units = wcslen(name);
  // Every character takes at least one byte, and at most two UTF-16 units
  // make a character, so only this many units can matter.
  units = std::min(units, 2 * AttributeTable::kNameBytes);
  for (;;) {
    std::string narrow = platform::ToNarrow(name, units);
    if (narrow.size() <= AttributeTable::kNameBytes) return narrow;
    --units;
    if (units > 0 && IsHighSurrogate(name[units - 1])) --units;
  }
}

}  // namespace

void AttributeTable::Reset() {
  memset(&head_, 0, sizeof head_);
  static const uint8_t kLead[] = {0x60, 0x44, 0xDC, 0x07, 0x05, 0x16};  // "`D", 2012, 5, 22
  memcpy(head_.signature, kLead, sizeof head_.signature);
  memcpy(head_.stamp, kLead + 2, sizeof head_.stamp);
  head_.signature2 = 0x4460;
  head_.recordCount = 1;
  head_.recordLength = 1;
  fields_.clear();
  records_.Clear();
  currentIndex_ = -1;
}

MapGisLong AttributeTable::AddField(const wchar_t* name, int type, int width, int extraWord, int extraByte) {
  // Records already made would not grow with the new field.
  if (!records_.empty()) return MapGis::kOutOfRange;
  if (width < 0 || width > kMaxFieldWidth || fields_.size() >= kMaxFields) return MapGis::kOutOfRange;

  MapGis::MAPGIS_Field field;
  memset(&field, 0, sizeof field);
  try {
    std::string narrow = NarrowName(name);
    memcpy(field.fieldName, narrow.data(), narrow.size());  // zero-terminated when shorter
  } catch (const std::bad_alloc&) {
    return MapGis::kOutOfMemory;
  }
  field.fieldType = static_cast<int8_t>(type);
  field.fieldOffset = head_.recordLength;
  field.fieldWidth = static_cast<int16_t>(width);
  field.extraWord = static_cast<int16_t>(extraWord);
  field.extraByte = static_cast<int8_t>(extraByte);
  field.flag30 = 1;
  if (!platform::TryResize(fields_, fields_.size() + 1)) return MapGis::kOutOfMemory;
  fields_.back() = field;

  head_.fieldCount = static_cast<int16_t>(fields_.size());
  head_.recordLength += width;
  head_.recordsOffset = static_cast<int32_t>(sizeof(MapGis::MAPGIS_FieldHead) +
                                             fields_.size() * sizeof(MapGis::MAPGIS_Field));
  return static_cast<MapGisLong>(fields_.size());
}

bool AttributeTable::EnsureRecordZero() {
  if (!records_.empty()) return true;
  if (!records_.Resize(static_cast<size_t>(head_.recordLength))) return false;
  records_[0] = 1;  // status byte: in use, record 0 included
  head_.recordCount = 1;
  return true;
}

MapGisLong AttributeTable::SelectCurrentRecord() {
  const int32_t records = head_.recordCount;
  if (records_.empty() || currentIndex_ < 0 || currentIndex_ > records - 1) return MapGis::kOutOfRange;
  if (currentIndex_ < records - 1) return MapGis::kSuccess;  // host record index + 1 exists

  const uint64_t length = static_cast<uint64_t>(head_.recordLength);
  const uint64_t size = (static_cast<uint64_t>(records) + 1) * length;
  if (records == INT32_MAX || size > SIZE_MAX || !records_.Resize(static_cast<size_t>(size))) {
    return MapGis::kOutOfMemory;
  }
  records_[static_cast<size_t>(records) * length] = 1;  // status byte of the new record
  head_.recordCount = records + 1;
  return MapGis::kSuccess;
}

bool AttributeTable::Write(int record, int field, const void* value, size_t length) {
  if (value == nullptr || field < 0 || static_cast<size_t>(field) >= fields_.size()) return false;
  if (record < 0 || record > head_.recordCount - 1) return false;

  const size_t oldSize = records_.size();
  const int32_t oldCount = head_.recordCount;
  const int32_t oldIndex = currentIndex_;
  if (!EnsureRecordZero()) return false;
  if (record != currentIndex_) {
    currentIndex_ = record;
    if (SelectCurrentRecord() != MapGis::kSuccess) {
      records_.Truncate(oldSize);
      head_.recordCount = oldCount;
      currentIndex_ = oldIndex;
      return false;
    }
  }

  const MapGis::MAPGIS_Field& f = fields_[static_cast<size_t>(field)];
  const size_t width = static_cast<size_t>(f.fieldWidth);
  const size_t copied = std::min(length, width);
  const size_t recordStart = (static_cast<size_t>(record) + 1) * static_cast<size_t>(head_.recordLength);
  uint8_t* slot = records_.data() + recordStart + static_cast<size_t>(f.fieldOffset);
  if (copied != 0) memcpy(slot, value, copied);
  if (copied < width) memset(slot + copied, 0, width - copied);
  return true;
}

size_t AttributeTable::FieldWidth(int field) const {
  if (field < 0 || static_cast<size_t>(field) >= fields_.size()) return 0;
  return static_cast<size_t>(fields_[static_cast<size_t>(field)].fieldWidth);
}

int64_t AttributeTable::SectionLength() const {
  return static_cast<int64_t>(sizeof(MapGis::MAPGIS_FieldHead)) +
         static_cast<int64_t>(fields_.size() * sizeof(MapGis::MAPGIS_Field)) +
         static_cast<int64_t>(head_.recordLength) * head_.recordCount;
}

}  // namespace terralith::writer
