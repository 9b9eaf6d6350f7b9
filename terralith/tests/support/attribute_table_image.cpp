/*
 * Collects fields and records in memory and lays them out as head, field descriptions and records
 * when Build is called. Record 0 is an unused first entry, so the caller's record r is stored at r
 * + 1. Fields may be added after records, because existing records grow with each new field.
 */
#include "attribute_table_image.h"

#include <algorithm>

namespace terralith::testing {

AttributeTableImage::AttributeTableImage() {
  memset(&head, 0, sizeof head);
  head.signature[0] = 0x60;
  head.signature[1] = 0x44;
  head.signature2 = 0x4460;
  records_.emplace_back(1, 0);
}

int AttributeTableImage::AddField(const std::string& name, int8_t type, int16_t width, int16_t extraWord,
                                  int8_t extraByte) {
  MapGis::MAPGIS_Field field;
  memset(&field, 0, sizeof field);
  memcpy(field.fieldName, name.data(), std::min<size_t>(name.size(), sizeof field.fieldName));
  field.fieldType = type;
  field.fieldOffset = recordLength_;
  field.fieldWidth = width;
  field.extraWord = extraWord;
  field.extraByte = extraByte;
  field.flag30 = 1;
  fields_.push_back(field);
  recordLength_ += width;
  // Existing records are widened with zeros, so values already set keep their offsets.
  for (auto& record : records_) record.resize(static_cast<size_t>(recordLength_), 0);
  return static_cast<int>(fields_.size()) - 1;
}

int AttributeTableImage::AddRecord() {
  records_.emplace_back(static_cast<size_t>(recordLength_), 0);
  records_.back()[0] = 1;
  // After the first call there are two stored records, and 2 - 2 gives index 0.
  return static_cast<int>(records_.size()) - 2;
}

void AttributeTableImage::SetRaw(int r, int f, const void* bytes, size_t n) {
  std::vector<uint8_t>& record = records_[static_cast<size_t>(r) + 1];
  size_t at = static_cast<size_t>(fields_[static_cast<size_t>(f)].fieldOffset);
  // Bytes beyond the record run into the next field's place or are dropped,
  // as they would be in a file.
  size_t kept = std::min(n, record.size() - at);
  memcpy(record.data() + at, bytes, kept);
}

Bytes AttributeTableImage::Build() const {
  // Build works on a copy: other head fields set by a test are kept, but the counts, record length
  // and records offset are always computed.
  MapGis::MAPGIS_FieldHead built = head;
  built.fieldCount = static_cast<int16_t>(fields_.size());
  built.recordCount = static_cast<int32_t>(records_.size());
  built.recordLength = recordLength_;
  built.recordsOffset = static_cast<int32_t>(kFirstFieldAt + 39 * fields_.size());
  Bytes table;
  table.Put(built);
  for (const auto& field : fields_) table.Put(field);
  for (const auto& record : records_) table.PutRaw(record.data(), record.size());
  return table;
}

}  // namespace terralith::testing
