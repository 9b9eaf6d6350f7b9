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

/* The library's wide texts (field and item names: UTF-16 on Windows, UTF-32
 * elsewhere) to and from UTF-8, with the same length, capacity and result
 * rules as above. */
TERRALITH_API MapGisLong WideTextToUtf8(const wchar_t* text, int length, char* out, int capacity);
TERRALITH_API MapGisLong Utf8ToWideText(const char* utf8, int length, wchar_t* out, int capacity);

/* The same for C++ hosts, as strings: empty for an empty, null or
 * unconvertible text. Inline, so no string crosses the library's boundary. */
namespace detail {
// `convert(text, out, capacity)` is one of the conversions above for a text
// that ends at its first zero: asked for the size first, then for the text.
template <typename Out, typename In, typename Convert>
Out ConvertText(const In* text, Convert convert) {
  MapGisLong n = text != nullptr ? convert(text, nullptr, 0) : 0;
  if (n <= 0) return Out();
  Out out(static_cast<size_t>(n) + 1, typename Out::value_type(0));
  if (convert(text, &out[0], static_cast<int>(out.size())) != n) return Out();
  out.resize(static_cast<size_t>(n));
  return out;
}
}  // namespace detail

inline std::string StoredTextAsUtf8(const char* text, unsigned codePage = 0) {
  return detail::ConvertText<std::string>(
      text, [codePage](const char* t, char* o, int c) { return StoredTextToUtf8(t, -1, codePage, o, c); });
}
inline std::string Utf8AsStoredText(const char* utf8, unsigned codePage = 0) {
  return detail::ConvertText<std::string>(
      utf8, [codePage](const char* t, char* o, int c) { return Utf8ToStoredText(t, -1, codePage, o, c); });
}
inline std::u16string StoredTextAsUtf16(const char* text, unsigned codePage = 0) {
  return detail::ConvertText<std::u16string>(
      text, [codePage](const char* t, char16_t* o, int c) {
        return StoredTextToUtf16(t, -1, codePage, o, c);
      });
}
inline std::string Utf16AsStoredText(const char16_t* utf16, unsigned codePage = 0) {
  return detail::ConvertText<std::string>(
      utf16, [codePage](const char16_t* t, char* o, int c) {
        return Utf16ToStoredText(t, -1, codePage, o, c);
      });
}
inline std::string WideTextAsUtf8(const wchar_t* text) {
  return detail::ConvertText<std::string>(
      text, [](const wchar_t* t, char* o, int c) { return WideTextToUtf8(t, -1, o, c); });
}
inline std::wstring Utf8AsWideText(const char* utf8) {
  return detail::ConvertText<std::wstring>(
      utf8, [](const char* t, wchar_t* o, int c) { return Utf8ToWideText(t, -1, o, c); });
}

}  // namespace MapGis

#endif
