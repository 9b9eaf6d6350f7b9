// The sampled pixels of the colour-scheme bitmap that hosts know it by: rows
// 10, 22, 29, 34, 35 and 42 at x = 0, 64, 128, 192 and 255, as red, green,
// blue (0xRRGGBB).
#pragma once

#include <cstdint>

namespace panelkit::testing {

struct SchemeSample {
  int row;
  int x;
  std::uint32_t rgb;
};

constexpr int kSampleXs[] = {0, 64, 128, 192, 255};

inline constexpr SchemeSample kSchemeSamples[] = {
    {10, 0, 0x38A800}, {10, 64, 0x8BD100}, {10, 128, 0xFFFF00}, {10, 192, 0xFF7B00}, {10, 255, 0xFF0000},
    {22, 0, 0xFFC800}, {22, 64, 0xFF6A14}, {22, 128, 0xFF0051}, {22, 192, 0xE000AC}, {22, 255, 0x0000FF},
    {29, 0, 0xFF0000}, {29, 64, 0x6C00FF}, {29, 128, 0x00FFF5}, {29, 192, 0x7BFF00}, {29, 255, 0xFF0000},
    {34, 0, 0xFF0000}, {34, 64, 0xFF8040}, {34, 128, 0x00FF00}, {34, 192, 0x00FFFF}, {34, 255, 0xD50055},
    {35, 0, 0x000000}, {35, 64, 0x4D4D4D}, {35, 128, 0x9A9A9A}, {35, 192, 0xD5D5D5}, {35, 255, 0xFFFFFF},
    {42, 0, 0x000000}, {42, 64, 0x000000}, {42, 128, 0x000000}, {42, 192, 0x000000}, {42, 255, 0x101010},
};

// The colour word a host reads for a sample: red in the low byte, top byte 0xFF.
constexpr std::uint32_t SchemeWord(std::uint32_t rgb) {
  return 0xFF000000u | (rgb & 0xFF) << 16 | (rgb & 0xFF00) | (rgb >> 16 & 0xFF);
}

}  // namespace panelkit::testing
