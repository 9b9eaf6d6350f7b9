// Points, lines (and the arcs of polygon files) and labels through the plain
// reader: record i + 1 for feature i, deleted records, the geometry a host
// receives. Note texts, which every reader reads alike: shared_notes_test.cpp.
#include <gtest/gtest.h>

#include <string.h>

#include <algorithm>
#include <string>

#include "platform/fault_injection.h"
#include "reader_test_support.h"

using namespace terralith::testing;
using MapGis::Geometry;

namespace {

// An empty extent has this as its minimum and its negative as its maximum, so that the first point
// replaces both.
constexpr double kSentinel = 1.79769313486232e307;

// Three lines with distinct points; line 1 (record 2) carries recognisable
// graphic bytes.
VectorFileImage ThreeLines() {
  // The lines have 3, 2 and 1 points in no such order: 2, 3 and 1. With different counts, a read
  // that is off by one record shows at once.
  VectorFileImage image(0);
  image.AddLine({{0, 0}, {1, 0}});
  MapGis::MAPGIS_LineInfo styled = LiveLine();
  styled.style30 = 0.25f;
  styled.style49[7] = 0x5A;
  image.AddLine({{10, -4}, {12, 9}, {-3, 5}}, styled);
  image.AddLine({{100, 100}});
  return image;
}

TEST(Lines, FeatureIIsRecordIPlusOne) {
  OpenedFile f(ThreeLines());
  ASSERT_EQ(f.opened, MapGis::kSuccess);
  int count = 0, shape = 0;
  EXPECT_EQ(f.reader.GetInfo(&count, &shape, nullptr), 3);
  EXPECT_EQ(count, 3);
  EXPECT_EQ(shape, MapGis::kShapeLine);

  MapGis::MAPGIS_LineInfo rec;
  auto g = NewGeometry();
  // Feature 1 is record 2, the styled line. Its count, its graphic bytes and its points must all
  // come from that one record.
  ASSERT_EQ(f.reader.ReadArcInfo(1, &rec, g.get()), MapGis::kSuccess);
  EXPECT_EQ(int32_t(rec.pointCount), 3);
  EXPECT_EQ(float(rec.style30), 0.25f);
  EXPECT_EQ(rec.style49[7], 0x5A);

  EXPECT_EQ(g->shapeType, MapGis::kShapeLine);
  // The reader does not number the shape: the id is -1 even though feature 1 was asked for.
  EXPECT_EQ(g->shapeId, -1);
  EXPECT_EQ(g->partCount, 1);
  // A line is a single part that starts at point 0.
  EXPECT_EQ(Ints(g->partStart, 1), std::vector<int32_t>{0});
  EXPECT_EQ(Ints(g->partType, 1), std::vector<int32_t>{MapGis::kPartRing});
  using P = std::vector<std::pair<double, double>>;
  EXPECT_EQ(PointsOf(*g), (P{{10, -4}, {12, 9}, {-3, 5}}));
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(g->z[k], 0.0);
    EXPECT_EQ(g->m[k], 0.0);
  }
  // The extent is taken over all the points: x of 10, 12 and -3 gives -3 to 12, and y of -4, 9 and
  // 5 gives -4 to 9.
  EXPECT_EQ(g->xMin, -3);
  EXPECT_EQ(g->xMax, 12);
  EXPECT_EQ(g->yMin, -4);
  EXPECT_EQ(g->yMax, 9);
}

// The coordinates are two 8-byte reads per point, x then y: when read n fails
// the points before it stay in place and in the extent, and a point whose y
// failed keeps its x.
TEST(Lines, AFailedCoordinateReadLeavesThePointsReadBeforeIt) {
  namespace tp = terralith::platform;
  OpenedFile f(ThreeLines());
  auto g = NewGeometry();
  // After this the faults below count coordinate reads only; otherwise read 1 would be one that
  // loads records.
  ASSERT_EQ(f.reader.ReadArcInfo(0, nullptr, g.get()), MapGis::kSuccess);  // loads the records
  MapGis::EmptyGeometry(g.get());
  const std::vector<std::pair<double, double>> line = {{10, -4}, {12, 9}, {-3, 5}};
  // Three points at two reads each make six reads, and each of them fails once.
  for (unsigned n = 1; n <= 6; ++n) {
    SCOPED_TRACE(n);
    tp::InjectFault(tp::FaultKind::kRead, n);
    EXPECT_EQ(f.reader.ReadArcInfo(1, nullptr, g.get()), MapGis::kOutOfRange);
    tp::ClearFaults();
    // The count is that of the whole line even after a failure, with 0.0 in the places that were
    // not reached. A host must go by the result, not by the count.
    ASSERT_EQ(g->pointCount, 3);
    // Points whose x and y were both read. For n = 4 this is 1: read 4 is the y of point 1, so
    // point 0 is complete, x[1] is 12 and y[1] stays 0.0.
    const unsigned whole = (n - 1) / 2;
    for (unsigned k = 0; k < 3; ++k) {
      EXPECT_EQ(g->x[k], k < whole || (k == whole && n % 2 == 0) ? line[k].first : 0.0) << k;
      EXPECT_EQ(g->y[k], k < whole ? line[k].second : 0.0) << k;
    }
    // The expected extent covers complete points only. For n = 1 and n = 2 there are none, and the
    // sentinels remain.
    double xMin = kSentinel, yMin = kSentinel, xMax = -kSentinel, yMax = -kSentinel;
    for (unsigned k = 0; k < whole; ++k) {
      xMin = std::min(xMin, line[k].first);
      xMax = std::max(xMax, line[k].first);
      yMin = std::min(yMin, line[k].second);
      yMax = std::max(yMax, line[k].second);
    }
    EXPECT_EQ(g->xMin, xMin);
    EXPECT_EQ(g->xMax, xMax);
    EXPECT_EQ(g->yMin, yMin);
    EXPECT_EQ(g->yMax, yMax);
    // Each round starts from an empty geometry, so that no coordinate of the round before can be
    // mistaken for a new one.
    MapGis::EmptyGeometry(g.get());
  }
  EXPECT_EQ(f.reader.ReadArcInfo(1, nullptr, g.get()), MapGis::kSuccess);  // nothing armed: all six reads
}

TEST(Lines, IndexesOutsideTheFileAreRefused) {
  OpenedFile f(ThreeLines());
  // Index 3 is the first past the end of three lines; index 2, the last, must still be accepted.
  for (int i : {3, -1, 1000}) EXPECT_EQ(f.reader.ReadArcInfo(i, nullptr, nullptr), MapGis::kOutOfRange) << i;
  EXPECT_EQ(f.reader.ReadArcInfo(2, nullptr, nullptr), MapGis::kSuccess);
}

TEST(Lines, ADeletedLineIsReportedAndCopiesNothing) {
  VectorFileImage image = ThreeLines();
  // Records are 57 bytes long and record 0 belongs to no feature, so the status of feature 1 is at
  // 2 * 57 = 114.
  image.section(0).Set<uint8_t>(2 * 57, 0);  // status of record 2: feature 1
  OpenedFile f(image);
  MapGis::MAPGIS_LineInfo rec;
  // A pattern that no read would leave behind: if it is still there afterwards, the record was not
  // copied out.
  memset(&rec, 0xEE, sizeof rec);
  auto g = NewGeometry();
  EXPECT_EQ(f.reader.ReadArcInfo(1, &rec, g.get()), MapGis::kDeleted);
  EXPECT_EQ(rec.status, 0xEE);
  // The geometry stays empty too, without even its arrays, so there is nothing for a host to draw
  // by mistake.
  EXPECT_EQ(g->pointCount, 0);
  EXPECT_EQ(g->x, nullptr);
  // Deleted records still count; the next feature reads as usual.
  int count = 0;
  f.reader.GetInfo(&count, nullptr, nullptr);
  EXPECT_EQ(count, 3);
  EXPECT_EQ(f.reader.ReadArcInfo(2, &rec, nullptr), MapGis::kSuccess);
}

TEST(Lines, WithoutAGeometryOnlyTheRecordIsRead) {
  VectorFileImage image = ThreeLines();
  // Points placed far outside the file: reading them would fail.
  image.section(0).Set<int32_t>(57 + 14, 1 << 30);
  OpenedFile f(image);
  MapGis::MAPGIS_LineInfo rec;
  EXPECT_EQ(f.reader.ReadArcInfo(0, &rec, nullptr), MapGis::kSuccess);
  EXPECT_EQ(int32_t(rec.dataOffset), 1 << 30);
  auto g = NewGeometry();
  // The same feature fails as soon as its points are wanted.
  EXPECT_EQ(f.reader.ReadArcInfo(0, nullptr, g.get()), MapGis::kOutOfRange);
}

// A line of no points is a success, not an error: it has one part, and its extent is still the
// untouched sentinels, which a host must not take for coordinates.
TEST(Lines, ALineWithoutPointsKeepsTheSentinelExtent) {
  VectorFileImage image(0);
  image.AddLine({});
  OpenedFile f(image);
  auto g = NewGeometry();
  ASSERT_EQ(f.reader.ReadArcInfo(0, nullptr, g.get()), MapGis::kSuccess);
  EXPECT_EQ(g->pointCount, 0);
  EXPECT_EQ(g->partCount, 1);
  EXPECT_EQ(g->xMin, kSentinel);
  EXPECT_EQ(g->yMin, kSentinel);
  EXPECT_EQ(g->xMax, -kSentinel);
  EXPECT_EQ(g->yMax, -kSentinel);
}

TEST(Lines, ThePolygonFilesArcsReadAsLines) {
  VectorFileImage image(2);
  image.AddLine({{1, 2}, {3, 4}, {5, 6}});
  // The polygon's list gives the arc's point count plus one, 3 + 1 = 4, and then the arc's number,
  // counted from 1.
  image.AddPolygon({4, 1});
  OpenedFile f(image);
  auto g = NewGeometry();
  ASSERT_EQ(f.reader.ReadArcInfo(0, nullptr, g.get()), MapGis::kSuccess);
  EXPECT_EQ(g->pointCount, 3);
  EXPECT_EQ(g->x[2], 5);
}

// Index 0 exists in the point file and in the line file, so there the refusal comes from the kind
// of file and not from the index.
TEST(Kinds, EachReadFitsOnlyItsKinds) {
  VectorFileImage points(1);
  points.AddPoint(1, 1);
  VectorFileImage lines(0);
  lines.AddLine({{1, 1}});
  VectorFileImage table(7);
  OpenedFile p(points), l(lines), t(table);
  char text[260];
  EXPECT_EQ(p.reader.ReadArcInfo(0, nullptr, nullptr), MapGis::kOutOfRange);
  EXPECT_EQ(p.reader.ReadPolygonInfo(0, nullptr, nullptr), MapGis::kOutOfRange);
  EXPECT_EQ(l.reader.ReadPointInfo(0, nullptr, nullptr), MapGis::kOutOfRange);
  EXPECT_EQ(l.reader.GetNoteInfo(0, text), MapGis::kOutOfRange);
  EXPECT_EQ(l.reader.GetPolyLab(0, nullptr), MapGis::kOutOfRange);
  EXPECT_EQ(t.reader.ReadArcInfo(0, nullptr, nullptr), MapGis::kOutOfRange);
  EXPECT_EQ(t.reader.ReadPointInfo(0, nullptr, nullptr), MapGis::kOutOfRange);
}

// ---- Points ----

TEST(Points, APointBecomesAOnePointGeometry) {
  VectorFileImage image(1);
  // A first point with other coordinates, so that reading feature 0 in place of feature 1 would be
  // noticed.
  image.AddPoint(9, 9);
  MapGis::MAPGIS_PntInfo styled = LivePoint();
  styled.height = 12.5;
  styled.style85[1] = -77;
  image.AddPoint(3.5, -7.25, "", styled);
  OpenedFile f(image);
  int shape = 0;
  f.reader.GetInfo(nullptr, &shape, nullptr);
  EXPECT_EQ(shape, MapGis::kShapePoint);

  MapGis::MAPGIS_PntInfo rec;
  auto g = NewGeometry();
  g->zMin = g->mMax = 99;  // overwritten with 0.0
  ASSERT_EQ(f.reader.ReadPointInfo(1, &rec, g.get()), MapGis::kSuccess);
  // The expected record is the styled one with the fields that the image fills in. The note offset
  // is the image's choice and is taken from the record read; all other bytes must match exactly.
  MapGis::MAPGIS_PntInfo expected = styled;
  expected.x = 3.5;
  expected.y = -7.25;
  expected.noteOffset = rec.noteOffset;
  EXPECT_EQ(memcmp(&rec, &expected, sizeof rec), 0);
  EXPECT_EQ(g->shapeType, MapGis::kShapePoint);
  EXPECT_EQ(g->shapeId, -1);
  // Unlike a line, a point has no parts, and the array of part starts is not allocated.
  EXPECT_EQ(g->partCount, 0);
  EXPECT_EQ(g->partStart, nullptr);
  EXPECT_EQ(g->pointCount, 1);
  EXPECT_EQ(g->x[0], 3.5);
  EXPECT_EQ(g->y[0], -7.25);
  EXPECT_EQ(g->z[0], 0.0);
  EXPECT_EQ(g->m[0], 0.0);
  // The extent of one point is the point itself.
  EXPECT_EQ(g->xMin, 3.5);
  EXPECT_EQ(g->xMax, 3.5);
  EXPECT_EQ(g->yMin, -7.25);
  EXPECT_EQ(g->yMax, -7.25);
  EXPECT_EQ(g->zMin, 0.0);
  EXPECT_EQ(g->mMax, 0.0);
  EXPECT_EQ(f.reader.ReadPointInfo(2, &rec, nullptr), MapGis::kOutOfRange);
}

TEST(Points, ADeletedPointIsReported) {
  VectorFileImage image(1);
  MapGis::MAPGIS_PntInfo deleted = LivePoint();
  deleted.status = 2;  // anything but 1
  image.AddPoint(1, 2, "", deleted);
  OpenedFile f(image);
  auto g = NewGeometry();
  EXPECT_EQ(f.reader.ReadPointInfo(0, nullptr, g.get()), MapGis::kDeleted);
  EXPECT_EQ(g->pointCount, 0);
}

// ---- Note texts ----

// ---- Polygon labels ----

TEST(Labels, ComeFromTheStartOfSectionZero) {
  // A label is 16 bytes, and the labels lie from the start of section 0, over the same bytes as
  // the arc records. Polygon 1 therefore has bytes 16 to 31.
  VectorFileImage image(2);
  image.AddLine({{0, 0}, {1, 1}});
  image.AddLine({{2, 2}});
  image.AddPolygon({3, 1});
  image.AddPolygon({2, 2});
  Bytes& arcs = image.section(0);
  // Each byte gets its own offset as its value, so the label read back tells where it came from.
  for (size_t k = 0; k < arcs.size(); ++k) arcs.Set<uint8_t>(k, static_cast<uint8_t>(k));
  arcs.Set<uint8_t>(57, 1).Set<uint8_t>(114, 1);  // keep the arcs in use
  OpenedFile f(image);
  MapGis::MAPGIS_RegExt label;
  ASSERT_EQ(f.reader.GetPolyLab(1, &label), MapGis::kSuccess);
  for (int b = 0; b < 16; ++b) EXPECT_EQ(label.bytes[b], 16 + b) << b;
  // The output may be null; the call then only says whether the polygon has a label.
  EXPECT_EQ(f.reader.GetPolyLab(0, nullptr), MapGis::kSuccess);
  EXPECT_EQ(f.reader.GetPolyLab(2, &label), MapGis::kOutOfRange);
  EXPECT_EQ(f.reader.GetPolyLab(-1, &label), MapGis::kOutOfRange);
}

TEST(Labels, APolygonBeyondTheLabelEntriesIsRefused) {
  VectorFileImage image(2);
  image.AddLine({{0, 0}});  // two arc records: two label entries
  // Four polygons but two entries: polygon 2 exists, and it is refused because its label would lie
  // past the entries.
  for (int i = 0; i < 4; ++i) image.AddPolygon({2, 1});
  OpenedFile f(image);
  EXPECT_EQ(f.reader.GetPolyLab(1, nullptr), MapGis::kSuccess);
  EXPECT_EQ(f.reader.GetPolyLab(2, nullptr), MapGis::kOutOfRange);
}

}  // namespace
