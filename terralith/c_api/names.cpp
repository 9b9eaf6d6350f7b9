// Names across the C interface: UTF-8 there, wide text in the classes.
#include <string.h>
#include <wchar.h>

#include <new>

#include "c_api/c_api_support.h"
#include "platform/codepage.h"

namespace terralith::c_api {

namespace {
// Windows number of the UTF-8 code page, given to both conversions below.
constexpr unsigned kUtf8 = 65001;
}

// A null name and a conversion that runs out of memory both end as an empty string, so callers
// cannot tell them apart.
std::wstring WideName(const char* utf8) {
  if (utf8 == nullptr) return std::wstring();
  try {
    return platform::ToWide(utf8, strlen(utf8), kUtf8);
  } catch (const std::bad_alloc&) {
    return std::wstring();
  }
}

void Utf8Name(const wchar_t* name, char* out, int capacity) {
  if (out == nullptr || capacity <= 0) return;
  // Set before converting, so that a failed allocation or a name that is too long leaves an empty
  // string.
  out[0] = 0;
  try {
    std::string utf8 = platform::ToNarrow(name, wcslen(name), kUtf8);
    // All or nothing, because cutting could split a multi-byte character. A name of 10 bytes needs
    // a capacity of 11.
    if (utf8.size() < static_cast<size_t>(capacity)) memcpy(out, utf8.c_str(), utf8.size() + 1);
  } catch (const std::bad_alloc&) {
  }
}

}  // namespace terralith::c_api
