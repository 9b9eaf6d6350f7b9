#ifndef TERRALITH_RESULTS_H
#define TERRALITH_RESULTS_H

/* The one table of result codes: 99999 on success, a negative code otherwise.
 * Every operation that can fail returns one of them; counting operations
 * return counts instead, and say so where they are declared. */

#include "terralith/export.h"
#include "terralith/types.h"

namespace MapGis {

enum ResultCode : int {
  /* The operation did what it was asked. */
  kSuccess = 99999,
  /* The writer stored a feature with a change the host should know of: a
   * line of several parts (one call per part), a polygon with a further
   * outer ring (read back as a hole), a note text cut to 32767 bytes. */
  kPartlyStored = -9969,
  /* A polygon's arc list is empty, names no arc, or its first entry (the
   * vertex total) is negative. */
  kBadArcList = -9979,
  /* No attribute table: the file has none where its kind keeps one, its head
   * lacks the signatures, the table kind asked for does not exist in the
   * file, or a field index lies outside the table. The held readers also give
   * it for the records of a table file, which has no features. */
  kNoTable = -9980,
  /* The record asked for is stored as deleted (its status byte is not 1). */
  kDeleted = -9981,
  /* A project file was not saved: its head counts more items than are held,
   * its item offset lies outside the file, or writing the items failed. */
  kProjectNotSaved = -9982,
  /* The call does not fit: an index out of range, an operation the file's
   * kind does not offer (or a feature the writer's kind does not store), a
   * call before Open or Create; or the file's contents are damaged: a read
   * failed, or sizes and counts in the file reach beyond its end (an
   * attribute table cut short, an arc with more points than the file
   * holds); or a write to the file failed. */
  kOutOfRange = -9983,
  /* The file cannot be opened or created (missing, no access, a directory,
   * a path that is not valid UTF-8), or its head gives a section directory
   * beyond the limits of the format. */
  kCannotOpen = -9996,
  /* The file's signature does not match its kind, or the kind (of a file, of
   * a writer's Create, of a code page asked for) is not supported. */
  kBadSignature = -9997,
  /* Memory for a buffer, a record table or a geometry's arrays could not be
   * had; what was held before is kept. */
  kOutOfMemory = -9999,
  /* The head's reserved word is not zero, or a polygon's points overflow the
   * size computed for them (assembling the rings failed). */
  kBadHead = -10000,
};

/* A short English sentence for a result code, for messages to users: for
 * example "the record is deleted" for -9981. Codes outside the table give
 * "unknown result code". The text is static and never released. */
TERRALITH_API const char* ResultText(MapGisLong code);

}  // namespace MapGis

#endif
