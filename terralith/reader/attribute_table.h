#ifndef TERRALITH_READER_ATTRIBUTE_TABLE_H
#define TERRALITH_READER_ATTRIBUTE_TABLE_H

/* The attribute table in one section of a vector file: a 348-byte head, one
 * 39-byte description per field, and fixed-length records (record 0 first,
 * then one per feature) at recordsOffset from the start of the table.
 *
 * Loading reads the head and the field descriptions and checks every size
 * the head gives against the section and the file, so that whoever reads
 * records or values afterwards can rely on them: a record lies inside the
 * section, and its bytes are recordLength long. */

#include <stdint.h>
#include <wchar.h>

#include <vector>

#include "reader/vector_file.h"
#include "terralith/records.h"
#include "terralith/types.h"

namespace terralith::reader {

/* Tables are named by the kind code of the elements they describe. */
constexpr int kLineTable = 0;      // lines, or the arcs of polygon and network files
constexpr int kPointTable = 1;     // points, or the nodes of a network file
constexpr int kPolygonTable = 2;
constexpr int kTableOfTableFile = 7;

/* The section that holds table kind tableKind in a file of kind fileKind;
 * -1 when files of that kind have no such table. */
int AttributeSection(uint16_t fileKind, int tableKind);
/* The table of a file's own features: lines, points, polygons, the table of
 * a table file, the arcs of a network file; -1 for an unknown kind. */
int DefaultTableKind(uint16_t fileKind);

/* A field name as a host receives it holds at most 20 characters and a zero. */
constexpr int kFieldNameCapacity = 21;

class AttributeTable {
 public:
  /* Reads the head and field descriptions of the table in section k,
   * replacing what was held only on success. A section the directory lists
   * as empty, or a head without both signatures ("`D" at 0, 0x4460 at 320):
   * -9980. A head or fields outside the section or the file, a negative
   * count or length, or records reaching beyond the section: -9983. */
  MapGisLong Load(VectorFile& file, int section);
  void Clear();

  bool loaded() const { return loaded_; }
  /* The section the table was loaded from; -1 when none is loaded. */
  int section() const { return section_; }
  /* The head copy; all zero while no table is loaded. */
  const MapGis::MAPGIS_FieldHead& head() const { return head_; }
  int fieldCount() const { return head_.fieldCount; }
  /* Number of feature records (recordCount - 1); -1 when no table is loaded. */
  int32_t featureRecords() const { return loaded_ ? head_.recordCount - 1 : -1; }
  int64_t recordLength() const { return head_.recordLength; }
  /* Field f, or null when f is outside the table (or none is loaded).
   * Inline: every value read asks for its field. */
  const MapGis::MAPGIS_Field* Field(int f) const {
    if (!loaded_ || f < 0 || static_cast<size_t>(f) >= fields_.size()) return nullptr;
    return &fields_[static_cast<size_t>(f)];
  }

  /* Offset within the section of table record n (0 is record 0, the record of
   * feature i is i + 1); false when n is outside the table. */
  bool RecordOffset(int64_t n, int64_t* offset) const;
  /* Where all records lie within the section, record 0 included. */
  int64_t recordsOffset() const { return head_.recordsOffset; }
  int64_t recordsBytes() const { return static_cast<int64_t>(head_.recordCount) * head_.recordLength; }

  /* Type code of field f, with its width, extra word and extra byte widened
   * with their sign and its name (first word, or the fixed unnamed text) in a
   * buffer of at least 21 characters; each output may be null. -9980 when
   * no table is loaded or f is outside it. */
  int GetFieldInfo(int f, wchar_t* name, int* width, int* extraWord, int* extraByte) const;
  /* Index of the first field whose name's first word equals the first word of
   * name, without regard to letter case; -1 when none does. */
  MapGisLong GetFieldIndex(const wchar_t* name) const;

 private:
  bool loaded_ = false;
  int section_ = -1;
  MapGis::MAPGIS_FieldHead head_{};
  std::vector<MapGis::MAPGIS_Field> fields_;
};

}  // namespace terralith::reader

#endif
