// The caption bar's gradient, apart from any drawing: a row of vertical bands
// that run from the face colour at the right edge to black at the left,
// darkening with the square of the distance from the right edge.
//
// For a width W and a face colour (r, g, b) the band width is W / 128 (at
// least 1). Bands are laid from the right edge leftwards; the band whose left
// edge lies t pixels from the right edge has the channels
// r - t*t*r / (W*W), and the same for g and b, in integer arithmetic. What is
// left at the left edge when no whole band fits any more is black.
#pragma once

#include <cstdint>
#include <vector>

namespace panelkit {

struct CaptionRgb {
  int red = 0;
  int green = 0;
  int blue = 0;
  bool operator==(const CaptionRgb& other) const {
    return red == other.red && green == other.green && blue == other.blue;
  }
};

// One band: columns left (inclusive) to right (exclusive), full height.
struct CaptionBand {
  int left = 0;
  int right = 0;
  CaptionRgb colour;
  bool operator==(const CaptionBand& other) const {
    return left == other.left && right == other.right && colour == other.colour;
  }
};

// The width of one band for a caption of the given width.
int CaptionBandWidth(int width);

// The bands from the right edge leftwards, the black rest (if any) last.
// Empty for a width of 0 or less.
std::vector<CaptionBand> CaptionBands(int width, CaptionRgb face);

}  // namespace panelkit
