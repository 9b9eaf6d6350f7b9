#ifndef TERRALITH_PLATFORM_UTF8_PATH_H
#define TERRALITH_PLATFORM_UTF8_PATH_H

/* Paths between wide text (UTF-16 wchar_t on Windows, UTF-32 elsewhere) and
 * UTF-8: the bytes the POSIX file calls take, and the form of the library's
 * UTF-8 path overloads. */

#include <string>

namespace terralith::platform {

/* False for a code point that UTF-8 cannot carry or an embedded zero. */
bool WidePathToUtf8(const wchar_t* path, std::string* utf8);
/* False for bytes that are not UTF-8 (overlong forms, surrogates, cut
 * sequences, code points beyond U+10FFFF). */
bool Utf8PathToWide(const char* path, std::wstring* wide);

}  // namespace terralith::platform

#endif
