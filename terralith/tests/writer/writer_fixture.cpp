/*
 * Builds geometries and records for the writer tests, runs a writer over a temporary file and
 * picks the resulting bytes apart. WriteFile takes a writer through Create, the caller's adds,
 * Flush and Close and returns the file's bytes, which SameBytes compares whole and WrittenFile
 * cuts into ranges or sections. Failed steps are recorded as test failures without stopping the
 * helper, so a failed run can return empty or partial data.
 */
#include "writer_fixture.h"

#include <algorithm>

#include "fixture.h"
#include "platform/memory.h"
#include "terralith/codepage.h"
#include "terralith/results.h"

namespace terralith::testing {

HostGeometry::HostGeometry(const Points& points, const std::vector<int32_t>& partStarts,
                           const std::vector<int32_t>& partTypes)
    : geometry_(MapGis::CreateGeometry()) {
  MapGis::Geometry& g = *geometry_;
  g.shapeType = 0;
  g.shapeId = -1;
  g.pointCount = static_cast<int32_t>(points.size());
  // DestroyGeometry takes these arrays back with the geometry, so they must come from the
  // allocator it expects, not from new or a vector. z and m get no values here.
  g.x = platform::AllocArray<double>(points.size());
  g.y = platform::AllocArray<double>(points.size());
  g.z = platform::AllocArray<double>(points.size());
  g.m = platform::AllocArray<double>(points.size());
  for (size_t k = 0; k < points.size(); ++k) {
    g.x[k] = points[k].first;
    g.y[k] = points[k].second;
  }
  g.partCount = static_cast<int32_t>(partStarts.size());
  g.partStart = platform::AllocArray<int32_t>(partStarts.size());
  for (size_t k = 0; k < partStarts.size(); ++k) g.partStart[k] = partStarts[k];
  if (!partTypes.empty()) {
    g.partType = platform::AllocArray<int32_t>(partTypes.size());
    for (size_t k = 0; k < partTypes.size(); ++k) g.partType[k] = partTypes[k];
  }
}

HostGeometry::~HostGeometry() { MapGis::DestroyGeometry(geometry_); }

MapGis::MAPGIS_PntInfo PointRecord(double x, double y) {
  MapGis::MAPGIS_PntInfo r;
  // Zero all bytes first: the round-trip tests compare whole records with memcmp. The odd values
  // in the style fields make a lost or moved field visible.
  memset(&r, 0, sizeof r);
  r.status = 1;
  r.x = x;
  r.y = y;
  r.height = 12.5;
  r.style33 = 0x01020304;
  r.style37[2] = 2.5f;
  r.style85[1] = -77;
  return r;
}

MapGis::MAPGIS_LineInfo LineRecord() {
  MapGis::MAPGIS_LineInfo r;
  memset(&r, 0, sizeof r);
  r.status = 1;
  r.carried1[3] = 0x5A;
  r.style26 = 42;
  r.style30 = 0.75f;
  r.style49[7] = 0xA5;
  return r;
}

MapGis::MAPGIS_RegInfo PolygonRecord() {
  MapGis::MAPGIS_RegInfo r;
  memset(&r, 0, sizeof r);
  r.status = 1;
  r.style9[0] = 0x11;
  r.style9[30] = 0x99;
  return r;
}

bool WrittenFile::InBounds(size_t offset, size_t length) const {
  // Testing the offset first keeps the subtraction from wrapping, and a negative int32_t cast to
  // size_t is huge and fails there. In a file of 260 bytes, offset 256 with length 8 fails because
  // 8 > 4.
  bool inside = offset <= bytes_.size() && length <= bytes_.size() - offset;
  EXPECT_TRUE(inside) << "bytes " << offset << " to " << offset + length << " of a file of " << bytes_.size();
  return inside;
}

std::vector<uint8_t> WrittenFile::Range(size_t offset, size_t length) const {
  if (!InBounds(offset, length)) return {};
  return std::vector<uint8_t>(bytes_.begin() + static_cast<ptrdiff_t>(offset),
                              bytes_.begin() + static_cast<ptrdiff_t>(offset + length));
}

// The directory is where the head says: offset at byte 12, entries of 10 bytes.
int32_t WrittenFile::SectionOffset(int section) const {
  // With the directory at 657, section 2 has its entry at 657 + 20 = 677 and its length 4 bytes
  // on, at 681.
  return At<int32_t>(static_cast<size_t>(At<int32_t>(12)) + 10 * static_cast<size_t>(section));
}

int32_t WrittenFile::SectionLength(int section) const {
  return At<int32_t>(static_cast<size_t>(At<int32_t>(12)) + 10 * static_cast<size_t>(section) + 4);
}

std::vector<uint8_t> WrittenFile::Section(int section) const {
  return Range(static_cast<size_t>(SectionOffset(section)), static_cast<size_t>(SectionLength(section)));
}

std::vector<uint8_t> WriteFile(int kind, const std::function<void(MapGis::MapGis_Writer&)>& add) {
  TempFile tmp("written.w");
  MapGis::MapGis_Writer writer;
  EXPECT_EQ(writer.Create(tmp.path(), kind), MapGis::kSuccess);
  add(writer);
  EXPECT_EQ(writer.Flush(), MapGis::kSuccess);
  writer.Close();
  return tmp.Read();
}

// 936 is the GBK code page, which covers GB2312. The destructor sets 0, not the earlier value, so
// a nested object would end the setting early.
ChineseCodePage::ChineseCodePage() { MapGis::SetThreadCodePage(936); }
ChineseCodePage::~ChineseCodePage() { MapGis::SetThreadCodePage(0); }

::testing::AssertionResult SameBytes(const std::vector<uint8_t>& actual,
                                     const std::vector<uint8_t>& expected) {
  // Bytes are compared before sizes, because the first difference tells where the layout went off.
  // int{} prints a byte as a number, not as a character.
  size_t common = std::min(actual.size(), expected.size());
  for (size_t k = 0; k < common; ++k) {
    if (actual[k] != expected[k]) {
      return ::testing::AssertionFailure() << "byte " << k << " is " << int{actual[k]} << ", expected "
                                           << int{expected[k]};
    }
  }
  if (actual.size() != expected.size()) {
    return ::testing::AssertionFailure() << actual.size() << " bytes, expected " << expected.size();
  }
  return ::testing::AssertionSuccess();
}

}  // namespace terralith::testing
