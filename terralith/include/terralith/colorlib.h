#ifndef TERRALITH_COLORLIB_H
#define TERRALITH_COLORLIB_H

/* MapGIS colour library files. A feature names its colour by number; colour
 * number n is entry n of a library file, an ink mix in four subtractive
 * channels, given partly as the colour's own amounts and partly as weights of
 * the base inks that the library's head defines. MapGis_ColorLib loads such a
 * file and turns colour numbers into RGB for display.
 *
 * The file: a 156-byte COLORLIB_HEAD, then one 32-byte MAPGIS_Color per
 * colour, colour number 1 first. Little-endian, byte-packed. */

#include <stdint.h>

#include "terralith/export.h"
#include "terralith/types.h"

namespace MapGis {

#pragma pack(push, 1)

/* Head of a colour library file (156 bytes). */
struct COLORLIB_HEAD {
  char signature[8];       // "PCOLOR 3", no terminator
  int16_t colorCount;
  int16_t baseInkCount;
  uint8_t baseInk[36][4];  // base ink j: its amounts in channels 0 to 3
};

/* One colour (32 bytes). A weight of 255 adds the base ink's full amounts,
 * 0 nothing; a colour can weigh only the first 28 base inks. */
struct MAPGIS_Color {
  uint8_t amount[4];   // the colour's own amounts, channels 0 to 3
  uint8_t weight[28];  // weight j belongs to base ink j
};

#pragma pack(pop)

static_assert(sizeof(COLORLIB_HEAD) == 156, "colour library head");
static_assert(sizeof(MAPGIS_Color) == 32, "colour record");

/* Every result code below is one of terralith/results.h. */
class TERRALITH_API MapGis_ColorLib {
 public:
  MapGis_ColorLib();
  ~MapGis_ColorLib();
  /* The library owns its colours: it moves, it does not copy. */
  MapGis_ColorLib(MapGis_ColorLib&& other) noexcept;
  MapGis_ColorLib& operator=(MapGis_ColorLib&& other) noexcept;
  MapGis_ColorLib(const MapGis_ColorLib&) = delete;
  MapGis_ColorLib& operator=(const MapGis_ColorLib&) = delete;

  /* Replaces the colours held with those of the file. Returns the colour
   * count of the file's head, or -9996 (cannot open), -9983 (a read failed,
   * or the head counts more colours than the file holds), -9997 (not a colour
   * library), -9999 (out of memory); after a failure no colours are held and
   * the colour count is 0. A negative colour count loads no colours. */
  MapGisLong LoadColors(const wchar_t* path);
  /* The same with a UTF-8 path; a path that is not UTF-8 gives -9996. */
  MapGisLong LoadColors(const char* utf8Path);
  /* The colour count of the head. */
  MapGisLong GetColorNum() const;
  /* RGB of colour number n (1-based); black for a number outside 1 to the
   * colour count, and while no colours are held. */
  tagRGBTRIPLE GetRGBColor(MapGisLong n) const;

 private:
  void Release();

  COLORLIB_HEAD head_;
  MAPGIS_Color* colors_;  // head_.colorCount records, or null
};

}  // namespace MapGis

#endif
