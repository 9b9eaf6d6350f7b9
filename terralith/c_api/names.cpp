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

int32_t CopyStoredText(const char* text, char* out, int capacity, unsigned codePage, const char* function) {
  if (out == nullptr || capacity < 1) {
    RecordCallerError(function, "no buffer, or a capacity below 1 byte");
    return MapGis::kOutOfRange;
  }
  const size_t length = strlen(text);
  size_t n = length;
  if (n >= static_cast<size_t>(capacity)) {
    n = static_cast<size_t>(capacity) - 1;
    // Back off to a character boundary: a cut lies on one when its two sides
    // convert to what the whole text does. A character of any code page is
    // at most 4 bytes long; a text with no boundary that near is not text of
    // the code page, and is cut where it fills the buffer.
    try {
      const std::wstring whole = platform::ToWide(text, length, codePage);
      for (size_t cut = n; cut + 4 > n && cut > 0; --cut) {
        if (platform::ToWide(text, cut, codePage) + platform::ToWide(text + cut, length - cut, codePage) ==
            whole) {
          n = cut;
          break;
        }
      }
    } catch (const std::bad_alloc&) {
    }
  }
  memcpy(out, text, n);
  out[n] = 0;
  return n < length ? TERRALITH_TRUNCATED : MapGis::kSuccess;
}

}  // namespace terralith::c_api
