#ifndef TERRALITH_WRITER_H
#define TERRALITH_WRITER_H

/* MapGis_Writer: produces one MapGIS line, point, polygon or table file.
 *
 *   Create(path, kind)        creates the file (empty, replacing any old one;
 *                               with SetAtomicReplace, a new file beside it)
 *   WriteProjection, Add...,  collect everything in memory; only
 *   AddFieldInfo, Write...      WriteProjection touches the file
 *   Flush()                   writes the complete file in one pass
 *   Close()                   closes the file and releases the memory
 *
 * A file closed without Flush stays empty (with atomic replace: stays as it
 * was). Coordinates, records and attribute
 * values are stored exactly as the host passes them; the writer copies what it
 * keeps, so the host may reuse its records and geometries after each call.
 * A record's `status` byte is stored as given: 1 means in use, and a record
 * with any other value reads back as deleted, so a host sets it to 1.
 *
 * Results are the library's codes (terralith/results.h): 99999 on success,
 * -9969 when a feature was stored with a change the host should know of, -9983
 * when the call does not fit the writer's state, the feature is of a kind the
 * file does not store (nothing is then collected), or a file write failed, -9996
 * when the file cannot be created, -9997 for a kind the writer cannot produce,
 * -9999 when memory runs out (the writer then holds what it held before).
 *
 * One writer serves one thread at a time. A writer cannot be copied (it owns
 * its file and collections); it can be moved. */

#include <stddef.h>

#include "terralith/export.h"
#include "terralith/geometry.h"
#include "terralith/records.h"
#include "terralith/types.h"

namespace terralith {
namespace writer {
class WriterState;
}  // namespace writer
}  // namespace terralith

namespace MapGis {

class TERRALITH_API MapGis_Writer {
 public:
  MapGis_Writer();
  virtual ~MapGis_Writer();  // runs Close
  MapGis_Writer(const MapGis_Writer&) = delete;
  MapGis_Writer& operator=(const MapGis_Writer&) = delete;
  MapGis_Writer(MapGis_Writer&& other) noexcept;
  MapGis_Writer& operator=(MapGis_Writer&& other) noexcept;

  /* ---- Lifecycle ---- */

  /* Closes any file held, creates (truncates) the file at path and starts
   * empty collections for kind 0 (line), 1 (point), 2 (polygon) or 7 (table).
   * Every check and allocation comes before the file is touched: a Create
   * that fails leaves the file at path as it was, and the writer idle.
   * 99999; -9996 when the file cannot be created (or, with atomic replace,
   * the target is a folder or read-only, or no new file can be made beside
   * it, or the file table in force cannot replace files); -9997 for another
   * kind; -9999 when memory runs out. A failure records its reason as the
   * last error (terralith/errors.h). */
  MapGisLong Create(const wchar_t* path, int kind);
  /* The same with a UTF-8 path; a path that is not UTF-8 gives -9996. */
  MapGisLong Create(const char* utf8Path, int kind);
  /* Keeps a copy of the projection and writes it into the file at once (file
   * offset 91); Flush writes it again. Null is ignored. */
  void WriteProjection(const MAP_PARAstruct* projection);
  /* Computes the file layout from what was collected and writes the whole
   * file: 99999, or the first failure (-9983 when a write failed or no file
   * was created). A later Flush rewrites the file from scratch with what has
   * been collected by then. The file's 20-byte head is written last, and only
   * when everything else was written: a Flush that fails leaves a file that
   * every reader refuses, never one that opens with part of its contents. */
  MapGisLong Flush();
  /* Closes the file and releases everything; writes nothing. With atomic
   * replace, the new file is removed and the target stays as it was; the
   * setting itself stays for the next Create. */
  void Close();

  /* ---- Atomic replace ----
   * With `on`, each later Create leaves an existing file at its path alone
   * and writes into a new file in the same folder, named
   * ".<name>.tl-<process id>-<n>". Flush writes the whole file there, puts
   * it on stable storage and renames it over the target in one step (then
   * puts the folder on stable storage too): the path holds the old file or
   * the new one, whole, whatever fails or crashes. A reader that holds the
   * old file keeps reading it on POSIX systems; on Windows the rename is
   * refused while a reader holds the target. A Flush that fails, a refused
   * rename among them (-9996, with the reason as the last error), removes
   * its new file and leaves the target as it was; the writer keeps what it
   * collected, and a later Flush tries again with a new file. Close without
   * Flush removes the new file. What a crashed process left beside the
   * target is removed by the next Create of that path. WriteProjection before
   * the first Flush writes into the new file. A symbolic link stays a link:
   * the file it leads to is replaced. What no rename may take away, a device
   * or a pipe, and a link that leads nowhere are written in place, as with
   * the setting off. The new file, its rename and its removal go through the
   * file table in force at Create (terralith/file_access.h).
   * Off by default (Create then truncates the file, as above). The setting
   * belongs to the writer and stays from one Create and Close to the next;
   * it is made while no file is being written: 99999, -9983 between Create
   * and Close (nothing changes), -9999 when memory runs out. */
  MapGisLong SetAtomicReplace(bool on);

  /* ---- Features ---- */

  /* A point of a point file at the record's x and y; the geometry is not
   * read. The note text (null or empty: none) is stored with the point. A text
   * longer than 32767 bytes keeps its first 32767 bytes and gives -9969.
   * -9983 in a file of another kind. */
  MapGisLong AddPointInfo(MAPGIS_PntInfo info, Geometry* geometry, const char* note);
  /* One part of a line (a part index at or beyond partCount takes every
   * point): a line record of a line file. 99999, or -9969 when the geometry
   * has two or more parts, as a reminder to add each part. Lines and arcs
   * are taken by line and polygon files; -9983 in a point or table file. */
  MapGisLong AddArcInfo(MAPGIS_LineInfo info, Geometry* geometry, int part);
  /* As AddArcInfo, storing an arc of a polygon file; always 99999 on success. */
  MapGisLong AddPolyArcInfo(MAPGIS_LineInfo info, Geometry* geometry, int part);
  /* A polygon: every ring becomes an arc of its own (with the default arc
   * style), outer ring first, and the polygon record lists them. A further
   * outer ring after the first part is kept as a ring of its own; the result
   * is then -9969, since readers see it as a hole. -9983 in a file of
   * another kind. */
  MapGisLong AddPolygonInfo(MAPGIS_RegInfo info, Geometry* geometry);

  /* ---- Arc topology ----
   * Some readers of the format assemble polygons from the arc topology
   * section rather than from the arc lists. With `on`, Flush fills that
   * section of a polygon file with one 24-byte record per arc record (record
   * 0 zero): bytes 8 to 11 the polygon on the arc's left, bytes 12 to 15 the
   * one on its right (polygons counted from 1, 0 for none), the others zero.
   * Each ring names its polygon on the side where the polygon lies as the
   * ring runs: the right of a clockwise outer ring, the left of an
   * anticlockwise one, and the other way round for a hole. Off, the default
   * and what every Create starts with, leaves the section zero. -9983 when
   * no file is being collected. */
  MapGisLong SetArcTopology(bool on);

  /* ---- Attributes ---- */

  /* Declares the next field: the name (converted to the thread's code page,
   * at most 20 bytes), the type code, the width in bytes (0 to 32767), and two
   * values carried for the host. Returns the new field count. Every field is
   * declared before the first value is written; a declaration after that
   * gives -9983. */
  MapGisLong AddFieldInfo(const wchar_t* name, int type, int width, int extraWord, int extraByte);

  /* Value writes: record index (0 for the first feature; at most one beyond
   * the last record written), field index, value. False, and nothing changes,
   * for an index outside those bounds, a null value or a record that cannot be
   * allocated. Records are first used in ascending order and may be returned
   * to later. The type of the field is not looked at. */
  /* Texts: the bytes up to the terminating zero, at most the field's width. */
  bool WriteStringAttribute(int record, int field, const char* value);
  bool WriteTextAttribute(int record, int field, const char* value);
  /* Raw bytes, as many as the field is wide (a DATE_STRUstruct or
   * TIME_STRUstruct for date and time fields). */
  bool WriteDateAttribute(int record, int field, const char* value);
  bool WriteTimeAttribute(int record, int field, const char* value);
  bool WriteBinareyAttribute(int record, int field, const void* value);
  /* Numbers, little-endian: a field narrower than the value takes its
   * low-order bytes, a wider one is zero beyond them. Byte, short, long, float
   * and bool are taken as 4 bytes, a double as 8. */
  bool WriteByteAttribute(int record, int field, unsigned char value);
  bool WriteShortAttribute(int record, int field, short value);
  bool WriteLongAttribute(int record, int field, MapGisLong value);
  bool WriteFloatAttribute(int record, int field, float value);
  bool WriteDoubleAttribute(int record, int field, double value);
  bool WriteBoolAttribute(int record, int field, bool value);

 protected:
  /* The seven steps of Flush, in the order it runs them. Each returns 99999,
   * or -9983 at the first failed write (or without a file). */
  MapGisLong BuildMapPart();    // section directory and counts from the collections
  MapGisLong WriteHeadInfo();   // head, projection, counts, extent, directory
  MapGisLong WriteGeomInfo();   // point, line (arc) and polygon records
  MapGisLong WriteGeometry();   // data section: coordinates, arc lists, note texts
  MapGisLong WriteFieldInfo();  // attribute table head and field records
  MapGisLong WriteRecordAll();  // attribute records
  MapGisLong WriteEndInfo();    // the per-record index sections

  /* Copies the field's width in bytes from value into the record. */
  bool WriteAttribute(int record, int field, const void* value);
  /* Makes the current record index's buffer the current record, appending a
   * new record when the index is the next one: 99999, -9999 when it cannot be
   * allocated, -9983 when no such record can be made. */
  MapGisLong GetCurrentRecord();

 private:
  MapGisLong AddLinePart(const MAPGIS_LineInfo& info, const Geometry* geometry, int part,
                         bool multiPartNotice);
  bool WriteValue(int record, int field, const void* value, size_t length);
  MapGisLong WriteWholeFile();  // the steps of Flush into the file held

  terralith::writer::WriterState* state_;  // null until the first Create
};

}  // namespace MapGis

#endif
