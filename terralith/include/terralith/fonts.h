#ifndef TERRALITH_FONTS_H
#define TERRALITH_FONTS_H

/* Chinese names of MapGIS font and font-style codes, as GB2312 bytes whatever
 * the thread's code page. */

#include "terralith/export.h"

/* Writes the zero-terminated GB2312 name of font code `code` into `buffer`
 * (7 bytes hold the longest) and returns the code. Codes without a name of
 * their own, 2 and those outside 0 to 28 among them, give FangSong. A null
 * buffer receives nothing. */
TERRALITH_API int GetFontName(int code, char* buffer);

/* Writes the zero-terminated GB2312 name of font-style code `code` into
 * `buffer` (9 bytes hold the longest) and returns the code. Codes outside 0
 * to 9 give upright. A null buffer receives nothing. */
TERRALITH_API int GetFontStyle(int code, char* buffer);

#endif
