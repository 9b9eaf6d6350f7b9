// What every reader does alike from one file to the next: a file that is
// missing or cut short, a head that cannot be read, a second file opened in
// place of the first, a reader moved to another. The held readers' topology
// records are checked where they have them.
#include <gtest/gtest.h>

#include <type_traits>
#include <utility>

#include "held_reader_test_support.h"
#include "platform/fault_injection.h"
#include "terralith/errors.h"

using namespace terralith::testing;
namespace tp = terralith::platform;

namespace {

// The fixture holds nothing; it only lets each test body below run once per reader type, which the
// body sees as TypeParam.
template <typename Reader>
class SharedOpening : public ::testing::Test {};
TYPED_TEST_SUITE(SharedOpening, AllReaders, AllReaderNames);

// True for MapGis_FastReader and MapGis_MemReader. It is used with if constexpr, so calls in the
// branch not taken are never instantiated and need not exist in that reader.
template <typename Reader>
constexpr bool kHeldReader = !std::is_same_v<Reader, MapGis::MapGis_Reader>;

// ReadHeadInfo is protected in every reader.
template <typename Reader>
struct HeadRereader : Reader {
  using Reader::ReadHeadInfo;
};

TYPED_TEST(SharedOpening, AMissingOrTruncatedFileIsReported) {
  HeadRereader<TypeParam> reader;
  // Nothing is written under this name, so Open has a path but finds no file.
  TempFile missing("missing.wl");
  MapGis::ClearLastError();
  EXPECT_EQ(reader.Open(missing.path()), MapGis::kCannotOpen);
  EXPECT_EQ(MapGis::LastErrorCategory(), MapGis::ErrorCategory::kFileSystem);
  EXPECT_EQ(reader.ReadHeadInfo(), MapGis::kOutOfRange);  // no file is held
  // The casts pick the wide or the narrow overload, between which a bare nullptr would be
  // ambiguous.
  EXPECT_EQ(reader.Open(static_cast<const wchar_t*>(nullptr)), MapGis::kCannotOpen);
  EXPECT_EQ(reader.Open(static_cast<const char*>(nullptr)), MapGis::kCannotOpen);
  // The byte 0xFF occurs in no valid UTF-8 text, so the path cannot be converted.
  EXPECT_EQ(reader.Open("not UTF-8 \xFF"), MapGis::kCannotOpen);

  VectorFileImage image(MapGis::kLineFile);
  image.AddLine({{1, 1}, {2, 2}});
  Bytes whole = image.Build();
  struct Cut {
    const char* name;
    size_t size;
  };
  // Each size ends the file at a later stage of opening. All of them give kOutOfRange, unlike a
  // missing file, which gives kCannotOpen.
  const Cut cuts[] = {
      {"empty", 0}, {"half a head", 10}, {"head only", 20}, {"projection cut", 200},
      {"no control point locator", 595}, {"directory cut", 700},
  };
  for (const Cut& cut : cuts) {
    Bytes bytes;
    bytes.PutRaw(whole.data().data(), cut.size);
    OpenedWith<TypeParam> f(bytes);
    EXPECT_EQ(f.opened, MapGis::kOutOfRange) << cut.name;
    EXPECT_EQ(f.reader.ReadArcInfo(0, nullptr, nullptr), MapGis::kOutOfRange) << cut.name;
    EXPECT_EQ(f.reader.GetTicInfo(0, nullptr), MapGis::kOutOfRange) << cut.name;
    if constexpr (kHeldReader<TypeParam>) {
      EXPECT_EQ(f.reader.GetTicCount(), 0) << cut.name;
      EXPECT_EQ(f.reader.GetTopoInfo(0, nullptr), MapGis::kOutOfRange) << cut.name;
    } else {
      // The start value -5 shows that GetInfo writes a count of 0 even when no file is held.
      int count = -5;
      EXPECT_EQ(f.reader.GetInfo(&count, nullptr, nullptr), 0) << cut.name;
      EXPECT_EQ(count, 0) << cut.name;
    }
  }
}

TYPED_TEST(SharedOpening, EveryFailedReadOfTheHeadIsReportedAndTheReaderStaysUsable) {
  VectorFileImage image(MapGis::kLineFile);
  image.AddLine({{3, 4}, {5, 6}});
  TempFile file("faults.wl");
  image.WriteTo(file);
  // One reader goes through all four failed opens and the final good one, so anything left behind
  // by a failure would surface in a later step.
  TypeParam reader;
  // Head, fixed area, control point locator and directory: four reads.
  for (unsigned nth = 1; nth <= 4; ++nth) {
    MapGis::ClearLastError();
    tp::InjectFault(tp::FaultKind::kRead, nth);
    EXPECT_EQ(reader.Open(file.path()), MapGis::kOutOfRange) << nth;
    EXPECT_EQ(MapGis::LastErrorCategory(), MapGis::ErrorCategory::kFileSystem) << nth;
    // Cleared before the next call, so that its kOutOfRange comes from the reader holding no file
    // and not from an injected fault.
    tp::ClearFaults();
    EXPECT_EQ(reader.ReadArcInfo(0, nullptr, nullptr), MapGis::kOutOfRange) << nth;
  }
  ASSERT_EQ(reader.Open(file.path()), MapGis::kSuccess);
  EXPECT_EQ(reader.ReadArcInfo(0, nullptr, nullptr), MapGis::kSuccess);
}

TYPED_TEST(SharedOpening, ASecondFileReplacesEverythingLoadedFromTheFirst) {
  VectorFileImage first(MapGis::kLineFile);
  first.AddLine({{1, 1}, {2, 2}});
  first.section(2) = LongTable("A", 1, 1, 100).Build();
  first.section(3) = TopologySection(2);
  VectorFileImage second(MapGis::kLineFile);
  second.AddLine({{7, 7}, {8, 8}, {9, 9}});
  second.AddLine({{0, 0}});
  second.section(2) = LongTable("B", 2, 2, 200).Build();
  second.section(3) = TopologySection(3);
  TempFile a("first.wl"), b("second.wl");
  first.WriteTo(a);
  second.WriteTo(b);

  TypeParam reader;
  ASSERT_EQ(reader.Open(a.path()), MapGis::kSuccess);
  MapGis::MAPGIS_LineInfo rec;
  ASSERT_EQ(reader.ReadArcInfo(0, &rec, nullptr), MapGis::kSuccess);
  EXPECT_EQ(int32_t(rec.pointCount), 2);
  // Asking for the field count loads the table, which has to happen before attributes can be read.
  // The table and the topology are loaded from the first file on purpose, so that the second Open
  // has something to replace.
  ASSERT_EQ(reader.GetFieldCount(), 1);
  EXPECT_EQ(reader.ReadLongAttribute(0, 0), 100);
  if constexpr (kHeldReader<TypeParam>) EXPECT_EQ(reader.GetTopoInfo(1, nullptr), MapGis::kSuccess);

  ASSERT_EQ(reader.Open(b.path()), MapGis::kSuccess);
  ASSERT_EQ(reader.ReadArcInfo(0, &rec, nullptr), MapGis::kSuccess);
  EXPECT_EQ(int32_t(rec.pointCount), 3);
  EXPECT_EQ(reader.ReadArcInfo(1, &rec, nullptr), MapGis::kSuccess);
  // GetFieldInfo does not load a table itself, so kNoTable also proves that the first file's table
  // was dropped.
  EXPECT_EQ(reader.GetFieldInfo(0, nullptr, nullptr, nullptr, nullptr), MapGis::kNoTable);  // not loaded yet
  ASSERT_EQ(reader.GetFieldCount(), 2);
  EXPECT_EQ(reader.ReadLongAttribute(0, 0), 200);
  EXPECT_EQ(reader.ReadLongAttribute(1, 1), 211);
  if constexpr (kHeldReader<TypeParam>) {
    MapGis::MAPGIS_Topology topo;
    ASSERT_EQ(reader.GetTopoInfo(2, &topo), MapGis::kSuccess);
    EXPECT_EQ(topo.bytes[0], 32);
  }

  reader.Close();
  EXPECT_EQ(reader.ReadArcInfo(0, &rec, nullptr), MapGis::kOutOfRange);
  // The same read gave 200 before Close; without a table it gives 0.
  EXPECT_EQ(reader.ReadLongAttribute(0, 0), 0);
  if constexpr (kHeldReader<TypeParam>) {
    EXPECT_EQ(reader.GetTopoInfo(0, nullptr), MapGis::kOutOfRange);
    EXPECT_EQ(reader.GetShapeType(), -1);
  }
  reader.Close();  // closing twice does nothing
}

// Both the move constructor and the move assignment must hand over the open file. The reader moved
// from must act like one that was never opened, which includes being able to open a file again.
TYPED_TEST(SharedOpening, AMovedReaderKeepsTheFileAndTheOldOneStartsAgain) {
  VectorFileImage image(MapGis::kLineFile);
  image.AddLine({{1, 1}});
  OpenedWith<TypeParam> f(image);
  ASSERT_EQ(f.opened, MapGis::kSuccess);
  TypeParam moved(std::move(f.reader));
  EXPECT_EQ(moved.ReadArcInfo(0, nullptr, nullptr), MapGis::kSuccess);
  EXPECT_EQ(f.reader.ReadArcInfo(0, nullptr, nullptr), MapGis::kOutOfRange);
  // The reader opens the same path again while the moved one still holds it, so the two must work
  // side by side.
  EXPECT_EQ(f.reader.Open(f.file.path()), MapGis::kSuccess);
  EXPECT_EQ(f.reader.ReadArcInfo(0, nullptr, nullptr), MapGis::kSuccess);
  TypeParam assigned;
  assigned = std::move(moved);
  EXPECT_EQ(assigned.ReadArcInfo(0, nullptr, nullptr), MapGis::kSuccess);
  static_assert(!std::is_copy_constructible_v<TypeParam> && !std::is_copy_assignable_v<TypeParam>,
                "a reader owns its file and buffers");
}

}  // namespace
