#ifndef TERRALITH_WRITER_FILE_ASSEMBLY_H
#define TERRALITH_WRITER_FILE_ASSEMBLY_H

// The steps that write a whole file in one pass, in the order Flush runs
// them. Each positions its writes itself (absolute offsets) and returns 99999,
// or -9983 at its first failed write; the regions no step writes stay zero.

#include "terralith/types.h"
#include "writer/writer_state.h"

namespace terralith::writer {

// Section directory and element counts from the collections; -9983 when the
// file would exceed the 32-bit offsets of the format.
MapGisLong LayOutFile(WriterState& state);
// Head, projection, counts, extent, control point locator and directory.
MapGisLong WriteFixedArea(WriterState& state);
// The fixed area without its 20-byte head, which Flush writes last.
MapGisLong WriteFixedAreaBehindHead(WriterState& state);
// The 20-byte head, its signature last: a head cut short by a failed write
// never carries a whole signature, so readers refuse the file.
MapGisLong WriteHead(WriterState& state);
// The record arrays of the kind, record 0 first, one write each.
MapGisLong WriteRecordArrays(WriterState& state);
// The data section behind its two unused bytes: coordinates and arc lists,
// or the note texts.
MapGisLong WriteDataSection(WriterState& state);
// The attribute table's head and field records.
MapGisLong WriteTableHead(WriterState& state);
// The attribute records, when a value was ever written.
MapGisLong WriteTableRecords(WriterState& state);
// One extent and one flag word per record in the index sections of each
// record array (the two zero bytes of section 1 in a table file).
MapGisLong WriteIndexSections(WriterState& state);

}  // namespace terralith::writer

#endif
