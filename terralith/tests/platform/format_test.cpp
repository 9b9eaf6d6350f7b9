// The format module: telling files apart by their first bytes, the typed view
// of the projection block, and the stored forms of dates and times.
#include <gtest/gtest.h>

#include <math.h>
#include <string.h>

#include <memory>
#include <string>

#include "terralith/format.h"

namespace {

// A 20-byte vector file head: signature, kind, reserved word, directory.
std::string Head(const char* signature, uint16_t kind) {
  // Copies exactly eight characters, without the terminator, so the signature passed in must be at
  // least that long.
  std::string head(signature, 8);
  // The kind goes in low byte first: kind 7 becomes the bytes 07 00.
  head += static_cast<char>(kind & 0xFF);
  head += static_cast<char>(kind >> 8);
  // Ten zeros after 8 + 2 bytes make the full 20, which is why the cut-short case below takes 19.
  head.append(10, '\0');
  return head;
}

}  // namespace

TEST(Identify, TellsEverySortAndVectorKindFromItsFirstBytes) {
  struct Case {
    std::string bytes;
    MapGis::FileSort sort;
    int kind;
  };
  // In the accepted vector heads the signature's last character is '1' plus the kind, so
  // "WMAP`D25" pairs with 4. Sorts that have no kind expect -1. Literals holding zero bytes are
  // given an explicit length, since a string built from the bare literal would stop at the first
  // zero.
  const Case cases[] = {
      {Head("WMAP`D21", 0), MapGis::FileSort::kVector, 0},
      {Head("WMAP`D22", 1), MapGis::FileSort::kVector, 1},
      {Head("WMAP`D23", 2), MapGis::FileSort::kVector, 2},
      {Head("WMAP`D25", 4), MapGis::FileSort::kVector, 4},
      {Head("WMAP`D28", 7), MapGis::FileSort::kVector, 7},
      // The kind must be the signature's, and a kind without one is no vector file.
      {Head("WMAP`D21", 1), MapGis::FileSort::kUnknown, -1},
      {Head("WMAP`D23", 3), MapGis::FileSort::kUnknown, -1},
      // A vector head cut short cannot name its kind.
      {Head("WMAP`D22", 1).substr(0, 19), MapGis::FileSort::kUnknown, -1},
      {std::string("WMAP`D2:\x09\0\0\0", 12), MapGis::FileSort::kProject, -1},
      {std::string("WMAP`D2>", 8), MapGis::FileSort::kLegend, -1},
      {std::string("PCOLOR 3\x01\0", 10), MapGis::FileSort::kColorLibrary, -1},
      {std::string("PCOLOR ", 7), MapGis::FileSort::kUnknown, -1},
      {std::string("<?xml version", 13), MapGis::FileSort::kUnknown, -1},
      {std::string(), MapGis::FileSort::kUnknown, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.bytes));
    // A copy of exactly the bytes given, so that a read beyond them is seen by ASan.
    std::unique_ptr<char[]> exact(new char[c.bytes.size() + 1]);
    memcpy(exact.get(), c.bytes.data(), c.bytes.size());
    MapGis::FileIdentity got = MapGis::Identify(exact.get(), c.bytes.size());
    EXPECT_EQ(got.sort, c.sort);
    EXPECT_EQ(got.kind, c.kind);
  }
  // The length given is that of a complete vector head, so it is the null pointer that has to be
  // refused here, not a short input.
  EXPECT_EQ(MapGis::Identify(nullptr, 20).sort, MapGis::FileSort::kUnknown);
}

TEST(ProjectionParameters, LieAtTheirOffsetsAndLeaveTheOtherBytesAlone) {
  MapGis::MAP_PARAstruct block;
  uint8_t* bytes = reinterpret_cast<uint8_t*>(&block);
  // Fills the block with a pattern from 0xA0 to 0xA6. Its period of 7 does not divide 4 or 8, so
  // bytes cleared or moved by the width of a field show up in the comparison with the copy taken
  // next.
  for (size_t i = 0; i < sizeof block; ++i) bytes[i] = static_cast<uint8_t>(0xA0 + i % 7);
  const MapGis::MAP_PARAstruct before = block;

  MapGis::ProjectionParameters p{};
  p.type = 5;
  p.projection = MapGis::kGaussKruegerProjection;
  p.ellipsoid = 1;
  // The seven doubles from here on all differ, so two of them stored in each other's place would
  // be noticed.
  p.scale = 50000.0;
  p.centralMeridian = 1170000.0;  // 117 degrees, packed
  p.latitudeOfOrigin = 1.5;
  p.firstParallel = 250000.0;
  p.secondParallel = 470000.0;
  p.falseEasting = 39500000.0;
  p.falseNorthing = -7.25;
  MapGis::WriteProjectionParameters(p, &block);

  // The places every reader of the block relies on.
  auto doubleAt = [&](size_t at) {
    double v;
    // Offsets such as 52 are not multiples of 8, so the value is copied out instead of being read
    // through a double pointer, which could be misaligned.
    memcpy(&v, bytes + at, sizeof v);
    return v;
  };
  EXPECT_EQ(bytes[0], 5);
  EXPECT_EQ(bytes[18], 5);
  EXPECT_EQ(bytes[19], 1);
  EXPECT_EQ(doubleAt(52), 50000.0);
  EXPECT_EQ(doubleAt(60), 1170000.0);
  EXPECT_EQ(doubleAt(84), 1.5);
  EXPECT_EQ(doubleAt(92), 250000.0);
  EXPECT_EQ(doubleAt(100), 470000.0);
  EXPECT_EQ(doubleAt(108), 39500000.0);
  EXPECT_EQ(doubleAt(116), -7.25);
  // Every byte outside the fields is carried as it was.
  const uint8_t* old = reinterpret_cast<const uint8_t*>(&before);
  for (size_t i = 0; i < sizeof block; ++i) {
    // Bytes 52 to 67 hold two doubles and 84 to 123 hold five; the gap from 68 to 83 belongs to no
    // field and must keep its pattern.
    const bool field = i == 0 || i == 18 || i == 19 || (i >= 52 && i < 68) || (i >= 84 && i < 124);
    if (!field) {
      EXPECT_EQ(bytes[i], old[i]) << "byte " << i;
    }
  }

  // Reads back the block just written. The comparisons are exact, so each double must return
  // without any rounding.
  const MapGis::ProjectionParameters back = MapGis::ReadProjectionParameters(block);
  EXPECT_EQ(back.type, 5);
  EXPECT_EQ(back.projection, 5);
  EXPECT_EQ(back.ellipsoid, 1);
  EXPECT_EQ(back.scale, p.scale);
  EXPECT_EQ(back.centralMeridian, p.centralMeridian);
  EXPECT_EQ(back.latitudeOfOrigin, p.latitudeOfOrigin);
  EXPECT_EQ(back.firstParallel, p.firstParallel);
  EXPECT_EQ(back.secondParallel, p.secondParallel);
  EXPECT_EQ(back.falseEasting, p.falseEasting);
  EXPECT_EQ(back.falseNorthing, p.falseNorthing);
}

TEST(DateCodec, StoresYearMonthDayAndRefusesWhatIsNoDate) {
  const MapGis::DATE_STRUstruct stored = MapGis::EncodeDate({2024, 2, 29});
  // 2024 is 0x07E8, stored low byte first, followed by one byte each for month and day.
  const uint8_t expected[4] = {0xE8, 0x07, 2, 29};
  EXPECT_EQ(0, memcmp(stored.bytes, expected, 4));
  MapGis::CalendarDate date{};
  ASSERT_TRUE(MapGis::DecodeDate(stored, &date));
  EXPECT_EQ(date.year, 2024);
  EXPECT_EQ(date.month, 2);
  EXPECT_EQ(date.day, 29);

  // Each entry has a single field out of range, just past a limit except for the negative year, so
  // every check is exercised alone.
  const MapGis::CalendarDate noDates[] = {{0, 1, 1}, {-5, 1, 1}, {2000, 0, 1}, {2000, 13, 1}, {2000, 1, 0},
                                          {2000, 1, 32}};
  for (const MapGis::CalendarDate& d : noDates) {
    // The sevens are a marker: a refused date must leave the caller's year as it was.
    MapGis::CalendarDate out{7, 7, 7};
    EXPECT_FALSE(MapGis::DecodeDate(MapGis::EncodeDate(d), &out)) << d.year << "-" << d.month << "-" << d.day;
    EXPECT_EQ(out.year, 7);
  }
}

TEST(TimeCodec, StoresHourMinuteAndFractionalSecond) {
  const MapGis::TIME_STRUstruct stored = MapGis::EncodeTime({23, 59, 59.25});
  EXPECT_EQ(stored.bytes[0], 23);
  EXPECT_EQ(stored.bytes[1], 59);
  double second;
  // The seconds begin at byte 2, right after hour and minute, hence the copy. 59.25 is exact in
  // binary, so plain equality holds.
  memcpy(&second, stored.bytes + 2, sizeof second);
  EXPECT_EQ(second, 59.25);
  MapGis::ClockTime time{};
  ASSERT_TRUE(MapGis::DecodeTime(stored, &time));
  EXPECT_EQ(time.hour, 23);
  EXPECT_EQ(time.minute, 59);
  EXPECT_EQ(time.second, 59.25);

  // NaN needs its own case because every ordered comparison with it is false: a test for "below 0
  // or above the limit" would let it pass.
  const MapGis::ClockTime noTimes[] = {{24, 0, 0}, {0, 60, 0}, {0, 0, -1}, {0, 0, 61}, {0, 0, NAN}};
  for (const MapGis::ClockTime& t : noTimes) {
    MapGis::ClockTime out{};
    EXPECT_FALSE(MapGis::DecodeTime(MapGis::EncodeTime(t), &out)) << t.hour << ":" << t.minute << ":" << t.second;
  }
}
