#include "reader/read_errors.h"

#include <stdarg.h>
#include <stdio.h>

#include "platform/last_error.h"

namespace terralith::reader {
namespace {

MapGisLong Record(MapGis::ErrorCategory category, MapGisLong code, const char* format, va_list args) {
  char message[400];
  vsnprintf(message, sizeof message, format, args);
  platform::RecordError(category, "%s", message);
  return code;
}

}  // namespace

MapGisLong Damaged(MapGisLong code, const char* format, ...) {
  va_list args;
  va_start(args, format);
  Record(MapGis::ErrorCategory::kDamagedFile, code, format, args);
  va_end(args);
  return code;
}

MapGisLong NoMemory(MapGisLong code, const char* format, ...) {
  va_list args;
  va_start(args, format);
  Record(MapGis::ErrorCategory::kMemory, code, format, args);
  va_end(args);
  return code;
}

MapGisLong FileSystemFailure(MapGisLong code, const char* format, ...) {
  // The seam's record carries the system's error number; keep it.
  if (MapGis::LastErrorCategory() == MapGis::ErrorCategory::kFileSystem && MapGis::LastErrorSystemCode() != 0) {
    return code;
  }
  va_list args;
  va_start(args, format);
  Record(MapGis::ErrorCategory::kFileSystem, code, format, args);
  va_end(args);
  return code;
}

}  // namespace terralith::reader
