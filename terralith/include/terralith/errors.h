#ifndef TERRALITH_ERRORS_H
#define TERRALITH_ERRORS_H

/* The reason behind the last failure on the calling thread.
 *
 * Result codes (results.h) say what kind of thing went wrong and stay what
 * they are; several causes share one code (-9983 is an index out of range, a
 * damaged file and a failed write alike). Beside the code, every failure
 * records here who is to blame and why, in words, with the operating
 * system's own reason where the system refused (for example "cannot create
 * 'out.WP': No space left on device").
 *
 * The record is per thread and is replaced by the next failure on that
 * thread; a call that succeeds leaves it as it was, as errno does. Read it
 * right after a call returned a failure code; ClearLastError starts afresh. */

#include "terralith/export.h"

namespace MapGis {

/* Who is to blame for a failure. */
enum class ErrorCategory : int {
  kNone = 0,         // nothing has failed on this thread since the last clear
  kCaller = 1,       // the call does not fit: an argument, an index, a handle, the order of calls
  kDamagedFile = 2,  // the file's contents are damaged, hostile, or changed while open
  kFileSystem = 3,   // the operating system refused: missing file, no access, disk full, ...
  kMemory = 4,       // memory could not be had
};

/* The category of the last failure recorded on this thread. */
TERRALITH_API ErrorCategory LastErrorCategory();
/* The message of the last failure on this thread, UTF-8; "" when none. Valid
 * until the next failure or clear on this thread. */
TERRALITH_API const char* LastErrorMessage();
/* The operating system's error number behind the last failure (errno, or
 * GetLastError on Windows); 0 when the system was not involved. */
TERRALITH_API int LastErrorSystemCode();
/* Forgets the last failure of this thread. */
TERRALITH_API void ClearLastError();
/* The category's name in English: "caller", "damaged file", "file system",
 * "memory" or "none". Static text. */
TERRALITH_API const char* ErrorCategoryName(ErrorCategory category);

}  // namespace MapGis

#endif
