#ifndef TERRALITH_LEGEND_H
#define TERRALITH_LEGEND_H

/* MapGIS legend files: a list of legend entries, each one kind of point, line
 * or polygon symbol with its drawing style. MapGis_Legend reads the list when
 * it opens the file, keeps the file open, and reads an entry's style block
 * when the host asks for that entry. Entries and style blocks are carried to
 * the host whole; the library reads only the fields that locate them.
 *
 * The file: a 16-byte LEGEND_HEAD, one 333-byte MAPGIS_LegendItem per entry,
 * then the style area, where each entry's style block lies at the entry's
 * style offset. Little-endian, byte-packed. */

#include <stdint.h>

#include "terralith/export.h"
#include "terralith/types.h"

namespace terralith {
namespace platform {
class File;
}
}  // namespace terralith

namespace MapGis {

#pragma pack(push, 1)

/* Head of a legend file (16 bytes). */
struct LEGEND_HEAD {
  char signature[8];   // "WMAP`D2>", no terminator
  uint8_t carried8[4];
  int32_t entryCount;
};

/* One legend entry (333 bytes). */
struct MAPGIS_LegendItem {
  uint8_t carried0[256];
  int8_t kind;           // 0 line, 1 point, 2 polygon
  int32_t styleOffset;   // start of the style block, from the start of the style area
  uint8_t carried261[72];
};

/* Style blocks, one per entry kind, carried whole. The first 54 bytes of a
 * point style have the layout of bytes 31 to 84 of MAPGIS_PntInfo. */
struct PNT_INFOstruct { uint8_t bytes[94]; };
struct LIN_INFOstruct { uint8_t bytes[67]; };
struct REG_INFOstruct { uint8_t bytes[63]; };

#pragma pack(pop)

static_assert(sizeof(LEGEND_HEAD) == 16, "legend head");
static_assert(sizeof(MAPGIS_LegendItem) == 333, "legend entry");
static_assert(sizeof(PNT_INFOstruct) == 94, "point style");
static_assert(sizeof(LIN_INFOstruct) == 67, "line style");
static_assert(sizeof(REG_INFOstruct) == 63, "polygon style");

/* Every result code below is one of terralith/results.h. */
class TERRALITH_API MapGis_Legend {
 public:
  MapGis_Legend();
  /* Closes the file and releases the entries. */
  ~MapGis_Legend();
  /* A legend owns its file and its entries: it moves, it does not copy. */
  MapGis_Legend(MapGis_Legend&& other) noexcept;
  MapGis_Legend& operator=(MapGis_Legend&& other) noexcept;
  MapGis_Legend(const MapGis_Legend&) = delete;
  MapGis_Legend& operator=(const MapGis_Legend&) = delete;

  /* Closes the file held, then opens the legend file and reads its entries;
   * the file stays open for GetLegendInfo. Returns the entry count, or -9996
   * (cannot open), -9983 (a read failed, or the head counts more entries than
   * the file holds), -9997 (not a legend file), -9999 (out of memory). After
   * a failure no file and no entries are held and the entry count is 0. */
  MapGisLong Open(const wchar_t* path);
  /* The same with a UTF-8 path; a path that is not UTF-8 gives -9996. */
  MapGisLong Open(const char* utf8Path);
  /* Closes the file; the entries stay readable through GetLegendNum. Closing a
   * legend without a file does nothing. */
  void Close();
  /* The entry count of the head. */
  MapGisLong GetLegendNum() const;
  /* Copies entry `index` into `item` (when not null) and reads its style block
   * from the file into the pointer that matches its kind: `point` for kind 1,
   * `line` for kind 0, `polygon` for kind 2 (a null pointer there skips the
   * read). Returns the entry's kind, or -9983 when the index is outside the
   * entries, no file is open, or the style block lies outside the file or
   * cannot be read; nothing is written then. */
  MapGisLong GetLegendInfo(int index, MAPGIS_LegendItem* item, PNT_INFOstruct* point, LIN_INFOstruct* line,
                           REG_INFOstruct* polygon);

 private:
  void Release();

  terralith::platform::File* file_;  // the open legend file, or null
  LEGEND_HEAD head_;
  MAPGIS_LegendItem* items_;         // head_.entryCount entries, or null
};

}  // namespace MapGis

#endif
