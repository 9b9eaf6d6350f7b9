#ifndef TERRALITH_MEM_READER_H
#define TERRALITH_MEM_READER_H

/* MapGis_MemReader reads a MapGIS line, point, polygon, network or table
 * file, holding in memory what it has loaded: the record arrays (loaded by
 * the first feature call), the control points, the arc topology and the
 * whole record table of the file's attribute table (loaded by the first
 * value read). On Windows, where no other process can change a file while
 * a reader has it open, it maps what it holds from the file and its windows
 * onto the file's coordinates and arc lists; elsewhere, and where a file
 * cannot be mapped, it reads them (each held table with one read) into
 * memory of its own, so that a file shrunk by another process cannot bring
 * the host down. A file found changed since Open reads as damaged (-9983).
 *
 * The nodes of a network file stay node records: ReadNetPointInfo builds a
 * point record from a node and its style block on every call. The attribute
 * table follows from the file's kind (a network file: its nodes' table).
 * GetShapeType answers shape type codes (1 point, 3 line, 5 polygon), and
 * ReadAsPolyArc makes a polygon file read as the line file of its arcs. The
 * count operations report what the head holds, whatever the file's kind.
 *
 * Feature and record indexes count from 0; feature i is stored as record
 * i + 1. Results are the codes of terralith/results.h (99999 on success).
 * Records are copied into the caller's records; geometries are filled with
 * new arrays from the C allocator, which the caller releases with
 * EmptyGeometry before reusing the geometry. Texts returned point into the
 * reader's own buffer and stay valid until the next value read or Close. A
 * reader serves one thread at a time; it owns its file and buffers and
 * cannot be copied, only moved. */

#include <wchar.h>

#include "terralith/export.h"
#include "terralith/geometry.h"
#include "terralith/records.h"
#include "terralith/types.h"

namespace terralith {
namespace reader {
class HeldReader;
}
}  // namespace terralith

namespace MapGis {

class TERRALITH_API MapGis_MemReader {
 public:
  MapGis_MemReader();
  /* Closes the file. */
  virtual ~MapGis_MemReader();
  MapGis_MemReader(const MapGis_MemReader&) = delete;
  MapGis_MemReader& operator=(const MapGis_MemReader&) = delete;
  /* The moved-from reader is left as a new one, with no file. */
  MapGis_MemReader(MapGis_MemReader&& other) noexcept;
  MapGis_MemReader& operator=(MapGis_MemReader&& other) noexcept;

  /* Opens an existing file read-only, sharing read access, closing what was
   * open first. -9996: cannot be opened, or its directory exceeds the
   * limits; -10000: reserved word not zero; -9997: unknown kind or signature
   * not the kind's; -9983: the fixed area or the directory cannot be read.
   * A file whose head fails stays open, unread, until Close. */
  MapGisLong Open(const wchar_t* path);
  /* The same with a UTF-8 path; a path that is not UTF-8 gives -9996. */
  MapGisLong Open(const char* utf8Path);
  /* Closes the file and releases every buffer; the reader is then as new. */
  void Close();

  /* The shape type of the file's features: 1 point, 3 line (and the arcs of
   * a network file, or of a polygon file after ReadAsPolyArc), 5 polygon;
   * -1 for a table file or when no file was read. */
  int GetShapeType();
  /* Each writes the stored record count minus one (never below 0) into count
   * when it is not null and returns the element count stored in the head,
   * whatever the file's kind. GetPntCount and GetArcCount are one and the
   * same: the points, lines or arcs of the file. */
  int GetPntCount(int* count);
  int GetArcCount(int* count);
  int GetRegCount(int* count);
  int GetNetPntCount(int* count);
  int GetTicCount();
  void GetExtentInfo(double* xMin, double* yMin, double* xMax, double* yMax);
  /* Copies the projection when param is not null, its scale factor read as
   * 1.0 when the type code is 0 or the factor is below 0.001. Returns the
   * projection type code. */
  char GetProjection(MAP_PARAstruct* param);
  /* Control point i, counted from 0. */
  MapGisLong GetTicInfo(int index, MAPGIS_Tic_Info* tic);
  /* Topology record n of the arcs, counted as records: 0 is the empty first
   * record and arc number a is record a. -9983 outside 0 ... records - 1. */
  MapGisLong GetTopoInfo(int record, MAPGIS_Topology* topo);

  /* Feature i: its record copied into rec and its geometry into geom, each
   * when not null. Points of a point file; lines of a line file or arcs of a
   * polygon or network file; polygons. -9983: index out of range, not the
   * file's kind, or an arc whose point count the data section cannot hold
   * (geom then untouched); -9981: deleted; -9999: no memory for the
   * geometry's arrays. Polygons: the first ring's part type is 5, later rings
   * 3; a deleted arc adds no points and the walk goes on, so the result is
   * that of the last arc read; -9979 for an empty or malformed arc list,
   * -10000 when the rings overflow. */
  MapGisLong ReadPointInfo(int index, MAPGIS_PntInfo* rec, Geometry* geom);
  MapGisLong ReadArcInfo(int index, MAPGIS_LineInfo* rec, Geometry* geom);
  MapGisLong ReadPolygonInfo(int index, MAPGIS_RegInfo* rec, Geometry* geom);
  /* The note text of point i of a point file into text (at least 260 bytes),
   * zero-terminated and cut to 259 bytes; untouched when it has no note. */
  MapGisLong GetNoteInfo(int index, char* text);
  /* Node i of a network file as a point record and a point geometry, each
   * when not null. The record gets the node's status, note length 1, note
   * offset 0, x and y, and its style block's bytes 0 to 25 in bytes 31 to 56
   * and 36 to 53 in bytes 67 to 84; bytes 85 to 92 become zero and bytes 57
   * to 66 keep what the caller had there. -9983: not a network file, index
   * out of range, or a style block that cannot be read (rec untouched);
   * -9981: a deleted node (rec and geom untouched). */
  MapGisLong ReadNetPointInfo(int index, MAPGIS_PntInfo* rec, Geometry* geom);
  /* From now on the file reads as a line file: a polygon file as its arcs,
   * with the arcs' attribute table. Meant right after Open; a point file has
   * no arcs and stays as it is. */
  void ReadAsPolyArc();

  /* Field count and feature record count of the attribute table, loading its
   * head and fields on first use; the failure code when it cannot be loaded
   * (-9980: no such table or not recognised; -9983: unreadable). */
  MapGisLong GetFieldCount();
  MapGisLong GetRecordCount();
  /* Loads the table in use with all its records and says how that went:
   * 99999 loaded (no value read of it can fail then); -9980 the file has no
   * such table (or its head is not one); -9983 the table is there but
   * damaged (cut short, or its sizes reach beyond its section or the file)
   * or no file is open; -9999 no memory for its records. */
  MapGisLong CheckAttributeTable();
  /* Type code of field i, with its width, extra word, extra byte and name (in
   * a buffer of at least 21 characters), each when not null; -9980 when no
   * table is loaded or i is outside it. These two load nothing. */
  int GetFieldInfo(int field, wchar_t* name, int* width, int* extraWord, int* extraByte);
  /* Index of the field whose name's first word equals name's first word,
   * letters compared without regard to case; -1 when none does. */
  MapGisLong GetFieldIndex(const wchar_t* name);

  /* The value of field f in feature record r, as the type asked for,
   * whatever the field's type code says. String and text reads drop leading
   * and trailing spaces; ReadBinareyAttribute points at the field's raw bytes
   * followed by a zero byte. Indexes outside the table, no loaded table, or
   * records that cannot be read: zero, false, a zeroed record, an empty text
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
  /* The opening checks and reads of the head, fixed area and directory;
   * what was loaded from the file before is let go. */
  MapGisLong ReadHeadInfo();
  /* Loads the record arrays of the file's kind, once; -9980 for a table file. */
  MapGisLong ReadGeomInfo();
  /* The points of arc number arc (reversed when negative) into buffer as
   * (x, y) pairs, at most capacity points; *count gets the arc's point count. */
  MapGisLong ReadPolyArc(int arc, MapGisLong* count, double* buffer, int capacity);
  /* A polygon's arc list: entry 0 into *first, the arcListLength - 1 arc
   * numbers into arcs. */
  MapGisLong ReadPolyTopo(MAPGIS_RegInfo polygon, MapGisLong* first, MapGisLong* arcs);
  /* Loads the head and fields of the file's attribute table, once. */
  MapGisLong ReadFieldInfo();
  /* Loads all records of the loaded table with one read, once. */
  MapGisLong ReadRecordAll();
  /* Makes sure the current record is in memory; -9983 when none is current. */
  MapGisLong GetCurrentRecord();
  /* Field f of record r into the value buffer (trimmed for type codes 0 and
   * 9); the value buffer, or null when nothing could be read. */
  void* ReadAttribute(int record, int field, int typeCode);

 private:
  /* The reader's state; made on first use, so that a reader whose state was
   * moved away works as a new one. Null only when memory ran out. */
  terralith::reader::HeldReader* State();

  terralith::reader::HeldReader* state_;
};

}  // namespace MapGis

#endif
