#ifndef TERRALITH_PROJECT_H
#define TERRALITH_PROJECT_H

/* MapGIS project files: the layers of a map, one item per layer file with the
 * layer's kind and name, together with the map's extent and projection.
 * MapGis_Prj loads a project, lets the host read and change its items, and
 * writes the changed items back into the file.
 *
 * The file: the signature "WMAP`D2:" (8 bytes, no terminator), the int32
 * version 9, a 1101-byte PROJECTHEAD, and at the head's item offset one
 * 400-byte PROJECTITEM per item. Little-endian, byte-packed. */

#include <stdint.h>

#include "terralith/export.h"
#include "terralith/records.h"
#include "terralith/types.h"

namespace MapGis {

#pragma pack(push, 1)

/* Head of a project file, at file offset 12 (1101 bytes). */
struct PROJECTHEAD {
  int16_t itemCount;
  double xMin, yMin, xMax, yMax;  // extent of the map
  uint8_t carried34[704];
  int32_t itemOffset;             // file offset of item 0
  uint8_t carried742[62];
  MAP_PARAstruct projection;      // projection of the map
  uint8_t reserved973[128];       // not loaded
};

/* One layer of the map (400 bytes). */
struct PROJECTITEM {
  uint8_t kind;        // 0 line file, 1 point file, 2 polygon file, 7 table file, 11 a fifth kind
  uint8_t carried1;
  char name[128];      // 8-bit text in the thread's code page, zero-terminated
  uint8_t carried130[194];
  double value1;       // two values that the library carries for the host
  double value2;
  uint8_t carried340[60];
};

#pragma pack(pop)

static_assert(sizeof(PROJECTHEAD) == 1101, "project head");
static_assert(sizeof(PROJECTITEM) == 400, "project item");

/* The item operations exchange a kind code with the host instead of the stored
 * kind: point file 1, line file 3, polygon file 5 (the shapeType of a
 * Geometry), table file 7, the fifth kind 9.
 *
 * Every result code below is one of terralith/results.h. */
class TERRALITH_API MapGis_Prj {
 public:
  MapGis_Prj();
  ~MapGis_Prj();
  /* A project owns its items: it moves, it does not copy. */
  MapGis_Prj(MapGis_Prj&& other) noexcept;
  MapGis_Prj& operator=(MapGis_Prj&& other) noexcept;
  MapGis_Prj(const MapGis_Prj&) = delete;
  MapGis_Prj& operator=(const MapGis_Prj&) = delete;

  /* Replaces the head and items held with those of the file. Returns the item
   * count, or -9996 (cannot open), -9997 (not a project file, or a version
   * other than 9), -9983 (a read failed, or the items lie outside the file),
   * -9999 (out of memory). After a failure nothing is held: no items, a zero
   * extent, no projection. */
  MapGisLong LoadProject(const wchar_t* path);
  /* The same with a UTF-8 path; a path that is not UTF-8 gives -9996. */
  MapGisLong LoadProject(const char* utf8Path);
  /* Writes the items held into the project file at `path`, at the item offset
   * of that file's head and as many as that head counts; the file's head then
   * becomes the project's. The file is written in place; others may read and
   * write it meanwhile. Returns that item count, or -9996 (cannot open the
   * file), -9983 (a read failed), -9999 (out of memory), -9982 (not saved:
   * the file counts more items than are held, its item offset lies inside its
   * head or beyond its end, or a write failed). Nothing held changes unless
   * the items can all be written. While the items are written the file's
   * signature is cleared: a save that fails part-way leaves the file as it
   * was, or (when what it held cannot be put back) a file that LoadProject
   * refuses with -9997, never one that loads with items partly written; the
   * next successful save puts the signature back. */
  MapGisLong SaveProject(const wchar_t* path);
  /* The same with a UTF-8 path; a path that is not UTF-8 gives -9996. */
  MapGisLong SaveProject(const char* utf8Path);

  /* The extent of the head, through each pointer that is not null. */
  void GetExtentInfo(double* xMin, double* yMin, double* xMax, double* yMax) const;
  /* Copies the projection into `projection` when not null, its scale factor
   * read as 1.0 when there is no projection or it is below 0.001. Returns the
   * projection type code. */
  char GetProjection(MAP_PARAstruct* projection) const;
  /* Item `index`: its two values through the pointers that are not null, and
   * into `name` (room for 128 characters) the first word of its name, or
   * "字段名错误" when the name has none. Returns the item's kind code, 0 for a
   * kind without a code; 0 and nothing written for an index outside the items. */
  MapGisLong GetItemInfo(int index, wchar_t* name, double* value1, double* value2) const;
  /* Stores the two values, the name when not null (cut at a character
   * boundary to 127 bytes in the thread's code page), and the kind of `code`
   * when it is one of the kind codes (others leave the kind alone). Returns the
   * stored kind byte (sign-extended); 0 and nothing changed for an index
   * outside the items. */
  MapGisLong SetItemInfo(int index, const wchar_t* name, double value1, double value2, int code);

 private:
  void Release();
  bool HasItem(int index) const;

  PROJECTHEAD head_;
  PROJECTITEM* items_;  // at least head_.itemCount items, or null
};

}  // namespace MapGis

#endif
