/*
 * Converts paths between wide text and UTF-8, one code point at a time, and refuses malformed
 * input instead of substituting a replacement character. Both converters clear their output first
 * and append as they go, so a false return can leave a converted prefix behind. WidePath wraps the
 * narrow-to-wide direction and drops such a prefix.
 */
#include "platform/utf8_path.h"

#include <stdint.h>

#include <new>

namespace terralith::platform {

bool WidePathToUtf8(const wchar_t* path, std::string* utf8) {
  utf8->clear();
  for (const wchar_t* p = path; *p != 0; ++p) {
    uint32_t c = static_cast<uint32_t>(*p);
    // With a high surrogate last in the string, p[1] is the terminating zero; it fails the
    // low-surrogate range, so the scan stays inside the string.
    if (sizeof(wchar_t) == 2 && c >= 0xD800 && c <= 0xDBFF) {
      uint32_t low = static_cast<uint32_t>(p[1]);
      if (low < 0xDC00 || low > 0xDFFF) return false;
      // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
      c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
      ++p;
    } else if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) {
      return false;
    }
    if (c < 0x80) {
      utf8->push_back(static_cast<char>(c));
    } else if (c < 0x800) {
      utf8->push_back(static_cast<char>(0xC0 | (c >> 6)));
      utf8->push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
      utf8->push_back(static_cast<char>(0xE0 | (c >> 12)));
      utf8->push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      utf8->push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
      utf8->push_back(static_cast<char>(0xF0 | (c >> 18)));
      utf8->push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
      utf8->push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      utf8->push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return true;
}

}  // namespace terralith::platform

namespace terralith::platform {
namespace {

void AppendWide(uint32_t c, std::wstring* wide) {
  if (sizeof(wchar_t) == 2 && c >= 0x10000) {
    wide->push_back(static_cast<wchar_t>(0xD800 + ((c - 0x10000) >> 10)));
    wide->push_back(static_cast<wchar_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
  } else {
    wide->push_back(static_cast<wchar_t>(c));
  }
}

}  // namespace

bool Utf8PathToWide(const char* path, std::wstring* wide) {
  wide->clear();
  const unsigned char* p = reinterpret_cast<const unsigned char*>(path);
  while (*p != 0) {
    uint32_t c = *p++;
    int more = 0;
    uint32_t least = 0;  // the smallest code point of the form: shorter forms are overlong
    if (c >= 0xF0 && c <= 0xF4) {
      more = 3, c &= 0x07, least = 0x10000;
    } else if (c >= 0xE0 && c <= 0xEF) {
      more = 2, c &= 0x0F, least = 0x800;
    } else if (c >= 0xC2 && c <= 0xDF) {
      more = 1, c &= 0x1F, least = 0x80;
    } else if (c >= 0x80) {
      // Stray continuation bytes, C0, C1 and F5 upward land here; none can start a valid sequence.
      return false;
    }
    for (int i = 0; i < more; ++i, ++p) {
      if ((*p & 0xC0) != 0x80) return false;  // a zero byte ends here too
      c = (c << 6) | (*p & 0x3F);
    }
    // E0 80 80 decodes to 0, below 0x800, and is refused as overlong; F4 90 80 80 reaches
    // 0x110000, past the last code point.
    if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
    AppendWide(c, wide);
  }
  return true;
}

WidePath::WidePath(const char* utf8) : null_(utf8 == nullptr) {
  try {
    // The clear matters: a prefix left by a failed conversion could name a different, existing
    // file.
    if (utf8 != nullptr && !Utf8PathToWide(utf8, &wide_)) wide_.clear();
  } catch (const std::bad_alloc&) {
    wide_.clear();
  }
}

}  // namespace terralith::platform
