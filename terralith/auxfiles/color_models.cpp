// Conversions between ink amounts and RGB. Every result is the floor of a
// quotient of whole numbers, computed in integers so that it is exact.
#include "terralith/colormodels.h"

#include "auxfiles/base_inks.h"

namespace {

// The light that two inks of amounts a and b (0 to 255) let through, 0 to 255.
uint8_t Light(int a, int b) { return static_cast<uint8_t>((255 - a) * (255 - b) / 255); }

// 255 minus the ink of one channel of a library entry, never below 0: a channel
// that holds more than full ink lets no light through.
int Remaining(int ink) { return ink >= 255 ? 0 : 255 - ink; }

}  // namespace

tagRGBTRIPLE CMYK2RGB(MapGis::CMYKQUAD ink) {
  tagRGBTRIPLE rgb;
  rgb.rgbtRed = Light(ink.cyan, ink.black);
  rgb.rgbtGreen = Light(ink.magenta, ink.black);
  rgb.rgbtBlue = Light(ink.yellow, ink.black);
  return rgb;
}

tagRGBQUAD CMYK2RGBA(MapGis::CMYKQUAD ink) {
  tagRGBTRIPLE rgb = CMYK2RGB(ink);
  tagRGBQUAD quad;
  quad.rgbBlue = rgb.rgbtBlue;
  quad.rgbGreen = rgb.rgbtGreen;
  quad.rgbRed = rgb.rgbtRed;
  quad.rgbReserved = 255;
  return quad;
}

// No black is extracted: the complements alone are the exact inverse of
// CMYK2RGB, a zero component included (it becomes full ink).
MapGis::CMYKQUAD RGB2CMYK(tagRGBTRIPLE color) {
  MapGis::CMYKQUAD ink;
  ink.black = 0;
  ink.cyan = static_cast<uint8_t>(255 - color.rgbtRed);
  ink.magenta = static_cast<uint8_t>(255 - color.rgbtGreen);
  ink.yellow = static_cast<uint8_t>(255 - color.rgbtBlue);
  return ink;
}

MapGis::CMYKQUAD RGBA2CMYK(tagRGBQUAD color) {
  tagRGBTRIPLE rgb;
  rgb.rgbtBlue = color.rgbBlue;
  rgb.rgbtGreen = color.rgbGreen;
  rgb.rgbtRed = color.rgbRed;
  return RGB2CMYK(rgb);
}

tagRGBTRIPLE MAPGISCLR2RGB(MapGis::MAPGIS_Color color, MapGis::COLORLIB_HEAD head) {
  int inks = terralith::auxfiles::UsableBaseInks(head);
  int remaining[4];
  for (int channel = 0; channel < 4; ++channel) {
    int ink = color.amount[channel];
    for (int j = 0; j < inks; ++j) ink += head.baseInk[j][channel] * color.weight[j] / 255;
    remaining[channel] = Remaining(ink);
  }
  // K = remaining[0] * 255, and each colour is floor(remaining * K / 65025).
  tagRGBTRIPLE rgb;
  rgb.rgbtBlue = static_cast<uint8_t>(remaining[1] * remaining[0] / 255);
  rgb.rgbtGreen = static_cast<uint8_t>(remaining[2] * remaining[0] / 255);
  rgb.rgbtRed = static_cast<uint8_t>(remaining[3] * remaining[0] / 255);
  return rgb;
}
