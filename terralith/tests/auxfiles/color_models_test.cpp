// The colour conversions: ink amounts to RGB and back, and a library entry with
// its head to RGB.
#include <gtest/gtest.h>

#include <string.h>

#include "terralith/colormodels.h"

using MapGis::CMYKQUAD;

namespace {

struct InkCase {
  CMYKQUAD ink;  // black, cyan, magenta, yellow
  uint8_t red, green, blue;
};

const InkCase kInkCases[] = {
    {{0, 0, 0, 0}, 255, 255, 255},
    {{0, 128, 0, 0}, 127, 255, 255},
    {{50, 100, 0, 0}, 124, 205, 205},  // floor(155 * 205 / 255) = floor(124.6)
    {{1, 254, 0, 0}, 0, 254, 254},
    {{0, 0, 255, 0}, 255, 0, 255},     // magenta takes green only
    {{0, 0, 0, 100}, 255, 255, 155},   // yellow takes blue only
    {{255, 0, 0, 0}, 0, 0, 0},
    {{128, 10, 20, 30}, 122, 117, 112},
};

TEST(ColorModels, InkToRgbIsTheFloorOfTheLightLetThrough) {
  for (const InkCase& c : kInkCases) {
    SCOPED_TRACE(::testing::Message() << int(c.ink.black) << "," << int(c.ink.cyan) << ","
                                      << int(c.ink.magenta) << "," << int(c.ink.yellow));
    tagRGBTRIPLE rgb = CMYK2RGB(c.ink);
    EXPECT_EQ(rgb.rgbtRed, c.red);
    EXPECT_EQ(rgb.rgbtGreen, c.green);
    EXPECT_EQ(rgb.rgbtBlue, c.blue);
    tagRGBQUAD quad = CMYK2RGBA(c.ink);
    EXPECT_EQ(quad.rgbRed, c.red);
    EXPECT_EQ(quad.rgbGreen, c.green);
    EXPECT_EQ(quad.rgbBlue, c.blue);
    EXPECT_EQ(quad.rgbReserved, 255);
  }
}

TEST(ColorModels, RgbToInkTakesTheComplementsWithoutBlack) {
  struct Case {
    uint8_t red, green, blue;
    CMYKQUAD ink;
  };
  const Case cases[] = {
      {200, 100, 1, {0, 55, 155, 254}},
      {255, 255, 255, {0, 0, 0, 0}},
      {1, 1, 1, {0, 254, 254, 254}},
      {0, 0, 0, {0, 255, 255, 255}},  // a zero component is full ink
      {0, 128, 255, {0, 255, 127, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << int(c.red) << "," << int(c.green) << "," << int(c.blue));
    tagRGBTRIPLE rgb = {c.blue, c.green, c.red};
    CMYKQUAD ink = RGB2CMYK(rgb);
    EXPECT_EQ(0, memcmp(&ink, &c.ink, sizeof ink));
    tagRGBQUAD quad = {c.blue, c.green, c.red, 77};  // the reserved member plays no part
    ink = RGBA2CMYK(quad);
    EXPECT_EQ(0, memcmp(&ink, &c.ink, sizeof ink));
  }
}

TEST(ColorModels, RgbToInkAndBackGivesEveryColourBack) {
  for (int v = 0; v < 256; ++v) {
    tagRGBTRIPLE rgb = {static_cast<uint8_t>(v / 2), static_cast<uint8_t>(255 - v), static_cast<uint8_t>(v)};
    tagRGBTRIPLE back = CMYK2RGB(RGB2CMYK(rgb));
    ASSERT_EQ(0, memcmp(&back, &rgb, sizeof rgb)) << v;
  }
}

MapGis::COLORLIB_HEAD Head(int16_t baseInks) {
  MapGis::COLORLIB_HEAD head = {};
  memcpy(head.signature, "PCOLOR 3", 8);
  head.colorCount = 1;
  head.baseInkCount = baseInks;
  return head;
}

MapGis::MAPGIS_Color Color(uint8_t a0, uint8_t a1, uint8_t a2, uint8_t a3) {
  MapGis::MAPGIS_Color color = {};
  color.amount[0] = a0;
  color.amount[1] = a1;
  color.amount[2] = a2;
  color.amount[3] = a3;
  return color;
}

void ExpectRgb(tagRGBTRIPLE rgb, int red, int green, int blue) {
  EXPECT_EQ(rgb.rgbtRed, red);
  EXPECT_EQ(rgb.rgbtGreen, green);
  EXPECT_EQ(rgb.rgbtBlue, blue);
}

TEST(ColorModels, LibraryEntryReadsChannelOneAsBlueAndThreeAsRed) {
  // Without base inks the entry's own amounts decide: black 50, channel 1 100.
  ExpectRgb(MAPGISCLR2RGB(Color(50, 100, 0, 0), Head(0)), 205, 205, 124);
  ExpectRgb(MAPGISCLR2RGB(Color(0, 0, 0, 255), Head(0)), 0, 255, 255);
  ExpectRgb(MAPGISCLR2RGB(Color(0, 0, 255, 0), Head(0)), 255, 0, 255);

  // One base ink with full channel 1, fully weighed: no blue.
  MapGis::COLORLIB_HEAD head = Head(1);
  head.baseInk[0][1] = 255;
  MapGis::MAPGIS_Color color = Color(0, 0, 0, 0);
  color.weight[0] = 255;
  ExpectRgb(MAPGISCLR2RGB(color, head), 255, 255, 0);

  // Half weights are floored per base ink before the sum: 200 * 128 / 255 =
  // 100.39 and 100 * 128 / 255 = 50.19 add up to 150.
  head = Head(2);
  head.baseInk[0][3] = 200;
  head.baseInk[1][3] = 100;
  color = Color(0, 0, 0, 0);
  color.weight[0] = 128;
  color.weight[1] = 128;
  ExpectRgb(MAPGISCLR2RGB(color, head), 105, 255, 255);
}

TEST(ColorModels, LibraryEntryWithMoreThanFullInkLetsNoLightThrough) {
  MapGis::COLORLIB_HEAD head = Head(1);
  head.baseInk[0][1] = 200;
  MapGis::MAPGIS_Color color = Color(0, 100, 0, 0);  // channel 1: 200 + 100 = 300
  color.weight[0] = 255;
  ExpectRgb(MAPGISCLR2RGB(color, head), 255, 255, 0);
  head.baseInk[0][0] = 200;  // black 200 + 100 as well: nothing at all
  color.amount[0] = 100;
  ExpectRgb(MAPGISCLR2RGB(color, head), 0, 0, 0);
}

TEST(ColorModels, LibraryEntryUsesOnlyTheBaseInksAColourCanWeigh) {
  // 36 base inks of 5 in channel 3, every weight full: a colour weighs the
  // first 28, 140 in all. A negative count means none.
  MapGis::COLORLIB_HEAD head = Head(40);
  for (auto& ink : head.baseInk) ink[3] = 5;
  MapGis::MAPGIS_Color color = Color(0, 0, 0, 0);
  memset(color.weight, 255, sizeof color.weight);
  ExpectRgb(MAPGISCLR2RGB(color, head), 115, 255, 255);
  head.baseInkCount = 36;
  ExpectRgb(MAPGISCLR2RGB(color, head), 115, 255, 255);
  head.baseInkCount = 3;
  ExpectRgb(MAPGISCLR2RGB(color, head), 240, 255, 255);
  head.baseInkCount = -3;
  ExpectRgb(MAPGISCLR2RGB(color, head), 255, 255, 255);
}

}  // namespace
