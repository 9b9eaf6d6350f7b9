/*
 * Loads the head and field descriptions of an attribute table, then answers questions about fields
 * and record positions from that copy. Load does all the checking against the section, and the
 * later lookups do no file access and rely on it. Two free functions map a file kind and table
 * kind to the section number that Load needs. Records themselves are not read here; RecordOffset
 * only says where one starts.
 */
#include "reader/attribute_table.h"

#include <string.h>

#include <string>
#include <utility>

#include "platform/memory.h"
#include "reader/field_names.h"
#include "reader/read_errors.h"
#include "terralith/results.h"

namespace terralith::reader {
namespace {

constexpr int64_t kHeadBytes = sizeof(MapGis::MAPGIS_FieldHead);
constexpr int64_t kFieldBytes = sizeof(MapGis::MAPGIS_Field);
constexpr uint16_t kSecondSignature = 0x4460;
// Longer words cannot be the name of any field.
constexpr size_t kLongestName = 31;

bool Recognised(const MapGis::MAPGIS_FieldHead& head) {
  return head.signature[0] == 0x60 && head.signature[1] == 0x44 && head.signature2 == kSecondSignature;
}

}  // namespace

// The same table kind can sit in different company: a polygon file keeps its own table in section
// 9 and that of its arcs in section 2, so both kinds are needed to choose.
int AttributeSection(uint16_t fileKind, int tableKind) {
  switch (fileKind) {
    case MapGis::kLineFile: return tableKind == kLineTable ? 2 : -1;
    case MapGis::kPointFile: return tableKind == kPointTable ? 2 : -1;
    case MapGis::kPolygonFile: return tableKind == kPolygonTable ? 9 : tableKind == kLineTable ? 2 : -1;
    case MapGis::kNetworkFile: return tableKind == kLineTable ? 2 : tableKind == kPointTable ? 5 : -1;
    case MapGis::kTableFile: return tableKind == kTableOfTableFile ? 0 : -1;
    default: return -1;
  }
}

int DefaultTableKind(uint16_t fileKind) {
  switch (fileKind) {
    case MapGis::kLineFile: return kLineTable;
    case MapGis::kPointFile: return kPointTable;
    case MapGis::kPolygonFile: return kPolygonTable;
    case MapGis::kNetworkFile: return kLineTable;
    case MapGis::kTableFile: return kTableOfTableFile;
    default: return -1;
  }
}

MapGisLong AttributeTable::Load(VectorFile& file, int section) {
  // Tested before reading, so that a file without the table reports kNoTable and not a failed
  // read.
  if (file.Section(section).length == 0) return MapGis::kNoTable;
  MapGis::MAPGIS_FieldHead head;
  MapGisLong read = file.Read(section, 0, &head, kHeadBytes);
  if (read != MapGis::kSuccess) return read;
  if (!Recognised(head)) return MapGis::kNoTable;

  // Held in 64 bits so that the size product below cannot overflow. Zero fields are accepted.
  int64_t fieldCount = head.fieldCount;
  if (fieldCount < 0 || !file.Holds(section, kHeadBytes, fieldCount * kFieldBytes)) {
    return Damaged(MapGis::kOutOfRange, "%lld field descriptions do not fit in section %d", 
                   static_cast<long long>(fieldCount), section);
  }
  // Records are read later, one by one or all at once, into buffers sized by
  // the head: it must not promise more of them, or longer ones, than the
  // section holds.
  if (head.recordsOffset < 0 || head.recordCount < 0 || head.recordLength < 0 ||
      head.recordLength > file.Section(section).length ||
      !file.Holds(section, head.recordsOffset, static_cast<int64_t>(head.recordCount) * head.recordLength)) {
    // The length is also tested alone: with a recordCount of 0 the product is 0 and would let a
    // length of any size through.
    return Damaged(MapGis::kOutOfRange, "%d attribute records of %d bytes at %d do not fit in section %d",
                   head.recordCount, head.recordLength, head.recordsOffset, section);
  }
  // Filled in a local vector, so a failed allocation or read leaves the table held before as it
  // was.
  std::vector<MapGis::MAPGIS_Field> fields;
  if (!platform::TryResize(fields, static_cast<size_t>(fieldCount))) {
    return NoMemory(MapGis::kOutOfMemory, "no memory for %lld field descriptions", static_cast<long long>(fieldCount));
  }
  if (fieldCount > 0) {
    read = file.Read(section, kHeadBytes, fields.data(), fieldCount * kFieldBytes);
    if (read != MapGis::kSuccess) return read;
  }

  // Nothing can fail from here on, so head, fields and section change together.
  head_ = head;
  fields_ = std::move(fields);
  section_ = section;
  loaded_ = true;
  return MapGis::kSuccess;
}

// Swapping with an empty vector also gives up the storage, which clear() may keep. The zeroed head
// makes fieldCount() return 0.
void AttributeTable::Clear() {
  loaded_ = false;
  section_ = -1;
  head_ = {};
  std::vector<MapGis::MAPGIS_Field>().swap(fields_);
}

// The product is formed in 64 bits. With recordsOffset 500 and recordLength 20, record 3 starts at
// 560; with a recordCount of 4 it is the last one accepted.
bool AttributeTable::RecordOffset(int64_t n, int64_t* offset) const {
  if (!loaded_ || n < 0 || n >= head_.recordCount) return false;
  *offset = head_.recordsOffset + n * head_.recordLength;
  return true;
}

// On failure none of the outputs is written, so callers must test the result before using them.
int AttributeTable::GetFieldInfo(int f, wchar_t* name, int* width, int* extraWord, int* extraByte) const {
  const MapGis::MAPGIS_Field* field = Field(f);
  if (field == nullptr) return MapGis::kNoTable;
  if (width != nullptr) *width = field->fieldWidth;
  if (extraWord != nullptr) *extraWord = field->extraWord;
  if (extraByte != nullptr) *extraByte = field->extraByte;
  if (name != nullptr) {
    std::wstring word = StoredFieldWord(field->fieldName);
    const wchar_t* shown = word.empty() ? kUnnamedField : word.c_str();
    size_t length = word.empty() ? wcslen(kUnnamedField) : word.size();
    // Leaves room for the zero: a word of 25 characters is cut to its first 20.
    if (length > kFieldNameCapacity - 1) length = kFieldNameCapacity - 1;
    memcpy(name, shown, length * sizeof(wchar_t));
    name[length] = L'\0';
  }
  return field->fieldType;
}

// Compares against the whole stored word, not the shortened form that GetFieldInfo hands out. When
// several fields share a name, the lowest index wins.
MapGisLong AttributeTable::GetFieldIndex(const wchar_t* name) const {
  if (name == nullptr || !loaded_) return -1;
  std::wstring wanted = FirstWord(name, wcslen(name));
  if (wanted.empty() || wanted.size() > kLongestName) return -1;
  for (size_t f = 0; f < fields_.size(); ++f) {
    if (SameFieldName(StoredFieldWord(fields_[f].fieldName), wanted)) return static_cast<MapGisLong>(f);
  }
  return -1;
}

}  // namespace terralith::reader
