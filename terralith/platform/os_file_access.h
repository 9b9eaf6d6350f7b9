#ifndef TERRALITH_PLATFORM_OS_FILE_ACCESS_H
#define TERRALITH_PLATFORM_OS_FILE_ACCESS_H

/* The operating system's file table (terralith/file_access.h), one for each
 * platform: the default of every file. */

#include "terralith/file_access.h"

namespace terralith::platform {

const terralith_file_access* OsAccess();

}  // namespace terralith::platform

#endif
