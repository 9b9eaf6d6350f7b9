#ifndef TERRALITH_TERRALITH_C_H
#define TERRALITH_TERRALITH_C_H

/* Terralith's C interface: every class of the library behind opaque handles
 * and plain functions, for hosts of any compiler or language (C, C#, Delphi,
 * Visual Basic, Python's ctypes). It compiles as C89, C99 and C++.
 *
 * - Every function is extern "C", named terralith_..., and uses the __cdecl
 *   calling convention on Windows: the C default of every Windows compiler,
 *   the convention of ctypes.CDLL and of the C runtime, and the one whose
 *   export names carry no decoration. terralith.def lists the DLL's exports,
 *   exactly these names, for toolchains that make their own import library.
 * - Results are the library's codes, unchanged: 99999 (TERRALITH_SUCCESS) or
 *   a negative code; counting functions return counts, as their C++
 *   operations do. terralith_result_text says a code in words.
 * - No C++ exception, type or allocation crosses the interface. Each handle
 *   is released by its own function (terralith_reader_close, ...); geometries
 *   by terralith_geometry_destroy. Texts returned point into the library's
 *   buffers and stay valid as their functions say. A handle serves one
 *   thread at a time.
 * - Handles are checked. A null handle, a released one, one of another kind
 *   (a writer where a reader belongs, a geometry) or any value the library
 *   did not hand out gives TERRALITH_BAD_HANDLE (-9997), with a message in
 *   terralith_last_error_message() (category TERRALITH_ERROR_CALLER), and
 *   nothing else happens: no crash, whatever the host passes. Functions
 *   without a result code give their failure value then (0, an empty text,
 *   null). The release functions take null and do nothing; releasing a
 *   handle twice gives TERRALITH_BAD_HANDLE.
 *   Readers, writers, colour libraries, legends and projects are handed out
 *   as numbers, not addresses: an index into the library's table of live
 *   objects with the kind and a generation folded in. Checking one reads no
 *   memory through it, so a released object's memory is truly freed and
 *   still no stale handle can reach it (a table slot used again carries a
 *   new generation). A tag inside the object could only be checked while the
 *   object's memory is still the library's, which after release it is not.
 *   Geometries are structures the host reads, so they are addresses; the
 *   library knows those it made (terralith_geometry_create) and has not
 *   destroyed, and takes no other.
 * - Every function that writes text into a caller's buffer takes the
 *   buffer's size in bytes and never writes beyond it: a text that does not
 *   fit is cut at a character boundary, zero-terminated, and the result says
 *   so (TERRALITH_TRUNCATED) unless said otherwise.
 * - Records cross as the byte-packed structures of the files, declared
 *   below with checks of their sizes.
 * - Paths are UTF-8 (or wide, in the _w forms); field and item names are
 *   UTF-8; attribute values and note texts are returned as stored (8-bit, in
 *   the file's code page), and the text functions convert them. */

#include <stddef.h>
#include <stdint.h>
#include <wchar.h>

#include "terralith/export.h"
#include "terralith/file_access.h"

#if defined(_WIN32)
#define TERRALITH_CALL __cdecl
#else
#define TERRALITH_CALL
#endif

#define TERRALITH_C(type) TERRALITH_API type TERRALITH_CALL

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Result codes ---- */

#define TERRALITH_SUCCESS 99999
#define TERRALITH_PARTLY_STORED (-9969)
#define TERRALITH_BAD_ARC_LIST (-9979)
#define TERRALITH_NO_TABLE (-9980)
#define TERRALITH_DELETED (-9981)
#define TERRALITH_PROJECT_NOT_SAVED (-9982)
#define TERRALITH_OUT_OF_RANGE (-9983)
#define TERRALITH_CANNOT_OPEN (-9996)
#define TERRALITH_BAD_SIGNATURE (-9997)
#define TERRALITH_OUT_OF_MEMORY (-9999)
#define TERRALITH_BAD_HEAD (-10000)
/* A handle or geometry that is null, released, of another kind or not the
 * library's. */
#define TERRALITH_BAD_HANDLE TERRALITH_BAD_SIGNATURE
/* A text cut at a character boundary to fit the caller's buffer. */
#define TERRALITH_TRUNCATED TERRALITH_PARTLY_STORED

/* A short English message for a result code; static text. */
TERRALITH_C(const char*) terralith_result_text(int32_t code);

/* The reason behind the last failure on the calling thread (see
 * <terralith/errors.h>): its category, a UTF-8 message with the operating
 * system's reason where the system refused, and the system's error number.
 * A call that succeeds leaves the record as it was. */
#define TERRALITH_ERROR_NONE 0
#define TERRALITH_ERROR_CALLER 1
#define TERRALITH_ERROR_DAMAGED_FILE 2
#define TERRALITH_ERROR_FILE_SYSTEM 3
#define TERRALITH_ERROR_MEMORY 4
TERRALITH_C(int) terralith_last_error_category(void);
/* Valid until the next failure on this thread; "" when none. */
TERRALITH_C(const char*) terralith_last_error_message(void);
TERRALITH_C(int) terralith_last_error_system_code(void);
TERRALITH_C(void) terralith_clear_last_error(void);

/* ---- File access (see <terralith/file_access.h>) ----
 * The table a file takes is the one in force on the opening thread: the
 * thread's, else the process default. Each setter returns the table it
 * replaces (the default's setter: the system's when none was set; the
 * thread's: null when none was set); null restores the system's default or
 * removes the thread's table. */
TERRALITH_C(const terralith_file_access*) terralith_os_file_access(void);
TERRALITH_C(const terralith_file_access*) terralith_set_default_file_access(const terralith_file_access* access);
TERRALITH_C(const terralith_file_access*) terralith_set_thread_file_access(const terralith_file_access* access);
/* For a host's table: records why it failed (UTF-8; system_code 0: none). */
TERRALITH_C(void) terralith_record_file_error(const char* message, int system_code);

/* ---- Telling MapGIS files apart (see <terralith/format.h>) ---- */

/* What the first size bytes of a file are: one of the sorts below. 20 bytes
 * (TERRALITH_IDENTIFY_BYTES) are enough for every sort; a vector file needs
 * its whole head, whose kind code must be its signature's. kind (may be
 * null) receives the vector file's kind code (0, 1, 2, 4, 7), else -1. */
#define TERRALITH_FILE_UNKNOWN 0
#define TERRALITH_FILE_VECTOR 1
#define TERRALITH_FILE_PROJECT 2
#define TERRALITH_FILE_LEGEND 3
#define TERRALITH_FILE_COLOR_LIBRARY 4
#define TERRALITH_IDENTIFY_BYTES 20
TERRALITH_C(int) terralith_identify(const void* bytes, size_t size, int* kind);

/* ---- Records, byte-packed as in the files ---- */

#pragma pack(push, 1)

/* One point of a point file (93 bytes). */
typedef struct terralith_pnt_info {
  uint8_t status; /* 1 in use, any other value deleted */
  int16_t noteLength;
  int32_t noteOffset;
  double x;
  double y;
  double height;
  uint8_t noteFlag;
  uint8_t style32;
  int32_t style33;
  float style37[4];
  int32_t style53;
  uint8_t style57[10];
  float style67[2];
  int32_t style75[2];
  int16_t style83;
  int32_t style85[2];
} terralith_pnt_info;

/* One line of a line file, or one arc (57 bytes). */
typedef struct terralith_line_info {
  uint8_t status; /* 1 in use */
  uint8_t carried1[9];
  int32_t pointCount;
  int32_t dataOffset;
  uint8_t style18[4];
  int16_t style22;
  uint8_t style24[2];
  int32_t style26;
  float style30;
  uint8_t style34;
  float style35[2];
  int32_t style43;
  int16_t style47;
  uint8_t style49[8];
} terralith_line_info;

/* One polygon of a polygon file (40 bytes). */
typedef struct terralith_reg_info {
  uint8_t status; /* 1 in use */
  int32_t arcListLength;
  int32_t arcListOffset;
  uint8_t style9[31];
} terralith_reg_info;

/* Arc topology, polygon label, control point (24, 16, 32 bytes). */
typedef struct terralith_topology {
  uint8_t bytes[24];
} terralith_topology;
typedef struct terralith_reg_ext {
  uint8_t bytes[16];
} terralith_reg_ext;
typedef struct terralith_tic_info {
  uint8_t bytes[32];
} terralith_tic_info;

/* Projection parameters (169 bytes). */
typedef struct terralith_map_para {
  uint8_t projectionType; /* 0: no projection */
  uint8_t carried1[51];
  double scaleFactor; /* offset 52 */
  uint8_t carried60[81];
  double factor141;
  uint8_t carried149[4];
  double factor153;
  double factor161;
} terralith_map_para;

/* Date, time and timestamp values: the stored bytes (4, 10, 16). */
typedef struct terralith_date {
  uint8_t bytes[4];
} terralith_date;
typedef struct terralith_time {
  uint8_t bytes[10];
} terralith_time;
typedef struct terralith_timestamp {
  uint8_t bytes[16];
} terralith_timestamp;

/* Colour library head and colour (156 and 32 bytes). */
typedef struct terralith_colorlib_head {
  char signature[8]; /* "PCOLOR 3" */
  int16_t colorCount;
  int16_t baseInkCount;
  uint8_t baseInk[36][4];
} terralith_colorlib_head;
typedef struct terralith_color {
  uint8_t amount[4];
  uint8_t weight[28];
} terralith_color;

/* Ink amounts and the two Windows colour records (4, 3 and 4 bytes). */
typedef struct terralith_cmyk {
  uint8_t black, cyan, magenta, yellow;
} terralith_cmyk;
typedef struct terralith_rgb {
  uint8_t blue, green, red;
} terralith_rgb;
typedef struct terralith_rgba {
  uint8_t blue, green, red, reserved;
} terralith_rgba;

/* A legend entry (333 bytes) and the style blocks of point, line and polygon
 * entries (94, 67, 63 bytes). */
typedef struct terralith_legend_item {
  uint8_t carried0[256];
  int8_t kind; /* 0 line, 1 point, 2 polygon */
  int32_t styleOffset;
  uint8_t carried261[72];
} terralith_legend_item;
typedef struct terralith_pnt_style {
  uint8_t bytes[94];
} terralith_pnt_style;
typedef struct terralith_lin_style {
  uint8_t bytes[67];
} terralith_lin_style;
typedef struct terralith_reg_style {
  uint8_t bytes[63];
} terralith_reg_style;

#pragma pack(pop)

/* Size checks that any C compiler makes: an array of size -1 fails. */
#define TERRALITH_SIZE_CHECK(type, size) typedef char type##_size_check[(sizeof(type) == (size)) ? 1 : -1]
TERRALITH_SIZE_CHECK(terralith_pnt_info, 93);
TERRALITH_SIZE_CHECK(terralith_line_info, 57);
TERRALITH_SIZE_CHECK(terralith_reg_info, 40);
TERRALITH_SIZE_CHECK(terralith_topology, 24);
TERRALITH_SIZE_CHECK(terralith_reg_ext, 16);
TERRALITH_SIZE_CHECK(terralith_tic_info, 32);
TERRALITH_SIZE_CHECK(terralith_map_para, 169);
TERRALITH_SIZE_CHECK(terralith_date, 4);
TERRALITH_SIZE_CHECK(terralith_time, 10);
TERRALITH_SIZE_CHECK(terralith_timestamp, 16);
TERRALITH_SIZE_CHECK(terralith_colorlib_head, 156);
TERRALITH_SIZE_CHECK(terralith_color, 32);
TERRALITH_SIZE_CHECK(terralith_cmyk, 4);
TERRALITH_SIZE_CHECK(terralith_rgb, 3);
TERRALITH_SIZE_CHECK(terralith_rgba, 4);
TERRALITH_SIZE_CHECK(terralith_legend_item, 333);
TERRALITH_SIZE_CHECK(terralith_pnt_style, 94);
TERRALITH_SIZE_CHECK(terralith_lin_style, 67);
TERRALITH_SIZE_CHECK(terralith_reg_style, 63);

/* ---- Geometry ----
 * One feature's parts and points, with the members of the C++ Geometry in
 * their order (natural alignment, not packed). Part k covers the points from
 * partStart[k] up to partStart[k + 1]; the last part runs to pointCount.
 * Shape types: 1 point, 3 line, 5 polygon; part types: 2 outer ring, 3 hole,
 * 5 ring or line. A read gives the geometry new arrays without releasing the
 * old ones: call terralith_geometry_empty between two reads into it. */
typedef struct terralith_geometry {
  int32_t shapeType;
  int32_t shapeId;
  int32_t partCount;
  int32_t* partStart;
  int32_t* partType;
  int32_t pointCount;
  double* x;
  double* y;
  double* z;
  double* m;
  double xMin, yMin, zMin, mMin;
  double xMax, yMax, zMax, mMax;
} terralith_geometry;

/* A new empty geometry, or null without memory. Every geometry passed to
 * the library comes from here. */
TERRALITH_C(terralith_geometry*) terralith_geometry_create(void);
/* Releases the arrays; the geometry stays usable: 99999, or
 * TERRALITH_BAD_HANDLE. */
TERRALITH_C(int32_t) terralith_geometry_empty(terralith_geometry* geometry);
/* Releases the arrays and the geometry: 99999; null is ignored (99999); a
 * geometry destroyed before gives TERRALITH_BAD_HANDLE. */
TERRALITH_C(int32_t) terralith_geometry_destroy(terralith_geometry* geometry);

/* Measures: 0 for a geometry that is not the library's (recorded). */
TERRALITH_C(double) terralith_geometry_length(const terralith_geometry* geometry);
TERRALITH_C(double) terralith_geometry_perimeter(const terralith_geometry* geometry);
/* Signed area: counter-clockwise positive. */
TERRALITH_C(double) terralith_geometry_area(const terralith_geometry* geometry);
/* The repairs and the centroid: 99999, or TERRALITH_BAD_HANDLE. */
TERRALITH_C(int32_t) terralith_geometry_centroid(const terralith_geometry* geometry, double* x, double* y);
TERRALITH_C(int32_t) terralith_geometry_fix_topology(terralith_geometry* geometry);
TERRALITH_C(int32_t) terralith_geometry_fix_unclosed_rings(terralith_geometry* geometry);
TERRALITH_C(int32_t) terralith_geometry_rescale(terralith_geometry* geometry, double factor);
/* Scales x and y by scale, then shifts them by dx and dy. */
TERRALITH_C(int32_t) terralith_geometry_offset(terralith_geometry* geometry, double dx, double dy,
                                               double scale);
/* The checks answer 1 (true) or 0; TERRALITH_BAD_HANDLE for a geometry
 * that is not the library's. */
TERRALITH_C(int) terralith_geometry_is_empty(const terralith_geometry* geometry);
TERRALITH_C(int) terralith_geometry_has_wrong_ring_order(const terralith_geometry* geometry);
TERRALITH_C(int) terralith_geometry_has_empty_parts(const terralith_geometry* geometry);
TERRALITH_C(int) terralith_geometry_self_intersects(const terralith_geometry* geometry);
TERRALITH_C(int) terralith_geometry_has_short_segment(const terralith_geometry* geometry, double tolerance);
/* Number of parts whose ends differ by more than the tolerance. */
TERRALITH_C(int32_t) terralith_geometry_unclosed_rings(const terralith_geometry* geometry, double tolerance);

/* ---- Readers ----
 * One handle type for the three readers, chosen at open. Every function
 * passes through to the operation of that reader; an operation the chosen
 * reader does not have gives TERRALITH_OUT_OF_RANGE. Indexes count from 0. */

typedef struct terralith_reader terralith_reader;

#define TERRALITH_PLAIN_READER 0 /* MapGis_Reader: reads from the file on every call */
#define TERRALITH_FAST_READER 1  /* MapGis_FastReader: holds the tables; network files */
#define TERRALITH_MEM_READER 2   /* MapGis_MemReader: network nodes one by one */

/* Makes a reader of the given kind and opens the file: the open's result.
 * *reader gets the reader on success and null otherwise (nothing to
 * release). TERRALITH_BAD_SIGNATURE also for an unknown reader kind. */
TERRALITH_C(int32_t) terralith_reader_open(const char* utf8Path, int readerKind, terralith_reader** reader);
TERRALITH_C(int32_t) terralith_reader_open_w(const wchar_t* path, int readerKind, terralith_reader** reader);
/* Closes the file and releases the reader: 99999 (null is ignored), or
 * TERRALITH_BAD_HANDLE for a reader released before. */
TERRALITH_C(int32_t) terralith_reader_close(terralith_reader* reader);
/* The reader kind chosen at open. */
TERRALITH_C(int) terralith_reader_kind(const terralith_reader* reader);

/* Plain reader: GetInfo (feature count, shape type 1/3/5, control points;
 * returns the stored element count). */
TERRALITH_C(int32_t) terralith_reader_get_info(terralith_reader* reader, int* count, int* shapeType,
                                               int* ticCount);
/* Buffered reader: the file's kind (0, 1, 2, 4, 7); in-memory reader: the
 * shape type (1, 3, 5, -1). */
TERRALITH_C(int32_t) terralith_reader_get_shape_type(terralith_reader* reader);
/* Buffered reader: GetPointCount, GetArcCount, GetPolygonCount; in-memory
 * reader: GetPntCount, GetArcCount, GetRegCount, GetNetPntCount. */
TERRALITH_C(int32_t) terralith_reader_get_point_count(terralith_reader* reader, int* count);
TERRALITH_C(int32_t) terralith_reader_get_arc_count(terralith_reader* reader, int* count);
TERRALITH_C(int32_t) terralith_reader_get_polygon_count(terralith_reader* reader, int* count);
TERRALITH_C(int32_t) terralith_reader_get_net_point_count(terralith_reader* reader, int* count);
/* Control point count (every reader). */
TERRALITH_C(int32_t) terralith_reader_get_tic_count(terralith_reader* reader);
/* 99999, or TERRALITH_BAD_HANDLE. */
TERRALITH_C(int32_t) terralith_reader_get_extent(terralith_reader* reader, double* xMin, double* yMin,
                                                 double* xMax, double* yMax);
/* Copies the projection (when not null); returns its type code. */
TERRALITH_C(int) terralith_reader_get_projection(terralith_reader* reader, terralith_map_para* projection);
TERRALITH_C(int32_t) terralith_reader_get_tic(terralith_reader* reader, int index, terralith_tic_info* tic);
/* Plain reader: a polygon's label. */
TERRALITH_C(int32_t) terralith_reader_get_label(terralith_reader* reader, int index,
                                                terralith_reg_ext* label);
/* Buffered and in-memory readers: arc topology record n. */
TERRALITH_C(int32_t) terralith_reader_get_topology(terralith_reader* reader, int record,
                                                   terralith_topology* topology);

/* Feature i into the record and the geometry, each when not null. */
TERRALITH_C(int32_t) terralith_reader_read_point(terralith_reader* reader, int index,
                                                 terralith_pnt_info* record, terralith_geometry* geometry);
TERRALITH_C(int32_t) terralith_reader_read_arc(terralith_reader* reader, int index,
                                               terralith_line_info* record, terralith_geometry* geometry);
TERRALITH_C(int32_t) terralith_reader_read_polygon(terralith_reader* reader, int index,
                                                   terralith_reg_info* record, terralith_geometry* geometry);
/* In-memory reader: node i of a network file. */
TERRALITH_C(int32_t) terralith_reader_read_net_point(terralith_reader* reader, int index,
                                                     terralith_pnt_info* record,
                                                     terralith_geometry* geometry);
/* The note text of point i, as stored, into text (capacity bytes,
 * zero-terminated; 260 hold any note the readers give): the read's result,
 * TERRALITH_TRUNCATED when the note was cut to fit. An empty text when the
 * point has no note. */
TERRALITH_C(int32_t) terralith_reader_get_note(terralith_reader* reader, int index, char* text,
                                               int capacity);
/* In-memory reader: reads a polygon file as its arcs (right after open). */
TERRALITH_C(int32_t) terralith_reader_read_as_poly_arc(terralith_reader* reader);
/* Buffered reader: chooses the attribute table (0 arcs, 1 points or nodes,
 * 2 polygons, 7 table file's). */
TERRALITH_C(int32_t) terralith_reader_set_attribute_type(terralith_reader* reader, int tableKind);

/* Field and record counts of the attribute table, as the chosen reader's
 * GetFieldCount and GetRecordCount answer them. */
TERRALITH_C(int32_t) terralith_reader_get_field_count(terralith_reader* reader);
TERRALITH_C(int32_t) terralith_reader_get_record_count(terralith_reader* reader);
/* 99999 table loaded, TERRALITH_NO_TABLE none, TERRALITH_OUT_OF_RANGE damaged. */
TERRALITH_C(int32_t) terralith_reader_check_attribute_table(terralith_reader* reader);
/* Type code of field f, with its name as UTF-8 into name (capacity bytes,
 * zero-terminated; 64 bytes hold any name; an empty text when it does not
 * fit), width, extra word and extra
 * byte, each when not null; TERRALITH_NO_TABLE outside the table. */
TERRALITH_C(int) terralith_reader_get_field_info(terralith_reader* reader, int field, char* name,
                                                 int capacity, int* width, int* extraWord, int* extraByte);
/* Index of the field named (UTF-8) by its first word; -1 for none. */
TERRALITH_C(int32_t) terralith_reader_get_field_index(terralith_reader* reader, const char* name);

/* Value of field f of record r, as the type asked for. Texts and binary
 * values point into the reader's value buffer, valid until the next value
 * read or close; texts are as stored. terralith_reader_last_value_result
 * says how the last value read went. */
TERRALITH_C(const char*) terralith_reader_read_string(terralith_reader* reader, int record, int field);
TERRALITH_C(const char*) terralith_reader_read_text(terralith_reader* reader, int record, int field);
TERRALITH_C(const void*) terralith_reader_read_binary(terralith_reader* reader, int record, int field);
TERRALITH_C(unsigned char) terralith_reader_read_byte(terralith_reader* reader, int record, int field);
TERRALITH_C(short) terralith_reader_read_short(terralith_reader* reader, int record, int field);
TERRALITH_C(int32_t) terralith_reader_read_long(terralith_reader* reader, int record, int field);
TERRALITH_C(float) terralith_reader_read_float(terralith_reader* reader, int record, int field);
TERRALITH_C(double) terralith_reader_read_double(terralith_reader* reader, int record, int field);
TERRALITH_C(int) terralith_reader_read_bool(terralith_reader* reader, int record, int field);
/* Date, time and timestamp values into *value; the value read's result. */
TERRALITH_C(int32_t) terralith_reader_read_date(terralith_reader* reader, int record, int field,
                                                terralith_date* value);
TERRALITH_C(int32_t) terralith_reader_read_time(terralith_reader* reader, int record, int field,
                                                terralith_time* value);
TERRALITH_C(int32_t) terralith_reader_read_timestamp(terralith_reader* reader, int record, int field,
                                                     terralith_timestamp* value);
TERRALITH_C(int32_t) terralith_reader_last_value_result(terralith_reader* reader);

/* ---- Writer ---- */

typedef struct terralith_writer terralith_writer;

/* Makes a writer and creates the file of kind 0 line, 1 point, 2 polygon or
 * 7 table: Create's result. *writer gets the writer on success, null
 * otherwise; a create that fails leaves the file at the path as it was. */
TERRALITH_C(int32_t) terralith_writer_create(const char* utf8Path, int kind, terralith_writer** writer);
TERRALITH_C(int32_t) terralith_writer_create_w(const wchar_t* path, int kind, terralith_writer** writer);
/* The same with atomic replace (MapGis_Writer::SetAtomicReplace): an existing
 * file stays as it is until flush puts the complete new file in its place in
 * one step; a failed or interrupted write, or a close without flush, keeps
 * the old file whole. */
TERRALITH_C(int32_t) terralith_writer_create_atomic(const char* utf8Path, int kind,
                                                    terralith_writer** writer);
TERRALITH_C(int32_t) terralith_writer_create_atomic_w(const wchar_t* path, int kind,
                                                      terralith_writer** writer);
/* Closes the file (writing nothing) and releases the writer: 99999 (null is
 * ignored), or TERRALITH_BAD_HANDLE for a writer released before. */
TERRALITH_C(int32_t) terralith_writer_close(terralith_writer* writer);
/* 99999, or TERRALITH_BAD_HANDLE. */
TERRALITH_C(int32_t) terralith_writer_write_projection(terralith_writer* writer,
                                                       const terralith_map_para* projection);
/* Non-zero `on` fills a polygon file's arc topology section at Flush: for each
 * arc the polygon on its left and right (bytes 8-11 and 12-15 of its 24-byte
 * record, polygons counted from 1), as readers that build polygons from that
 * section expect. Off by default and after each create; SetArcTopology's
 * result. */
TERRALITH_C(int32_t) terralith_writer_set_arc_topology(terralith_writer* writer, int on);
/* Writes the whole file: 99999 or the first failure. */
TERRALITH_C(int32_t) terralith_writer_flush(terralith_writer* writer);
/* Features; TERRALITH_OUT_OF_RANGE for a kind the file does not store. A
 * record's status of 1 means in use. */
TERRALITH_C(int32_t) terralith_writer_add_point(terralith_writer* writer, const terralith_pnt_info* record,
                                                const char* note);
TERRALITH_C(int32_t) terralith_writer_add_arc(terralith_writer* writer, const terralith_line_info* record,
                                              const terralith_geometry* geometry, int part);
TERRALITH_C(int32_t) terralith_writer_add_poly_arc(terralith_writer* writer,
                                                   const terralith_line_info* record,
                                                   const terralith_geometry* geometry, int part);
TERRALITH_C(int32_t) terralith_writer_add_polygon(terralith_writer* writer, const terralith_reg_info* record,
                                                  const terralith_geometry* geometry);
/* Declares the next field (name in UTF-8): the new field count. */
TERRALITH_C(int32_t) terralith_writer_add_field(terralith_writer* writer, const char* name, int type,
                                                int width, int extraWord, int extraByte);
/* Values: 1 written, 0 not (also for a writer handle that is not live).
 * Texts are taken as stored bytes. */
TERRALITH_C(int) terralith_writer_write_string(terralith_writer* writer, int record, int field,
                                               const char* value);
TERRALITH_C(int) terralith_writer_write_text(terralith_writer* writer, int record, int field,
                                             const char* value);
TERRALITH_C(int) terralith_writer_write_date(terralith_writer* writer, int record, int field,
                                             const terralith_date* value);
TERRALITH_C(int) terralith_writer_write_time(terralith_writer* writer, int record, int field,
                                             const terralith_time* value);
TERRALITH_C(int) terralith_writer_write_binary(terralith_writer* writer, int record, int field,
                                               const void* value);
TERRALITH_C(int) terralith_writer_write_byte(terralith_writer* writer, int record, int field,
                                             unsigned char value);
TERRALITH_C(int) terralith_writer_write_short(terralith_writer* writer, int record, int field, short value);
TERRALITH_C(int) terralith_writer_write_long(terralith_writer* writer, int record, int field, int32_t value);
TERRALITH_C(int) terralith_writer_write_float(terralith_writer* writer, int record, int field, float value);
TERRALITH_C(int) terralith_writer_write_double(terralith_writer* writer, int record, int field, double value);
TERRALITH_C(int) terralith_writer_write_bool(terralith_writer* writer, int record, int field, int value);

/* ---- Colour library, legend, project ---- */

typedef struct terralith_colorlib terralith_colorlib;
typedef struct terralith_legend terralith_legend;
typedef struct terralith_project terralith_project;

/* Each load makes an object and loads the file: the colour, entry or item
 * count, or the failure code (then *object is null). */
TERRALITH_C(int32_t) terralith_colorlib_load(const char* utf8Path, terralith_colorlib** library);
TERRALITH_C(int32_t) terralith_colorlib_load_w(const wchar_t* path, terralith_colorlib** library);
/* The release functions: 99999 (null is ignored), or TERRALITH_BAD_HANDLE for
 * an object released before. */
TERRALITH_C(int32_t) terralith_colorlib_free(terralith_colorlib* library);
TERRALITH_C(int32_t) terralith_colorlib_get_color_count(const terralith_colorlib* library);
/* RGB of colour number n (from 1); black outside the colours. 99999, or
 * TERRALITH_BAD_HANDLE. */
TERRALITH_C(int32_t) terralith_colorlib_get_rgb(const terralith_colorlib* library, int32_t n,
                                                terralith_rgb* rgb);

TERRALITH_C(int32_t) terralith_legend_open(const char* utf8Path, terralith_legend** legend);
TERRALITH_C(int32_t) terralith_legend_open_w(const wchar_t* path, terralith_legend** legend);
/* Closes the file and releases the legend. */
TERRALITH_C(int32_t) terralith_legend_close(terralith_legend* legend);
TERRALITH_C(int32_t) terralith_legend_get_count(const terralith_legend* legend);
/* Entry i and its style block: the entry's kind, or TERRALITH_OUT_OF_RANGE. */
TERRALITH_C(int32_t) terralith_legend_get_info(terralith_legend* legend, int index,
                                               terralith_legend_item* item, terralith_pnt_style* point,
                                               terralith_lin_style* line, terralith_reg_style* polygon);

TERRALITH_C(int32_t) terralith_project_load(const char* utf8Path, terralith_project** project);
TERRALITH_C(int32_t) terralith_project_load_w(const wchar_t* path, terralith_project** project);
TERRALITH_C(int32_t) terralith_project_free(terralith_project* project);
/* Writes the items back into the project file: the item count or a code. */
TERRALITH_C(int32_t) terralith_project_save(terralith_project* project, const char* utf8Path);
TERRALITH_C(int32_t) terralith_project_save_w(terralith_project* project, const wchar_t* path);
/* 99999, or TERRALITH_BAD_HANDLE. */
TERRALITH_C(int32_t) terralith_project_get_extent(const terralith_project* project, double* xMin,
                                                  double* yMin, double* xMax, double* yMax);
TERRALITH_C(int) terralith_project_get_projection(const terralith_project* project,
                                                  terralith_map_para* projection);
/* Item i: its kind code (1 point, 3 line, 5 polygon, 7 table, 9; 0 other),
 * name in UTF-8 (capacity bytes; 512 hold any) and values, each when not
 * null. */
TERRALITH_C(int32_t) terralith_project_get_item(const terralith_project* project, int index, char* name,
                                                int capacity, double* value1, double* value2);
/* Changes item i (name in UTF-8, may be null): its stored kind byte. */
TERRALITH_C(int32_t) terralith_project_set_item(terralith_project* project, int index, const char* name,
                                                double value1, double value2, int code);

/* ---- Conversions ---- */

TERRALITH_C(void) terralith_cmyk_to_rgb(const terralith_cmyk* ink, terralith_rgb* rgb);
TERRALITH_C(void) terralith_cmyk_to_rgba(const terralith_cmyk* ink, terralith_rgba* rgba);
TERRALITH_C(void) terralith_rgb_to_cmyk(const terralith_rgb* rgb, terralith_cmyk* ink);
TERRALITH_C(void) terralith_rgba_to_cmyk(const terralith_rgba* rgba, terralith_cmyk* ink);
/* RGB of one library colour with its library's head. */
TERRALITH_C(void) terralith_color_to_rgb(const terralith_color* color, const terralith_colorlib_head* head,
                                         terralith_rgb* rgb);
TERRALITH_C(double) terralith_dms_to_degree(double packed);
TERRALITH_C(double) terralith_unit_scale(int code);
TERRALITH_C(double) terralith_arithmetic_to_graphic(double degrees);
/* GB2312 names of font (7 bytes hold any) and font-style codes (9 bytes)
 * into buffer (capacity bytes): the code, or TERRALITH_TRUNCATED when the
 * name was cut to fit. A null buffer receives nothing. */
TERRALITH_C(int) terralith_font_name(int code, char* buffer, int capacity);
TERRALITH_C(int) terralith_font_style(int code, char* buffer, int capacity);

/* ---- Text ----
 * Code page 0 is the calling thread's. Lengths count units (-1: up to the
 * first zero); results are converted lengths, the text being written with a
 * terminating zero only when capacity holds both; -9997 for a code page
 * that cannot be converted. */
TERRALITH_C(void) terralith_set_thread_code_page(unsigned codePage);
TERRALITH_C(int) terralith_code_page_supported(unsigned codePage);
TERRALITH_C(int32_t) terralith_stored_text_to_utf8(const char* text, int length, unsigned codePage, char* out,
                                                   int capacity);
TERRALITH_C(int32_t) terralith_utf8_to_stored_text(const char* utf8, int length, unsigned codePage, char* out,
                                                   int capacity);
TERRALITH_C(int32_t) terralith_stored_text_to_utf16(const char* text, int length, unsigned codePage,
                                                    uint16_t* out, int capacity);
TERRALITH_C(int32_t) terralith_utf16_to_stored_text(const uint16_t* utf16, int length, unsigned codePage,
                                                    char* out, int capacity);

#ifdef __cplusplus
}
#endif

#endif
