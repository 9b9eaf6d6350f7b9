#include "text_output.h"

#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <wchar.h>
#if !defined(_WIN32)
#include <sys/stat.h>
#endif

#if defined(_WIN32)
#include <windows.h>
#endif

#include "terralith/codepage.h"
#include "terralith/errors.h"
#include "terralith/results.h"

namespace example {

#if defined(_WIN32)

HostPath PathFromArgument(const char* argument) {
  // With length -1 the count includes the terminator: "abc" gives 4, so the string gets 3
  // characters. 0 means failure and yields an empty path.
  int n = MultiByteToWideChar(CP_ACP, 0, argument, -1, nullptr, 0);
  std::wstring out(n > 0 ? n - 1 : 0, L'\0');
  if (n > 1) MultiByteToWideChar(CP_ACP, 0, argument, -1, &out[0], n);
  return out;
}

bool RemoveFile(const HostPath& path) { return _wremove(path.c_str()) == 0; }

#else

HostPath PathFromArgument(const char* argument) { return argument; }

bool RemoveFile(const HostPath& path) {
  // Only a plain file the host wrote goes: a device such as /dev/full, or a
  // link, named as the target stays where it is.
  struct stat st;
  if (lstat(path.c_str(), &st) != 0) return errno == ENOENT;
  if (!S_ISREG(st.st_mode)) return true;
  return remove(path.c_str()) == 0;
}

#endif

std::string ToUtf8(const wchar_t* text) { return MapGis::WideTextAsUtf8(text); }

bool ParseCodePage(const char* program, const char* text, unsigned* codePage) {
  char* end = nullptr;
  // strtoul reports overflow through errno but never clears it, so an old error would reject a
  // good number.
  errno = 0;
  unsigned long value = text != nullptr ? strtoul(text, &end, 10) : 0;
  if (text == nullptr || end == text || *end != 0 || errno != 0 || value == 0 || value > 65535 ||
      !MapGis::IsCodePageSupported(static_cast<unsigned>(value))) {
    fprintf(stderr, "%s: unknown code page \"%s\" (for example 936 for GBK, 65001 for UTF-8)\n", program,
            text != nullptr ? text : "");
    return false;
  }
  *codePage = static_cast<unsigned>(value);
  return true;
}

std::string Result(long code) {
  char number[32];
  snprintf(number, sizeof number, "result %ld: ", code);
  // The reason the library recorded for the failure, beside what the code says.
  const char* reason = MapGis::LastErrorMessage();
  return number + std::string(MapGis::ResultText(code)) + (*reason != 0 ? std::string("; ") + reason : "");
}

}  // namespace example
