#ifndef TERRALITH_TYPES_H
#define TERRALITH_TYPES_H

/* Base types shared by the whole API.
 *
 * MapGisLong is the library's 32-bit "long": result codes, 32-bit arguments and
 * arrays of int32 entries. On Windows it is long itself, so signatures read as
 * a Windows host expects; elsewhere it is int32_t, so 64-bit Linux keeps the
 * values 32 bits wide, as they are in the files. */

#include <stdint.h>

#if defined(_WIN32)
#  include <windows.h>
typedef long MapGisLong;
#else
typedef int32_t MapGisLong;

/* The two Windows colour records, with the members and layout of <windows.h>. */
typedef struct tagRGBQUAD {
  uint8_t rgbBlue;
  uint8_t rgbGreen;
  uint8_t rgbRed;
  uint8_t rgbReserved;
} RGBQUAD;

typedef struct tagRGBTRIPLE {
  uint8_t rgbtBlue;
  uint8_t rgbtGreen;
  uint8_t rgbtRed;
} RGBTRIPLE;
#endif

static_assert(sizeof(MapGisLong) == 4, "MapGisLong must be 32 bits");

#endif
