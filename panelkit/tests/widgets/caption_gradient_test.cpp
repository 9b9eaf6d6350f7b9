// The caption bar's bands: their width by caption width, the colour of each
// band by its distance from the right edge, and the black rest on the left.
#include <gtest/gtest.h>

#include "caption_gradient.h"

namespace panelkit {
namespace {

constexpr CaptionRgb kFace = {212, 208, 200};

// Every column covered exactly once, right to left, band widths as given.
void ExpectCoversEveryColumn(const std::vector<CaptionBand>& bands, int width) {
  int right = width;
  for (const CaptionBand& band : bands) {
    EXPECT_EQ(band.right, right);
    EXPECT_LT(band.left, band.right);
    right = band.left;
  }
  EXPECT_EQ(right, 0);
}

TEST(CaptionGradient, BandWidthIsAHundredAndTwentyEighthOfTheWidthAtLeastOne) {
  const struct {
    int width;
    int step;
  } cases[] = {{0, 1}, {1, 1}, {100, 1}, {255, 1}, {256, 2}, {383, 2}, {384, 3}, {1280, 10}};
  for (const auto& c : cases) EXPECT_EQ(CaptionBandWidth(c.width), c.step) << "width " << c.width;
}

TEST(CaptionGradient, WidthOf256HasTwoPixelBandsFromFaceToBlack) {
  const std::vector<CaptionBand> bands = CaptionBands(256, kFace);
  ASSERT_EQ(bands.size(), 128u);  // 127 bands, then 2 black columns
  ExpectCoversEveryColumn(bands, 256);
  // The first band (t = 2) loses 4/65536 of each channel: nothing, in integers.
  EXPECT_EQ(bands.front(), (CaptionBand{254, 256, kFace}));
  // The last band (t = 254): 212 - 254*254*212/65536 = 212 - 208 = 4, and so on.
  EXPECT_EQ(bands[126], (CaptionBand{2, 4, {4, 4, 4}}));
  EXPECT_EQ(bands.back(), (CaptionBand{0, 2, {0, 0, 0}}));
  for (std::size_t i = 0; i + 1 < 127; ++i) {
    EXPECT_EQ(bands[i].right - bands[i].left, 2);
    EXPECT_GE(bands[i].colour.red, bands[i + 1].colour.red) << "bands darken leftwards";
  }
}

TEST(CaptionGradient, NarrowCaptionsHaveOnePixelBands) {
  const std::vector<CaptionBand> bands = CaptionBands(100, kFace);
  ASSERT_EQ(bands.size(), 100u);
  ExpectCoversEveryColumn(bands, 100);
  // t = 1: 212 - 212/10000; t = 99: 212 - 9801*212/10000 = 212 - 207.
  EXPECT_EQ(bands.front(), (CaptionBand{99, 100, {212, 208, 200}}));
  EXPECT_EQ(bands[98], (CaptionBand{1, 2, {5, 5, 4}}));
  EXPECT_EQ(bands.back(), (CaptionBand{0, 1, {0, 0, 0}}));
}

TEST(CaptionGradient, BlackRestIsWhatIsLeftWhenNoFurtherBandFits) {
  // Bands are laid while x is beyond one band width, so the rest is 1 to step columns.
  const struct {
    int width;
    int rest;
  } cases[] = {{300, 2}, {383, 1}, {385, 1}, {386, 2}, {387, 3}};
  for (const auto& c : cases) {
    const std::vector<CaptionBand> bands = CaptionBands(c.width, kFace);
    ExpectCoversEveryColumn(bands, c.width);
    EXPECT_EQ(bands.back(), (CaptionBand{0, c.rest, {0, 0, 0}})) << "width " << c.width;
  }
}

TEST(CaptionGradient, WideCaptionsDoNotOverflow) {
  // t*t*255 passes 2^31 from t of about 2900.
  const std::vector<CaptionBand> bands = CaptionBands(100000, {255, 255, 255});
  ExpectCoversEveryColumn(bands, 100000);
  for (const CaptionBand& band : bands) {
    EXPECT_GE(band.colour.red, 0);
    EXPECT_LE(band.colour.red, 255);
  }
  EXPECT_EQ(bands.front().colour.red, 255);
}

TEST(CaptionGradient, EmptyCaptionHasNoBands) {
  EXPECT_TRUE(CaptionBands(0, kFace).empty());
  EXPECT_TRUE(CaptionBands(-5, kFace).empty());
  // A single column: no band fits (x = 1 is not beyond the step), so it is black.
  EXPECT_EQ(CaptionBands(1, kFace), (std::vector<CaptionBand>{{0, 1, {0, 0, 0}}}));
}

}  // namespace
}  // namespace panelkit
