// Failures the host must learn of: a write that fails during Flush, and
// memory that runs out while features, fields or values are added.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "fixture.h"
#include "platform/fault_injection.h"
#include "terralith/results.h"
#include "terralith/writer.h"
#include "writer_fixture.h"

using MapGis::MapGis_Writer;
using terralith::platform::ClearFaults;
using terralith::platform::FaultKind;
using terralith::platform::InjectFault;
using terralith::testing::HostGeometry;
using terralith::testing::LineRecord;
using terralith::testing::PointRecord;
using terralith::testing::PolygonRecord;
using terralith::testing::SameBytes;
using terralith::testing::TempFile;
using terralith::testing::WriteFile;

namespace {

using Fill = std::function<void(MapGis_Writer&)>;

// A value write refused for want of memory reads as -9999.
MapGisLong AsResult(bool written) { return written ? MapGis::kSuccess : MapGis::kOutOfMemory; }

// A polygon file that uses every step of Flush: arcs, polygons, lists,
// fields and records.
void PolygonsWithAttributes(MapGis_Writer& w) {
  HostGeometry withHole({{0, 0}, {0, 9}, {9, 9}, {0, 0}, {1, 1}, {2, 1}, {1, 2}, {1, 1}}, {0, 4}, {2, 3});
  ASSERT_EQ(w.AddFieldInfo(L"id", MapGis::kFieldLong, 4, 0, 0), 1);
  for (int i = 0; i < 3; ++i) {
    ASSERT_EQ(w.AddPolygonInfo(PolygonRecord(), withHole.get()), MapGis::kSuccess);
    ASSERT_TRUE(w.WriteLongAttribute(i, 0, i * 10));
  }
}

}  // namespace

TEST(WriteFailure, FlushReportsEveryFailedWriteAndALaterFlushRecovers) {
  TempFile tmp("failing.wp");
  MapGis_Writer writer;
  ASSERT_EQ(writer.Create(tmp.path(), 2), MapGis::kSuccess);
  PolygonsWithAttributes(writer);

  // Fail the first write of Flush, then the second, and so on, until Flush
  // makes fewer writes than the fault waits for.
  unsigned failing = 0;
  for (unsigned nth = 1; nth < 1000; ++nth) {
    InjectFault(FaultKind::kWrite, nth);
    MapGisLong result = writer.Flush();
    ClearFaults();
    if (result == MapGis::kSuccess) break;
    EXPECT_EQ(result, MapGis::kOutOfRange) << "write " << nth;
    ++failing;
  }
  // Head (7 writes: the fixed area, then the head with its signature last),
  // arc and polygon records, 6 coordinate blocks and the
  // lists, the table head, fields and records, 4 index sections.
  EXPECT_EQ(failing, 7u + 2 + 7 + 3 + 4);
  writer.Close();
  EXPECT_TRUE(SameBytes(tmp.Read(), WriteFile(2, PolygonsWithAttributes)));
}

TEST(WriteFailure, AFailedProjectionWriteIsMadeGoodByFlush) {
  TempFile tmp("projection.wl");
  MapGis::MAP_PARAstruct projection{};
  projection.projectionType = 5;
  projection.scaleFactor = 0.5;
  MapGis_Writer writer;
  ASSERT_EQ(writer.Create(tmp.path(), 0), MapGis::kSuccess);
  InjectFault(FaultKind::kWrite, 1);
  writer.WriteProjection(&projection);
  ClearFaults();
  EXPECT_TRUE(tmp.Read().empty());
  ASSERT_EQ(writer.Flush(), MapGis::kSuccess);
  writer.Close();
  terralith::testing::WrittenFile file(tmp.Read());
  EXPECT_EQ(file.At<uint8_t>(91), 5);
  EXPECT_EQ(file.At<double>(91 + 52), 0.5);
}

// Each operation is run with the first, second, ... allocation failing. A
// failure must give -9999 (false for a value write) and leave the writer as
// it was: the file then equals one written without the call.
TEST(AllocationFailure, AFailedAddLeavesTheWriterAsItWas) {
  HostGeometry unused({{0, 0}});
  HostGeometry line({{0, 0}, {1, 0}, {1, 1}, {2, 2}}, {0, 2});
  HostGeometry polygon({{0, 0}, {0, 9}, {9, 9}, {0, 0}, {1, 1}, {2, 1}, {1, 2}, {1, 1}}, {0, 4}, {2, 3});
  const struct {
    const char* what;
    int kind;
    Fill before;
    std::function<MapGisLong(MapGis_Writer&)> call;
    MapGisLong success;
  } cases[] = {
      {"point with a note", 1,
       [&](MapGis_Writer& w) { w.AddPointInfo(PointRecord(1, 1), unused.get(), "first"); },
       [&](MapGis_Writer& w) { return w.AddPointInfo(PointRecord(-4, 8), unused.get(), "a note"); },
       MapGis::kSuccess},
      {"line part", 0, [&](MapGis_Writer& w) { w.AddArcInfo(LineRecord(), line.get(), 0); },
       [&](MapGis_Writer& w) { return w.AddArcInfo(LineRecord(), line.get(), 1); }, MapGis::kPartlyStored},
      {"polygon with a hole", 2, [&](MapGis_Writer& w) { w.AddPolygonInfo(PolygonRecord(), polygon.get()); },
       [&](MapGis_Writer& w) { return w.AddPolygonInfo(PolygonRecord(), polygon.get()); }, MapGis::kSuccess},
      {"field", 7, [](MapGis_Writer& w) { w.AddFieldInfo(L"a", MapGis::kFieldLong, 4, 0, 0); },
       [](MapGis_Writer& w) { return w.AddFieldInfo(L"b", MapGis::kFieldString, 12, 0, 0); }, 2},
      {"first value", 7, [](MapGis_Writer& w) { w.AddFieldInfo(L"a", MapGis::kFieldLong, 4, 0, 0); },
       [](MapGis_Writer& w) { return AsResult(w.WriteLongAttribute(0, 0, 77)); },
       MapGis::kSuccess},
      {"value of a new record", 7,
       [](MapGis_Writer& w) {
         w.AddFieldInfo(L"a", MapGis::kFieldLong, 4, 0, 0);
         w.WriteLongAttribute(0, 0, 1);
       },
       [](MapGis_Writer& w) { return AsResult(w.WriteLongAttribute(1, 0, 2)); },
       MapGis::kSuccess},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<uint8_t> without = WriteFile(c.kind, c.before);
    const std::vector<uint8_t> with = WriteFile(c.kind, [&](MapGis_Writer& w) {
      c.before(w);
      EXPECT_EQ(c.call(w), c.success);
    });
    unsigned failures = 0;
    for (unsigned nth = 1; nth < 100; ++nth) {
      TempFile tmp("alloc.w");
      MapGis_Writer writer;
      ASSERT_EQ(writer.Create(tmp.path(), c.kind), MapGis::kSuccess);
      c.before(writer);
      InjectFault(FaultKind::kAlloc, nth);
      MapGisLong result = c.call(writer);
      ClearFaults();
      ASSERT_EQ(writer.Flush(), MapGis::kSuccess);
      writer.Close();
      if (result == MapGis::kOutOfMemory) {
        ++failures;
        EXPECT_TRUE(SameBytes(tmp.Read(), without)) << "allocation " << nth;
        continue;
      }
      EXPECT_EQ(result, c.success);
      EXPECT_TRUE(SameBytes(tmp.Read(), with));
      break;
    }
    EXPECT_GE(failures, 1u);
  }
}

TEST(AllocationFailure, CreateReportsCollectionsItCannotMake) {
  TempFile tmp("create.wl");
  MapGis_Writer writer;
  InjectFault(FaultKind::kAlloc, 1);
  EXPECT_EQ(writer.Create(tmp.path(), 0), MapGis::kOutOfMemory);
  ClearFaults();
  HostGeometry line({{0, 0}, {1, 1}});
  EXPECT_EQ(writer.AddArcInfo(LineRecord(), line.get(), 0), MapGis::kOutOfRange);
  EXPECT_EQ(writer.Flush(), MapGis::kOutOfRange);
  writer.Close();
  EXPECT_TRUE(tmp.Read().empty());
}
