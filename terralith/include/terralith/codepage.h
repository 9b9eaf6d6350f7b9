#ifndef TERRALITH_CODEPAGE_H
#define TERRALITH_CODEPAGE_H

/* Texts inside MapGIS files (string and text values, note texts, field and
 * project item names) are 8-bit, in "the thread's ANSI code page". On
 * Windows that is CP_THREAD_ACP unless the thread chose another code page
 * here; elsewhere each thread has a code page of its own that starts as 936
 * (GBK, the code page of Chinese MapGIS data).
 *
 * The readers hand values and note texts out as stored; the conversions below
 * turn them into UTF-8 or UTF-16 and back, so that a host needs no converter
 * of its own. */

#include <string>

#include "terralith/export.h"
#include "terralith/types.h"

namespace MapGis {

/* Sets the code page that the library uses for texts of the calling thread
 * (936 GBK, 1252 Western, 65001 UTF-8, ...). On Windows, 0 returns to the
 * thread's ANSI code page; elsewhere to 936. */
TERRALITH_API void SetThreadCodePage(unsigned codePage);
/* True when texts can be converted in the code page (0: the thread's). */
TERRALITH_API bool IsCodePageSupported(unsigned codePage);

/* Conversions between stored 8-bit text in a code page (0: the calling
 * thread's) and UTF-8 or UTF-16.
 *
 * `length` counts the input's units (bytes, or 16-bit units of UTF-16);
 * -1 means it ends at its first zero. The result is the length of the
 * converted text in its own units, without a terminating zero. When
 * `capacity` units hold it and a terminating zero, `out` receives both;
 * otherwise `out` is left unchanged, so a call with capacity 0 (and a null
 * `out`) asks for the size. Bytes that form no character of the code page
 * become U+FFFD; characters the code page lacks become '?'.
 * -9997: the code page is not supported; -9983: a null text, or a length
 * below -1. */
TERRALITH_API MapGisLong StoredTextToUtf8(const char* text, int length, unsigned codePage, char* out,
                                          int capacity);
TERRALITH_API MapGisLong Utf8ToStoredText(const char* utf8, int length, unsigned codePage, char* out,
                                          int capacity);
TERRALITH_API MapGisLong StoredTextToUtf16(const char* text, int length, unsigned codePage, char16_t* out,
                                           int capacity);
TERRALITH_API MapGisLong Utf16ToStoredText(const char16_t* utf16, int length, unsigned codePage, char* out,
                                           int capacity);

/* The same for C++ hosts, as strings: empty for an empty, null or
 * unconvertible text. Inline, so no string crosses the library's boundary. */
namespace detail {
template <typename Out, typename In>
Out ConvertText(const In* text, unsigned codePage,
                MapGisLong (*convert)(const In*, int, unsigned, typename Out::value_type*, int)) {
  MapGisLong n = text != nullptr ? convert(text, -1, codePage, nullptr, 0) : 0;
  if (n <= 0) return Out();
  Out out(static_cast<size_t>(n) + 1, typename Out::value_type(0));
  if (convert(text, -1, codePage, &out[0], static_cast<int>(out.size())) != n) return Out();
  out.resize(static_cast<size_t>(n));
  return out;
}
}  // namespace detail

inline std::string StoredTextAsUtf8(const char* text, unsigned codePage = 0) {
  return detail::ConvertText<std::string>(text, codePage, StoredTextToUtf8);
}
inline std::string Utf8AsStoredText(const char* utf8, unsigned codePage = 0) {
  return detail::ConvertText<std::string>(utf8, codePage, Utf8ToStoredText);
}
inline std::u16string StoredTextAsUtf16(const char* text, unsigned codePage = 0) {
  return detail::ConvertText<std::u16string>(text, codePage, StoredTextToUtf16);
}
inline std::string Utf16AsStoredText(const char16_t* utf16, unsigned codePage = 0) {
  return detail::ConvertText<std::string>(utf16, codePage, Utf16ToStoredText);
}

}  // namespace MapGis

#endif
