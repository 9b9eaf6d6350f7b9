// The colour-scheme combo box's reading of its bitmap, apart from the window
// system: the bitmap's pixels as the system hands them out (24 bits a pixel,
// blue, green, red, rows padded to four bytes, bottom row first unless the
// bitmap is stored top-down), and a scheme as the host receives it, one
// colour word per pixel with top byte 0xFF.
#pragma once

#include <cstdint>

#include "colour_word.h"

namespace panelkit {

struct SchemePixels {
  const std::uint8_t* bits = nullptr;
  int width = 0;   // the ramp length
  int height = 0;  // the number of schemes
  int stride = 0;  // bytes from one stored row to the next
  bool bottomUp = true;
};

// The bytes a row of width 24-bit pixels takes in a bitmap.
constexpr int SchemeRowStride(int width) { return (width * 3 + 3) / 4 * 4; }

// Fills colours[0 .. width - 1] with scheme row (counted from the top), left
// to right; false, leaving colours alone, for a row outside the bitmap.
bool ReadColourScheme(const SchemePixels& pixels, int row, ColourWord* colours);

}  // namespace panelkit
