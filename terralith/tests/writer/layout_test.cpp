// The files the writer makes with nothing added, byte by byte, and the
// lifecycle around them: Create, WriteProjection, Flush, Close.
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "fixture.h"
#include "terralith/errors.h"
#include "terralith/results.h"
#include "terralith/writer.h"
#include "writer_fixture.h"

using MapGis::MapGis_Writer;
using terralith::testing::Bytes;
using terralith::testing::HostGeometry;
using terralith::testing::SameBytes;
using terralith::testing::TempFile;

// Both traits are checked while compiling, so a change that makes the writer copyable stops the
// build before a test runs. A copy would leave two objects responsible for one open file.
static_assert(!std::is_copy_constructible_v<MapGis_Writer> && !std::is_copy_assignable_v<MapGis_Writer>,
              "a writer owns its file and collections");
// Nothrow matters as much as movable: without a copy to fall back on, a std::vector of writers
// keeps its contents intact through a failed growth only if moving cannot throw.
static_assert(std::is_nothrow_move_constructible_v<MapGis_Writer> &&
                  std::is_nothrow_move_assignable_v<MapGis_Writer>,
              "a writer can be handed on");

namespace {

// One directory entry: the offset is counted from the start of the file and both numbers are in
// bytes. In the lists below the sections lie back to back from 817, so each offset is the previous
// offset plus its length, and the last sum is the size of the whole file. A changed length
// therefore moves every later entry.
struct Section {
  int32_t offset;
  int32_t length;
};

// Head, projection, counts, sentinel extent and directory of a new file.
Bytes FixedArea(uint16_t kind, const char* magic, const std::vector<Section>& sections) {
  // The first 20 bytes are the signature, the kind, a zero word, the directory's offset 657 and
  // its 16 entries. Padding to 260 then gives the projection, which starts at 91, its 169 bytes.
  // The three doubles set to 1.0 land at 232, 244 and 252, the last ending exactly at 260.
  Bytes b;
  b.PutRaw(magic, 8).Put<uint16_t>(kind).Put<uint16_t>(0).Put<int32_t>(657).Put<int32_t>(16);
  b.PadTo(91 + 169);
  b.Set<double>(91 + 141, 1.0).Set<double>(91 + 153, 1.0).Set<double>(91 + 161, 1.0);
  // Eleven counts of 4 bytes take 44 bytes, from 260 to 304.
  b.PadTo(304);  // all eleven counts 0
  // The extent is put as integers to pin the exact bit patterns, not a rounded decimal. The second
  // pair is the first with the sign bit set, so the four doubles are two huge positive values and
  // their negatives.
  b.Put<uint64_t>(0x7FB99999999999AAull).Put<uint64_t>(0x7FB99999999999AAull);
  b.Put<uint64_t>(0xFFB99999999999AAull).Put<uint64_t>(0xFFB99999999999AAull);
  b.PadTo(657);
  // All 16 entries are written, unused ones as offset 0 and length 0 but still ending in 0xFFFF.
  // At 10 bytes each they fill 657 to 817, which is why the first section of every kind starts at
  // 817.
  for (size_t k = 0; k < 16; ++k) {
    Section s = k < sections.size() ? sections[k] : Section{0, 0};
    b.Put<int32_t>(s.offset).Put<int32_t>(s.length).Put<uint16_t>(0xFFFF);
  }
  return b;
}

// An attribute table without fields or values: the head and one zero byte.
void PutEmptyTable(Bytes& b, size_t at) {
  // The length is passed explicitly because the seventh byte is a zero that belongs to the data;
  // taken as a C string it would be dropped.
  b.SetRaw(at, "\x60\x44\xDC\x07\x05\x16\x00", 7);
  b.Set<uint16_t>(at + 320, 0x4460).Set<int32_t>(at + 324, 1).Set<int32_t>(at + 328, 1);
  // The head is 348 bytes and the zero byte makes 349, the length that the table has in each
  // directory below.
  b.PadTo(at + 349);
}

// The index entries of one record 0: the sentinel extent and the flag word.
void PutIndexEntries(Bytes& b, size_t extentAt, size_t flagAt) {
  // Extents and flags are separate sections, hence two offsets. One extent is four doubles, 32
  // bytes, and one flag word is 4, matching the directory lengths 32 and 4.
  b.Set<uint64_t>(extentAt, 0x7FB99999999999AAull).Set<uint64_t>(extentAt + 8, 0x7FB99999999999AAull);
  b.Set<uint64_t>(extentAt + 16, 0xFFB99999999999AAull).Set<uint64_t>(extentAt + 24, 0xFFB99999999999AAull);
  b.Set<uint32_t>(flagAt, 0x00010000);
}

// Eight sections; the last starts at 1728 and is 4 bytes long, so the file ends at 1732. Whatever
// the two helpers do not set is expected to be zero.
std::vector<uint8_t> EmptyLineFile() {
  Bytes b = FixedArea(0, "WMAP`D21", {{817, 57}, {874, 2}, {876, 349}, {1225, 24}, {1249, 55},
                                      {1304, 392}, {1696, 32}, {1728, 4}});
  PutEmptyTable(b, 876);
  PutIndexEntries(b, 1696, 1728);
  return b.PadTo(1732).data();
}

// Only five sections, with the table third: 817 + 93 + 2 = 912. The index follows it at 1261, and
// the file ends at 1293 + 4 = 1297.
std::vector<uint8_t> EmptyPointFile() {
  Bytes b = FixedArea(1, "WMAP`D22", {{817, 93}, {910, 2}, {912, 349}, {1261, 32}, {1293, 4}});
  PutEmptyTable(b, 912);
  PutIndexEntries(b, 1261, 1293);
  return b.PadTo(1297).data();
}

// The first eight sections have the same offsets and lengths as in the line file. Four more follow
// from 1732: the polygon records, the attribute table and a second pair of index sections, ending
// at 2153 + 4 = 2157. The table is therefore at 1772 here, not at 876.
std::vector<uint8_t> EmptyPolygonFile() {
  Bytes b = FixedArea(2, "WMAP`D23", {{817, 57}, {874, 2}, {876, 349}, {1225, 24}, {1249, 55}, {1304, 392},
                                      {1696, 32}, {1728, 4}, {1732, 40}, {1772, 349}, {2121, 32}, {2153, 4}});
  // Section 2 keeps the polygon table's size and stays zero.
  PutIndexEntries(b, 1696, 1728);
  b.Set<int32_t>(1732 + 5, 2);  // record 0's arc list offset: where the (empty) lists start
  PutEmptyTable(b, 1772);
  PutIndexEntries(b, 2121, 2153);
  return b.PadTo(2157).data();
}

// No geometry and no index: the table itself is the first section, and the file ends at 1166 + 2 =
// 1168.
std::vector<uint8_t> EmptyTableFile() {
  Bytes b = FixedArea(7, "WMAP`D28", {{817, 349}, {1166, 2}});
  PutEmptyTable(b, 817);
  return b.PadTo(1168).data();
}

}  // namespace

// The callback adds nothing, so every difference comes from the fixed layout. The trace names the
// kind, since a mismatch inside the loop would not show which case it belongs to.
TEST(EmptyFile, EveryWritableKindHasItsFixedLayout) {
  const struct {
    int kind;
    std::vector<uint8_t> expected;
  } cases[] = {{0, EmptyLineFile()}, {1, EmptyPointFile()}, {2, EmptyPolygonFile()}, {7, EmptyTableFile()}};
  for (const auto& c : cases) {
    SCOPED_TRACE("kind " + std::to_string(c.kind));
    EXPECT_TRUE(SameBytes(terralith::testing::WriteFile(c.kind, [](MapGis_Writer&) {}), c.expected));
  }
}

// Atomic replace is not switched on here, so Create empties the existing file itself. The point,
// field and value are all accepted, yet the file must still be empty after Close: adding collects
// in memory, and Close does not flush on the caller's behalf.
TEST(Lifecycle, CreateTruncatesAtOnceAndAFileClosedWithoutFlushStaysEmpty) {
  TempFile tmp("unflushed.wt");
  tmp.Write(Bytes().PutZeros(500).PutText("old contents"));
  MapGis_Writer writer;
  ASSERT_EQ(writer.Create(tmp.path(), 1), MapGis::kSuccess);
  EXPECT_TRUE(tmp.Read().empty());
  HostGeometry unused({{0, 0}});
  EXPECT_EQ(writer.AddPointInfo(terralith::testing::PointRecord(1, 2), unused.get(), "note"),
            MapGis::kSuccess);
  EXPECT_EQ(writer.AddFieldInfo(L"id", MapGis::kFieldLong, 4, 0, 0), 1);
  EXPECT_TRUE(writer.WriteLongAttribute(0, 0, 7));
  writer.Close();
  EXPECT_TRUE(tmp.Read().empty());
  writer.Close();  // closing again does nothing
}

// The kind has to be checked before the file is opened for writing, or the old contents would
// already be lost; both modes are run because they open files differently. 0x10000 catches a check
// made after narrowing, since its low 16 bits are 0, the valid line kind.
TEST(Lifecycle, AnUnsupportedKindLeavesTheFileAsItWasAndTakesNothing) {
  for (bool atomic : {false, true}) {
    for (int kind : {3, 4, 5, 8, -1, 0x10000}) {
      SCOPED_TRACE(std::to_string(kind) + (atomic ? " with atomic replace" : ""));
      TempFile tmp("kind.wx");
      tmp.Write(Bytes().PutText("old"));
      MapGis_Writer writer;
      ASSERT_EQ(writer.SetAtomicReplace(atomic), MapGis::kSuccess);
      MapGis::ClearLastError();
      EXPECT_EQ(writer.Create(tmp.path(), kind), MapGis::kBadSignature);
      EXPECT_EQ(MapGis::LastErrorCategory(), MapGis::ErrorCategory::kCaller);
      EXPECT_NE(std::string(MapGis::LastErrorMessage()).find("kind"), std::string::npos);
      HostGeometry line({{0, 0}, {1, 1}});
      EXPECT_EQ(writer.AddArcInfo(terralith::testing::LineRecord(), line.get(), 0), MapGis::kOutOfRange);
      EXPECT_EQ(writer.AddFieldInfo(L"id", MapGis::kFieldLong, 4, 0, 0), MapGis::kOutOfRange);
      MapGis::MAP_PARAstruct projection{};
      // WriteProjection returns nothing, so the comparison of the file's contents at the end is
      // what shows that it wrote nothing.
      writer.WriteProjection(&projection);
      EXPECT_EQ(writer.Flush(), MapGis::kOutOfRange);
      writer.Close();
      EXPECT_EQ(tmp.Read(), Bytes().PutText("old").data());
    }
  }
}

// A path that the system refuses is reported as a file system error, a null path as the caller's.
// The null pointers are cast because Create takes narrow and wide paths, and a bare nullptr would
// be ambiguous. The byte 0xFF cannot occur in UTF-8.
TEST(Lifecycle, AFileThatCannotBeCreatedLeavesTheWriterIdle) {
  MapGis_Writer writer;
  EXPECT_EQ(writer.Create(L"/no/such/folder/x.wl", 0), MapGis::kCannotOpen);
  EXPECT_EQ(MapGis::LastErrorCategory(), MapGis::ErrorCategory::kFileSystem);
  EXPECT_NE(std::string(MapGis::LastErrorMessage()).find("/no/such/folder/x.wl"), std::string::npos);
  EXPECT_EQ(writer.Create(static_cast<const wchar_t*>(nullptr), 0), MapGis::kCannotOpen);
  EXPECT_EQ(MapGis::LastErrorCategory(), MapGis::ErrorCategory::kCaller);
  EXPECT_EQ(writer.Create(static_cast<const char*>(nullptr), 0), MapGis::kCannotOpen);
  EXPECT_EQ(writer.Create("not UTF-8 \xFF", 0), MapGis::kCannotOpen);
  EXPECT_EQ(writer.Flush(), MapGis::kOutOfRange);
  HostGeometry line({{0, 0}, {1, 1}});
  EXPECT_EQ(writer.AddArcInfo(terralith::testing::LineRecord(), line.get(), 0), MapGis::kOutOfRange);
  EXPECT_FALSE(writer.WriteLongAttribute(0, 0, 1));

  // And it can be given a file afterwards.
  TempFile tmp("after.wl");
  // The same writer is used again, so the earlier failures must leave nothing behind that shows up
  // in the new file.
  EXPECT_EQ(writer.Create(tmp.path(), 0), MapGis::kSuccess);
  EXPECT_EQ(writer.Flush(), MapGis::kSuccess);
  writer.Close();
  EXPECT_TRUE(SameBytes(tmp.Read(), EmptyLineFile()));
}

// Calls that return something must report the refusal; WriteProjection and Close have no result,
// so for them the test is that they return normally.
TEST(Lifecycle, ANewWriterTakesNothingBeforeCreate) {
  MapGis_Writer writer;
  HostGeometry point({{0, 0}});
  EXPECT_EQ(writer.AddPointInfo(terralith::testing::PointRecord(1, 2), point.get(), ""), MapGis::kOutOfRange);
  EXPECT_EQ(writer.AddPolygonInfo(terralith::testing::PolygonRecord(), point.get()), MapGis::kOutOfRange);
  EXPECT_EQ(writer.AddFieldInfo(L"id", MapGis::kFieldLong, 4, 0, 0), MapGis::kOutOfRange);
  EXPECT_FALSE(writer.WriteStringAttribute(0, 0, "x"));
  EXPECT_EQ(writer.Flush(), MapGis::kOutOfRange);
  writer.WriteProjection(nullptr);
  writer.Close();
}

TEST(Lifecycle, TheProjectionIsWrittenAtOnceAndAgainByFlush) {
  TempFile tmp("projection.wl");
  MapGis::MAP_PARAstruct projection;
  uint8_t* raw = reinterpret_cast<uint8_t*>(&projection);
  // Multiplying by 3 gives no repeat modulo 256 within the 169 bytes, so a shifted, swapped or
  // missing byte shows up. For example, byte 0 is 1, byte 1 is 4 and byte 85 wraps to 0.
  for (size_t k = 0; k < sizeof projection; ++k) raw[k] = static_cast<uint8_t>(k * 3 + 1);
  std::vector<uint8_t> expected(raw, raw + sizeof projection);

  MapGis_Writer writer;
  ASSERT_EQ(writer.Create(tmp.path(), 0), MapGis::kSuccess);
  writer.WriteProjection(&projection);
  writer.WriteProjection(nullptr);  // ignored
  // Read while the writer is still open and before Flush. The file ends with the projection, 91 +
  // 169 = 260 bytes, and the 91 bytes before it are still zero because the head comes with Flush.
  terralith::testing::WrittenFile early(tmp.Read());
  ASSERT_EQ(early.size(), 260u);
  EXPECT_TRUE(SameBytes(early.Range(0, 91), std::vector<uint8_t>(91, 0)));
  EXPECT_TRUE(SameBytes(early.Range(91, 169), expected));

  ASSERT_EQ(writer.Flush(), MapGis::kSuccess);
  writer.Close();
  terralith::testing::WrittenFile file(tmp.Read());
  EXPECT_TRUE(SameBytes(file.Range(91, 169), expected));
  // Apart from the projection, the file is the empty line file.
  std::vector<uint8_t> rest = file.bytes();
  std::vector<uint8_t> empty = EmptyLineFile();
  // Overwriting the projection with the block of the empty file removes the one expected
  // difference, so the rest can be compared in full.
  std::copy(empty.begin() + 91, empty.begin() + 260, rest.begin() + 91);
  EXPECT_TRUE(SameBytes(rest, empty));
}

TEST(Lifecycle, ASecondCreateStartsFromEmptyCollections) {
  TempFile first("first.wt");
  TempFile second("second.wl");
  MapGis_Writer writer;
  ASSERT_EQ(writer.Create(first.path(), 1), MapGis::kSuccess);
  HostGeometry point({{0, 0}});
  ASSERT_EQ(writer.AddPointInfo(terralith::testing::PointRecord(5, 6), point.get(), "abc"), MapGis::kSuccess);
  ASSERT_EQ(writer.AddFieldInfo(L"name", MapGis::kFieldString, 8, 0, 0), 1);
  ASSERT_TRUE(writer.WriteStringAttribute(0, 0, "x"));
  ASSERT_EQ(writer.Flush(), MapGis::kSuccess);
  std::vector<uint8_t> firstBytes = first.Read();

  // There is no Close in between: Create itself has to let go of the first file. Changing the kind
  // from points to lines also shows that no point, field or value is carried over.
  ASSERT_EQ(writer.Create(second.path(), 0), MapGis::kSuccess);
  ASSERT_EQ(writer.Flush(), MapGis::kSuccess);
  writer.Close();
  EXPECT_TRUE(SameBytes(second.Read(), EmptyLineFile()));
  EXPECT_TRUE(SameBytes(first.Read(), firstBytes));  // the first file stays as it was written
}

// Flush keeps what was collected, so a line added afterwards joins the earlier one. The repeated
// Flush with nothing new would expose appending, and equality with a file flushed once shows that
// offsets and counts are worked out afresh.
TEST(Lifecycle, ALaterFlushRewritesTheFileFromScratch) {
  TempFile once("once.wl");
  TempFile twice("twice.wl");
  HostGeometry a({{0, 0}, {1, 0}, {1, 1}});
  HostGeometry b({{5, 5}, {6, 6}});
  {
    MapGis_Writer writer;
    ASSERT_EQ(writer.Create(once.path(), 0), MapGis::kSuccess);
    writer.AddArcInfo(terralith::testing::LineRecord(), a.get(), 0);
    writer.AddArcInfo(terralith::testing::LineRecord(), b.get(), 0);
    ASSERT_EQ(writer.Flush(), MapGis::kSuccess);
  }
  MapGis_Writer writer;
  ASSERT_EQ(writer.Create(twice.path(), 0), MapGis::kSuccess);
  writer.AddArcInfo(terralith::testing::LineRecord(), a.get(), 0);
  ASSERT_EQ(writer.Flush(), MapGis::kSuccess);
  ASSERT_EQ(writer.Flush(), MapGis::kSuccess);
  writer.AddArcInfo(terralith::testing::LineRecord(), b.get(), 0);
  ASSERT_EQ(writer.Flush(), MapGis::kSuccess);
  writer.Close();
  EXPECT_TRUE(SameBytes(twice.Read(), once.Read()));
}

TEST(Lifecycle, AMovedWriterCarriesItsFileAndTheSourceIsIdle) {
  TempFile tmp("moved.wt");
  MapGis_Writer source;
  ASSERT_EQ(source.Create(tmp.path(), 7), MapGis::kSuccess);
  ASSERT_EQ(source.AddFieldInfo(L"n", MapGis::kFieldLong, 4, 0, 0), 1);
  MapGis_Writer moved(std::move(source));
  // The moved-from writer answers like one that was never given a file.
  EXPECT_EQ(source.Flush(), MapGis::kOutOfRange);  // NOLINT(bugprone-use-after-move): moved-from is idle
  MapGis_Writer assigned;
  assigned = std::move(moved);
  // The field was declared through the first object and its value is written through the third, so
  // the collections must survive both move construction and move assignment.
  ASSERT_TRUE(assigned.WriteLongAttribute(0, 0, 31));
  ASSERT_EQ(assigned.Flush(), MapGis::kSuccess);
  assigned.Close();
  terralith::testing::WrittenFile file(tmp.Read());
  // Table file: the table at 817, one field of 4 bytes, record 1 holds 31.
  EXPECT_EQ(file.At<int16_t>(817 + 322), 1);
  // After the 348-byte head come 39 bytes for the one field, then record 0 with 5 bytes, a leading
  // byte and the 4-byte value. Skipping record 1's leading byte gives 1210. The value written for
  // index 0 is thus stored in record 1.
  EXPECT_EQ(file.At<int32_t>(817 + 348 + 39 + 5 + 1), 31);
}
