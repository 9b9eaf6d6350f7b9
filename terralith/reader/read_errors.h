#ifndef TERRALITH_READER_READ_ERRORS_H
#define TERRALITH_READER_READ_ERRORS_H

/* The reasons the readers record beside their result codes (terralith/
 * errors.h). Each returns the code it is given, so that a failure path reads
 * `return Damaged(MapGis::kOutOfRange, "...", ...);`. */

#include "terralith/errors.h"
#include "terralith/types.h"

namespace terralith::reader {

/* Records a failure of the category with a printf-style message; returns code. */
MapGisLong RecordFailure(MapGis::ErrorCategory category, MapGisLong code, const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 3, 4)))
#endif
    ;

/* What the file holds does not fit: a count, an offset or a length that the
 * file or its section cannot hold, a list that names what is not there. */
template <typename... Values>
MapGisLong Damaged(MapGisLong code, const char* format, Values... values) {
  return RecordFailure(MapGis::ErrorCategory::kDamagedFile, code, format, values...);
}

/* Memory for what the file justifies could not be had. */
template <typename... Values>
MapGisLong NoMemory(MapGisLong code, const char* format, Values... values) {
  return RecordFailure(MapGis::ErrorCategory::kMemory, code, format, values...);
}

/* A read, open or size query that the file access refused. The file access
 * records its own reason (the system's, or that of a host's table) on every
 * failure; the reader's words are recorded only where nothing was, so that
 * the precise reason is never hidden. */
template <typename... Values>
MapGisLong FileSystemFailure(MapGisLong code, const char* format, Values... values) {
  if (MapGis::LastErrorCategory() != MapGis::ErrorCategory::kNone) return code;
  return RecordFailure(MapGis::ErrorCategory::kFileSystem, code, format, values...);
}

}  // namespace terralith::reader

#endif
