#ifndef TERRALITH_READER_READER_POLICIES_H
#define TERRALITH_READER_READER_POLICIES_H

/* The three readers read files with one engine (ReaderEngine); what sets
 * them apart is stated here, once, as one policy each.
 *
 * The plain reader (MapGis_Reader) is windowed: it reads no network files,
 * lets go of a file whose head is damaged at once, reads coordinates point by
 * point through small windows onto the file and one attribute record at a
 * time. The buffered reader (MapGis_FastReader) and the in-memory reader
 * (MapGis_MemReader) are held: both accept network files and keep a file
 * whose head fails its checks open until Close, both hold the record arrays,
 * control points, topology records and the whole record table of an
 * attribute table in memory, and both read the points of an arc with one
 * read.
 *
 * Their public operations differ too, which their façades say: only the
 * plain reader answers GetInfo and GetPolyLab; only the buffered reader
 * chooses its attribute table (SetAttributeType) and lets go of its buffers
 * on request (ClearGeomBuffer, ClearAttrBuffer); only the in-memory reader
 * serves nodes (ReadNetPointInfo) and reads a polygon file as the line file
 * of its arcs (ReadAsPolyArc). */

#include "reader/attribute_table.h"
#include "reader/feature_geometry.h"
#include "reader/polygon_assembly.h"
#include "reader/vector_file.h"
#include "terralith/geometry.h"

namespace terralith::reader {

/* How the nodes of a network file reach the host. */
enum class NodeRecords {
  // Built into point records when the record arrays load (one style block
  // read per node), then read with ReadPointInfo like the points of a point file.
  kBuiltIntoPoints,
  // Held as stored; ReadNetPointInfo builds a point record, reading the node's
  // style block, on every call.
  kServedOneByOne,
};

/* What GetShapeType answers. */
enum class ShapeAnswer {
  kFileKind,   // the head's kind code: 0, 1, 2, 4 or 7
  kShapeType,  // the shape of the features: 1 point, 3 line (and network), 5 polygon; -1 for a table
};

/* Which files the count operations answer for. */
enum class CountScope {
  kKindsWithTheElement,  // a file without the element: -1, and the count is not written
  kAnyKind,              // whatever the head holds there, whatever the file's kind
};

/* How the records of the attribute table reach a value read. */
enum class AttributeRecords {
  kOneAtATime,  // the record of the value, read from the file when it is not the one read last
  kHeldWhole,   // all records with one read, by the first value read
};

/* What a reader answers where the attribute table cannot be loaded. */
enum class TableFailure {
  kEmptyCounts,   // GetFieldCount 0, GetRecordCount -1; CheckAttributeTable tells why
  kFailureCode,   // the counts give the code of the failure
};

/* Both walk whole files, so their reads are served from large windows onto
 * the file, few and small enough for a 32-bit process's address space. The
 * buffered reader reads each window with one read. The in-memory reader maps
 * its windows, and maps the record arrays and tables it holds rather than
 * copying them, only where the system keeps an open file from changing: on
 * Windows the readers share the file for reading only, so nobody can write
 * or shrink it while it is open. Elsewhere another process may truncate a
 * mapped file, and touching its lost pages kills the host (SIGBUS); there
 * the in-memory reader reads into memory of its own, as the buffered one. */
#if defined(_WIN32)
constexpr bool kOpenFilesCannotChange = true;
#else
constexpr bool kOpenFilesCannotChange = false;
#endif
constexpr size_t kHeldWindowBytes = sizeof(void*) >= 8 ? size_t{16} << 20 : size_t{4} << 20;
constexpr platform::ReadWindows kReadWindows{4, size_t{1} << 20, /*mapped*/ false};
constexpr platform::ReadWindows kMappedWindows{4, kHeldWindowBytes, /*mapped*/ true};

struct ReaderPolicy {
  OpenRules open;
  NodeRecords nodes;
  ShapeAnswer shapeType;
  CountScope counts;
  int networkTable;  // the attribute table of a network file: its arcs' or its nodes'
  AssemblyRules polygons;
  LineReads lines;
  AttributeRecords records;
  TableFailure tableFailure;
  // Reading the head again lets go of everything loaded from the file.
  bool headReadReleases;
  // What ReadGeomInfo answers on a table file, which has no feature records.
  MapGisLong geometryOfTable;
};

/* The plain reader: no network files; a damaged head closes the file; the
 * seam's default windows, copied; part type 2 for the first ring and a
 * deleted arc ending the assembly; coordinates point by point; one
 * attribute record at a time; what was loaded stays when the head is read
 * again. The node, shape and count answers are not asked of it. */
constexpr ReaderPolicy kPlainReaderPolicy{
    OpenRules{/*acceptsNetwork*/ false, /*keepsFileOnBadHead*/ false, platform::ReadWindows{},
              /*mapsHeldRecords*/ false},
    NodeRecords::kBuiltIntoPoints,
    ShapeAnswer::kShapeType,
    CountScope::kKindsWithTheElement,
    kLineTable,
    AssemblyRules{},
    LineReads::kPerCoordinate,
    AttributeRecords::kOneAtATime,
    TableFailure::kEmptyCounts,
    /*headReadReleases*/ false,
    MapGis::kSuccess,
};

/* The buffered reader: windows and held records read; nodes become points;
 * the kind code; counts per kind; a network file starts with its arcs' table
 * (SetAttributeType may choose the nodes'); a polygon's first part is of type
 * 5 and deleted arcs are skipped, the result being that of the last arc read;
 * an arc's points with one read; the whole record table held; the counts
 * give the code of a table that cannot be loaded; reading the head again
 * lets go of what was loaded. */
constexpr ReaderPolicy kFastReaderPolicy{
    OpenRules{/*acceptsNetwork*/ true, /*keepsFileOnBadHead*/ true, kReadWindows,
              /*mapsHeldRecords*/ false},
    NodeRecords::kBuiltIntoPoints,
    ShapeAnswer::kFileKind,
    CountScope::kKindsWithTheElement,
    kLineTable,
    AssemblyRules{MapGis::kPartRing, /*skipsDeletedArcs*/ true},
    LineReads::kAllAtOnce,
    AttributeRecords::kHeldWhole,
    TableFailure::kFailureCode,
    /*headReadReleases*/ true,
    MapGis::kNoTable,
};

/* The in-memory reader: windows and held records mapped (where open files
 * cannot change; read otherwise); nodes served one by
 * one; the shape type; counts of any kind; a network file's table is its
 * nodes', fixed; polygons, lines and attributes as the buffered reader. */
constexpr ReaderPolicy kMemReaderPolicy{
    OpenRules{/*acceptsNetwork*/ true, /*keepsFileOnBadHead*/ true,
              kOpenFilesCannotChange ? kMappedWindows : kReadWindows,
              /*mapsHeldRecords*/ kOpenFilesCannotChange},
    NodeRecords::kServedOneByOne,
    ShapeAnswer::kShapeType,
    CountScope::kAnyKind,
    kPointTable,
    AssemblyRules{MapGis::kPartRing, /*skipsDeletedArcs*/ true},
    LineReads::kAllAtOnce,
    AttributeRecords::kHeldWhole,
    TableFailure::kFailureCode,
    /*headReadReleases*/ true,
    MapGis::kNoTable,
};

}  // namespace terralith::reader

#endif
