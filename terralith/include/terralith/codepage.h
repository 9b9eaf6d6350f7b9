#ifndef TERRALITH_CODEPAGE_H
#define TERRALITH_CODEPAGE_H

/* Texts inside MapGIS files are 8-bit, in "the thread's ANSI code page". On
 * Windows that is CP_THREAD_ACP unless the thread chose another code page here;
 * elsewhere each thread has a code page of its own that starts as 936 (GBK, the
 * code page of Chinese MapGIS data). */

#include "terralith/export.h"

namespace MapGis {

/* Sets the code page that the library uses for texts of the calling thread
 * (936 GBK, 1252 Western, 65001 UTF-8, ...). On Windows, 0 returns to the
 * thread's ANSI code page. */
TERRALITH_API void SetThreadCodePage(unsigned codePage);

}  // namespace MapGis

#endif
