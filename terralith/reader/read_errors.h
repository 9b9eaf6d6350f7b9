#ifndef TERRALITH_READER_READ_ERRORS_H
#define TERRALITH_READER_READ_ERRORS_H

/* The reasons the readers record beside their result codes (terralith/
 * errors.h). Each returns the code it is given, so that a failure path reads
 * `return Damaged(MapGis::kOutOfRange, "...", ...);`. */

#include "terralith/errors.h"
#include "terralith/types.h"

namespace terralith::reader {

/* What the file holds does not fit: a count, an offset or a length that the
 * file or its section cannot hold, a list that names what is not there. */
MapGisLong Damaged(MapGisLong code, const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 2, 3)))
#endif
    ;

/* Memory for what the file justifies could not be had. */
MapGisLong NoMemory(MapGisLong code, const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 2, 3)))
#endif
    ;

/* A read or size query the system refused. The file seam records the
 * system's own reason where it has one; this records the reader's words only
 * where it has not, so that the precise reason is never hidden. */
MapGisLong FileSystemFailure(MapGisLong code, const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 2, 3)))
#endif
    ;

}  // namespace terralith::reader

#endif
