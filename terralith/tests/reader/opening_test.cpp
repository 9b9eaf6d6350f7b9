// Opening a vector file: the head checks and their order, the directory
// limits, the fixed area, and what a reader reports from it.
#include <gtest/gtest.h>

#include <math.h>
#include <string.h>

#include "platform/fault_injection.h"
#include "reader_test_support.h"

using namespace terralith::testing;
using MapGis::MapGis_Reader;

namespace {

// One row of the head check table: the fields from kind to directoryCount replace those of a fresh
// line file image, and expected is what Open must then return. The name only labels a failure
// message.
struct HeadCase {
  const char* name;
  uint16_t kind;
  // Eight bytes are copied from here whatever the literal's length, so each literal has to supply
  // at least eight; the closing zero is not part of the signature.
  const char* magic;
  uint16_t reserved;
  int32_t directoryOffset;
  int32_t directoryCount;
  MapGisLong expected;
};

// Each case breaks one or more head fields; where several are broken, the
// first check in the order reserved word, offset, count, kind, signature wins.
const HeadCase kHeadCases[] = {
    {"line file", 0, "WMAP`D21", 0, 657, 16, MapGis::kSuccess},
    {"point file", 1, "WMAP`D22", 0, 657, 16, MapGis::kSuccess},
    {"polygon file", 2, "WMAP`D23", 0, 657, 16, MapGis::kSuccess},
    {"table file", 7, "WMAP`D28", 0, 657, 16, MapGis::kSuccess},
    {"network file is not read here", 4, "WMAP`D25", 0, 657, 16, MapGis::kBadSignature},
    {"unknown kind", 3, "WMAP`D24", 0, 657, 16, MapGis::kBadSignature},
    {"point kind with the line signature", 1, "WMAP`D21", 0, 657, 16, MapGis::kBadSignature},
    {"signature differs in its last byte", 0, "WMAP`D2!", 0, 657, 16, MapGis::kBadSignature},
    {"signature differs in its first byte", 0, "XMAP`D21", 0, 657, 16, MapGis::kBadSignature},
    {"reserved word set", 0, "WMAP`D21", 1, 657, 16, MapGis::kBadHead},
    {"directory offset 1025", 0, "WMAP`D21", 0, 1025, 16, MapGis::kCannotOpen},
    {"directory offset negative", 0, "WMAP`D21", 0, -1, 16, MapGis::kCannotOpen},
    {"directory count 1025", 0, "WMAP`D21", 0, 657, 1025, MapGis::kCannotOpen},
    {"directory count negative", 0, "WMAP`D21", 0, 657, -3, MapGis::kCannotOpen},
    {"reserved word before directory limits", 0, "WMAP`D21", 7, 5000, 5000, MapGis::kBadHead},
    {"directory limits before kind", 9, "WMAP`D21", 0, 2000, 16, MapGis::kCannotOpen},
    {"directory offset before count", 0, "WMAP`D21", 0, 2000, 2000, MapGis::kCannotOpen},
    {"kind before signature", 9, "garbage!", 0, 657, 16, MapGis::kBadSignature},
};

// Every row starts from a new image, so a field broken by one row cannot leak into the next. The
// rows with several broken fields pin the order: with reserved 7, offset 5000 and count 5000 the
// result is kBadHead, so the reserved word was judged before the limits.
TEST(Opening, ChecksTheHeadInOrder) {
  for (const HeadCase& c : kHeadCases) {
    VectorFileImage image(0);
    memcpy(image.head.magic, c.magic, 8);
    image.head.kind = c.kind;
    image.head.reserved = c.reserved;
    image.head.directoryOffset = c.directoryOffset;
    image.head.directoryCount = c.directoryCount;
    // The image is built by hand here, not by OpenedFile, because the padding has to go onto the
    // finished bytes.
    Bytes bytes = image.Build();
    bytes.PadTo(12000);  // a far directory is still inside the file
    OpenedFile f(bytes);
    EXPECT_EQ(f.opened, c.expected) << c.name;
  }
}

// Both limits are inclusive: 1024 opens here, while the head cases have 1025 refused with
// kCannotOpen for the offset and for the count.
TEST(Opening, AcceptsADirectoryAtTheLimits) {
  VectorFileImage image(0);
  image.head.directoryOffset = 1024;
  image.head.directoryCount = 1024;
  image.AddLine({{1, 2}, {3, 4}});
  OpenedFile f(image);
  ASSERT_EQ(f.opened, MapGis::kSuccess);
  // The sections were laid out behind the far directory and are found through it.
  auto g = NewGeometry();
  EXPECT_EQ(f.reader.ReadArcInfo(0, nullptr, g.get()), MapGis::kSuccess);
  EXPECT_EQ(g->pointCount, 2);
}

// The directory has to be located by the head's offset alone. A reader that expected it behind the
// fixed area would miss it at 400 and could not reach the line's record.
TEST(Opening, FindsTheDirectoryWhereTheHeadSaysEvenInsideTheFixedArea) {
  VectorFileImage image(0);
  image.head.directoryOffset = 400;  // inside the 256 unread bytes
  image.head.directoryCount = 8;
  image.AddLine({{5, 6}});
  OpenedFile f(image);
  ASSERT_EQ(f.opened, MapGis::kSuccess);
  // The null geometry asks for the record only; the test above does the reverse and asks for the
  // points without the record.
  MapGis::MAPGIS_LineInfo rec;
  EXPECT_EQ(f.reader.ReadArcInfo(0, &rec, nullptr), MapGis::kSuccess);
  EXPECT_EQ(int32_t(rec.pointCount), 1);
}

TEST(Opening, AFailedOpenForgetsTheFileOpenedBefore) {
  VectorFileImage good(0);
  good.AddLine({{1, 1}});
  OpenedFile f(good);
  ASSERT_EQ(f.opened, MapGis::kSuccess);
  VectorFileImage bad(0);
  bad.head.reserved = 1;
  TempFile badFile("bad.wl");
  bad.WriteTo(badFile);
  // The reserved word is refused early in the head, yet the state of the first file must already
  // be gone by then.
  EXPECT_EQ(f.reader.Open(badFile.path()), MapGis::kBadHead);
  EXPECT_EQ(f.reader.ReadArcInfo(0, nullptr, nullptr), MapGis::kOutOfRange);
  EXPECT_EQ(f.reader.GetInfo(nullptr, nullptr, nullptr), 0);
}

// ---- What the fixed area tells a host ----

TEST(FixedArea, GetInfoCountsFeaturesOfEachKind) {
  struct KindCase {
    uint16_t kind;
    int32_t featureRecords, featureCount, regionRecords, regionCount;
    int expectedCount;  // records minus record 0, never below 0
    int expectedShape;  // untouched (-7) for a table file
    int expectedResult;  // the stored element count
  };
  // A line file with 4 records reports 4 - 1 = 3 features and returns 30. The polygon row takes
  // its numbers from the region counts, 3 - 1 = 2 and 20, not from 8 and 70, while the 9s in the
  // point row must be ignored. In the last row the feature count stops at 0, but the stored
  // element count -2 comes back as it is.
  const KindCase cases[] = {
      {0, 4, 30, 0, 0, 3, 3, 30},
      {1, 6, 50, 9, 9, 5, 1, 50},
      {2, 8, 70, 3, 20, 2, 5, 20},
      {7, 4, 40, 0, 0, 3, -7, 40},
      {0, 0, 0, 0, 0, 0, 3, 0},
      {0, -5, -2, 0, 0, 0, 3, -2},
  };
  for (const KindCase& c : cases) {
    VectorFileImage image(c.kind);
    // No record is added to the image, so GetInfo can answer from these counts alone.
    image.counts.featureRecords = c.featureRecords;
    image.counts.featureCount = c.featureCount;
    image.counts.regionRecords = c.regionRecords;
    image.counts.regionCount = c.regionCount;
    image.ticLocator.ticCount = -2;  // widened with its sign
    OpenedFile f(image);
    ASSERT_EQ(f.opened, MapGis::kSuccess) << c.kind;
    // No row expects a count of -1 and the control point count is never 0, so both values prove to
    // have been written by GetInfo. The shape must keep its -7 for a table file.
    int count = -1, shape = -7, tics = 0;
    EXPECT_EQ(f.reader.GetInfo(&count, &shape, &tics), c.expectedResult) << c.kind;
    EXPECT_EQ(count, c.expectedCount) << c.kind;
    EXPECT_EQ(shape, c.expectedShape) << c.kind;
    EXPECT_EQ(tics, -2) << c.kind;
    EXPECT_EQ(f.reader.GetInfo(nullptr, nullptr, nullptr), c.expectedResult) << c.kind;
  }
}

TEST(FixedArea, ProjectionScaleFactorIsOneWhenThereIsNoUsableScale) {
  struct ScaleCase {
    uint8_t type;
    double stored;
    double expected;
  };
  // Type 0 gives 1.0 even for a usable 5000.0. For type 3 the stored value decides: below 0.001,
  // negative values included, it is replaced by 1.0, and from 0.001 up it is kept.
  const ScaleCase cases[] = {
      {0, 5000.0, 1.0},      // no projection: always 1.0
      {3, 0.0005, 1.0},      // below 0.001
      {3, -2.0, 1.0},
      {3, 0.001, 0.001},     // exactly 0.001 stays
      {3, 25000.0, 25000.0},
  };
  for (const ScaleCase& c : cases) {
    VectorFileImage image(0);
    image.projection.projectionType = c.type;
    image.projection.scaleFactor = c.stored;
    image.projection.carried1[0] = 0xAB;  // carried unchanged
    image.projection.factor161 = 1.5;
    OpenedFile f(image);
    ASSERT_EQ(f.opened, MapGis::kSuccess);
    EXPECT_EQ(f.reader.GetProjection(nullptr), static_cast<char>(c.type));
    MapGis::MAP_PARAstruct param;
    // The pattern makes a field that GetProjection does not fill stand out, where zeroed memory
    // could pass for a result.
    memset(&param, 0x55, sizeof param);
    EXPECT_EQ(f.reader.GetProjection(&param), static_cast<char>(c.type));
    EXPECT_EQ(double(param.scaleFactor), c.expected) << int(c.type) << " " << c.stored;
    EXPECT_EQ(param.carried1[0], 0xAB);
    EXPECT_EQ(double(param.factor161), 1.5);
    // The stored copy never changes: a second call sees the file's value again.
    MapGis::MAP_PARAstruct again;
    f.reader.GetProjection(&again);
    EXPECT_EQ(double(again.scaleFactor), c.expected);
  }
}

// NAN compares false with every number, so a test for values below 0.001 does not catch it. The
// type is 1 because type 0 would give 1.0 regardless of the stored value.
TEST(FixedArea, ProjectionScaleThatIsNotANumberStays) {
  VectorFileImage image(0);
  image.projection.projectionType = 1;
  image.projection.scaleFactor = NAN;
  OpenedFile f(image);
  MapGis::MAP_PARAstruct param;
  f.reader.GetProjection(&param);
  EXPECT_TRUE(isnan(param.scaleFactor));
}

// The stored order is xMin, yMin, xMax, yMax. The four values all differ, so any swap shows, and
// each pointer may be null on its own.
TEST(FixedArea, ExtentGoesToThePointersGiven) {
  VectorFileImage image(0);
  image.extent[0] = -1.5;
  image.extent[1] = -2.5;
  image.extent[2] = 10.25;
  image.extent[3] = 20.75;
  OpenedFile f(image);
  double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
  f.reader.GetExtentInfo(&xMin, &yMin, &xMax, &yMax);
  EXPECT_EQ(xMin, -1.5);
  EXPECT_EQ(yMin, -2.5);
  EXPECT_EQ(xMax, 10.25);
  EXPECT_EQ(yMax, 20.75);
  double onlyYMax = 0;
  f.reader.GetExtentInfo(nullptr, nullptr, nullptr, &onlyYMax);
  EXPECT_EQ(onlyYMax, 20.75);
}

// ---- Control points ----

MapGis::MAPGIS_Tic_Info Tic(uint8_t fill) {
  // With one value in every byte, whole entries can be compared by memcmp, and any byte tells
  // which entry it came from.
  MapGis::MAPGIS_Tic_Info tic;
  memset(&tic, fill, sizeof tic);
  return tic;
}

// Entry i is filled with 0x11 * (i + 1), so index 0 must give 0x11 and index 2 must give 0x33.
// Skipping a first entry, as is done for feature records, would give 0x22 at index 0.
TEST(ControlPoints, AreCountedFromZeroWithoutAnEmptyFirstEntry) {
  VectorFileImage image(1);
  image.AddPoint(1, 1, "note");
  image.AddControlPoints({Tic(0x11), Tic(0x22), Tic(0x33)});
  OpenedFile f(image);
  int tics = 0;
  f.reader.GetInfo(nullptr, nullptr, &tics);
  EXPECT_EQ(tics, 3);
  for (int i = 0; i < 3; ++i) {
    MapGis::MAPGIS_Tic_Info tic = Tic(0);
    ASSERT_EQ(f.reader.GetTicInfo(i, &tic), MapGis::kSuccess);
    MapGis::MAPGIS_Tic_Info expected = Tic(static_cast<uint8_t>(0x11 * (i + 1)));
    EXPECT_EQ(memcmp(&tic, &expected, sizeof tic), 0) << i;
  }
  // A null destination still gets the range check: index 1 succeeds, while 3, equal to the count,
  // is refused.
  EXPECT_EQ(f.reader.GetTicInfo(1, nullptr), MapGis::kSuccess);
  EXPECT_EQ(f.reader.GetTicInfo(3, nullptr), MapGis::kOutOfRange);
  EXPECT_EQ(f.reader.GetTicInfo(-1, nullptr), MapGis::kOutOfRange);
}

TEST(ControlPoints, NoneWhenTheCountIsZero) {
  VectorFileImage image(1);
  OpenedFile f(image);
  for (int i : {0, 1, -1}) EXPECT_EQ(f.reader.GetTicInfo(i, nullptr), MapGis::kOutOfRange) << i;
}

// Control points are read on demand, not by Open. A failed load must not be remembered as an empty
// list, or the second call would fail as well.
TEST(ControlPoints, AFailedLoadIsTriedAgain) {
  VectorFileImage image(0);
  image.AddControlPoints({Tic(0x44)});
  OpenedFile f(image);
  // Set after the file is opened, so the first read counted is the one GetTicInfo makes. Its
  // failure is reported with the same code as an index out of range.
  terralith::platform::InjectFault(terralith::platform::FaultKind::kRead, 1);
  EXPECT_EQ(f.reader.GetTicInfo(0, nullptr), MapGis::kOutOfRange);
  terralith::platform::ClearFaults();
  MapGis::MAPGIS_Tic_Info tic;
  EXPECT_EQ(f.reader.GetTicInfo(0, &tic), MapGis::kSuccess);
  EXPECT_EQ(tic.bytes[31], 0x44);
}

}  // namespace
