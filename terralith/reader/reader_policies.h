#ifndef TERRALITH_READER_READER_POLICIES_H
#define TERRALITH_READER_READER_POLICIES_H

/* The buffered reader (MapGis_FastReader) and the in-memory reader
 * (MapGis_MemReader) read files the same way: both accept network files and
 * keep a file whose head fails its checks open until Close, both hold the
 * record arrays, control points, topology records and the whole record table
 * of an attribute table in memory, and both read the points of an arc with
 * one read. One reader (HeldReader) does all of that for both; what sets the
 * two apart is stated here, once, as one policy each.
 *
 * Their public operations differ too: only the buffered reader chooses its
 * attribute table (SetAttributeType) and lets go of its buffers on request
 * (ClearGeomBuffer, ClearAttrBuffer); only the in-memory reader serves nodes
 * (ReadNetPointInfo) and reads a polygon file as the line file of its arcs
 * (ReadAsPolyArc). */

#include "reader/attribute_table.h"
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

struct HeldReaderPolicy {
  OpenRules open;
  NodeRecords nodes;
  ShapeAnswer shapeType;
  CountScope counts;
  int networkTable;  // the attribute table of a network file: its arcs' or its nodes'
  AssemblyRules polygons;
};

/* The buffered reader: windows and held records read; nodes become points;
 * the kind code; counts per kind; a network file starts with its arcs' table
 * (SetAttributeType may choose the nodes'); a polygon's first part is of type
 * 5 and deleted arcs are skipped, the result being that of the last arc read. */
constexpr HeldReaderPolicy kFastReaderPolicy{
    OpenRules{/*acceptsNetwork*/ true, /*keepsFileOnBadHead*/ true, kReadWindows,
              /*mapsHeldRecords*/ false},
    NodeRecords::kBuiltIntoPoints,
    ShapeAnswer::kFileKind,
    CountScope::kKindsWithTheElement,
    kLineTable,
    AssemblyRules{MapGis::kPartRing, /*skipsDeletedArcs*/ true},
};

/* The in-memory reader: windows and held records mapped (where open files
 * cannot change; read otherwise); nodes served one by
 * one; the shape type; counts of any kind; a network file's table is its
 * nodes', fixed; polygons as the buffered reader assembles them. */
constexpr HeldReaderPolicy kMemReaderPolicy{
    OpenRules{/*acceptsNetwork*/ true, /*keepsFileOnBadHead*/ true,
              kOpenFilesCannotChange ? kMappedWindows : kReadWindows,
              /*mapsHeldRecords*/ kOpenFilesCannotChange},
    NodeRecords::kServedOneByOne,
    ShapeAnswer::kShapeType,
    CountScope::kAnyKind,
    kPointTable,
    AssemblyRules{MapGis::kPartRing, /*skipsDeletedArcs*/ true},
};

}  // namespace terralith::reader

#endif
