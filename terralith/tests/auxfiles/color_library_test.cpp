// The colour library: loading a library file and the RGB of colour numbers.
#include <gtest/gtest.h>

#include <string.h>

#include <type_traits>
#include <utility>
#include <vector>

#include "fixture.h"
#include "platform/fault_injection.h"
#include "terralith/colorlib.h"
#include "terralith/results.h"

namespace tp = terralith::platform;
using MapGis::MapGis_ColorLib;
using terralith::testing::Bytes;
using terralith::testing::TempFile;

// Colour library images are built in memory, written to a temporary file and loaded, and the tests
// then compare the returned count or error code and the RGB of single colour numbers. Head() and
// PutColor() lay out the bytes, and the fixture's Load() writes them and reloads the same lib_
// object, so several loads in one test also show what an earlier load leaves behind. Colour
// numbers start at 1, and black stands for a number without a colour. The assertions here fix at
// compile time that a library can be moved without throwing but not copied.
static_assert(!std::is_copy_constructible_v<MapGis_ColorLib> && !std::is_copy_assignable_v<MapGis_ColorLib>,
              "a colour library owns its colours");
static_assert(std::is_nothrow_move_constructible_v<MapGis_ColorLib> &&
                  std::is_nothrow_move_assignable_v<MapGis_ColorLib>,
              "a colour library moves");

namespace {

struct Ink {
  // Black comes first, then channels 1 to 3, which take light from red, green and blue in that
  // order. Amounts count darkness: 0 in every channel gives white.
  uint8_t channel[4];
};

// The 156-byte head: signature, counts, then up to 36 base inks.
Bytes Head(const char* signature, int16_t colorCount, int16_t baseInkCount, const std::vector<Ink>& inks = {}) {
  Bytes b;
  // The signature fills bytes 0 to 7, the counts stand at 8 and 10, and the inks start at 12, so
  // 36 inks of 4 bytes end exactly at 156. The ink count is written as given, not taken from the
  // vector, which lets a test state a count that the head cannot hold.
  b.PutRaw(signature, 8).Put<int16_t>(colorCount).Put<int16_t>(baseInkCount);
  for (const Ink& ink : inks) b.PutRaw(ink.channel, 4);
  return b.PadTo(156);
}

// One 32-byte colour: its own amounts, then the weights of the first base inks.
Bytes& PutColor(Bytes& b, Ink own, const std::vector<uint8_t>& weights = {}) {
  size_t start = b.size();
  b.PutRaw(own.channel, 4);
  for (uint8_t w : weights) b.Put<uint8_t>(w);
  // The padding is measured from this colour's own start, since b already holds the head and
  // earlier colours. Four amounts leave room for 28 weights.
  return b.PadTo(start + 32);
}

struct Rgb {
  int red, green, blue;
};

void ExpectRgb(tagRGBTRIPLE got, Rgb want) {
  EXPECT_EQ(got.rgbtRed, want.red);
  EXPECT_EQ(got.rgbtGreen, want.green);
  EXPECT_EQ(got.rgbtBlue, want.blue);
}

class ColorLibrary : public ::testing::Test {
 protected:
  // A test that returns early on a failed ASSERT must not pass a pending fault on to the next one.
  void TearDown() override { tp::ClearFaults(); }

  MapGisLong Load(const Bytes& image) {
    file_.Write(image);
    return lib_.LoadColors(file_.path());
  }

  TempFile file_{"colors.lib"};
  MapGis_ColorLib lib_;
};

TEST_F(ColorLibrary, StartsEmpty) {
  EXPECT_EQ(lib_.GetColorNum(), 0);
  ExpectRgb(lib_.GetRGBColor(1), {0, 0, 0});
}

TEST_F(ColorLibrary, WithoutBaseInksAColourIsItsOwnAmounts) {
  Bytes b = Head("PCOLOR 3", 3, 0);
  PutColor(b, {{0, 0, 0, 0}});
  PutColor(b, {{50, 100, 0, 0}}, {255, 255});  // weights of inks the head does not have
  PutColor(b, {{0, 128, 20, 255}});
  ASSERT_EQ(Load(b), 3);
  EXPECT_EQ(lib_.GetColorNum(), 3);
  ExpectRgb(lib_.GetRGBColor(1), {255, 255, 255});
  // Black 50 lets 205 of 255 through. Red is (255 - 100) * 205 / 255 = 124.6, floored to 124,
  // while green and blue keep the full 205.
  ExpectRgb(lib_.GetRGBColor(2), {124, 205, 205});  // channel 1 decides red
  ExpectRgb(lib_.GetRGBColor(3), {127, 235, 0});    // channel 3 decides blue
}

TEST_F(ColorLibrary, ColourNumbersOutsideTheLibraryAreBlack) {
  Bytes b = Head("PCOLOR 3", 2, 0);
  PutColor(b, {{0, 0, 0, 0}});
  PutColor(b, {{0, 255, 255, 0}});
  ASSERT_EQ(Load(b), 2);
  ExpectRgb(lib_.GetRGBColor(1), {255, 255, 255});
  ExpectRgb(lib_.GetRGBColor(2), {0, 0, 255});
  // 0 and 3 are the nearest numbers outside a library of two. The smallest int is written as a
  // subtraction because 2147483648 does not fit an int literal.
  for (MapGisLong n : {0, 3, -1, -2147483647 - 1, 2147483647}) {
    SCOPED_TRACE(n);
    ExpectRgb(lib_.GetRGBColor(n), {0, 0, 0});
  }
}

// Each ink adds floor(amount * weight / 255) to the colour's own amount, and the sum keeps only
// its low 8 bits: 200 + 100 = 300 becomes 44, so red is 255 - 44 = 211. MAPGISCLR2RGB behaves
// differently: there a sum of 300 lets no light through and channel 1 acts on blue, so expected
// values cannot be shared between the two.
TEST_F(ColorLibrary, BaseInksAddTheirWeighedAmountsModulo256) {
  struct Case {
    const char* what;
    std::vector<Ink> inks;
    Ink own;
    std::vector<uint8_t> weights;
    Rgb rgb;
  };
  const Case cases[] = {
      {"one full ink of channel 1", {{{0, 255, 0, 0}}}, {{0, 0, 0, 0}}, {255}, {0, 255, 255}},
      {"two inks of 200 and 100 wrap to 44", {{{0, 200, 0, 0}}, {{0, 100, 0, 0}}}, {{0, 0, 0, 0}}, {255, 255},
       {211, 255, 255}},
      {"own amount and ink wrap: 250 + 10 = 4", {{{0, 0, 0, 10}}}, {{0, 0, 0, 250}}, {255}, {255, 255, 251}},
      {"half weight floors 200 * 128 / 255 to 100", {{{0, 200, 0, 0}}}, {{0, 0, 0, 0}}, {128}, {155, 255, 255}},
      {"zero weight adds nothing", {{{0, 255, 255, 255}}}, {{0, 0, 0, 0}}, {0}, {255, 255, 255}},
      {"black ink darkens all", {{{100, 0, 0, 0}}}, {{0, 0, 0, 0}}, {255}, {155, 155, 155}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Bytes b = Head("PCOLOR 3", 1, static_cast<int16_t>(c.inks.size()), c.inks);
    PutColor(b, c.own, c.weights);
    ASSERT_EQ(Load(b), 1);
    ExpectRgb(lib_.GetRGBColor(1), c.rgb);
  }
}

TEST_F(ColorLibrary, BaseInkCountsBeyondWhatAColourCanWeighUseTheFirst28) {
  // Every one of the 36 base inks holds 5 of channel 1 and is fully weighed
  // where a colour has a weight: 28 of them, 140 in all.
  std::vector<Ink> inks(36, Ink{{0, 5, 0, 0}});
  std::vector<uint8_t> weights(28, 255);
  // From 28 upwards the count no longer matters: 28 * 5 = 140 and 255 - 140 = 115 each time. A
  // negative count, tried below, uses no ink and leaves white.
  for (int16_t count : {28, 36, 37, 32767}) {
    SCOPED_TRACE(count);
    Bytes b = Head("PCOLOR 3", 1, count, inks);
    PutColor(b, {{0, 0, 0, 0}}, weights);
    ASSERT_EQ(Load(b), 1);
    ExpectRgb(lib_.GetRGBColor(1), {115, 255, 255});
  }
  Bytes b = Head("PCOLOR 3", 1, -1, inks);
  PutColor(b, {{0, 0, 0, 0}}, weights);
  ASSERT_EQ(Load(b), 1);
  ExpectRgb(lib_.GetRGBColor(1), {255, 255, 255});
}

TEST_F(ColorLibrary, AFileEndingInsideItsLastColourLeavesTheRestZero) {
  Bytes b = Head("PCOLOR 3", 2, 1, {{{0, 0, 100, 0}}});
  PutColor(b, {{0, 0, 0, 0}});
  b.Put<uint8_t>(0).Put<uint8_t>(55);  // colour 2: two of its 32 bytes
  // The last colour may be incomplete, but it needs some bytes: the test of failed loads has a
  // counted colour with none, and that file is refused. Here the second byte, 55, gives red 255 -
  // 55 = 200.
  ASSERT_EQ(Load(b), 2);
  ExpectRgb(lib_.GetRGBColor(2), {200, 255, 255});  // its weight of the base ink is zero
}

TEST_F(ColorLibrary, CountsWithoutColoursLoadNone) {
  for (int16_t count : {0, -1, -32768}) {
    SCOPED_TRACE(count);
    // A count of zero or below comes back unchanged from the load and from GetColorNum(), not
    // turned into 0 or an error.
    EXPECT_EQ(Load(Head("PCOLOR 3", count, 0)), count);
    EXPECT_EQ(lib_.GetColorNum(), count);
    ExpectRgb(lib_.GetRGBColor(1), {0, 0, 0});
  }
}

TEST_F(ColorLibrary, FailedLoadsLeaveNoColours) {
  Bytes good = Head("PCOLOR 3", 1, 0);
  PutColor(good, {{0, 255, 0, 0}});
  Bytes lastByte = good;
  lastByte.Set<char>(7, '4');
  Bytes lying = Head("PCOLOR 3", 3, 0);  // three colours counted, two present
  PutColor(lying, {{0, 0, 0, 0}});
  PutColor(lying, {{0, 0, 0, 0}});
  // This count asks for 32767 * 32 = 1048544 bytes of colours where the file has 32.
  Bytes huge = Head("PCOLOR 3", 32767, 0);
  PutColor(huge, {{0, 0, 0, 0}});
  Bytes shortHead = Head("PCOLOR 3", 1, 0);
  shortHead.data().resize(100);

  struct Case {
    const char* what;
    const Bytes* image;
    MapGisLong result;
  };
  const Case cases[] = {
      {"signature differs in its last byte", &lastByte, MapGis::kBadSignature},
      {"more colours counted than held", &lying, MapGis::kOutOfRange},
      {"a count far beyond the file", &huge, MapGis::kOutOfRange},
      {"a head cut short", &shortHead, MapGis::kOutOfRange},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A successful load comes first in every round, so the checks after the failing one prove that
    // the old colours were dropped.
    ASSERT_EQ(Load(good), 1);
    ExpectRgb(lib_.GetRGBColor(1), {0, 255, 255});
    EXPECT_EQ(Load(*c.image), c.result);
    EXPECT_EQ(lib_.GetColorNum(), 0);
    ExpectRgb(lib_.GetRGBColor(1), {0, 0, 0});
  }
  EXPECT_EQ(lib_.LoadColors(L"/no/such/folder/colors.lib"), MapGis::kCannotOpen);
  // The casts choose between the wide and narrow overloads, since a bare nullptr would fit both.
  EXPECT_EQ(lib_.LoadColors(static_cast<const wchar_t*>(nullptr)), MapGis::kCannotOpen);
  EXPECT_EQ(lib_.LoadColors(static_cast<const char*>(nullptr)), MapGis::kCannotOpen);
  EXPECT_EQ(lib_.LoadColors("not UTF-8 \xFF"), MapGis::kCannotOpen);
}

TEST_F(ColorLibrary, ReadAndMemoryFailuresAreReported) {
  Bytes b = Head("PCOLOR 3", 1, 0);
  PutColor(b, {{0, 255, 0, 0}});
  file_.Write(b);
  struct Case {
    tp::FaultKind kind;
    unsigned nth;
    MapGisLong result;
  };
  const Case cases[] = {
      {tp::FaultKind::kRead, 1, MapGis::kOutOfRange},   // the head
      {tp::FaultKind::kRead, 2, MapGis::kOutOfRange},   // the colours
      {tp::FaultKind::kAlloc, 1, MapGis::kOutOfMemory},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nth);
    // The file was written before the fault is set, so the reads counted are those of LoadColors()
    // alone: first the head, then the colours.
    tp::InjectFault(c.kind, c.nth);
    EXPECT_EQ(lib_.LoadColors(file_.path()), c.result);
    tp::ClearFaults();
    ExpectRgb(lib_.GetRGBColor(1), {0, 0, 0});
    ASSERT_EQ(lib_.LoadColors(file_.path()), 1);  // and the next load succeeds
    ExpectRgb(lib_.GetRGBColor(1), {0, 255, 255});
  }
}

TEST_F(ColorLibrary, MovingHandsTheColoursOver) {
  Bytes b = Head("PCOLOR 3", 1, 0);
  PutColor(b, {{0, 0, 255, 0}});
  ASSERT_EQ(Load(b), 1);
  MapGis_ColorLib moved(std::move(lib_));
  ExpectRgb(moved.GetRGBColor(1), {255, 0, 255});
  EXPECT_EQ(lib_.GetColorNum(), 0);
  ExpectRgb(lib_.GetRGBColor(1), {0, 0, 0});
  MapGis_ColorLib assigned;
  assigned = std::move(moved);
  ExpectRgb(assigned.GetRGBColor(1), {255, 0, 255});
  EXPECT_EQ(moved.GetColorNum(), 0);
}

}  // namespace
