// Attributes through the buffered and the in-memory reader (the typed reads,
// as every reader makes them, are in shared_attribute_test.cpp): all records
// of a table read with one read, counts that report why a table cannot be
// loaded, the buffered reader's choice of table and its letting go of it,
// the in-memory reader's table by file kind, and the protected steps behind
// the value reads.
#include <gtest/gtest.h>

#include <string.h>

#include "held_reader_test_support.h"
#include "platform/fault_injection.h"
#include "value_table.h"

using namespace terralith::testing;
namespace tp = terralith::platform;

namespace {

// Checks when attribute tables are loaded, held, dropped and chosen. The typed tests run the same
// steps on every reader in HeldReaders; the plain ones pin down what MapGis_FastReader and
// MapGis_MemReader do differently. A test builds a file image, opens a reader on it and calls a
// count to load the table's description; the first value read then brings in the records. Armed
// faults show where a file access happens, so a fault is set after the loading that must succeed
// and cleared before the next step that may read.
template <typename Reader>
class HeldAttributes : public ::testing::Test {};
TYPED_TEST_SUITE(HeldAttributes, HeldReaders, HeldReaderNames);

VectorFileImage LineFileWithTable(const AttributeTableImage& table) {
  VectorFileImage image(MapGis::kLineFile);
  image.AddLine({{1, 1}});
  image.section(2) = table.Build();
  return image;
}

TYPED_TEST(HeldAttributes, AllRecordsAreReadWithOneReadAndValuesThenCostNoFileAccess) {
  // LongTable takes a name prefix, the fields, the records and a base. A cell holds base + 10 *
  // record + field, so record 2, field 0 is 20 here.
  OpenedWith<TypeParam> f(LineFileWithTable(LongTable("F", 3, 5, 0)));
  ASSERT_EQ(f.reader.GetFieldCount(), 3);
  // The second read from here would fail, so the value is right only if the five records come in
  // with at most one read. The fault set after it leaves no read at all to the loops.
  tp::InjectFault(tp::FaultKind::kRead, 2);
  EXPECT_EQ(f.reader.ReadLongAttribute(2, 0), 20);
  tp::InjectFault(tp::FaultKind::kRead, 1);
  for (int r = 0; r < 5; ++r) {
    for (int c = 0; c < 3; ++c) EXPECT_EQ(f.reader.ReadLongAttribute(r, c), 10 * r + c) << r << " " << c;
  }
  EXPECT_EQ(f.reader.ReadLongAttribute(1, 1), 11);  // back and forth, still from memory
  tp::ClearFaults();
}

TYPED_TEST(HeldAttributes, RecordsThatCannotBeHadGiveNothingAndAreTriedAgain) {
  for (tp::FaultKind kind : {tp::FaultKind::kRead, tp::FaultKind::kAlloc}) {
    OpenedWith<Exposed<TypeParam>> g(LineFileWithTable(LongTable("F", 3, 5, 0)));
    ASSERT_EQ(g.reader.GetFieldCount(), 3);
    tp::InjectFault(kind, 1);
    // Record 4, field 1 holds 41, so the 0 can only be the failure. A cell that stores 0, such as
    // (0, 0), would prove nothing.
    EXPECT_EQ(g.reader.ReadLongAttribute(4, 1), 0);
    // A value read cannot tell a stored 0 from a failure. The last value result can, and it keeps
    // a failed read apart from a failed allocation.
    EXPECT_EQ(g.reader.GetLastValueResult(),
              kind == tp::FaultKind::kRead ? MapGis::kOutOfRange : MapGis::kOutOfMemory);
    tp::ClearFaults();
    EXPECT_EQ(g.reader.GetCurrentRecord(), MapGis::kOutOfRange);  // nothing current after the failure
    EXPECT_EQ(g.reader.ReadLongAttribute(4, 1), 41);
    EXPECT_EQ(g.reader.GetLastValueResult(), MapGis::kSuccess);
    EXPECT_EQ(g.reader.GetCurrentRecord(), MapGis::kSuccess);
  }
}

TYPED_TEST(HeldAttributes, CountsReportWhyATableCannotBeLoaded) {
  struct TableCase {
    const char* name;
    void (*change)(VectorFileImage&);
    MapGisLong expected;
  };
  // The first signature is at byte 0, the second at 320, the field count at 322 and the record
  // count at 324. A missing table or signature means no table; a size that does not fit means out
  // of range.
  const TableCase cases[] = {
      {"no table", [](VectorFileImage& i) { i.section(2) = Bytes(); }, MapGis::kNoTable},
      {"first signature wrong", [](VectorFileImage& i) { i.section(2).Set<uint8_t>(0, 0x61); },
       MapGis::kNoTable},
      {"second signature missing", [](VectorFileImage& i) { i.section(2).Set<uint16_t>(320, 0); },
       MapGis::kNoTable},
      {"more fields than the section holds", [](VectorFileImage& i) { i.section(2).Set<int16_t>(322, 999); },
       MapGis::kOutOfRange},
      {"more records than the section holds",
       [](VectorFileImage& i) { i.section(2).Set<int32_t>(324, 1 << 30); }, MapGis::kOutOfRange},
      {"a head cut short", [](VectorFileImage& i) { i.entryOverrides[2] = {4000, 100, -1}; },
       MapGis::kOutOfRange},
  };
  for (const TableCase& c : cases) {
    VectorFileImage image = LineFileWithTable(LongTable("F", 3, 5, 0));
    c.change(image);
    Bytes bytes = image.Build();
    // Makes the file reach 4000 + 100, so that the cut-short head lies inside the file and its own
    // length of 100 is what gets refused.
    bytes.PadTo(4100);
    OpenedWith<TypeParam> f(bytes);
    ASSERT_EQ(f.opened, MapGis::kSuccess) << c.name;
    EXPECT_EQ(f.reader.GetFieldCount(), c.expected) << c.name;
    EXPECT_EQ(f.reader.GetRecordCount(), c.expected) << c.name;
    EXPECT_EQ(f.reader.CheckAttributeTable(), c.expected) << c.name;
    EXPECT_EQ(f.reader.GetFieldInfo(0, nullptr, nullptr, nullptr, nullptr), MapGis::kNoTable) << c.name;
    EXPECT_EQ(f.reader.GetFieldIndex(L"F0"), -1) << c.name;
    EXPECT_EQ(f.reader.ReadLongAttribute(0, 0), 0) << c.name;
  }
  OpenedWith<TypeParam> whole(LineFileWithTable(LongTable("F", 3, 5, 0)));
  // No count is called on this reader, so the 41 below shows that a successful check also loads
  // the table.
  EXPECT_EQ(whole.reader.CheckAttributeTable(), MapGis::kSuccess);
  EXPECT_EQ(whole.reader.ReadLongAttribute(4, 1), 41);
  TypeParam unopened;
  EXPECT_EQ(unopened.CheckAttributeTable(), MapGis::kOutOfRange);
  EXPECT_EQ(unopened.GetFieldCount(), MapGis::kOutOfRange);
  EXPECT_EQ(unopened.GetRecordCount(), MapGis::kOutOfRange);
}

TYPED_TEST(HeldAttributes, AFailedLoadIsTriedAgainByTheNextCount) {
  OpenedWith<TypeParam> f(LineFileWithTable(LongTable("F", 3, 5, 0)));
  // The fault falls on the first read of the load. The failure must not be remembered, or the
  // counts after it would go on failing.
  tp::InjectFault(tp::FaultKind::kRead, 1);
  EXPECT_EQ(f.reader.GetFieldCount(), MapGis::kOutOfRange);
  tp::ClearFaults();
  EXPECT_EQ(f.reader.GetFieldCount(), 3);
  EXPECT_EQ(f.reader.GetRecordCount(), 5);
}

TYPED_TEST(HeldAttributes, FieldDescriptionsAreThoseOfTheLoadedTableAndLoadNothing) {
  AttributeTableImage table;
  // Leading blanks are skipped and the name ends at the next blank, which leaves ROAD. The
  // negative numbers show that signs survive the widening to int.
  table.AddField("  ROAD  NAME", MapGis::kFieldString, 200, -3, -2);
  table.AddField("    ", MapGis::kFieldByte, 1);
  table.AddRecord();
  OpenedWith<TypeParam> f(LineFileWithTable(table));
  EXPECT_EQ(f.reader.GetFieldInfo(0, nullptr, nullptr, nullptr, nullptr), MapGis::kNoTable);
  EXPECT_EQ(f.reader.GetFieldIndex(L"road"), -1);
  ASSERT_EQ(f.reader.GetFieldCount(), 2);
  wchar_t name[21];
  int width = 0, word = 0, byte = 0;
  EXPECT_EQ(f.reader.GetFieldInfo(0, name, &width, &word, &byte), MapGis::kFieldString);
  EXPECT_EQ(std::wstring(name), L"ROAD");
  EXPECT_EQ(width, 200);
  EXPECT_EQ(word, -3);
  EXPECT_EQ(byte, -2);
  EXPECT_EQ(f.reader.GetFieldInfo(1, name, nullptr, nullptr, nullptr), MapGis::kFieldByte);
  EXPECT_EQ(std::wstring(name), L"\u5B57\u6BB5\u540D\u9519\u8BEF");
  EXPECT_EQ(f.reader.GetFieldInfo(2, name, nullptr, nullptr, nullptr), MapGis::kNoTable);
  // The searched name is cut at its blank too and compared without regard to case, so it finds
  // ROAD. NAME finds nothing, as that part of the stored name was dropped.
  EXPECT_EQ(f.reader.GetFieldIndex(L"Road other"), 0);
  EXPECT_EQ(f.reader.GetFieldIndex(L"NAME"), -1);
}

TYPED_TEST(HeldAttributes, ATableFileNeedsNoChoiceOfTable) {
  VectorFileImage image(MapGis::kTableFile);
  // A table file keeps its table in section 0. With base 700, record 3, field 1 holds 700 + 30 + 1
  // = 731.
  image.section(0) = LongTable("T", 2, 4, 700).Build();
  OpenedWith<TypeParam> f(image);
  EXPECT_EQ(f.reader.GetFieldCount(), 2);
  EXPECT_EQ(f.reader.GetRecordCount(), 4);
  EXPECT_EQ(f.reader.ReadLongAttribute(3, 1), 731);
}

TYPED_TEST(HeldAttributes, TheProtectedStepsBehindTheValueReads) {
  OpenedWith<Exposed<TypeParam>> f(LineFileWithTable(ValueTable()));
  auto& r = f.reader;
  EXPECT_EQ(r.ReadRecordAll(), MapGis::kNoTable);  // no table loaded yet
  EXPECT_EQ(r.GetCurrentRecord(), MapGis::kOutOfRange);
  EXPECT_EQ(r.ReadAttribute(0, kString, MapGis::kFieldString), nullptr);
  // The readers take different arguments for this step. The choice is made at compile time, so the
  // call that does not suit TypeParam is never instantiated.
  if constexpr (kIsFast<TypeParam>) {
    ASSERT_EQ(r.ReadFieldInfo(0), MapGis::kSuccess);
  } else {
    ASSERT_EQ(r.ReadFieldInfo(), MapGis::kSuccess);
  }
  EXPECT_EQ(r.GetCurrentRecord(), MapGis::kOutOfRange);  // no record is current
  ASSERT_EQ(r.ReadRecordAll(), MapGis::kSuccess);
  tp::InjectFault(tp::FaultKind::kRead, 1);
  EXPECT_EQ(r.ReadRecordAll(), MapGis::kSuccess);  // once loaded, at once
  tp::ClearFaults();
  EXPECT_STREQ(static_cast<const char*>(r.ReadAttribute(0, kString, MapGis::kFieldString)), "AB");
  EXPECT_STREQ(static_cast<const char*>(r.ReadAttribute(0, kString, MapGis::kFieldText)), "AB");
  // Read as string or text, the field loses the blanks on both sides; as binary it keeps its full
  // width, here 2 blanks, AB and 6 blanks.
  EXPECT_STREQ(static_cast<const char*>(r.ReadAttribute(0, kString, MapGis::kFieldBinary)), "  AB      ");
  EXPECT_EQ(r.GetCurrentRecord(), MapGis::kSuccess);
}

// ---- The buffered reader chooses its table ----

VectorFileImage PolygonFile() { return PolygonFileWithTables(); }

// Size and base tell which table answers: the polygons' has 4 fields, 1 record and base 9000, the
// arcs' 2 fields, 2 records and base 1000. With no choice made the polygons' table is used; 0
// selects the arcs' and 2 goes back.
TEST(FastTables, APolygonFileGivesItsPolygonsTableOrItsArcsTable) {
  OpenedWith<MapGis_FastReader> f(PolygonFile());
  EXPECT_EQ(f.reader.GetFieldCount(), 4);
  EXPECT_EQ(f.reader.GetRecordCount(), 1);
  f.reader.SetAttributeType(0);
  EXPECT_EQ(f.reader.GetFieldCount(), 2);
  EXPECT_EQ(f.reader.GetRecordCount(), 2);
  EXPECT_EQ(f.reader.ReadLongAttribute(0, 0), 1000);  // the first arc's first field, from section 2
  wchar_t name[21];
  EXPECT_EQ(f.reader.GetFieldInfo(1, name, nullptr, nullptr, nullptr), MapGis::kFieldLong);
  EXPECT_EQ(std::wstring(name), L"ARC1");
  f.reader.SetAttributeType(2);
  EXPECT_EQ(f.reader.GetFieldCount(), 4);
  EXPECT_EQ(f.reader.ReadLongAttribute(0, 3), 9003);
}

TEST(FastTables, AKindTheFileDoesNotHaveChangesNothingButDropsTheLoadedTable) {
  OpenedWith<MapGis_FastReader> f(PolygonFile());
  f.reader.SetAttributeType(0);
  ASSERT_EQ(f.reader.GetFieldCount(), 2);
  EXPECT_EQ(f.reader.ReadLongAttribute(1, 1), 1011);
  // Kind 1 is refused for a polygon file, but the call still has a cost: the descriptions and
  // values held until now are gone.
  f.reader.SetAttributeType(1);
  EXPECT_EQ(f.reader.GetFieldInfo(0, nullptr, nullptr, nullptr, nullptr), MapGis::kNoTable);
  EXPECT_EQ(f.reader.GetFieldIndex(L"ARC0"), -1);
  EXPECT_EQ(f.reader.ReadLongAttribute(1, 1), 0);
  // The arcs' table is still the one in use: the next count loads it again.
  EXPECT_EQ(f.reader.GetFieldCount(), 2);
  EXPECT_EQ(f.reader.ReadLongAttribute(1, 1), 1011);
}

TEST(FastTables, RecordZeroReadAgainAfterSwitchingTablesComesFromTheNewTable) {
  OpenedWith<MapGis_FastReader> f(PolygonFile());
  ASSERT_EQ(f.reader.GetFieldCount(), 4);
  EXPECT_EQ(f.reader.ReadLongAttribute(0, 0), 9000);
  f.reader.SetAttributeType(0);
  // No count stands between the switch and this read: an accepted choice is enough, while after a
  // refused one values stay 0 until a count. A record 0 still held as current would give 9000.
  EXPECT_EQ(f.reader.ReadLongAttribute(0, 0), 1000);
  f.reader.SetAttributeType(2);
  EXPECT_EQ(f.reader.ReadLongAttribute(0, 0), 9000);
}

// A file of the given kind with a table in each section that holds one in
// some kind: 2 (2 fields), 5 (3 fields) and 9 (4 fields); a table file's own
// table (5 fields) in section 0.
VectorFileImage FileWithEveryTable(uint16_t kind) {
  VectorFileImage image(kind);
  if (kind == MapGis::kTableFile) {
    image.section(0) = LongTable("T", 5, 1, 0).Build();
  } else {
    image.section(2) = LongTable("A", 2, 1, 0).Build();
    image.section(5) = LongTable("B", 3, 1, 0).Build();
    image.section(9) = LongTable("C", 4, 1, 0).Build();
  }
  return image;
}

TEST(FastTables, EachFileKindOffersItsOwnTables) {
  struct Choice {
    uint16_t kind;
    int tableKind;
    MapGisLong fields;  // after SetAttributeType(tableKind)
  };
  // The number of fields names the section that answered: 2 for section 2, 3 for section 5, 4 for
  // section 9, 5 for section 0. A kind the file lacks leaves the default in use, so {4, 1, 3}
  // reaches the nodes' table, while {4, 2, 2} stays with the arcs' and {2, 1, 4} with the
  // polygons'.
  const Choice choices[] = {
      {0, 0, 2}, {0, 1, 2}, {0, 2, 2},  {0, 7, 2},  {1, 1, 2}, {1, 0, 2},  {1, 2, 2},
      {2, 2, 4}, {2, 0, 2}, {2, 1, 4},  {2, 7, 4},  {4, 0, 2}, {4, 1, 3},  {4, 2, 2},
      {4, 7, 2}, {7, 7, 5}, {7, 0, 5},  {7, 1, 5},  {0, 3, 2}, {4, -1, 2}, {2, 99, 4},
  };
  for (const Choice& c : choices) {
    OpenedWith<MapGis_FastReader> f(FileWithEveryTable(c.kind));
    f.reader.SetAttributeType(c.tableKind);
    EXPECT_EQ(f.reader.GetFieldCount(), c.fields) << c.kind << " " << c.tableKind;
  }
}

TEST(FastTables, ClearAttrBufferLetsGoOfTheTableButNotOfTheChoice) {
  TempFile file("clear.wp");
  PolygonFile().WriteTo(file);
  class Clearing : public MapGis_FastReader {
   public:
    using MapGis_FastReader::ClearAttrBuffer;
  } reader;
  ASSERT_EQ(reader.Open(file.path()), MapGis::kSuccess);
  reader.SetAttributeType(0);
  ASSERT_EQ(reader.GetFieldCount(), 2);
  ASSERT_EQ(reader.ReadLongAttribute(0, 1), 1001);
  reader.ClearAttrBuffer();
  EXPECT_EQ(reader.GetFieldInfo(0, nullptr, nullptr, nullptr, nullptr), MapGis::kNoTable);
  // A value read does not bring a dropped table back by itself; it gives 0 until a count has run.
  EXPECT_EQ(reader.ReadLongAttribute(0, 0), 0);
  EXPECT_EQ(reader.GetFieldCount(), 2);  // the arcs' table again
  // The count above loaded the description but not the records, so the next value read must go to
  // the file and meets the fault.
  tp::InjectFault(tp::FaultKind::kRead, 1);
  EXPECT_EQ(reader.ReadLongAttribute(1, 0), 0);  // its records are read again
  tp::ClearFaults();
  EXPECT_EQ(reader.ReadLongAttribute(1, 0), 1010);
}

// ---- The in-memory reader's table follows from the file's kind ----

TEST(MemTables, EachFileKindHasOneTable) {
  struct KindTable {
    uint16_t kind;
    MapGisLong fields;
  };
  // Kind 4 gives the 3 fields of section 5, the nodes' table, where the buffered reader starts
  // with the arcs' table in section 2 for the same file.
  const KindTable cases[] = {{0, 2}, {1, 2}, {2, 4}, {4, 3}, {7, 5}};
  for (const KindTable& c : cases) {
    OpenedWith<MapGis_MemReader> f(FileWithEveryTable(c.kind));
    EXPECT_EQ(f.reader.GetFieldCount(), c.fields) << c.kind;
    EXPECT_EQ(f.reader.GetRecordCount(), 1) << c.kind;
  }
}

}  // namespace
