// The plain reader's attribute operations: the table of the file's own
// features (lines, points, polygons, or the table of a table file), its head
// and fields loaded by the first count request, and one record read from the
// file whenever a value of another record is asked for.
#include "platform/memory.h"
#include "reader/plain_reader.h"
#include "reader/read_errors.h"
#include "terralith/results.h"

namespace terralith::reader {

MapGisLong PlainReader::ReadFieldInfo() {
  if (table_.loaded()) return MapGis::kSuccess;
  if (!file_.HasHead()) return MapGis::kOutOfRange;
  int section = AttributeSection(file_.kind(), DefaultTableKind(file_.kind()));
  if (section < 0) return MapGis::kNoTable;
  MapGisLong loaded = table_.Load(file_, section);
  if (loaded != MapGis::kSuccess) return loaded;
  // The table checked the record length against its section.
  if (!platform::TryResize(recordBuffer_, static_cast<size_t>(table_.recordLength()))) {
    table_.Clear();
    return NoMemory(MapGis::kOutOfMemory, "no memory for an attribute record of %lld bytes",
                    static_cast<long long>(table_.recordLength()));
  }
  currentRecord_ = -1;
  return MapGis::kSuccess;
}

MapGisLong PlainReader::GetFieldCount() {
  ReadFieldInfo();
  return table_.loaded() ? table_.fieldCount() : 0;
}

MapGisLong PlainReader::GetRecordCount() {
  ReadFieldInfo();
  return table_.featureRecords();
}

int PlainReader::GetFieldInfo(int f, wchar_t* name, int* width, int* extraWord, int* extraByte) const {
  return table_.GetFieldInfo(f, name, width, extraWord, extraByte);
}

MapGisLong PlainReader::GetFieldIndex(const wchar_t* name) const { return table_.GetFieldIndex(name); }

// A record that cannot be read leaves no record current, so that its values
// read as nothing rather than as those of the record read before, and the
// next value read tries the file again.
MapGisLong PlainReader::ReadCurrentRecord() {
  int64_t offset = 0;
  if (currentRecord_ < 0 || !table_.RecordOffset(static_cast<int64_t>(currentRecord_) + 1, &offset)) {
    currentRecord_ = -1;
    return MapGis::kOutOfRange;
  }
  MapGisLong read = file_.Read(table_.section(), offset, recordBuffer_.data(), table_.recordLength());
  if (read != MapGis::kSuccess) currentRecord_ = -1;
  return read;
}

MapGisLong PlainReader::TakeValue(int r, int f) {
  const MapGis::MAPGIS_Field* field = table_.Field(f);
  if (field == nullptr) return MapGis::kNoTable;
  if (!IsFeature(r, table_.head().recordCount)) return MapGis::kOutOfRange;
  if (r != currentRecord_) {
    currentRecord_ = r;
    MapGisLong read = ReadCurrentRecord();
    if (read != MapGis::kSuccess) return read;
  }
  return value_.Take(recordBuffer_.data(), table_.recordLength(), *field);
}

}  // namespace terralith::reader
