#include "text_output.h"

#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <wchar.h>

#if defined(_WIN32)
#include <windows.h>
#endif

#include "terralith/codepage.h"
#include "terralith/results.h"

namespace example {

#if defined(_WIN32)

HostPath PathFromArgument(const char* argument) {
  int n = MultiByteToWideChar(CP_ACP, 0, argument, -1, nullptr, 0);
  std::wstring out(n > 0 ? n - 1 : 0, L'\0');
  if (n > 1) MultiByteToWideChar(CP_ACP, 0, argument, -1, &out[0], n);
  return out;
}

bool RemoveFile(const HostPath& path) { return _wremove(path.c_str()) == 0; }

std::string ToUtf8(const wchar_t* text) {
  if (text == nullptr) return std::string();
  int n = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
  std::string out(n > 0 ? n - 1 : 0, '\0');
  if (n > 1) WideCharToMultiByte(CP_UTF8, 0, text, -1, &out[0], n, nullptr, nullptr);
  return out;
}

#else

HostPath PathFromArgument(const char* argument) { return argument; }

bool RemoveFile(const HostPath& path) { return remove(path.c_str()) == 0; }

// wchar_t is UTF-32 here.
std::string ToUtf8(const wchar_t* text) {
  std::string out;
  for (const wchar_t* p = text; p != nullptr && *p != 0; ++p) {
    unsigned long c = static_cast<unsigned long>(*p);
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

#endif

bool ParseCodePage(const char* program, const char* text, unsigned* codePage) {
  char* end = nullptr;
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
  return number + std::string(MapGis::ResultText(code));
}

}  // namespace example
