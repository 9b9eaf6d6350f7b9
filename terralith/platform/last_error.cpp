// The per-thread last error: one record per thread, filled by the library's
// failure paths and read through terralith/errors.h.
#include "platform/last_error.h"

#include <errno.h>
#include <stdarg.h>
#include <stdio.h>
#include <string.h>

#if defined(_WIN32)
#include <windows.h>
#endif

namespace terralith::platform {
namespace {

struct LastError {
  MapGis::ErrorCategory category = MapGis::ErrorCategory::kNone;
  int systemCode = 0;
  char message[512] = {0};
};

// A fixed buffer: recording a failure must not itself allocate, since it
// reports failed allocations too.
thread_local LastError t_last;

}  // namespace

KeptLastError::KeptLastError() : category_(t_last.category), systemCode_(t_last.systemCode) {
  static_assert(sizeof message_ == sizeof t_last.message, "a kept message is held whole");
  memcpy(message_, t_last.message, sizeof message_);
}

KeptLastError::~KeptLastError() {
  t_last.category = category_;
  t_last.systemCode = systemCode_;
  memcpy(t_last.message, message_, sizeof message_);
}

void RecordError(MapGis::ErrorCategory category, const char* format, ...) {
  t_last.category = category;
  t_last.systemCode = 0;
  va_list args;
  va_start(args, format);
  vsnprintf(t_last.message, sizeof t_last.message, format, args);
  va_end(args);
}

void SystemErrorText(int systemCode, char* out, unsigned outBytes) {
  if (outBytes == 0) return;
  out[0] = '\0';
#if defined(_WIN32)
  wchar_t wide[256];
  DWORD n = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                           static_cast<DWORD>(systemCode), 0, wide, 256, nullptr);
  // FormatMessage ends its text with a line break (and often a full stop).
  while (n > 0 && (wide[n - 1] == L'\r' || wide[n - 1] == L'\n' || wide[n - 1] == L' ' ||
                   wide[n - 1] == L'.'))
    --n;
  if (n == 0) {
    snprintf(out, outBytes, "system error %d", systemCode);
    return;
  }
  int bytes = WideCharToMultiByte(CP_UTF8, 0, wide, static_cast<int>(n), out,
                                  static_cast<int>(outBytes) - 1, nullptr, nullptr);
  out[bytes > 0 ? bytes : 0] = '\0';
#else
  char local[256];
  // The GNU strerror_r returns its text (maybe not in the buffer); the XSI one
  // fills the buffer and returns 0.
#if defined(__GLIBC__) && defined(_GNU_SOURCE)
  const char* text = strerror_r(systemCode, local, sizeof local);
#else
  const char* text = strerror_r(systemCode, local, sizeof local) == 0 ? local : "unknown error";
#endif
  snprintf(out, outBytes, "%s", text);
#endif
}

void RecordSystemErrorCode(const char* what, int systemCode) {
  char reason[256];
  SystemErrorText(systemCode, reason, sizeof reason);
  t_last.category = MapGis::ErrorCategory::kFileSystem;
  t_last.systemCode = systemCode;
  snprintf(t_last.message, sizeof t_last.message, "%s: %s", what, reason);
}

void RecordSystemError(const char* what) {
#if defined(_WIN32)
  RecordSystemErrorCode(what, static_cast<int>(GetLastError()));
#else
  RecordSystemErrorCode(what, errno);
#endif
}

}  // namespace terralith::platform

namespace MapGis {

ErrorCategory LastErrorCategory() { return terralith::platform::t_last.category; }
const char* LastErrorMessage() { return terralith::platform::t_last.message; }
int LastErrorSystemCode() { return terralith::platform::t_last.systemCode; }
void ClearLastError() {
  terralith::platform::t_last.category = ErrorCategory::kNone;
  terralith::platform::t_last.systemCode = 0;
  terralith::platform::t_last.message[0] = '\0';
}

const char* ErrorCategoryName(ErrorCategory category) {
  switch (category) {
    case ErrorCategory::kCaller: return "caller";
    case ErrorCategory::kDamagedFile: return "damaged file";
    case ErrorCategory::kFileSystem: return "file system";
    case ErrorCategory::kMemory: return "memory";
    case ErrorCategory::kNone: break;
  }
  return "none";
}

}  // namespace MapGis
