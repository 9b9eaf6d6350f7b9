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

/* A UTF-8 path in the wide form that the file operations take, for the UTF-8
 * overloads of the public operations: a null path stays null, and a path that
 * is not UTF-8 (or that memory cannot hold) becomes the empty path, which no
 * file has, so that the wide operation fails as it does for a missing file. */
class WidePath {
 public:
  explicit WidePath(const char* utf8);
  const wchar_t* get() const { return null_ ? nullptr : wide_.c_str(); }

 private:
  bool null_;
  std::wstring wide_;
};

}  // namespace terralith::platform

#endif
