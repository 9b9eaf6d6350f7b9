// Small hostile files that would make a read cost far more than the file
// holds, through all three readers: a polygon whose vertex total dwarfs its
// arcs, a record count the file cannot hold, and a zero-width value in
// records of no bytes. Each is refused (or read) at once, with the reason.
#include <gtest/gtest.h>

#include <limits.h>
#include <stddef.h>

#include <string>

#include "platform/fault_injection.h"
#include "reader_test_support.h"
#include "terralith/errors.h"
#include "terralith/fast_reader.h"
#include "terralith/mem_reader.h"

using namespace terralith::testing;
namespace tp = terralith::platform;

namespace {

template <typename Reader>
class HostileSizes : public ::testing::Test {};
TYPED_TEST_SUITE(HostileSizes, AllReaders, AllReaderNames);

void ExpectDamaged(MapGisLong result, MapGisLong code, const std::string& what) {
  EXPECT_EQ(result, code) << what;
  EXPECT_EQ(MapGis::LastErrorCategory(), MapGis::ErrorCategory::kDamagedFile) << what;
  EXPECT_STRNE(MapGis::LastErrorMessage(), "") << what;
}

// Vertex totals far beyond the points of the listed arcs, in a file padded
// so that its size alone would allow them.
TYPED_TEST(HostileSizes, VertexTotalIsBoundByTheListedArcs) {
  VectorFileImage image(MapGis::kPolygonFile);
  image.AddLine({{0, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 0}});
  image.AddPolygon({6, 1});        // sound: the arc's five points
  image.AddPolygon({8, 1});        // two (0, 0) vertices more than the arc fills, as files may leave
  image.AddPolygon({60002, 1});    // 60001 vertices from an arc of five
  image.AddPolygon({60003, 1, 0, 1});
  image.section(1).PutZeros(size_t{1} << 20);  // 65536 vertices' worth of bytes
  OpenedWith<TypeParam> f(image);
  ASSERT_EQ(f.opened, MapGis::kSuccess);

  auto sound = NewGeometry();
  EXPECT_EQ(f.reader.ReadPolygonInfo(0, nullptr, sound.get()), MapGis::kSuccess);
  EXPECT_EQ(sound->pointCount, 5);
  auto padded = NewGeometry();
  EXPECT_EQ(f.reader.ReadPolygonInfo(1, nullptr, padded.get()), MapGis::kSuccess);
  EXPECT_EQ(padded->pointCount, 7);

  for (int i : {2, 3}) {
    auto g = NewGeometry();
    MapGis::ClearLastError();
    ExpectDamaged(f.reader.ReadPolygonInfo(i, nullptr, g.get()), MapGis::kOutOfRange,
                  "polygon " + std::to_string(i));
    EXPECT_EQ(g->pointCount, 0) << "polygon " << i << ": the geometry is left untouched";
    EXPECT_EQ(g->x, nullptr);
  }
  // The record itself is still handed out.
  MapGis::MAPGIS_RegInfo rec;
  EXPECT_EQ(f.reader.ReadPolygonInfo(2, &rec, nullptr), MapGis::kSuccess);
}

// A point file that declares 2^31 - 1 records: the first read finds that
// the file cannot hold them; every later read fails at once with the same
// code and reason, without going to the file again.
TYPED_TEST(HostileSizes, RecordCountBeyondTheFileFailsOnceAndStays) {
  VectorFileImage image(MapGis::kPointFile);
  image.AddPoint(1, 2);
  image.counts.featureRecords = INT_MAX;
  OpenedWith<TypeParam> f(image);
  ASSERT_EQ(f.opened, MapGis::kSuccess);

  MapGis::ClearLastError();
  ExpectDamaged(f.reader.ReadPointInfo(0, nullptr, nullptr), MapGis::kOutOfRange, "first read");
  const std::string reason = MapGis::LastErrorMessage();

  for (int i : {0, 1000, INT_MAX - 2}) {
    MapGis::ClearLastError();
    tp::InjectFault(tp::FaultKind::kRead, 1);
    ExpectDamaged(f.reader.ReadPointInfo(i, nullptr, nullptr), MapGis::kOutOfRange, "later read");
    EXPECT_TRUE(tp::FaultPending(tp::FaultKind::kRead)) << "point " << i << ": the file was read again";
    tp::ClearFaults();
    EXPECT_EQ(MapGis::LastErrorMessage(), reason);
  }

  // Close forgets it: the same file opened anew fails anew, a sound one reads.
  f.reader.Close();
  VectorFileImage sound(MapGis::kPointFile);
  sound.AddPoint(1, 2);
  f.file.Write(sound.Build());
  ASSERT_EQ(f.reader.Open(f.file.path()), MapGis::kSuccess);
  MapGis::MAPGIS_PntInfo point;
  EXPECT_EQ(f.reader.ReadPointInfo(0, &point, nullptr), MapGis::kSuccess);
  const double x = point.x;
  EXPECT_EQ(x, 1.0);
}

// Records of length 0 hold no bytes at all; a zero-width field at their
// start reads as an empty text (the reader once handed memcpy a null record).
TYPED_TEST(HostileSizes, ZeroWidthValueOfAnEmptyRecord) {
  AttributeTableImage table;
  table.AddField("EMPTY", MapGis::kFieldString, 0);
  table.AddRecord();
  Bytes bytes = table.Build();
  bytes.Set<int32_t>(AttributeTableImage::kRecordLengthAt, 0);
  bytes.Set<int32_t>(AttributeTableImage::kFirstFieldAt + offsetof(MapGis::MAPGIS_Field, fieldOffset), 0);
  VectorFileImage image(MapGis::kPointFile);
  image.AddPoint(1, 2);
  image.section(2) = bytes;
  OpenedWith<TypeParam> f(image);
  ASSERT_EQ(f.opened, MapGis::kSuccess);

  ASSERT_EQ(f.reader.GetFieldCount(), 1);
  const char* text = f.reader.ReadStringAttribute(0, 0);
  ASSERT_NE(text, nullptr);
  EXPECT_STREQ(text, "");
  EXPECT_EQ(f.reader.GetLastValueResult(), MapGis::kSuccess);
  EXPECT_EQ(f.reader.ReadLongAttribute(0, 0), 0);
}

}  // namespace
