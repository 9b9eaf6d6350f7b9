/*
 * Turns schemes described as data into rows of pixels and packs those rows into an uncompressed
 * 24-bit BMP held in memory. The small factory functions fill just the Scheme fields their kind
 * needs, and DrawScheme switches on the kind to read the same fields back. SchemeBitmapFile runs
 * the whole chain: it draws the schemes in list order, so a scheme's index is its row in the
 * picture, and hands the rows to EncodeBmp. The functions keep no state between calls and rely on
 * the rules for widths and stops given with Scheme.
 */
#include "scheme_bitmap.h"

#include <cmath>
#include <cstdlib>

namespace panelkit::schemes {
namespace {

int Channel(Rgb c, int shift) { return static_cast<int>((c >> shift) & 0xFF); }

// The colour t of the way (0 to 1) from a to b, each channel rounded to the nearest level.
Rgb Blend(Rgb a, Rgb b, double t) {
  // With t from 0 to 1 a level stays within 0 to 255, so the shifted channels cannot spill into
  // each other. Halfway from black to white is 127.5, which lround takes to 128.
  Rgb result = 0;
  for (int shift : {16, 8, 0}) {
    const double level = Channel(a, shift) + (Channel(b, shift) - Channel(a, shift)) * t;
    result |= static_cast<Rgb>(std::lround(level)) << shift;
  }
  return result;
}

// The colour at position between the stops that enclose it.
Rgb AlongStops(const std::vector<Stop>& stops, int position) {
  // The first stop at or past position closes the interval, so a position on a stop gets exactly
  // its colour. With stops at 0 and 16, position 4 blends a quarter of the way. The list must be
  // in order and not empty.
  for (size_t i = 1; i < stops.size(); ++i) {
    if (position <= stops[i].at) {
      const Stop& from = stops[i - 1];
      const Stop& to = stops[i];
      // Avoids dividing by zero when the first two stops coincide. A later coinciding pair makes a
      // hard edge: its shared position takes the first colour, and the next position blends from
      // the second.
      if (to.at == from.at) return to.colour;
      return Blend(from.colour, to.colour, static_cast<double>(position - from.at) / (to.at - from.at));
    }
  }
  return stops.back().colour;
}

std::vector<Rgb> DrawBlocks(const std::vector<int>& widths, const std::vector<Rgb>& blockColours) {
  std::vector<Rgb> pixels;
  for (size_t block = 0; block < widths.size(); ++block)
    pixels.insert(pixels.end(), widths[block], blockColours[block]);
  // Widths that add up to 256 leave nothing to do here; a shorter row is filled with the last
  // colour and a longer one cut. There must be a colour for each width, and at least one.
  pixels.resize(kRampLength, blockColours.back());
  return pixels;
}

void PutLittleEndian(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

}  // namespace

Scheme Palette(const std::vector<int>& widths, const std::vector<Rgb>& colours) {
  return Scheme{Kind::kPalette, widths, colours, {}, 0};
}
Scheme Steps(const std::vector<int>& widths, const std::vector<Stop>& stops) {
  return Scheme{Kind::kSteps, widths, {}, stops, 0};
}
Scheme Gradient(const std::vector<Stop>& stops) { return Scheme{Kind::kGradient, {}, {}, stops, 0}; }
Scheme Bands(const std::vector<Rgb>& colours) { return Scheme{Kind::kBands, {}, colours, {}, 0}; }
Scheme Wave(int period) { return Scheme{Kind::kWave, {}, {}, {}, period}; }

std::vector<Rgb> DrawScheme(const Scheme& scheme) {
  std::vector<Rgb> pixels(kRampLength);
  switch (scheme.kind) {
    case Kind::kPalette: return DrawBlocks(scheme.widths, scheme.colours);
    case Kind::kSteps: {
      std::vector<Rgb> blockColours;
      // The position is the block's index, not its pixel, so widths do not affect the colours:
      // with stops at 0 and 16, block 8 is the midpoint.
      for (int block = 0; block < static_cast<int>(scheme.widths.size()); ++block)
        blockColours.push_back(AlongStops(scheme.stops, block));
      return DrawBlocks(scheme.widths, blockColours);
    }
    case Kind::kGradient:
      for (int x = 0; x < kRampLength; ++x) pixels[x] = AlongStops(scheme.stops, x);
      break;
    case Kind::kBands: {
      const int bands = static_cast<int>(scheme.colours.size());
      // Multiplying first spreads the remainder: three bands start at pixels 0, 86 and 171.
      for (int x = 0; x < kRampLength; ++x) pixels[x] = scheme.colours[x * bands / kRampLength];
      break;
    }
    case Kind::kWave: {
      // Up from black to white over half the period, and down again.
      const int half = scheme.period / 2;
      for (int x = 0; x < kRampLength; ++x) {
        // For period 64, half is 32: pixel 0 gives distance 0, pixel 32 gives 32 and pixel 48
        // gives 16, grey 128. The period must be at least 2, as half is a divisor.
        const int distance = half - std::abs(half - x % scheme.period);
        const Rgb grey = static_cast<Rgb>(std::lround(255.0 * distance / half));
        pixels[x] = grey << 16 | grey << 8 | grey;
      }
      break;
    }
  }
  return pixels;
}

std::vector<std::uint8_t> EncodeBmp(const std::vector<std::vector<Rgb>>& rows) {
  const std::uint32_t width = kRampLength;
  const std::uint32_t height = static_cast<std::uint32_t>(rows.size());
  // BMP rows are padded to a multiple of 4 bytes; 256 pixels take 768, so no padding results.
  const std::uint32_t stride = (width * 3 + 3) / 4 * 4;
  const std::uint32_t headers = 14 + 40;
  std::vector<std::uint8_t> out;
  // File header, then the information header: no compression, 24 bits, bottom-up rows.
  out.push_back('B');
  out.push_back('M');
  PutLittleEndian(out, headers + stride * height, 4);
  PutLittleEndian(out, 0, 4);
  PutLittleEndian(out, headers, 4);
  PutLittleEndian(out, 40, 4);
  PutLittleEndian(out, width, 4);
  PutLittleEndian(out, height, 4);
  PutLittleEndian(out, 1, 2);
  PutLittleEndian(out, 24, 2);
  PutLittleEndian(out, 0, 4);
  PutLittleEndian(out, stride * height, 4);
  PutLittleEndian(out, 2835, 4);  // 72 dots per inch
  PutLittleEndian(out, 2835, 4);
  PutLittleEndian(out, 0, 4);
  PutLittleEndian(out, 0, 4);
  // The test comes before the decrement, so r runs from height - 1 down to 0 without an unsigned
  // wrap inside the body.
  for (std::uint32_t r = height; r-- > 0;) {
    for (std::uint32_t x = 0; x < width; ++x) {
      const Rgb c = rows[r][x];
      out.push_back(static_cast<std::uint8_t>(c));        // blue
      out.push_back(static_cast<std::uint8_t>(c >> 8));   // green
      out.push_back(static_cast<std::uint8_t>(c >> 16));  // red
    }
    out.insert(out.end(), stride - width * 3, 0);
  }
  return out;
}

std::vector<std::uint8_t> SchemeBitmapFile() {
  std::vector<std::vector<Rgb>> rows;
  for (const Scheme& scheme : ColourSchemes()) rows.push_back(DrawScheme(scheme));
  return EncodeBmp(rows);
}

}  // namespace panelkit::schemes
