#ifndef TERRALITH_TESTS_SUPPORT_ATTRIBUTE_TABLE_IMAGE_H
#define TERRALITH_TESTS_SUPPORT_ATTRIBUTE_TABLE_IMAGE_H

// The image of an attribute table for tests: the 348-byte head with both
// signatures, one 39-byte description per field, and the records (record 0
// first, all zero). Fields are placed one after another from record offset 1
// on; Build() fills in the field count, record count, record length and
// records offset (348 + 39 per field) from what was added. Tests that need a
// table that lies change the built bytes.

#include <stddef.h>
#include <stdint.h>
#include <string.h>

#include <string>
#include <vector>

#include "fixture.h"
#include "terralith/records.h"

namespace terralith::testing {

class AttributeTableImage {
 public:
  // Offsets of the head values within the built table.
  static constexpr size_t kRecordsOffsetAt = 12, kSecondSignatureAt = 320, kFieldCountAt = 322,
                          kRecordCountAt = 324, kRecordLengthAt = 328, kFirstFieldAt = 348;

  AttributeTableImage();

  // Adds a field; name holds the stored bytes (at most 20 are kept). Returns
  // the field's index.
  int AddField(const std::string& name, int8_t type, int16_t width, int16_t extraWord = 0,
               int8_t extraByte = 0);
  // Adds a feature record (status byte 1, values zero); returns its index.
  int AddRecord();

  // Stores bytes into feature record r from the first byte of field f on; what
  // runs past the record's end is dropped.
  void SetRaw(int r, int f, const void* bytes, size_t n);
  template <typename T>
  void Set(int r, int f, const T& value) {
    SetRaw(r, f, &value, sizeof value);
  }
  void SetText(int r, int f, const std::string& text) { SetRaw(r, f, text.data(), text.size()); }

  int32_t recordLength() const { return recordLength_; }
  const MapGis::MAPGIS_Field& field(int f) const { return fields_[static_cast<size_t>(f)]; }

  MapGis::MAPGIS_FieldHead head;  // bytes not computed by Build stay as set here
  Bytes Build() const;

 private:
  std::vector<MapGis::MAPGIS_Field> fields_;
  std::vector<std::vector<uint8_t>> records_;  // record 0 first
  int32_t recordLength_ = 1;                   // the status byte
};

}  // namespace terralith::testing

#endif
