#ifndef TERRALITH_COLORMODELS_H
#define TERRALITH_COLORMODELS_H

/* Conversions between RGB and four-channel ink amounts, and from one colour
 * library entry (with its library's head) to RGB. All results are floors of
 * exact whole-number arithmetic, so they are the same on every platform. */

#include <stdint.h>

#include "terralith/colorlib.h"
#include "terralith/export.h"
#include "terralith/types.h"

namespace MapGis {

#pragma pack(push, 1)

/* Four ink amounts (4 bytes): cyan is the complement of red, magenta of
 * green, yellow of blue; black darkens all three. */
struct CMYKQUAD {
  uint8_t black;
  uint8_t cyan;
  uint8_t magenta;
  uint8_t yellow;
};

#pragma pack(pop)

static_assert(sizeof(CMYKQUAD) == 4, "ink amounts");

}  // namespace MapGis

/* Red = floor((255 - cyan) * (255 - black) / 255), green from magenta, blue
 * from yellow. */
TERRALITH_API tagRGBTRIPLE CMYK2RGB(MapGis::CMYKQUAD ink);
/* As CMYK2RGB; the reserved member is 255. */
TERRALITH_API tagRGBQUAD CMYK2RGBA(MapGis::CMYKQUAD ink);
/* Black 0, cyan 255 - red, magenta 255 - green, yellow 255 - blue: the exact
 * inverse of CMYK2RGB for every colour. */
TERRALITH_API MapGis::CMYKQUAD RGB2CMYK(tagRGBTRIPLE color);
/* As RGB2CMYK; the reserved member is ignored. */
TERRALITH_API MapGis::CMYKQUAD RGBA2CMYK(tagRGBQUAD color);
/* RGB of one library entry: channel 0 darkens, channel 1 decides blue,
 * channel 2 green and channel 3 red (the reverse of MapGis_ColorLib's
 * GetRGBColor, which reads channel 1 as red). A channel whose base inks and
 * own amount add up to more than 255 gives no light at all. */
TERRALITH_API tagRGBTRIPLE MAPGISCLR2RGB(MapGis::MAPGIS_Color color, MapGis::COLORLIB_HEAD head);

#endif
