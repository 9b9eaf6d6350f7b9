// Features as the file stores them: point records and note texts, line
// records and their coordinates, polygons as arcs and arc lists, the counts
// and the extent.
#include <gtest/gtest.h>

#include <string.h>

#include <string>
#include <vector>

#include "fixture.h"
#include "terralith/results.h"
#include "terralith/writer.h"
#include "writer_fixture.h"

using MapGis::MapGis_Writer;
using terralith::testing::Bytes;
using terralith::testing::HostGeometry;
using terralith::testing::LineRecord;
using terralith::testing::PointRecord;
using terralith::testing::PolygonRecord;
using terralith::testing::SameBytes;
using terralith::testing::WrittenFile;

namespace {

constexpr int kLine = 0, kPoint = 1, kPolygon = 2;

// Builds a file of the given kind from whatever add puts into the writer. The lambdas passed in
// hold their own expectations on the return codes, so a test checks results while writing and
// stored bytes afterwards.
template <typename AddFeatures>
WrittenFile Write(int kind, AddFeatures add) {
  return WrittenFile(terralith::testing::WriteFile(kind, add));
}

// Copies an object's memory as it stands, so two records can be compared in full, including
// members a test does not name.
std::vector<uint8_t> BytesOf(const void* p, size_t n) {
  const uint8_t* b = static_cast<const uint8_t*>(p);
  return std::vector<uint8_t>(b, b + n);
}

// Coordinates are given as x, y, x, y, the order in which section 1 stores them.
std::vector<uint8_t> Doubles(const std::vector<double>& values) {
  return BytesOf(values.data(), values.size() * sizeof(double));
}

// Uses sizeof(Record) as the stride, so the struct must have exactly the stored record's size.
// Index 0 is the reserved record; the first feature added is index 1.
template <typename Record>
Record RecordAt(const WrittenFile& file, int section, int index) {
  return file.InSection<Record>(section, sizeof(Record) * static_cast<size_t>(index));
}

struct StoredExtent {
  double xMin, yMin, xMax, yMax;
};

// The extent is four doubles in a row, 32 bytes from offset 304. Other tests compare that same
// range with the entries of the index sections.
void ExpectExtent(const WrittenFile& file, StoredExtent e) {
  EXPECT_EQ(file.At<double>(304), e.xMin);
  EXPECT_EQ(file.At<double>(312), e.yMin);
  EXPECT_EQ(file.At<double>(320), e.xMax);
  EXPECT_EQ(file.At<double>(328), e.yMax);
}

// The 57-byte record every arc of a polygon gets, as bytes.
std::vector<uint8_t> DefaultArcStyle(int32_t pointCount, int32_t dataOffset) {
  // Only the point count at byte 10 and the data offset at byte 14 differ from arc to arc. The
  // remaining bytes are fixed, and those not set here are expected to be zero.
  Bytes b;
  b.PadTo(57);
  b.Set<uint8_t>(0, 1).Set<int32_t>(10, pointCount).Set<int32_t>(14, dataOffset);
  b.Set<uint16_t>(22, 1).Set<uint8_t>(25, 1).Set<uint32_t>(26, 1).Set<float>(30, 0.1f);
  b.Set<float>(35, 1.0f).Set<float>(39, 1.0f).Set<uint32_t>(43, 1);
  return b.data();
}

// Takes the polygon's index from 0 and reads the arc list its record points to. The list offset
// counts from the start of section 1, where the lists share space with the coordinates, and the
// length counts four-byte entries.
std::vector<int32_t> ArcList(const WrittenFile& file, int polygon) {
  MapGis::MAPGIS_RegInfo reg = RecordAt<MapGis::MAPGIS_RegInfo>(file, 8, polygon + 1);
  std::vector<int32_t> list;
  // A polygon without arcs stores a length of 0 but still owns one entry, the total, so at least
  // one is read.
  int32_t entries = reg.arcListLength > 0 ? reg.arcListLength : 1;
  for (int32_t k = 0; k < entries; ++k) {
    list.push_back(file.InSection<int32_t>(1, static_cast<size_t>(reg.arcListOffset) + 4 * k));
  }
  return list;
}

}  // namespace

TEST(Points, NotesLieBackToBackBehindTheTwoUnusedBytes) {
  HostGeometry unused({{0, 0}});
  MapGis::MAPGIS_PntInfo records[] = {PointRecord(10, 1), PointRecord(2, 5), PointRecord(4, 3)};
  const char* notes[] = {"ab", "c", ""};
  WrittenFile file = Write(kPoint, [&](MapGis_Writer& w) {
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(w.AddPointInfo(records[i], unused.get(), notes[i]), MapGis::kSuccess);
    }
  });

  // The empty third note still takes one byte, the zero at the end. The offsets follow from the
  // lengths: 2, then 2 + 2 = 4, then 4 + 1 = 5.
  EXPECT_TRUE(SameBytes(file.Section(1), {0, 0, 'a', 'b', 'c', 0}));
  const int16_t lengths[] = {2, 1, 0};
  const int32_t offsets[] = {2, 4, 5};
  // The flag is 1 for the note that has no text and 0 for the others.
  const uint8_t flags[] = {0, 0, 1};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    MapGis::MAPGIS_PntInfo stored = RecordAt<MapGis::MAPGIS_PntInfo>(file, 0, i + 1);
    // The unary plus makes a temporary value. EXPECT_EQ binds its arguments by reference, which
    // cannot be done with a misaligned member of a packed record.
    EXPECT_EQ(+stored.noteLength, lengths[i]);
    EXPECT_EQ(+stored.noteOffset, offsets[i]);
    EXPECT_EQ(+stored.noteFlag, flags[i]);
    // Everything else is the host's record, unchanged.
    stored.noteLength = records[i].noteLength;
    stored.noteOffset = records[i].noteOffset;
    stored.noteFlag = records[i].noteFlag;
    EXPECT_TRUE(SameBytes(BytesOf(&stored, sizeof stored), BytesOf(&records[i], sizeof records[i])));
  }
  EXPECT_TRUE(SameBytes(file.Range(file.SectionOffset(0), 93), std::vector<uint8_t>(93, 0)));  // record 0
  EXPECT_EQ(file.At<int32_t>(260), 3);  // featureCount
  EXPECT_EQ(file.At<int32_t>(264), 4);  // featureRecords, record 0 included
  // The y maximum comes from the second point although its x is the smaller.
  ExpectExtent(file, {2, 1, 10, 5});
  // Every point record has an extent and a flag word in sections 3 and 4.
  ASSERT_EQ(file.SectionLength(3), 4 * 32);
  ASSERT_EQ(file.SectionLength(4), 4 * 4);
  for (int k = 0; k < 4; ++k) {
    // Each entry, that of record 0 included, repeats the extent of the whole file rather than the
    // position of its own point.
    EXPECT_TRUE(SameBytes(file.Range(file.SectionOffset(3) + 32 * k, 32), file.Range(304, 32)));
    EXPECT_EQ(file.InSection<uint32_t>(4, 4 * k), 0x00010000u);
  }
}

TEST(Points, ASinglePointIsTheExtentAndLongNotesAreCutAt32767Bytes) {
  // The stored length is a signed 16-bit number, so 32767 is the longest note. One byte more is
  // cut and reported as kPartlyStored, but the point itself is kept.
  const struct {
    size_t length;
    int16_t stored;
    MapGisLong result;
  } cases[] = {{5000, 5000, MapGis::kSuccess},
               {32767, 32767, MapGis::kSuccess},
               {32768, 32767, MapGis::kPartlyStored},
               {70000, 32767, MapGis::kPartlyStored}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.length);
    std::string note(c.length, 'n');
    // A repeating alphabet instead of one letter, so that text stored at a shifted position would
    // not compare equal.
    for (size_t k = 0; k < note.size(); ++k) note[k] = static_cast<char>('a' + k % 26);
    HostGeometry unused({{0, 0}});
    WrittenFile file = Write(kPoint, [&](MapGis_Writer& w) {
      EXPECT_EQ(w.AddPointInfo(PointRecord(3, -7), unused.get(), note.c_str()), c.result);
      // This second note shows that the text area advances by the stored length, not by the length
      // offered: after 70000 bytes it starts at 2 + 32767.
      EXPECT_EQ(w.AddPointInfo(PointRecord(3, -7), unused.get(), "after"), MapGis::kSuccess);
    });
    MapGis::MAPGIS_PntInfo first = RecordAt<MapGis::MAPGIS_PntInfo>(file, 0, 1);
    MapGis::MAPGIS_PntInfo second = RecordAt<MapGis::MAPGIS_PntInfo>(file, 0, 2);
    EXPECT_EQ(+first.noteLength, c.stored);
    EXPECT_EQ(+second.noteOffset, 2 + c.stored);
    EXPECT_EQ(file.SectionLength(1), 2 + c.stored + 5);
    std::vector<uint8_t> expected(note.begin(), note.begin() + c.stored);
    EXPECT_TRUE(SameBytes(file.Range(file.SectionOffset(1) + 2, static_cast<size_t>(c.stored)), expected));
    // A single position must give equal minimum and maximum. With y at -7, an extent that started
    // from zero would wrongly report a maximum of 0.
    ExpectExtent(file, {3, -7, 3, -7});
  }
}

TEST(Points, ANullNoteIsNoText) {
  HostGeometry unused({{0, 0}});
  WrittenFile file = Write(kPoint, [&](MapGis_Writer& w) {
    EXPECT_EQ(w.AddPointInfo(PointRecord(1, 1), unused.get(), nullptr), MapGis::kSuccess);
    EXPECT_EQ(w.AddPointInfo(PointRecord(1, 1), nullptr, "x"), MapGis::kSuccess);  // the geometry is not read
  });
  EXPECT_EQ(+RecordAt<MapGis::MAPGIS_PntInfo>(file, 0, 1).noteLength, 0);
  EXPECT_EQ(+RecordAt<MapGis::MAPGIS_PntInfo>(file, 0, 1).noteFlag, 1);
  // The null note takes one placeholder byte behind the two unused ones, so the next text starts
  // at 3.
  EXPECT_EQ(+RecordAt<MapGis::MAPGIS_PntInfo>(file, 0, 2).noteOffset, 3);
}

TEST(Lines, CoordinatesFollowEachOtherInRecordOrder) {
  HostGeometry first({{0, 0}, {1, 0}, {1, 1}});
  HostGeometry second({{-2, 7.5}, {4, -3}});
  MapGis::MAPGIS_LineInfo record = LineRecord();
  WrittenFile file = Write(kLine, [&](MapGis_Writer& w) {
    EXPECT_EQ(w.AddArcInfo(record, first.get(), 0), MapGis::kSuccess);
    EXPECT_EQ(w.AddArcInfo(record, second.get(), 0), MapGis::kSuccess);
  });
  MapGis::MAPGIS_LineInfo a = RecordAt<MapGis::MAPGIS_LineInfo>(file, 0, 1);
  MapGis::MAPGIS_LineInfo b = RecordAt<MapGis::MAPGIS_LineInfo>(file, 0, 2);
  EXPECT_EQ(+a.pointCount, 3);
  EXPECT_EQ(+a.dataOffset, 2);
  EXPECT_EQ(+b.pointCount, 2);
  // Three points of 16 bytes behind the two unused bytes: 2 + 48 = 50.
  EXPECT_EQ(+b.dataOffset, 50);
  // Putting back the two members the writer fills in leaves a record that must match the host's
  // byte for byte.
  b.pointCount = record.pointCount;
  b.dataOffset = record.dataOffset;
  EXPECT_TRUE(SameBytes(BytesOf(&b, sizeof b), BytesOf(&record, sizeof record)));
  EXPECT_TRUE(SameBytes(file.Section(1), [] {
    std::vector<uint8_t> expected{0, 0};
    std::vector<uint8_t> points = Doubles({0, 0, 1, 0, 1, 1, -2, 7.5, 4, -3});
    expected.insert(expected.end(), points.begin(), points.end());
    return expected;
  }()));
  EXPECT_EQ(file.At<int32_t>(260), 2);
  EXPECT_EQ(file.At<int32_t>(264), 3);
  // All four limits come from the second line, which has to widen the extent the first one set.
  ExpectExtent(file, {-2, -3, 4, 7.5});
  EXPECT_EQ(file.SectionLength(6), 3 * 32);
  EXPECT_EQ(file.SectionLength(7), 3 * 4);
  // Offset 8 is the third four-byte word, the one for the second line, since record 0 has a word
  // too.
  EXPECT_EQ(file.InSection<uint32_t>(7, 8), 0x00010000u);
}

TEST(Lines, EachPartOfAMultiPartLineIsALineOfItsOwn) {
  // Part 0 is points 0 to 2 and part 1 is points 3 and 4. A part number past the last part, such
  // as 5, takes the five points together.
  HostGeometry twoParts({{0, 0}, {1, 0}, {2, 0}, {5, 5}, {6, 6}}, {0, 3});
  WrittenFile file = Write(kLine, [&](MapGis_Writer& w) {
    EXPECT_EQ(w.AddArcInfo(LineRecord(), twoParts.get(), 0), MapGis::kPartlyStored);
    EXPECT_EQ(w.AddArcInfo(LineRecord(), twoParts.get(), 1), MapGis::kPartlyStored);
    EXPECT_EQ(w.AddArcInfo(LineRecord(), twoParts.get(), 5), MapGis::kPartlyStored);  // every point
    // The same part as in the second call, but AddPolyArcInfo reports kSuccess where AddArcInfo
    // reports kPartlyStored for a geometry of several parts.
    EXPECT_EQ(w.AddPolyArcInfo(LineRecord(), twoParts.get(), 1), MapGis::kSuccess);
  });
  const int32_t counts[] = {3, 2, 5, 2};
  // Each offset adds the points stored before it at 16 bytes each: 3 points give 48, 5 give 80 and
  // 10 give 160.
  const int32_t offsets[] = {2, 2 + 48, 2 + 80, 2 + 160};
  for (int i = 0; i < 4; ++i) {
    MapGis::MAPGIS_LineInfo stored = RecordAt<MapGis::MAPGIS_LineInfo>(file, 0, i + 1);
    EXPECT_EQ(+stored.pointCount, counts[i]) << i;
    EXPECT_EQ(+stored.dataOffset, offsets[i]) << i;
  }
  EXPECT_TRUE(SameBytes(file.Range(file.SectionOffset(1) + 50, 32), Doubles({5, 5, 6, 6})));
}

TEST(Lines, AGeometryWithoutItsArraysOrANegativePartIsRefused) {
  HostGeometry line({{0, 0}, {1, 1}});
  HostGeometry noPoints({});
  WrittenFile file = Write(kLine, [&](MapGis_Writer& w) {
    EXPECT_EQ(w.AddArcInfo(LineRecord(), nullptr, 0), MapGis::kOutOfRange);
    EXPECT_EQ(w.AddArcInfo(LineRecord(), line.get(), -1), MapGis::kOutOfRange);
    // The pointer is kept so the same geometry can be made whole again for the calls below.
    double* x = line.get()->x;
    line.get()->x = nullptr;
    EXPECT_EQ(w.AddArcInfo(LineRecord(), line.get(), 0), MapGis::kOutOfRange);
    line.get()->x = x;
    // Part starts outside the points are held to them.
    line.get()->partStart[0] = 7;
    // Start 7 lies past the two points and is held to their end, which leaves an empty part: the
    // line is stored with no points and still counts as a success.
    EXPECT_EQ(w.AddArcInfo(LineRecord(), line.get(), 0), MapGis::kSuccess);
    EXPECT_EQ(w.AddArcInfo(LineRecord(), noPoints.get(), 0), MapGis::kSuccess);
  });
  EXPECT_EQ(file.At<int32_t>(264), 3);  // the two lines taken, both without points
  EXPECT_EQ(+RecordAt<MapGis::MAPGIS_LineInfo>(file, 0, 1).pointCount, 0);
  EXPECT_EQ(+RecordAt<MapGis::MAPGIS_LineInfo>(file, 0, 2).pointCount, 0);
  // Just the two unused bytes: neither stored line added coordinates.
  EXPECT_EQ(file.SectionLength(1), 2);
}

TEST(Polygons, EveryRingIsAnArcAndTheListNamesThem) {
  const std::vector<std::pair<double, double>> square = {{0, 0}, {0, 10}, {10, 10}, {10, 0}, {0, 0}};
  HostGeometry oneRing(square);
  // The second list gives each ring's kind: 2 for an outer ring, 3 for a hole.
  HostGeometry withHole({{0, 0}, {0, 10}, {10, 10}, {10, 0}, {0, 0}, {2, 2}, {4, 2}, {2, 4}, {2, 2}}, {0, 5},
                        {2, 3});
  MapGis::MAPGIS_RegInfo record = PolygonRecord();
  WrittenFile file = Write(kPolygon, [&](MapGis_Writer& w) {
    EXPECT_EQ(w.AddPolygonInfo(record, oneRing.get()), MapGis::kSuccess);
    // The same geometry again gets an arc of its own; arcs are not shared between equal polygons.
    EXPECT_EQ(w.AddPolygonInfo(record, oneRing.get()), MapGis::kSuccess);
    EXPECT_EQ(w.AddPolygonInfo(record, withHole.get()), MapGis::kSuccess);
  });
  // Arcs 1 and 2 (one per one-ring polygon), then arcs 3 and 4 (outer ring, hole).
  EXPECT_EQ(file.At<int32_t>(260), 4);
  EXPECT_EQ(file.At<int32_t>(264), 5);
  EXPECT_EQ(file.At<int32_t>(276), 3);  // regionCount
  EXPECT_EQ(file.At<int32_t>(280), 4);  // regionRecords
  const int32_t points[] = {5, 5, 5, 4};
  int32_t dataOffset = 2;
  for (int a = 0; a < 4; ++a) {
    SCOPED_TRACE(a);
    EXPECT_TRUE(SameBytes(file.Range(file.SectionOffset(0) + 57 * (a + 1), 57),
                          DefaultArcStyle(points[a], dataOffset)));
    // Moves on by the arc's coordinates, 16 bytes a point, giving 2, 82, 162 and 242 for the four
    // arcs.
    dataOffset += 16 * points[a];
  }
  // Skips the two squares of 80 bytes and reads the nine points of the third polygon, whose hole
  // follows directly behind its outer ring.
  EXPECT_TRUE(SameBytes(file.Range(file.SectionOffset(1) + 2 + 2 * 80, 144),
                        Doubles({0, 0, 0, 10, 10, 10, 10, 0, 0, 0, 2, 2, 4, 2, 2, 4, 2, 2})));

  // The lists follow the coordinates: 2 + 19 points x 16 bytes.
  const int32_t listsAt = 2 + 19 * 16;
  const int32_t lengths[] = {2, 2, 4};
  // The first two lists have two entries of four bytes, so the lists start at 306, 314 and 322.
  const int32_t listOffsets[] = {listsAt, listsAt + 8, listsAt + 16};
  for (int p = 0; p < 3; ++p) {
    MapGis::MAPGIS_RegInfo stored = RecordAt<MapGis::MAPGIS_RegInfo>(file, 8, p + 1);
    EXPECT_EQ(+stored.arcListLength, lengths[p]) << p;
    EXPECT_EQ(+stored.arcListOffset, listOffsets[p]) << p;
    stored.arcListLength = record.arcListLength;
    stored.arcListOffset = record.arcListOffset;
    EXPECT_TRUE(SameBytes(BytesOf(&stored, sizeof stored), BytesOf(&record, sizeof record))) << p;
  }
  // The first entry counts the vertices plus one per ring.
  EXPECT_EQ(ArcList(file, 0), (std::vector<int32_t>{6, 1}));
  EXPECT_EQ(ArcList(file, 1), (std::vector<int32_t>{6, 2}));
  // Nine vertices and two rings make 11. The arc numbers follow, with a 0 between the outer ring's
  // arc 3 and the hole's arc 4.
  EXPECT_EQ(ArcList(file, 2), (std::vector<int32_t>{11, 3, 0, 4}));
  EXPECT_EQ(file.SectionLength(1), listsAt + 4 * 8);
  // Record 0 is not entirely zero here: it carries the offset where the lists begin.
  EXPECT_EQ(+RecordAt<MapGis::MAPGIS_RegInfo>(file, 8, 0).arcListOffset, listsAt);  // record 0 too
  ExpectExtent(file, {0, 0, 10, 10});

  // Index sections: per arc record (5) and per polygon record (4); the
  // topology section has one slot per arc record.
  EXPECT_EQ(file.SectionLength(3), 5 * 24);
  EXPECT_EQ(file.SectionLength(6), 5 * 32);
  EXPECT_EQ(file.SectionLength(7), 5 * 4);
  EXPECT_EQ(file.SectionLength(8), 4 * 40);
  EXPECT_EQ(file.SectionLength(10), 4 * 32);
  EXPECT_EQ(file.SectionLength(11), 4 * 4);
  // Byte 96 starts the entry of the third polygon, the last one. It holds the extent of the file,
  // as in a point file.
  EXPECT_TRUE(SameBytes(file.Range(file.SectionOffset(10) + 96, 32), file.Range(304, 32)));
  EXPECT_EQ(file.InSection<uint32_t>(11, 12), 0x00010000u);
  // The arc table keeps the size of the polygon table and stays zero.
  EXPECT_EQ(file.SectionLength(2), file.SectionLength(9));
  EXPECT_TRUE(SameBytes(file.Section(2), std::vector<uint8_t>(file.Section(9).size(), 0)));
}

TEST(Polygons, AFurtherOuterRingIsKeptAsARingOfItsOwn) {
  HostGeometry twoOuter({{0, 0}, {0, 1}, {1, 1}, {0, 0}, {5, 5}, {5, 6}, {6, 6}, {5, 5}}, {0, 4}, {2, 2});
  WrittenFile file = Write(kPolygon, [&](MapGis_Writer& w) {
    // Both rings are stored, yet a second outer ring makes the result kPartlyStored, unlike a
    // hole.
    EXPECT_EQ(w.AddPolygonInfo(PolygonRecord(), twoOuter.get()), MapGis::kPartlyStored);
  });
  EXPECT_EQ(+RecordAt<MapGis::MAPGIS_RegInfo>(file, 8, 1).arcListLength, 4);
  // Eight vertices plus two rings, and the same 0 between the arcs that separates a hole from its
  // outer ring.
  EXPECT_EQ(ArcList(file, 0), (std::vector<int32_t>{10, 1, 0, 2}));
  EXPECT_EQ(+RecordAt<MapGis::MAPGIS_LineInfo>(file, 0, 2).pointCount, 4);
  EXPECT_TRUE(SameBytes(file.Range(file.SectionOffset(1) + 2 + 64, 64), Doubles({5, 5, 5, 6, 6, 6, 5, 5})));
}

TEST(Polygons, AGeometryWithoutPartsKeepsTheTotalAloneAndNoArc) {
  HostGeometry noParts({{1, 1}, {2, 2}}, {});
  HostGeometry ring({{0, 0}, {0, 1}, {1, 0}, {0, 0}});
  WrittenFile file = Write(kPolygon, [&](MapGis_Writer& w) {
    EXPECT_EQ(w.AddPolygonInfo(PolygonRecord(), noParts.get()), MapGis::kSuccess);
    EXPECT_EQ(w.AddPolygonInfo(PolygonRecord(), ring.get()), MapGis::kSuccess);
    EXPECT_EQ(w.AddPolygonInfo(PolygonRecord(), nullptr), MapGis::kOutOfRange);
  });
  MapGis::MAPGIS_RegInfo empty = RecordAt<MapGis::MAPGIS_RegInfo>(file, 8, 1);
  MapGis::MAPGIS_RegInfo second = RecordAt<MapGis::MAPGIS_RegInfo>(file, 8, 2);
  // The length says 0 although one entry is written, which is why the next polygon's list starts
  // four bytes later.
  EXPECT_EQ(+empty.arcListLength, 0);
  EXPECT_EQ(+second.arcListOffset, empty.arcListOffset + 4);  // one entry before it
  EXPECT_EQ(ArcList(file, 1), (std::vector<int32_t>{5, 1}));  // the ring's arc is arc 1
  EXPECT_EQ(file.At<int32_t>(264), 2);
  // Record 0 and two polygons; the null geometry was refused and added no record.
  EXPECT_EQ(file.At<int32_t>(280), 3);
  // The points of a geometry without parts are in no arc, and not in the extent.
  ExpectExtent(file, {0, 0, 1, 1});
}

// A feature the file's kind does not store is refused and leaves the file as
// if it had never been offered: the same bytes as a file written without it.
TEST(Kinds, FeaturesTheFileDoesNotStoreAreRefusedAndNothingIsCollected) {
  // Closed and in one part, so it is valid both as a line and as a polygon. Whether a call is
  // refused then depends on the file's kind alone.
  HostGeometry ring({{0, 0}, {0, 1}, {1, 0}, {0, 0}});
  enum Add { kAddPoint, kAddArc, kAddPolyArc, kAddPolygon };
  const struct {
    int kind;
    Add add;
    MapGisLong expected;
  } cases[] = {
      {kLine, kAddPoint, MapGis::kOutOfRange},     {kLine, kAddPolygon, MapGis::kOutOfRange},
      {kLine, kAddArc, MapGis::kSuccess},          {kLine, kAddPolyArc, MapGis::kSuccess},
      {kPoint, kAddArc, MapGis::kOutOfRange},      {kPoint, kAddPolyArc, MapGis::kOutOfRange},
      {kPoint, kAddPolygon, MapGis::kOutOfRange},  {kPoint, kAddPoint, MapGis::kSuccess},
      {kPolygon, kAddPoint, MapGis::kOutOfRange},  {kPolygon, kAddArc, MapGis::kSuccess},
      {kPolygon, kAddPolygon, MapGis::kSuccess},   {7, kAddPoint, MapGis::kOutOfRange},
      {7, kAddArc, MapGis::kOutOfRange},           {7, kAddPolygon, MapGis::kOutOfRange},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("kind " + std::to_string(c.kind) + ", add " + std::to_string(c.add));
    std::vector<uint8_t> bytes = terralith::testing::WriteFile(c.kind, [&](MapGis_Writer& w) {
      MapGisLong result = 0;
      switch (c.add) {
        case kAddPoint: result = w.AddPointInfo(PointRecord(1, 1), nullptr, "p"); break;
        case kAddArc: result = w.AddArcInfo(LineRecord(), ring.get(), 0); break;
        case kAddPolyArc: result = w.AddPolyArcInfo(LineRecord(), ring.get(), 0); break;
        case kAddPolygon: result = w.AddPolygonInfo(PolygonRecord(), ring.get()); break;
      }
      EXPECT_EQ(result, c.expected);
    });
    bool refused = c.expected != MapGis::kSuccess;
    // An empty file of the same kind serves as the reference.
    std::vector<uint8_t> without = terralith::testing::WriteFile(c.kind, [](MapGis_Writer&) {});
    // SameBytes is turned into a plain bool here because a difference is the right outcome for
    // accepted features. The check below works both ways: a refused feature must leave no trace,
    // and an accepted one must change the file.
    bool unchanged = static_cast<bool>(SameBytes(bytes, without));
    EXPECT_EQ(unchanged, refused);
  }
}
