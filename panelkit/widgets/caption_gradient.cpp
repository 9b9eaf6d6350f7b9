// The caption bar's band arithmetic (see caption_gradient.h).
#include "caption_gradient.h"

namespace panelkit {

namespace {

// channel - t*t*channel / (W*W). 64-bit: t*t*channel overflows 32 bits from
// widths of about 3000 pixels.
int Darkened(int channel, std::int64_t distance, std::int64_t width) {
  return channel - static_cast<int>(distance * distance * channel / (width * width));
}

}  // namespace

int CaptionBandWidth(int width) {
  const int step = width / 128;
  return step < 1 ? 1 : step;
}

std::vector<CaptionBand> CaptionBands(int width, CaptionRgb face) {
  std::vector<CaptionBand> bands;
  if (width <= 0) return bands;
  const int step = CaptionBandWidth(width);
  int x = width;
  while (x > step) {
    const std::int64_t distance = width - x + step;  // of the band's left edge from the right edge
    x -= step;
    bands.push_back({x, x + step,
                     {Darkened(face.red, distance, width), Darkened(face.green, distance, width),
                      Darkened(face.blue, distance, width)}});
  }
  if (x > 0) bands.push_back({0, x, {0, 0, 0}});
  return bands;
}

}  // namespace panelkit
