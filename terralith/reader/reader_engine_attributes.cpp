// The engine's attribute operations: the table in use (the file's own by
// default, another one where the file has it and the host chose it), its
// head and fields loaded by the first count request; then, as the policy
// says, all of its records read with one read by the first value read, after
// which values cost no file access, or one record read from the file
// whenever a value of another record is asked for.
#include "platform/memory.h"
#include "reader/read_errors.h"
#include "reader/reader_engine.h"
#include "terralith/results.h"

namespace terralith::reader {

MapGisLong ReaderEngine::ReadFieldInfo(int t) {
  int section = file_.HasHead() ? AttributeSection(kind_, t) : -1;
  // The table held is let go when another is asked for: each kind of table
  // lies in a section of its own (and reading a polygon file as its arcs
  // moves the table in use to theirs). A head read again and found damaged
  // leaves a windowed reader's table as it was.
  if (table_.loaded() && file_.HasHead() && table_.section() != section) ClearAttrBuffer();
  if (table_.loaded()) return MapGis::kSuccess;
  if (!file_.HasHead()) return MapGis::kOutOfRange;
  if (section < 0) return MapGis::kNoTable;
  MapGisLong loaded = table_.Load(file_, section);
  if (loaded != MapGis::kSuccess || policy_.records != AttributeRecords::kOneAtATime) return loaded;
  // The table checked the record length against its section.
  if (!platform::TryResize(recordBuffer_, static_cast<size_t>(table_.recordLength()))) {
    table_.Clear();
    return NoMemory(MapGis::kOutOfMemory, "no memory for an attribute record of %lld bytes",
                    static_cast<long long>(table_.recordLength()));
  }
  currentRecord_ = -1;
  return MapGis::kSuccess;
}

void ReaderEngine::SetAttributeType(int t) {
  if (ReadFieldInfo(t) == MapGis::kSuccess) tableKind_ = t;
}

void ReaderEngine::ClearAttrBuffer() {
  table_.Clear();
  records_.Clear();
  std::vector<uint8_t>().swap(recordBuffer_);
  value_.Clear();
  currentRecord_ = -1;
}

MapGisLong ReaderEngine::GetFieldCount() {
  MapGisLong loaded = ReadFieldInfo(tableKind_);
  if (loaded == MapGis::kSuccess) return table_.fieldCount();
  return policy_.tableFailure == TableFailure::kFailureCode ? loaded : 0;
}

MapGisLong ReaderEngine::GetRecordCount() {
  MapGisLong loaded = ReadFieldInfo(tableKind_);
  // featureRecords() is -1 while no table is loaded.
  return policy_.tableFailure == TableFailure::kFailureCode && loaded != MapGis::kSuccess
             ? loaded
             : table_.featureRecords();
}

MapGisLong ReaderEngine::CheckAttributeTable() {
  MapGisLong loaded = ReadFieldInfo(tableKind_);
  if (loaded != MapGis::kSuccess || policy_.records != AttributeRecords::kHeldWhole) return loaded;
  return ReadRecordAll();
}

// The table checked on loading that all its records lie inside its section,
// so the record table is never larger than the file.
MapGisLong ReaderEngine::ReadRecordAll() {
  if (!table_.loaded()) return MapGis::kNoTable;
  if (records_.loaded()) return MapGis::kSuccess;
  return records_.Load(file_, table_.section(), table_.recordsOffset(), table_.recordsBytes(),
                       "bytes of attribute records");
}

MapGisLong ReaderEngine::GetCurrentRecord() {
  if (currentRecord_ < 0) return MapGis::kOutOfRange;
  return ReadRecordAll();
}

// A record that cannot be read leaves no record current, so that its values
// read as nothing rather than as those of the record read before, and the
// next value read tries the file again.
MapGisLong ReaderEngine::ReadCurrentRecord() {
  int64_t offset = 0;
  if (currentRecord_ < 0 || !table_.RecordOffset(static_cast<int64_t>(currentRecord_) + 1, &offset)) {
    currentRecord_ = -1;
    return MapGis::kOutOfRange;
  }
  MapGisLong read = file_.Read(table_.section(), offset, recordBuffer_.data(), table_.recordLength());
  if (read != MapGis::kSuccess) currentRecord_ = -1;
  return read;
}

// Records that cannot be had leave no record current, so that the next value
// read tries again rather than answering from nothing.
MapGisLong ReaderEngine::TakeValue(int r, int f) {
  const MapGis::MAPGIS_Field* field = table_.Field(f);
  if (field == nullptr) return MapGis::kNoTable;
  if (!IsFeature(r, table_.head().recordCount)) return MapGis::kOutOfRange;
  const bool held = policy_.records == AttributeRecords::kHeldWhole;
  if (r != currentRecord_) {
    currentRecord_ = r;
    MapGisLong got = held ? ReadRecordAll() : ReadCurrentRecord();
    if (got != MapGis::kSuccess) {
      currentRecord_ = -1;
      return got;
    }
  }
  const uint8_t* record = held ? records_.data() + (static_cast<int64_t>(r) + 1) * table_.recordLength()
                               : recordBuffer_.data();
  return value_.Take(record, table_.recordLength(), *field);
}

}  // namespace terralith::reader
