// The colour-scheme bitmap of the colour-scheme combo box: 43 schemes of 256
// colours, one pixel row each, described as data (colour_schemes.cpp) and
// drawn into rows of pixels and a 24-bit BMP file here. make_scheme_bitmap
// writes the file that panelkit.rc carries as bitmap 234.
//
// A scheme is one of:
// - Palette: 17 solid blocks in the given colours, of the given widths;
// - Steps: 17 solid blocks whose colours step along stops placed at block
//   indices 0 to 16;
// - Gradient: colours blended linearly between stops placed at pixels 0 to 255;
// - Bands: equal solid bands of the given colours;
// - Wave: a grey triangle wave between black and white of the given period.
#pragma once

#include <cstdint>
#include <vector>

namespace panelkit::schemes {

// A colour as written in the data: 0xRRGGBB.
using Rgb = std::uint32_t;

constexpr int kRampLength = 256;
constexpr int kSchemeCount = 43;
constexpr int kBlocks = 17;

struct Stop {
  int at;  // a pixel (gradients) or a block index (steps)
  Rgb colour;
};

enum class Kind { kPalette, kSteps, kGradient, kBands, kWave };

struct Scheme {
  Kind kind;
  std::vector<int> widths;   // Palette, Steps: the 17 block widths, adding up to 256
  std::vector<Rgb> colours;  // Palette: one per block; Bands: one per band
  std::vector<Stop> stops;   // Steps, Gradient: in increasing order, first and last at the ends
  int period = 0;            // Wave: pixels from black to black
};

Scheme Palette(const std::vector<int>& widths, const std::vector<Rgb>& colours);
Scheme Steps(const std::vector<int>& widths, const std::vector<Stop>& stops);
Scheme Gradient(const std::vector<Stop>& stops);
Scheme Bands(const std::vector<Rgb>& colours);
Scheme Wave(int period);

// The 43 schemes, row 0 first (colour_schemes.cpp).
const std::vector<Scheme>& ColourSchemes();

// The 256 colours of a scheme, left to right.
std::vector<Rgb> DrawScheme(const Scheme& scheme);

// A 24-bit BMP file of the rows (each kRampLength long), the first row at the top.
std::vector<std::uint8_t> EncodeBmp(const std::vector<std::vector<Rgb>>& rows);

// Every scheme drawn, as the BMP file the library carries.
std::vector<std::uint8_t> SchemeBitmapFile();

}  // namespace panelkit::schemes
