#ifndef TERRALITH_PLATFORM_LAST_ERROR_H
#define TERRALITH_PLATFORM_LAST_ERROR_H

/* Recording the per-thread last error (terralith/errors.h) from inside the
 * library. Every place that turns a failure into a result code records why,
 * once, where the cause is known best: the platform seam records what the
 * system said; readers and the writer record what in the file or the call
 * did not fit. A later, more general record must not hide a precise one, so
 * callers that only pass a code on do not record again. */

#include "terralith/errors.h"

namespace terralith::platform {

/* Records a failure of the given category with a printf-style message. */
void RecordError(MapGis::ErrorCategory category, const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 2, 3)))
#endif
    ;

/* Records a refusal of the operating system: "<what>: <the system's reason>",
 * for the error number of the last failed system call on this thread (errno,
 * or GetLastError on Windows), which it reads itself; call it right after the
 * call that failed. what names the operation and the file, in UTF-8. */
void RecordSystemError(const char* what);
/* The same for an error number the caller already holds. */
void RecordSystemErrorCode(const char* what, int systemCode);

/* Holds the last error as it stands and puts it back at the end of its
 * scope: for a clean-up whose own failure must not hide the failure that
 * made it necessary. */
class KeptLastError {
 public:
  KeptLastError();
  ~KeptLastError();
  KeptLastError(const KeptLastError&) = delete;
  KeptLastError& operator=(const KeptLastError&) = delete;

 private:
  MapGis::ErrorCategory category_;
  int systemCode_;
  char message_[512];
};

/* The system's reason for an error number, in UTF-8 (strerror_r,
 * FormatMessageW). */
void SystemErrorText(int systemCode, char* out, unsigned outBytes);

}  // namespace terralith::platform

#endif
