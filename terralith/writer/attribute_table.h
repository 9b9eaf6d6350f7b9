#ifndef TERRALITH_WRITER_ATTRIBUTE_TABLE_H
#define TERRALITH_WRITER_ATTRIBUTE_TABLE_H

// The attribute table being collected: its head, the declared fields and the
// records, record 0 first. Host record i is table record i + 1. All records
// are kept in one block, recordLength bytes each, so that they are written
// with one write.

#include <stddef.h>
#include <stdint.h>

#include <vector>

#include "terralith/records.h"
#include "terralith/types.h"
#include "writer/growing_array.h"

namespace terralith::writer {

class AttributeTable {
 public:
  // Readers take the field name from at most this many bytes.
  static constexpr size_t kNameBytes = sizeof(MapGis::MAPGIS_Field::fieldName);

  // No fields and no records; the head counts one record of one byte (the
  // status byte), so that an empty table still has its record slot.
  void Reset();

  // Declares the next field. Returns the new field count, -9983 for a width
  // outside 0 to 32767, a table that has no room for another field or values
  // already written, -9999 when memory runs out (nothing changes then).
  MapGisLong AddField(const wchar_t* name, int type, int width, int extraWord, int extraByte);

  // Copies `length` bytes of value into the field (at most its width; the
  // rest of the field becomes zero). False, and nothing changes, for a record
  // index below 0 or more than one beyond the last record, a field index
  // outside the fields, a null value, or a record that cannot be allocated.
  bool Write(int record, int field, const void* value, size_t length);

  // Makes the buffer of the current record index available, appending the
  // record when the index is the next one: 99999, -9999, or -9983 when the
  // index names neither an existing nor the next record.
  MapGisLong SelectCurrentRecord();

  // Width of the field in bytes; 0 for an index outside the fields.
  size_t FieldWidth(int field) const;

  const MapGis::MAPGIS_FieldHead& head() const { return head_; }
  const std::vector<MapGis::MAPGIS_Field>& fields() const { return fields_; }
  // recordLength x recordCount bytes once a value was written, empty before.
  const GrowingArray<uint8_t>& records() const { return records_; }
  // Bytes the table takes in the file: head, fields and every record slot.
  int64_t SectionLength() const;

 private:
  // Record 0 exists from the first value write on.
  bool EnsureRecordZero();

  MapGis::MAPGIS_FieldHead head_;
  std::vector<MapGis::MAPGIS_Field> fields_;
  GrowingArray<uint8_t> records_;
  int32_t currentIndex_ = -1;  // host record index of the current record; -1: none
};

}  // namespace terralith::writer

#endif
