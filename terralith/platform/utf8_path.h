#ifndef TERRALITH_PLATFORM_UTF8_PATH_H
#define TERRALITH_PLATFORM_UTF8_PATH_H

/* Wide paths (UTF-32 wchar_t on POSIX systems) to the UTF-8 bytes the POSIX
 * file calls take. */

#include <string>

namespace terralith::platform {

/* False for a code point that UTF-8 cannot carry or an embedded zero. */
bool WidePathToUtf8(const wchar_t* path, std::string* utf8);

}  // namespace terralith::platform

#endif
