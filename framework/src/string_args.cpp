// The ISO swprintf with the Microsoft conventions, for CString arguments.
#include <panelframe/string_args.h>

int AFX_CDECL pf::PrintWide(wchar_t* buffer, size_t count, const wchar_t* format, ...) {
  if (buffer == nullptr || count == 0) return -1;
  if (format == nullptr) {
    buffer[0] = 0;
    return -1;
  }
  va_list args;
  va_start(args, format);
  int written = _vsnwprintf(buffer, count, format, args);
  va_end(args);
  if (written < 0 || static_cast<size_t>(written) >= count) {
    buffer[count - 1] = 0;  // cut, as the ISO function leaves it
    return -1;
  }
  return written;
}
