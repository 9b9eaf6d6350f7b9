// The attribute table as the writer stores it: head, field records and
// records, the typed writes, and what they refuse.
#include <gtest/gtest.h>

#include <string.h>

#include <functional>
#include <string>
#include <vector>

#include "fixture.h"
#include "terralith/results.h"
#include "terralith/writer.h"
#include "writer_fixture.h"

using MapGis::MapGis_Writer;
using terralith::testing::Bytes;
using terralith::testing::ChineseCodePage;
using terralith::testing::SameBytes;
using terralith::testing::WrittenFile;

namespace {

// A file of kind 7 keeps its table in section 0, so the tests below add offsets inside the table
// to kTable. The tests that use other kinds go through InSection instead, because their table
// starts elsewhere.
constexpr int kTableFile = 7;
constexpr size_t kTable = 817;  // the table of a table file is section 0

// Runs fill on a writer of kind 7 and wraps the bytes it leaves for offset lookups. An ASSERT
// inside fill returns from the lambda alone: the file is still produced and the checks after
// WriteTable still run.
template <typename Fill>
WrittenFile WriteTable(Fill fill) {
  return WrittenFile(terralith::testing::WriteFile(kTableFile, fill));
}

// The 39 bytes of a field record.
std::vector<uint8_t> FieldRecord(const std::vector<uint8_t>& name, int8_t type, int32_t offset, int16_t width,
                                 int16_t extraWord, int8_t extraByte) {
  // The record is padded to its full 39 bytes first, so the calls that follow patch it in place
  // and whatever they skip stays zero. The name goes in before the type at byte 20, so it must be
  // at most 20 bytes long; anything longer would be overwritten by the numbers.
  Bytes b;
  b.PadTo(39);
  b.SetRaw(0, name.data(), name.size());
  b.Set<int8_t>(20, type).Set<int32_t>(21, offset).Set<int16_t>(25, width);
  b.Set<int16_t>(27, extraWord).Set<int8_t>(29, extraByte).Set<uint8_t>(30, 1);
  return b.data();
}

// Drops the terminator, so a name or value that fills its field can be compared without a trailing
// zero.
std::vector<uint8_t> Text(const char* s) { return std::vector<uint8_t>(s, s + strlen(s)); }

}  // namespace

TEST(Fields, DeclarationsBuildTheHeadAndTheFieldRecords) {
  WrittenFile file = WriteTable([](MapGis_Writer& w) {
    // The result is the field's number counted from 1, whereas the Write...Attribute calls take a
    // field index counted from 0.
    EXPECT_EQ(w.AddFieldInfo(L"code", MapGis::kFieldLong, 4, 300, 7), 1);
    EXPECT_EQ(w.AddFieldInfo(L"name", MapGis::kFieldString, 10, -2, 0x1FF), 2);
  });
  EXPECT_TRUE(SameBytes(file.Range(kTable, 7), {0x60, 0x44, 0xDC, 0x07, 0x05, 0x16, 0x00}));
  // 348 bytes of head plus 2 x 39 bytes of field records gives 426.
  EXPECT_EQ(file.At<int32_t>(kTable + 12), 426);  // records behind head and two fields
  EXPECT_EQ(file.At<uint16_t>(kTable + 320), 0x4460);
  EXPECT_EQ(file.At<int16_t>(kTable + 322), 2);
  EXPECT_EQ(file.At<int32_t>(kTable + 324), 1);   // record 0 alone
  EXPECT_EQ(file.At<int32_t>(kTable + 328), 15);  // status byte + 4 + 10
  // The first field starts at offset 1 because the status byte takes offset 0 of a record.
  EXPECT_TRUE(SameBytes(file.Range(kTable + 348, 39), FieldRecord(Text("code"), 3, 1, 4, 300, 7)));
  // The second field starts behind the first, at 1 + 4 = 5. The extra byte was passed as 0x1FF and
  // keeps just its low eight bits, 0xFF, which reads back as -1.
  EXPECT_TRUE(SameBytes(file.Range(kTable + 387, 39), FieldRecord(Text("name"), 0, 5, 10, -2, -1)));
  // Without values the table ends with one zero record slot.
  EXPECT_EQ(file.SectionLength(0), 348 + 78 + 15);
  EXPECT_TRUE(SameBytes(file.Range(kTable + 426, 15), std::vector<uint8_t>(15, 0)));
  // Bytes nothing writes stay zero.
  EXPECT_TRUE(SameBytes(file.Range(kTable + 16, 304), std::vector<uint8_t>(304, 0)));
}

TEST(Fields, NamesAreStoredInTheThreadsCodePageAndCutAfterAWholeCharacter) {
  // Has to be in scope before WriteTable runs, since the expected name bytes hold for this code
  // page.
  ChineseCodePage gb2312;
  WrittenFile file = WriteTable([](MapGis_Writer& w) {
    EXPECT_EQ(w.AddFieldInfo(L"\u540D\u79F0", MapGis::kFieldString, 8, 0, 0), 1);  // two characters
    EXPECT_EQ(w.AddFieldInfo(L"abcdefghijklmnopqrstuvwxy", MapGis::kFieldLong, 4, 0, 0), 2);  // 25 letters
    EXPECT_EQ(w.AddFieldInfo(L"abcdefghijklmnopqrst", MapGis::kFieldLong, 4, 0, 0), 3);  // exactly 20
    // 'a' and ten characters of two bytes: 21 bytes, so the last character goes.
    EXPECT_EQ(w.AddFieldInfo(L"a\u4E2D\u6587\u4E2D\u6587\u4E2D\u6587\u4E2D\u6587\u4E2D\u6587",
                             MapGis::kFieldLong, 4, 0, 0), 4);
    // A null name does not refuse the field: it still gets a number, and its 20 name bytes stay
    // zero.
    EXPECT_EQ(w.AddFieldInfo(nullptr, MapGis::kFieldLong, 4, 0, 0), 5);
  });
  // Picks the 20 name bytes of a field record; field counts from 0 here, unlike the numbers
  // AddFieldInfo returns.
  auto name = [&](int field) { return file.Range(kTable + 348 + 39 * field, 20); };
  EXPECT_TRUE(SameBytes(name(0), {0xC3, 0xFB, 0xB3, 0xC6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  // A name of 20 bytes or more fills the space with no terminator, so a reader must stop at 20
  // bytes.
  EXPECT_TRUE(SameBytes(name(1), Text("abcdefghijklmnopqrst")));
  EXPECT_TRUE(SameBytes(name(2), Text("abcdefghijklmnopqrst")));
  // One byte for 'a' and nine characters of two bytes make 19. The tenth would need bytes 20 and
  // 21, so the whole character is dropped and byte 20 is left zero rather than holding half of it.
  std::vector<uint8_t> cut = {'a'};
  for (int k = 0; k < 9; ++k) {
    const uint8_t zhong[] = {0xD6, 0xD0}, wen[] = {0xCE, 0xC4};
    const uint8_t* c = k % 2 == 0 ? zhong : wen;
    cut.insert(cut.end(), c, c + 2);
  }
  cut.push_back(0);
  EXPECT_TRUE(SameBytes(name(3), cut));
  EXPECT_TRUE(SameBytes(name(4), std::vector<uint8_t>(20, 0)));
}

// Widths are stored in 16 signed bits, so 32767 is the largest accepted and 32768 is refused. A
// refused declaration uses up no number: the first accepted field is still number 1. A width of 0
// is accepted.
TEST(Fields, WidthsOutsideTheFieldAndLateDeclarationsAreRefused) {
  WrittenFile file = WriteTable([](MapGis_Writer& w) {
    EXPECT_EQ(w.AddFieldInfo(L"neg", MapGis::kFieldLong, -1, 0, 0), MapGis::kOutOfRange);
    EXPECT_EQ(w.AddFieldInfo(L"huge", MapGis::kFieldString, 32768, 0, 0), MapGis::kOutOfRange);
    EXPECT_EQ(w.AddFieldInfo(L"wide", MapGis::kFieldString, 32767, 0, 0), 1);
    EXPECT_EQ(w.AddFieldInfo(L"none", MapGis::kFieldString, 0, 0, 0), 2);
    // Creates the first data record, which fixes the record size from here on.
    EXPECT_TRUE(w.WriteStringAttribute(0, 0, "v"));
    // Records already made would not grow with a new field.
    EXPECT_EQ(w.AddFieldInfo(L"late", MapGis::kFieldLong, 4, 0, 0), MapGis::kOutOfRange);
  });
  EXPECT_EQ(file.At<int16_t>(kTable + 322), 2);
  // Status byte, 32767 bytes for the first field and none for the second: 32768. The record size
  // has 32 bits, so it can exceed the limit on a single width.
  EXPECT_EQ(file.At<int32_t>(kTable + 328), 1 + 32767);
  EXPECT_EQ(file.At<int32_t>(kTable + 324), 2);
}

// Data record i is stored as table record i + 1, because table record 0 is reserved. Going back to
// record 0 after record 1 was begun fills in the missing field and leaves the rest of both records
// alone.
TEST(Records, ValuesLandInTableRecordIPlusOneWhateverTheOrder) {
  WrittenFile file = WriteTable([](MapGis_Writer& w) {
    ASSERT_EQ(w.AddFieldInfo(L"a", MapGis::kFieldLong, 4, 0, 0), 1);
    ASSERT_EQ(w.AddFieldInfo(L"b", MapGis::kFieldString, 10, 0, 0), 2);
    EXPECT_TRUE(w.WriteLongAttribute(0, 0, 0x11223344));
    EXPECT_TRUE(w.WriteLongAttribute(1, 0, -5));
    EXPECT_TRUE(w.WriteStringAttribute(0, 1, "first"));  // back to record 0
    EXPECT_TRUE(w.WriteStringAttribute(1, 1, "0123456789"));
  });
  // Reserved record 0 plus the two data records.
  EXPECT_EQ(file.At<int32_t>(kTable + 324), 3);
  EXPECT_EQ(file.SectionLength(0), 348 + 78 + 15 * 3);
  EXPECT_EQ(file.SectionLength(1), 2);
  Bytes expected;
  expected.Put<uint8_t>(1).PutZeros(14);  // record 0: the status byte alone
  // Five letters in a field of ten: the rest is filled with zeros. In the next record ten digits
  // fill the field exactly and no terminator follows.
  expected.Put<uint8_t>(1).Put<int32_t>(0x11223344).PutText("first").PutZeros(5);
  expected.Put<uint8_t>(1).Put<int32_t>(-5).PutText("0123456789");
  EXPECT_TRUE(SameBytes(file.Range(kTable + 426, 45), expected.data()));
  EXPECT_TRUE(SameBytes(file.Section(1), {0, 0}));
}

// Each case declares a field of the given type and width, writes one value and compares the stored
// bytes. Where width and value differ in size, a narrow field takes the low bytes, and a wide one
// is filled up with zeros: -1 as a long in eight bytes is four 0xFF and four 0. A short is widened
// to 32 bits with its sign first, so -2 in four bytes is FE FF FF FF.
TEST(Records, EachTypedWriteStoresTheFieldsBytes) {
  const uint8_t date[4] = {0xE8, 0x07, 3, 15};
  const uint8_t time[10] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  uint8_t binary[16];
  for (int k = 0; k < 16; ++k) binary[k] = static_cast<uint8_t>(0xF0 + k);
  const double pi = 3.141592653589793;
  const float third = 1.0f / 3;
  using Write = std::function<bool(MapGis_Writer&, int field)>;
  const struct {
    const char* what;
    int type;
    int width;
    Write write;
    // Must hold exactly width bytes, since the byte of the following field is expected right
    // behind it.
    std::vector<uint8_t> stored;
  } cases[] = {
      {"long", 3, 4, [](MapGis_Writer& w, int f) { return w.WriteLongAttribute(0, f, -123456); },
       Bytes().Put<int32_t>(-123456).data()},
      {"long, narrow", 3, 2, [](MapGis_Writer& w, int f) { return w.WriteLongAttribute(0, f, 0x01020304); },
       {0x04, 0x03}},
      {"long, wide", 3, 8, [](MapGis_Writer& w, int f) { return w.WriteLongAttribute(0, f, -1); },
       {0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0}},
      {"byte", 1, 1, [](MapGis_Writer& w, int f) { return w.WriteByteAttribute(0, f, 200); }, {200}},
      {"short", 2, 2, [](MapGis_Writer& w, int f) { return w.WriteShortAttribute(0, f, -2); }, {0xFE, 0xFF}},
      {"short, four bytes", 2, 4, [](MapGis_Writer& w, int f) { return w.WriteShortAttribute(0, f, -2); },
       {0xFE, 0xFF, 0xFF, 0xFF}},
      {"float", 4, 4, [&](MapGis_Writer& w, int f) { return w.WriteFloatAttribute(0, f, third); },
       Bytes().Put<float>(third).data()},
      {"double", 5, 8, [&](MapGis_Writer& w, int f) { return w.WriteDoubleAttribute(0, f, pi); },
       Bytes().Put<double>(pi).data()},
      {"double, wide", 5, 12, [&](MapGis_Writer& w, int f) { return w.WriteDoubleAttribute(0, f, pi); },
       Bytes().Put<double>(pi).PutZeros(4).data()},
      {"bool", 8, 1, [](MapGis_Writer& w, int f) { return w.WriteBoolAttribute(0, f, true); }, {1}},
      {"bool false", 8, 1, [](MapGis_Writer& w, int f) { return w.WriteBoolAttribute(0, f, false); }, {0}},
      {"date", 6, 4,
       [&](MapGis_Writer& w, int f) {
         return w.WriteDateAttribute(0, f, reinterpret_cast<const char*>(date));
       },
       {0xE8, 0x07, 3, 15}},
      {"time", 7, 10,
       [&](MapGis_Writer& w, int f) {
         return w.WriteTimeAttribute(0, f, reinterpret_cast<const char*>(time));
       },
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
      {"binary", 15, 16, [&](MapGis_Writer& w, int f) { return w.WriteBinareyAttribute(0, f, binary); },
       std::vector<uint8_t>(binary, binary + 16)},
      {"string of ten letters, no terminator", 0, 10,
       [](MapGis_Writer& w, int f) {
         // There is no terminator on purpose: the field's width of ten has to bound the read, as a
         // search for a zero would run past the array.
         static const char letters[10] = {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j'};
         return w.WriteStringAttribute(0, f, letters);
       },
       Text("abcdefghij")},
      {"short string", 0, 6, [](MapGis_Writer& w, int f) { return w.WriteStringAttribute(0, f, "AB"); },
       {'A', 'B', 0, 0, 0, 0}},
      {"long string", 9, 3, [](MapGis_Writer& w, int f) { return w.WriteTextAttribute(0, f, "ABCDEF"); },
       Text("ABC")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WrittenFile file = WriteTable([&](MapGis_Writer& w) {
      // A field before and after the one written shows that nothing spills over.
      ASSERT_EQ(w.AddFieldInfo(L"before", MapGis::kFieldByte, 1, 0, 0), 1);
      ASSERT_EQ(w.AddFieldInfo(L"value", c.type, c.width, 0, 0), 2);
      ASSERT_EQ(w.AddFieldInfo(L"after", MapGis::kFieldByte, 1, 0, 0), 3);
      // Both neighbours are written before the value, so a write that spilled over would overwrite
      // one of them and show up in the comparison.
      EXPECT_TRUE(w.WriteByteAttribute(0, 0, 0xAA));
      EXPECT_TRUE(w.WriteByteAttribute(0, 2, 0xBB));
      EXPECT_TRUE(c.write(w, 1));
    });
    // Skips the head, three field records and table record 0, whose length is the status byte, two
    // one-byte neighbours and the value: 3 + width. For a width of 4 that is 348 + 117 + 7 = 472
    // bytes into the table.
    const size_t record1 = kTable + 348 + 3 * 39 + (3 + static_cast<size_t>(c.width));
    std::vector<uint8_t> expected = {1, 0xAA};
    expected.insert(expected.end(), c.stored.begin(), c.stored.end());
    expected.push_back(0xBB);
    EXPECT_TRUE(SameBytes(file.Range(record1, expected.size()), expected));
  }
}

TEST(Records, WritesOutsideTheTableAreRefusedAndChangeNothing) {
  // Run once alone and once followed by the refused calls, so that the two files may differ only
  // through those calls.
  auto baseline = [](MapGis_Writer& w) {
    ASSERT_EQ(w.AddFieldInfo(L"a", MapGis::kFieldLong, 4, 0, 0), 1);
    ASSERT_TRUE(w.WriteLongAttribute(0, 0, 1));
    ASSERT_TRUE(w.WriteLongAttribute(1, 0, 2));
  };
  WrittenFile expected = WriteTable(baseline);
  WrittenFile file = WriteTable([&](MapGis_Writer& w) {
    baseline(w);
    EXPECT_FALSE(w.WriteLongAttribute(-1, 0, 9));
    EXPECT_FALSE(w.WriteLongAttribute(3, 0, 9));  // record 2 would be the next one
    EXPECT_FALSE(w.WriteLongAttribute(0, 1, 9));
    EXPECT_FALSE(w.WriteLongAttribute(0, -1, 9));
    EXPECT_FALSE(w.WriteStringAttribute(0, 0, nullptr));
    // Record index 2 is the next free one and would be valid with a value. The null pointer must
    // be refused before a record is appended, or the file would grow by an empty record.
    EXPECT_FALSE(w.WriteBinareyAttribute(2, 0, nullptr));
  });
  // Comparing whole files also catches changes to counts and offsets, not just to the values.
  EXPECT_TRUE(SameBytes(file.bytes(), expected.bytes()));

  // Before any field exists there is nothing to write into.
  WrittenFile empty = WriteTable([](MapGis_Writer& w) { EXPECT_FALSE(w.WriteLongAttribute(0, 0, 1)); });
  EXPECT_EQ(empty.At<int32_t>(kTable + 324), 1);
  // The head, no field records, and record 0 reduced to its status byte: 348 + 1.
  EXPECT_EQ(empty.SectionLength(0), 349);
}

TEST(Records, TheTableLiesInTheSectionOfTheFilesKind) {
  const struct {
    int kind;
    int section;
  } cases[] = {{0, 2}, {1, 2}, {2, 9}, {7, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    WrittenFile file(terralith::testing::WriteFile(c.kind, [](MapGis_Writer& w) {
      ASSERT_EQ(w.AddFieldInfo(L"v", MapGis::kFieldDouble, 8, 0, 0), 1);
      ASSERT_TRUE(w.WriteDoubleAttribute(0, 0, 2.5));
    }));
    // A record is 1 + 8 = 9 bytes, and there are two: the reserved one and the one written.
    EXPECT_EQ(file.SectionLength(c.section), 348 + 39 + 9 * 2);
    EXPECT_EQ(file.InSection<uint16_t>(c.section, 320), 0x4460);
    // Steps over head, field record, record 0 and the status byte of record 1, which puts the
    // value at offset 397 of the section.
    EXPECT_EQ(file.InSection<double>(c.section, 348 + 39 + 9 + 1), 2.5);
  }
}
