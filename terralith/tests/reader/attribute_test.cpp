// The attribute table of a file: counts, field descriptions and names (in
// the thread's code page), finding fields by name, and every typed value read.
#include <gtest/gtest.h>

#include <string.h>

#include <string>

#include "platform/fault_injection.h"
#include "reader_test_support.h"
#include "value_table.h"
#include "terralith/codepage.h"

using namespace terralith::testing;
namespace tp = terralith::platform;

namespace {

// The section that holds the table of the file's own features.
int TableSection(uint16_t kind) { return kind == 2 ? 9 : kind == 7 ? 0 : 2; }

// Only the table goes into the image, in the section that TableSection picks for the kind. The
// image has no features, so the counts a test gets come from the table alone.
VectorFileImage FileWithTable(uint16_t kind, const AttributeTableImage& table) {
  VectorFileImage image(kind);
  image.section(TableSection(kind)) = table.Build();
  return image;
}

// Each cell holds record * 100 + field, so a value that is read names the cell it came from:
// record 4, field 2 gives 402. This stays unambiguous while a test uses fewer than 100 fields. The
// fields are called F0, F1 and so on, which is what the lookups by name rely on.
AttributeTableImage Table(int fields, int records) {
  AttributeTableImage table;
  for (int f = 0; f < fields; ++f) table.AddField("F" + std::to_string(f), MapGis::kFieldLong, 4);
  for (int r = 0; r < records; ++r) {
    table.AddRecord();
    for (int f = 0; f < fields; ++f) table.Set<int32_t>(r, f, r * 100 + f);
  }
  return table;
}

// Kind 2 keeps its table in section 9, kind 7 in section 0, and kinds 0 and 1 in section 2; the
// same answers must come from all three places.
TEST(Table, CountsFieldsAndFeatureRecordsOfEveryKind) {
  for (uint16_t kind : {0, 1, 2, 7}) {
    OpenedFile f(FileWithTable(kind, Table(3, 5)));
    ASSERT_EQ(f.opened, MapGis::kSuccess) << kind;
    EXPECT_EQ(f.reader.GetFieldCount(), 3) << kind;
    EXPECT_EQ(f.reader.GetRecordCount(), 5) << kind;
    // The last cell of a table of 5 records and 3 fields: 4 * 100 + 2.
    EXPECT_EQ(f.reader.ReadLongAttribute(4, 2), 402) << kind;
  }
}

// The two tables differ in shape, 3 fields by 5 records against 1 by 2, so a reader that took the
// wrong section would answer 1 and 2.
TEST(Table, APolygonFileUsesThePolygonTableNotTheArcTable) {
  VectorFileImage image = FileWithTable(2, Table(3, 5));
  image.section(2) = Table(1, 2).Build();  // the arcs' table
  OpenedFile f(image);
  EXPECT_EQ(f.reader.GetFieldCount(), 3);
  EXPECT_EQ(f.reader.GetRecordCount(), 5);
}

// Zero records is a different answer from -1: here a table is present and merely empty. Its record
// zero is not counted, and asking for feature record 0 gives 0 because there is none.
TEST(Table, ATableWithOnlyRecordZeroHasNoFeatureRecords) {
  OpenedFile f(FileWithTable(0, Table(2, 0)));
  EXPECT_EQ(f.reader.GetFieldCount(), 2);
  EXPECT_EQ(f.reader.GetRecordCount(), 0);
  EXPECT_EQ(f.reader.ReadLongAttribute(0, 0), 0);
}

// Each row overwrites one byte of an otherwise whole table. Bytes 0 and 1 and bytes 320 and 321
// each decide whether the table is recognised; bytes 2 and 3 may change without harm.
TEST(Table, IsRecognisedByBothSignaturesOnly) {
  struct HeadCase {
    const char* name;
    size_t offset;
    uint8_t value;
    bool recognised;
  };
  const HeadCase cases[] = {
      {"as written", 2, 0xDC, true},
      {"other bytes 2 to 5", 3, 0x99, true},
      {"first signature byte", 0, 0x61, false},
      {"second signature byte", 1, 0x00, false},
      {"signature at 320", 320, 0x00, false},
      {"signature at 321", 321, 0x00, false},
  };
  for (const HeadCase& c : cases) {
    // Built afresh for each row, so that the byte changed for one case does not carry over into
    // the next.
    Bytes table = Table(3, 5).Build();
    table.Set<uint8_t>(c.offset, c.value);
    VectorFileImage image(0);
    image.section(2) = table;
    OpenedFile f(image);
    EXPECT_EQ(f.reader.GetFieldCount(), c.recognised ? 3 : 0) << c.name;
    // An unrecognised table answers as a missing one does: 0 fields, but -1 records.
    EXPECT_EQ(f.reader.GetRecordCount(), c.recognised ? 5 : -1) << c.name;
    // The return value is the field's type when the field exists and a result code otherwise. The
    // braces turn both constants into int, so that the conditional has one type.
    EXPECT_EQ(f.reader.GetFieldInfo(0, nullptr, nullptr, nullptr, nullptr),
              c.recognised ? int{MapGis::kFieldLong} : int{MapGis::kNoTable})
        << c.name;
  }
}

TEST(Table, AMissingTableGivesNoFieldsAndNoRecords) {
  OpenedFile f(VectorFileImage(1));  // section 2 is empty
  EXPECT_EQ(f.reader.GetFieldCount(), 0);
  EXPECT_EQ(f.reader.GetRecordCount(), -1);
  EXPECT_EQ(f.reader.GetFieldInfo(0, nullptr, nullptr, nullptr, nullptr), MapGis::kNoTable);
  EXPECT_EQ(f.reader.GetFieldIndex(L"F0"), -1);
  // A text that cannot be read is an empty string and not a null pointer, so a host can use it
  // without a test.
  EXPECT_STREQ(f.reader.ReadStringAttribute(0, 0), "");
  // A reader that never opened a file gives the same counts as one whose file has no table.
  MapGis::MapGis_Reader unopened;
  EXPECT_EQ(unopened.GetFieldCount(), 0);
  EXPECT_EQ(unopened.GetRecordCount(), -1);
}

// A table cut short counts as no table, as the counts must answer; only
// CheckAttributeTable tells the host that one is there and damaged.
TEST(Table, ADamagedTableIsToldApartFromAMissingOne) {
  VectorFileImage image = FileWithTable(1, Table(3, 5));
  image.AddPoint(1, 2);
  Bytes cut = image.Build();
  cut.data().resize(cut.size() - 100);  // the table is the last section: its records lose their end
  OpenedFile damaged(cut);
  ASSERT_EQ(damaged.opened, MapGis::kSuccess);
  // The damage stays with the table: the file still opens and its point still reads.
  EXPECT_EQ(damaged.reader.ReadPointInfo(0, nullptr, nullptr), MapGis::kSuccess);
  EXPECT_EQ(damaged.reader.GetFieldCount(), 0);
  EXPECT_EQ(damaged.reader.GetRecordCount(), -1);
  EXPECT_EQ(damaged.reader.CheckAttributeTable(), MapGis::kOutOfRange);

  OpenedFile missing(VectorFileImage(1));
  EXPECT_EQ(missing.reader.GetFieldCount(), 0);
  EXPECT_EQ(missing.reader.CheckAttributeTable(), MapGis::kNoTable);
  OpenedFile whole(FileWithTable(1, Table(3, 5)));
  EXPECT_EQ(whole.reader.CheckAttributeTable(), MapGis::kSuccess);
  EXPECT_EQ(whole.reader.GetFieldCount(), 3);
  // Without an open file the check says kOutOfRange, not kNoTable, since there is no file whose
  // table could be missing.
  MapGis::MapGis_Reader unopened;
  EXPECT_EQ(unopened.CheckAttributeTable(), MapGis::kOutOfRange);
}

// GetFieldCount is the call that loads the table. Field descriptions, lookups and values do not
// load it themselves, so a host must ask for the count first.
TEST(Table, NothingIsUsedBeforeTheTableIsLoadedAndAFailedLoadIsTriedAgain) {
  OpenedFile f(FileWithTable(0, Table(3, 5)));
  EXPECT_EQ(f.reader.GetFieldInfo(0, nullptr, nullptr, nullptr, nullptr), MapGis::kNoTable);
  EXPECT_EQ(f.reader.GetFieldIndex(L"F0"), -1);
  EXPECT_EQ(f.reader.ReadLongAttribute(0, 0), 0);
  // The load meets the failing read and the count becomes 0. That failure must not be remembered
  // as "no table": once the fault is cleared, the same call loads the table and answers 3.
  tp::InjectFault(tp::FaultKind::kRead, 1);
  EXPECT_EQ(f.reader.GetFieldCount(), 0);
  tp::ClearFaults();
  EXPECT_EQ(f.reader.GetFieldCount(), 3);
  EXPECT_EQ(f.reader.GetFieldIndex(L"F2"), 2);
}

// ---- Field descriptions and names ----

TEST(Fields, DescriptionsWidenTheirValuesWithTheirSign) {
  AttributeTableImage table;
  // The last two values are negative so that a widening without sign would show as a large
  // positive number.
  table.AddField("WIDE", MapGis::kFieldString, 200, -3, -2);
  table.AddField("CODE", MapGis::kFieldTimestamp, 16, 700, 9);
  OpenedFile f(FileWithTable(0, table));
  ASSERT_EQ(f.reader.GetFieldCount(), 2);
  // Room for the 20 bytes of the longest stored name, one character each, and the terminator.
  wchar_t name[21];
  int width = 0, word = 0, byte = 0;
  EXPECT_EQ(f.reader.GetFieldInfo(0, name, &width, &word, &byte), MapGis::kFieldString);
  EXPECT_EQ(std::wstring(name), L"WIDE");
  EXPECT_EQ(width, 200);
  EXPECT_EQ(word, -3);
  EXPECT_EQ(byte, -2);
  // Every output is optional: the name and one of the numbers are left out here, and the others
  // must still be filled in.
  EXPECT_EQ(f.reader.GetFieldInfo(1, nullptr, &width, nullptr, &byte), MapGis::kFieldTimestamp);
  EXPECT_EQ(width, 16);
  EXPECT_EQ(byte, 9);
  // With two fields, 2 is the first index past the end.
  for (int outside : {2, -1}) {
    EXPECT_EQ(f.reader.GetFieldInfo(outside, name, &width, &word, &byte), MapGis::kNoTable) << outside;
  }
}

// "Name" and "place name" in GB2312 (code page 936), and the fixed name of a
// field without a word, "field name error".
const char kNameGb[] = "\xC3\xFB\xB3\xC6";
const wchar_t kNameWide[] = L"\u540D\u79F0";
const char kPlaceNameGb[] = "\xB5\xD8\xC3\xFB";
const wchar_t kPlaceNameWide[] = L"\u5730\u540D";
const wchar_t kUnnamed[] = L"\u5B57\u6BB5\u540D\u9519\u8BEF";

// Leading spaces are skipped, and the word then ends at a space, at a zero byte or after 20 bytes.
// If nothing is left, the host gets the fixed name kUnnamed, so a field never appears with an
// empty name.
TEST(Fields, TheHostSeesTheFirstWordOfTheStoredName) {
  MapGis::SetThreadCodePage(936);
  struct NameCase {
    // A std::string, because one stored name has a zero byte inside: 3 letters, the zero and 6
    // letters make the 10 bytes given, which a plain C string would cut at the zero.
    std::string stored;
    std::wstring seen;
  };
  const NameCase cases[] = {
      {"NAME", L"NAME"},
      {"   LEAD", L"LEAD"},
      {"FIRST  SECOND", L"FIRST"},
      {"ABCDEFGHIJKLMNOPQRST", L"ABCDEFGHIJKLMNOPQRST"},  // 20 bytes, no terminator
      {std::string("CUT\0HIDDEN", 10), L"CUT"},
      {kNameGb, kNameWide},
      {std::string(" ") + kPlaceNameGb + " x", kPlaceNameWide},
      {"     ", kUnnamed},
      {"", kUnnamed},
  };
  AttributeTableImage table;
  // One field per case, in order, so that field i belongs to cases[i].
  for (const NameCase& c : cases) table.AddField(c.stored, MapGis::kFieldByte, 1);
  OpenedFile f(FileWithTable(7, table));
  ASSERT_EQ(f.reader.GetFieldCount(), static_cast<MapGisLong>(sizeof cases / sizeof cases[0]));
  for (size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i) {
    wchar_t name[21];
    // Filled with a visible character first, so that a name written without its terminator does
    // not pass by luck.
    wmemset(name, L'#', 21);
    int type = f.reader.GetFieldInfo(static_cast<int>(i), name, nullptr, nullptr, nullptr);
    EXPECT_EQ(type, MapGis::kFieldByte) << i;
    EXPECT_EQ(std::wstring(name), cases[i].seen) << i;
  }
}

// The name asked for is cut to its first word just as the stored one is, so "  Road other words"
// finds the field stored as "ROAD  NAME".
TEST(Fields, AreFoundByTheirFirstWordWithoutRegardToCase) {
  MapGis::SetThreadCodePage(936);
  AttributeTableImage table;
  table.AddField("ROAD  NAME", MapGis::kFieldString, 8);
  table.AddField("Width", MapGis::kFieldFloat, 4);
  table.AddField(kNameGb, MapGis::kFieldString, 8);
  // The host sees this field as kUnnamed, yet looking up kUnnamed must give -1: the replacement is
  // for display and matches no field.
  table.AddField("    ", MapGis::kFieldByte, 1);
  // Index 4 cannot be reached by name, since the search stops at index 1.
  table.AddField("width", MapGis::kFieldFloat, 4);  // a second field of the same name
  OpenedFile f(FileWithTable(1, table));
  ASSERT_EQ(f.reader.GetFieldCount(), 5);
  struct Lookup {
    const wchar_t* name;
    MapGisLong index;
  };
  const Lookup lookups[] = {
      {L"road", 0},
      {L"  Road other words", 0},
      {L"NAME", -1},  // only the first word of a stored name counts
      {L"WIDTH", 1},  // the first of two matches
      {kNameWide, 2},
      {L"   ", -1},
      {L"", -1},
      {kUnnamed, -1},
      {L"missing", -1},
      {L"ROADROADROADROADROADROADROADROAD", -1},  // 32 characters
  };
  for (const Lookup& l : lookups) EXPECT_EQ(f.reader.GetFieldIndex(l.name), l.index) << l.index;
  EXPECT_EQ(f.reader.GetFieldIndex(nullptr), -1);
}

// ---- Values ----

TEST(Values, AFieldOutsideItsRecordReadsAsNothing) {
  AttributeTableImage table;
  table.AddField("A", MapGis::kFieldLong, 4);
  table.AddField("B", MapGis::kFieldLong, 4);
  table.AddRecord();
  table.Set<int32_t>(0, 0, 7);
  // The table is built whole first and then altered in its bytes, because the builder places the
  // fields itself.
  Bytes bytes = table.Build();
  // Field descriptions are 39 bytes each, so the second starts 39 bytes after the first. Within
  // it, the field's offset in the record is at byte 21 (32 bits) and its width at byte 25 (16
  // bits).
  const size_t secondField = AttributeTableImage::kFirstFieldAt + 39;
  bytes.Set<int32_t>(secondField + 21, 6);   // field B from offset 6: 3 bytes past the record
  VectorFileImage image(0);
  image.section(2) = bytes;
  OpenedFile f(image);
  ASSERT_EQ(f.reader.GetFieldCount(), 2);
  // Field A of the same record is not affected by the bad description of field B.
  EXPECT_EQ(f.reader.ReadLongAttribute(0, 0), 7);
  EXPECT_EQ(f.reader.ReadLongAttribute(0, 1), 0);
  EXPECT_EQ(f.reader.ReadBinareyAttribute(0, 1), nullptr);
  // The offset is put back inside the record, so that the negative width alone makes the field
  // unreadable.
  bytes.Set<int32_t>(secondField + 21, 1).Set<int16_t>(secondField + 25, -1);  // negative width
  image.section(2) = bytes;
  OpenedFile g(image);
  ASSERT_EQ(g.reader.GetFieldCount(), 2);
  EXPECT_STREQ(g.reader.ReadStringAttribute(0, 1), "");
}

TEST(Values, FieldsOfOneRecordCostOneRead) {
  OpenedFile f(FileWithTable(0, Table(3, 5)));
  ASSERT_EQ(f.reader.GetFieldCount(), 3);
  // This read fetches record 2 and keeps it; the fields that follow are taken from the kept copy.
  EXPECT_EQ(f.reader.ReadLongAttribute(2, 0), 200);
  // Any further read of the file would now fail.
  tp::InjectFault(tp::FaultKind::kRead, 1);
  EXPECT_EQ(f.reader.ReadLongAttribute(2, 1), 201);
  EXPECT_EQ(f.reader.ReadLongAttribute(2, 2), 202);
  EXPECT_EQ(f.reader.ReadLongAttribute(3, 2), 0);  // another record: read, and failed
  tp::ClearFaults();
}

// Since 0 and "" are also proper values, GetLastValueResult is how a host tells a stored zero from
// a failed read.
TEST(Values, ARecordThatCannotBeReadGivesNothingAndIsReadAgainNextTime) {
  OpenedFile f(FileWithTable(0, Table(3, 5)));
  ASSERT_EQ(f.reader.GetFieldCount(), 3);
  EXPECT_EQ(f.reader.GetLastValueResult(), MapGis::kSuccess);
  EXPECT_EQ(f.reader.ReadLongAttribute(1, 1), 101);
  EXPECT_EQ(f.reader.GetLastValueResult(), MapGis::kSuccess);
  tp::InjectFault(tp::FaultKind::kRead, 1);
  EXPECT_EQ(f.reader.ReadLongAttribute(4, 1), 0);  // not the 101 of the record before
  EXPECT_EQ(f.reader.GetLastValueResult(), MapGis::kOutOfRange);  // told, not silent
  tp::ClearFaults();
  // The failed record must not have been marked as the current one, or this call would answer from
  // a buffer that was never filled.
  EXPECT_EQ(f.reader.ReadLongAttribute(4, 1), 401);
  EXPECT_EQ(f.reader.GetLastValueResult(), MapGis::kSuccess);
  // Records run from 0 to 4 and fields from 0 to 2. A record past the end is kOutOfRange, while a
  // field past the end is kNoTable.
  EXPECT_EQ(f.reader.ReadLongAttribute(5, 1), 0);
  EXPECT_EQ(f.reader.GetLastValueResult(), MapGis::kOutOfRange);
  EXPECT_EQ(f.reader.ReadLongAttribute(0, 3), 0);
  EXPECT_EQ(f.reader.GetLastValueResult(), MapGis::kNoTable);
  // Closing clears the last result, so an old failure is not reported for the next file.
  f.reader.Close();
  EXPECT_EQ(f.reader.GetLastValueResult(), MapGis::kSuccess);
}

TEST(Values, ATextStaysValidUntilTheNextValueRead) {
  OpenedFile f(FileWithTable(0, ValueTable()));
  ASSERT_EQ(f.reader.GetFieldCount(), kValueFieldCount);
  const char* text = f.reader.ReadStringAttribute(0, kString);
  // Neither call may touch the buffer that the text points into. Another value read may, so a host
  // copies a text it wants to keep.
  f.reader.GetFieldInfo(0, nullptr, nullptr, nullptr, nullptr);
  f.reader.GetFieldIndex(L"STR");
  EXPECT_STREQ(text, "AB");
}

// The protected steps behind the value reads, as a derived reader uses them.
class AttributeReader : public MapGis::MapGis_Reader {
 public:
  using MapGis_Reader::ReadAttribute;
  using MapGis_Reader::ReadCurrentRecord;
  using MapGis_Reader::ReadFieldInfo;
};

// The type passed by the caller decides about trimming: the same field is asked for three ways,
// and only the binary one keeps the spaces around AB.
TEST(Values, ReadAttributeTrimsOnlyStringAndTextTypes) {
  TempFile file("values.wl");
  FileWithTable(0, ValueTable()).WriteTo(file);
  AttributeReader reader;
  ASSERT_EQ(reader.Open(file.path()), MapGis::kSuccess);
  EXPECT_EQ(reader.ReadAttribute(0, kString, MapGis::kFieldString), nullptr);  // table not loaded yet
  EXPECT_EQ(reader.ReadCurrentRecord(), MapGis::kOutOfRange);                   // no record current
  ASSERT_EQ(reader.ReadFieldInfo(), MapGis::kSuccess);
  // A second load is harmless and reports success again.
  EXPECT_EQ(reader.ReadFieldInfo(), MapGis::kSuccess);
  EXPECT_STREQ(static_cast<const char*>(reader.ReadAttribute(0, kString, MapGis::kFieldString)), "AB");
  EXPECT_STREQ(static_cast<const char*>(reader.ReadAttribute(0, kString, MapGis::kFieldText)), "AB");
  const void* raw = reader.ReadAttribute(0, kString, MapGis::kFieldBinary);
  EXPECT_STREQ(static_cast<const char*>(raw), "  AB      ");
  // The value reads above have made a record current, so it can now be read again by itself.
  EXPECT_EQ(reader.ReadCurrentRecord(), MapGis::kSuccess);
}

}  // namespace
