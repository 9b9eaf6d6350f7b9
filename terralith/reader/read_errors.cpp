/*
 * Formats a failure's reason in a stack buffer before recording it.
 */
#include "reader/read_errors.h"

#include <stdarg.h>
#include <stdio.h>

#include "platform/last_error.h"

namespace terralith::reader {

MapGisLong RecordFailure(MapGis::ErrorCategory category, MapGisLong code, const char* format, ...) {
  // Longer messages are cut to 399 characters.
  char message[400];
  va_list args;
  va_start(args, format);
  vsnprintf(message, sizeof message, format, args);
  va_end(args);
  // Passing the text through %s keeps its percent signs literal.
  platform::RecordError(category, "%s", message);
  return code;
}

}  // namespace terralith::reader
