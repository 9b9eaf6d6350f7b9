#ifndef TERRALITH_READER_H
#define TERRALITH_READER_H

/* MapGis_Reader reads a MapGIS line, point, polygon or table file with its
 * own positioned reads on the open file.
 *
 * Open reads and checks the head, projection, counts, extent and section
 * directory; feature reads load the file's record arrays on first use and
 * read coordinates, note texts and polygon arc lists from the file on every
 * call; attribute reads use the file's own attribute table, whose head and
 * fields the first GetFieldCount or GetRecordCount loads. Feature and record
 * indexes count from 0; feature i is stored as record i + 1.
 *
 * Results are the codes of terralith/results.h (99999 on success). Records
 * are copied into the caller's records; geometries are filled with new arrays
 * from the C allocator, which the caller releases with EmptyGeometry before
 * reusing the geometry. Texts returned point into the reader's own buffer and
 * stay valid until the next value read or Close. A reader serves one thread
 * at a time; it owns its file and buffers and cannot be copied, only moved. */

#include <wchar.h>

#include "terralith/export.h"
#include "terralith/geometry.h"
#include "terralith/records.h"
#include "terralith/types.h"

namespace terralith {
namespace reader {
class PlainReader;
}
}  // namespace terralith

namespace MapGis {

class TERRALITH_API MapGis_Reader {
 public:
  MapGis_Reader();
  /* Closes the file. */
  virtual ~MapGis_Reader();
  MapGis_Reader(const MapGis_Reader&) = delete;
  MapGis_Reader& operator=(const MapGis_Reader&) = delete;
  /* The moved-from reader is left as a new one, with no file. */
  MapGis_Reader(MapGis_Reader&& other) noexcept;
  MapGis_Reader& operator=(MapGis_Reader&& other) noexcept;

  /* Opens an existing file read-only, sharing read access, closing what was
   * open first. -9996: cannot be opened, or its directory exceeds the limits
   * (the file is then let go, as on -10000: reserved word not zero); -9997:
   * kind not read here or signature not the kind's; -9983: the fixed area or
   * the directory cannot be read. */
  MapGisLong Open(const wchar_t* path);
  /* The same with a UTF-8 path; a path that is not UTF-8 gives -9996. */
  MapGisLong Open(const char* utf8Path);
  /* Closes the file and releases every buffer; the reader is then as new. */
  void Close();

  /* Feature count (polygons in a polygon file, otherwise points or lines;
   * never below 0), shape type (3 line, 1 point, 5 polygon; untouched for a
   * table file) and control point count, each when not null. Returns the
   * element count stored in the file. */
  int GetInfo(int* count, int* shapeType, int* ticCount);
  void GetExtentInfo(double* xMin, double* yMin, double* xMax, double* yMax);
  /* Copies the projection when param is not null, its scale factor read as
   * 1.0 when the type code is 0 or the factor is below 0.001. Returns the
   * projection type code. */
  char GetProjection(MAP_PARAstruct* param);
  /* Control point i, counted from 0. */
  MapGisLong GetTicInfo(int index, MAPGIS_Tic_Info* tic);
  /* The 16-byte label entry of polygon i (polygon files only). */
  MapGisLong GetPolyLab(int index, MAPGIS_RegExt* label);

  /* Feature i of a point, line (or polygon file's arcs) or polygon file: its
   * record copied into rec and its geometry into geom, each when not null.
   * -9983: index out of range or not the file's kind; -9981: deleted;
   * -9999: no memory for the geometry's arrays. Polygons: -9979 for an empty
   * or malformed arc list, -10000 when assembling the rings failed. */
  MapGisLong ReadPointInfo(int index, MAPGIS_PntInfo* rec, Geometry* geom);
  MapGisLong ReadArcInfo(int index, MAPGIS_LineInfo* rec, Geometry* geom);
  MapGisLong ReadPolygonInfo(int index, MAPGIS_RegInfo* rec, Geometry* geom);
  /* The note text of point i into text (at least 260 bytes), zero-terminated
   * and cut to 259 bytes; left untouched when the point has no note. */
  MapGisLong GetNoteInfo(int index, char* text);

  /* Field count (0 without a table) and feature record count (-1 without a
   * table); the first call loads the table's head and fields. A table that
   * is there but damaged also counts 0 and -1: CheckAttributeTable tells the
   * two apart. */
  MapGisLong GetFieldCount();
  MapGisLong GetRecordCount();
  /* Loads the table's head and fields, as the counts do, and says how that
   * went: 99999 loaded; -9980 the file has no table (or its head is not one);
   * -9983 the table is there but damaged (cut short, or its sizes reach
   * beyond its section or the file) or no file is open; -9999 no memory. */
  MapGisLong CheckAttributeTable();
  /* Type code of field i, with its width, extra word, extra byte and name (in
   * a buffer of at least 21 characters), each when not null; -9980 when no
   * table is loaded or i is outside it. A field whose stored name holds no
   * word gets the fixed name U+5B57 U+6BB5 U+540D U+9519 U+8BEF ("field name
   * error"). */
  int GetFieldInfo(int field, wchar_t* name, int* width, int* extraWord, int* extraByte);
  /* Index of the field whose name's first word equals name's first word,
   * letters compared without regard to case; -1 when none does. */
  MapGisLong GetFieldIndex(const wchar_t* name);

  /* The value of field f in feature record r, as the type asked for,
   * whatever the field's type code says. String and text reads drop leading
   * and trailing spaces; ReadBinareyAttribute points at the field's raw bytes
   * followed by a zero byte. Indexes outside the table, no loaded table, or
   * a record that cannot be read: zero, false, a zeroed record, an empty text
   * or a null binary pointer. */
  const char* ReadStringAttribute(int record, int field);
  const char* ReadTextAttribute(int record, int field);
  unsigned char ReadByteAttribute(int record, int field);
  short ReadShortAttribute(int record, int field);
  MapGisLong ReadLongAttribute(int record, int field);
  float ReadFloatAttribute(int record, int field);
  double ReadDoubleAttribute(int record, int field);
  DATE_STRUstruct ReadDateAttribute(int record, int field);
  TIME_STRUstruct ReadTimeAttribute(int record, int field);
  TIMESTAMPstruct ReadTimeStampAttribute(int record, int field);
  bool ReadBoolAttribute(int record, int field);
  void* ReadBinareyAttribute(int record, int field);
  /* How the last value read went, since the value reads have no result of
   * their own: 99999 it read the value; -9980 no table is loaded or the
   * field is outside it; -9983 the record is outside the table or could not
   * be read; -9999 no memory. 99999 before the first value read. */
  MapGisLong GetLastValueResult();

 protected:
  /* The opening checks and reads of the head, fixed area and directory. */
  MapGisLong ReadHeadInfo();
  /* Loads the record arrays of the file's kind, once. */
  MapGisLong ReadGeomInfo();
  /* The points of arc number arc (reversed when negative) into buffer as
   * (x, y) pairs, at most capacity points; *count gets the arc's point count. */
  MapGisLong ReadPolyArc(int arc, MapGisLong* count, double* buffer, int capacity);
  /* A polygon's arc list: entry 0 into *first, the arcListLength - 1 arc
   * numbers into arcs. */
  MapGisLong ReadPolyTopo(MAPGIS_RegInfo polygon, MapGisLong* first, MapGisLong* arcs);
  /* Loads the attribute table's head and fields, once. */
  MapGisLong ReadFieldInfo();
  /* Reads the current attribute record from the file. */
  MapGisLong ReadCurrentRecord();
  /* Field f of record r into the value buffer (trimmed for type codes 0 and
   * 9); the value buffer, or null when nothing could be read. */
  void* ReadAttribute(int record, int field, int typeCode);

 private:
  /* The reader's state; made on first use, so that a reader whose state was
   * moved away works as a new one. Null only when memory ran out. */
  terralith::reader::PlainReader* State();

  terralith::reader::PlainReader* state_;
};

}  // namespace MapGis

#endif
