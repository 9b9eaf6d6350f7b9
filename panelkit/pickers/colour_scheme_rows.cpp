/*
 * Copies one row of a 24-bit bitmap into colour words, for either storage order of the rows.
 */
#include "colour_scheme_rows.h"

namespace panelkit {

bool ReadColourScheme(const SchemePixels& pixels, int row, ColourWord* colours) {
  if (pixels.bits == nullptr || row < 0 || row >= pixels.height) return false;
  // In a bottom-up bitmap of 10 rows, row 0 is stored last, as row 9.
  const int stored = pixels.bottomUp ? pixels.height - 1 - row : row;
  const std::uint8_t* pixel = pixels.bits + static_cast<std::ptrdiff_t>(stored) * pixels.stride;
  for (int x = 0; x < pixels.width; ++x, pixel += 3) {
    const ColourWord blue = pixel[0];
    const ColourWord green = pixel[1];
    const ColourWord red = pixel[2];
    colours[x] = 0xFF000000u | blue << 16 | green << 8 | red;
  }
  return true;
}

}  // namespace panelkit
