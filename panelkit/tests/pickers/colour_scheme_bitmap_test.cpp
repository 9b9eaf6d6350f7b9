// The colour-scheme bitmap: the sampled colours hosts know, the shape of its
// rows (blocks, gradients, bands, the grey wave), the reading of a row from
// the pixels as the system stores them, and, natively, that the bitmap the
// library carries is the one the schemes draw.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <vector>

#include "colour_scheme_rows.h"
#include "colour_scheme_samples.h"
#include "scheme_bitmap.h"

namespace panelkit {
namespace {

using schemes::Rgb;
using testing::kSchemeSamples;
using testing::SchemeWord;

std::uint32_t Le32(const std::vector<std::uint8_t>& b, size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

// The pixels of a BMP file of 24 bits a pixel, as the reader takes them.
SchemePixels PixelsOf(const std::vector<std::uint8_t>& bmp) {
  SchemePixels pixels;
  pixels.bits = bmp.data() + Le32(bmp, 10);
  pixels.width = static_cast<int>(Le32(bmp, 18));
  pixels.height = static_cast<int>(Le32(bmp, 22));
  pixels.stride = SchemeRowStride(pixels.width);
  return pixels;
}

std::vector<ColourWord> Row(const SchemePixels& pixels, int row) {
  std::vector<ColourWord> colours(pixels.width);
  EXPECT_TRUE(ReadColourScheme(pixels, row, colours.data())) << "row " << row;
  return colours;
}

// Lengths of the runs of equal colours along a row.
std::vector<int> Runs(const std::vector<ColourWord>& row) {
  std::vector<int> runs;
  for (size_t x = 0; x < row.size(); ++x) {
    if (x == 0 || row[x] != row[x - 1]) runs.push_back(0);
    ++runs.back();
  }
  return runs;
}

int Level(ColourWord c, int shift) { return static_cast<int>(c >> shift & 0xFF); }

class SchemeBitmap : public ::testing::Test {
 protected:
  const std::vector<std::uint8_t> bmp = schemes::SchemeBitmapFile();
  const SchemePixels pixels = PixelsOf(bmp);
};

TEST_F(SchemeBitmap, Is256By43At24BitsAPixel) {
  ASSERT_GE(bmp.size(), 54u);
  EXPECT_EQ(bmp[0], 'B');
  EXPECT_EQ(bmp[1], 'M');
  EXPECT_EQ(pixels.width, 256);
  EXPECT_EQ(pixels.height, 43);
  EXPECT_EQ(bmp[28] | bmp[29] << 8, 24) << "bits a pixel";
  EXPECT_EQ(Le32(bmp, 30), 0u) << "uncompressed";
  EXPECT_EQ(bmp.size(), 54u + 256 * 3 * 43);
}

TEST_F(SchemeBitmap, HoldsEverySampledColour) {
  for (const auto& s : kSchemeSamples)
    EXPECT_EQ(Row(pixels, s.row)[s.x], SchemeWord(s.rgb)) << "row " << s.row << ", x " << s.x;
  const std::vector<ColourWord> grey = Row(pixels, 35);
  EXPECT_EQ(grey.front(), 0xFF000000u);
  EXPECT_EQ(grey.back(), 0xFFFFFFFFu);
}

TEST_F(SchemeBitmap, BlockRowsAre17SolidBlocksOf13To26Pixels) {
  for (int row = 0; row < 43; ++row) {
    const bool blocks = row <= 9 || (row >= 12 && row <= 21) || (row >= 23 && row <= 28);
    if (!blocks) continue;
    const std::vector<int> runs = Runs(Row(pixels, row));
    EXPECT_EQ(runs.size(), 17u) << "row " << row;
    for (int run : runs) {
      EXPECT_GE(run, 13) << "row " << row;
      EXPECT_LE(run, 26) << "row " << row;
    }
  }
}

TEST_F(SchemeBitmap, GradientRowsChangeByLittleFromPixelToPixel) {
  for (int row : {10, 11, 22, 29, 30, 31, 32, 33, 35, 36, 37, 38, 39, 40, 41}) {
    const std::vector<ColourWord> colours = Row(pixels, row);
    int largest = 0;
    for (size_t x = 1; x < colours.size(); ++x)
      for (int shift : {0, 8, 16})
        largest = std::max(largest, std::abs(Level(colours[x], shift) - Level(colours[x - 1], shift)));
    EXPECT_LE(largest, 12) << "row " << row;
    EXPECT_GE(std::set<ColourWord>(colours.begin(), colours.end()).size(), 100u) << "row " << row;
  }
  EXPECT_EQ(Runs(Row(pixels, 34)).size(), 13u) << "row 34 is 13 bands";
}

TEST_F(SchemeBitmap, TheLastRowIsAGreyTriangleWave) {
  const std::vector<ColourWord> wave = Row(pixels, 42);
  for (size_t x = 0; x < wave.size(); ++x) {
    const int level = Level(wave[x], 0);
    EXPECT_EQ(Level(wave[x], 8), level);
    EXPECT_EQ(Level(wave[x], 16), level);
    if (x == 0) continue;
    const int step = std::abs(level - Level(wave[x - 1], 0));
    EXPECT_TRUE(step == 15 || step == 16) << "x " << x << ": a step of " << step;
  }
  const std::vector<int> firstPeriod = {0x00, 0x10, 0x20, 0x30, 0x40, 0x50, 0x60, 0x70, 0x80, 0x8F,
                                        0x9F, 0xAF, 0xBF, 0xCF, 0xDF, 0xEF, 0xFF, 0xEF, 0xDF};
  for (size_t x = 0; x < firstPeriod.size(); ++x) EXPECT_EQ(Level(wave[x], 0), firstPeriod[x]) << "x " << x;
}

TEST(ColourSchemeRows, ReadTheStoredRowOrderPaddingAndColourOrder) {
  // Two rows of five pixels, padded to 16 bytes: stored rows are blue, green, red.
  std::vector<std::uint8_t> bits(32, 0xEE);
  for (int x = 0; x < 5; ++x) {
    bits[3 * x] = 0x11;                              // first stored row: blue
    bits[3 * x + 1] = static_cast<std::uint8_t>(x);  // green
    bits[3 * x + 2] = 0x33;                          // red
    bits[16 + 3 * x] = static_cast<std::uint8_t>(0xA0 + x);
    bits[16 + 3 * x + 1] = 0;
    bits[16 + 3 * x + 2] = 0;
  }
  SchemePixels pixels{bits.data(), 5, 2, SchemeRowStride(5), true};
  ASSERT_EQ(pixels.stride, 16);
  std::vector<ColourWord> colours(5);
  ASSERT_TRUE(ReadColourScheme(pixels, 1, colours.data()));  // the bottom row is stored first
  EXPECT_EQ(colours, (std::vector<ColourWord>{0xFF110033, 0xFF110133, 0xFF110233, 0xFF110333, 0xFF110433}));
  ASSERT_TRUE(ReadColourScheme(pixels, 0, colours.data()));
  EXPECT_EQ(colours[4], 0xFFA40000u);

  pixels.bottomUp = false;
  ASSERT_TRUE(ReadColourScheme(pixels, 0, colours.data()));
  EXPECT_EQ(colours[2], 0xFF110233u);

  // No selection, or no such row: the caller's colours stay as they were.
  std::vector<ColourWord> untouched(5, 0x12345678);
  for (int row : {-1, 2, 43}) {
    EXPECT_FALSE(ReadColourScheme(pixels, row, untouched.data())) << "row " << row;
    EXPECT_EQ(untouched, std::vector<ColourWord>(5, 0x12345678)) << "row " << row;
  }
  EXPECT_FALSE(ReadColourScheme(SchemePixels{}, 0, untouched.data())) << "no pixels";
}

#ifdef PANELKIT_SCHEME_BITMAP_FILE
// panelkit.rc carries the committed file; it must be what the schemes draw
// (after changing a scheme: cmake --build --preset linux --target update-scheme-bitmap).
TEST(SchemeBitmapFile, TheCarriedBitmapIsTheOneTheSchemesDraw) {
  std::ifstream file(PANELKIT_SCHEME_BITMAP_FILE, std::ios::binary);
  ASSERT_TRUE(file) << PANELKIT_SCHEME_BITMAP_FILE;
  const std::vector<std::uint8_t> carried((std::istreambuf_iterator<char>(file)),
                                          std::istreambuf_iterator<char>());
  EXPECT_TRUE(carried == schemes::SchemeBitmapFile())
      << "colour_schemes.bmp is out of date: build the target update-scheme-bitmap";
}
#endif

}  // namespace
}  // namespace panelkit
