// The held reader's attribute operations: the table in use (the file's own
// by default, another one where the file has it and the host chose it), its
// head and fields loaded by the first count request, and all of its records
// read with one read by the first value read, after which values cost no
// file access.
#include "reader/held_reader.h"
#include "terralith/results.h"

namespace terralith::reader {

MapGisLong HeldReader::ReadFieldInfo(int t) {
  int section = file_.HasHead() ? AttributeSection(kind_, t) : -1;
  // The table held is let go when another is asked for: each kind of table
  // lies in a section of its own (and reading a polygon file as its arcs
  // moves the table in use to theirs).
  if (table_.loaded() && table_.section() != section) ClearAttrBuffer();
  if (table_.loaded()) return MapGis::kSuccess;
  if (!file_.HasHead()) return MapGis::kOutOfRange;
  if (section < 0) return MapGis::kNoTable;
  return table_.Load(file_, section);
}

void HeldReader::SetAttributeType(int t) {
  if (ReadFieldInfo(t) == MapGis::kSuccess) tableKind_ = t;
}

void HeldReader::ClearAttrBuffer() {
  table_.Clear();
  records_.Clear();
  value_.Clear();
  currentRecord_ = -1;
}

MapGisLong HeldReader::GetFieldCount() {
  MapGisLong loaded = ReadFieldInfo(tableKind_);
  return loaded != MapGis::kSuccess ? loaded : table_.fieldCount();
}

MapGisLong HeldReader::GetRecordCount() {
  MapGisLong loaded = ReadFieldInfo(tableKind_);
  return loaded != MapGis::kSuccess ? loaded : table_.featureRecords();
}

// The table and then its records: once both are in memory, no value read of
// this table can fail.
MapGisLong HeldReader::CheckAttributeTable() {
  MapGisLong loaded = ReadFieldInfo(tableKind_);
  return loaded != MapGis::kSuccess ? loaded : ReadRecordAll();
}

// The table checked on loading that all its records lie inside its section,
// so the record table is never larger than the file.
MapGisLong HeldReader::ReadRecordAll() {
  if (!table_.loaded()) return MapGis::kNoTable;
  if (records_.loaded()) return MapGis::kSuccess;
  return records_.Load(file_, table_.section(), table_.recordsOffset(), table_.recordsBytes(),
                       "bytes of attribute records");
}

MapGisLong HeldReader::GetCurrentRecord() {
  if (currentRecord_ < 0) return MapGis::kOutOfRange;
  return ReadRecordAll();
}

// Records that cannot be had leave no record current, so that the next value
// read tries again rather than answering from nothing.
MapGisLong HeldReader::TakeValue(int r, int f) {
  const MapGis::MAPGIS_Field* field = table_.Field(f);
  if (field == nullptr) return MapGis::kNoTable;
  if (!IsFeature(r, table_.head().recordCount)) return MapGis::kOutOfRange;
  if (r != currentRecord_) {
    currentRecord_ = r;
    MapGisLong loaded = ReadRecordAll();
    if (loaded != MapGis::kSuccess) {
      currentRecord_ = -1;
      return loaded;
    }
  }
  const uint8_t* record = records_.data() + (static_cast<int64_t>(r) + 1) * table_.recordLength();
  return value_.Take(record, table_.recordLength(), *field);
}

}  // namespace terralith::reader
