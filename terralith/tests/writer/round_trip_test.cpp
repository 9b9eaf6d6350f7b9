// Files written by the writer, read back through MapGis_Reader: every
// feature, note text, ring and attribute value comes back exactly as added.
#include <gtest/gtest.h>

#include <stdio.h>
#include <string.h>
#if defined(_WIN32)
#include <wchar.h>
#endif

#include <string>
#include <vector>

#include "fixture.h"
#include "terralith/fast_reader.h"
#include "terralith/mem_reader.h"
#include "terralith/reader.h"
#include "terralith/results.h"
#include "terralith/writer.h"
#include "writer_fixture.h"

using MapGis::MapGis_Reader;
using MapGis::MapGis_Writer;
using terralith::testing::ChineseCodePage;
using terralith::testing::HostGeometry;
using terralith::testing::LineRecord;
using terralith::testing::Points;
using terralith::testing::PointRecord;
using terralith::testing::PolygonRecord;
using terralith::testing::TempFile;

namespace {

// GB2312 texts, as bytes: "Beijing" and "Chinese field" in Chinese.
const char kBeijing[] = "\xB1\xB1\xBE\xA9";
const char kChineseValue[] = "\xD6\xD0\xCE\xC4\xD7\xD6\xB6\xCE";

// A geometry filled by the reader, emptied and destroyed at scope end.
class ReadGeometry {
 public:
  ReadGeometry() : geometry_(MapGis::CreateGeometry()) {}
  ~ReadGeometry() { MapGis::DestroyGeometry(geometry_); }
  // The destructor destroys the geometry, so a copy would destroy it twice.
  ReadGeometry(const ReadGeometry&) = delete;
  ReadGeometry& operator=(const ReadGeometry&) = delete;
  MapGis::Geometry* get() { return geometry_; }
  MapGis::Geometry* operator->() { return geometry_; }
  void Empty() { MapGis::EmptyGeometry(geometry_); }

 private:
  MapGis::Geometry* geometry_;
};

// Gathers the points of all parts into one list; where a part starts has to be checked through
// partStart.
Points PointsOf(MapGis::Geometry* g) {
  Points points;
  for (int k = 0; k < g->pointCount; ++k) points.emplace_back(g->x[k], g->y[k]);
  return points;
}

template <typename Record>
bool SameRecord(const Record& a, const Record& b) {
  // Compares raw bytes, so fields the tests do not name are covered too, and -0.0 differs from
  // 0.0. Every byte of both records must be set, which is why the fixture's records start from
  // memset.
  return memcmp(&a, &b, sizeof a) == 0;
}

// Writes with the writer, closes it, and opens the file with a reader.
template <typename Add>
void WriteAndOpen(const TempFile& tmp, int kind, MapGis_Reader& reader, Add add) {
  // A failed ASSERT leaves this helper, not the test that called it. The writer is closed before
  // the reader opens the file, so the reader depends on nothing the writer still holds.
  MapGis_Writer writer;
  ASSERT_EQ(writer.Create(tmp.path(), kind), MapGis::kSuccess);
  add(writer);
  ASSERT_EQ(writer.Flush(), MapGis::kSuccess);
  writer.Close();
  ASSERT_EQ(reader.Open(tmp.path()), MapGis::kSuccess);
}

}  // namespace

TEST(RoundTrip, EmptyFilesOfEveryKindOpen) {
  for (int kind : {0, 1, 2, 7}) {
    SCOPED_TRACE(kind);
    TempFile tmp("empty.w");
    MapGis_Reader reader;
    WriteAndOpen(tmp, kind, reader, [](MapGis_Writer&) {});
    int count = -1;
    int ticCount = -1;
    EXPECT_EQ(reader.GetInfo(&count, nullptr, &ticCount), 0);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(ticCount, 0);
    EXPECT_EQ(reader.GetFieldCount(), 0);
    EXPECT_EQ(reader.GetRecordCount(), 0);
    double xMin = 0, xMax = 0;
    reader.GetExtentInfo(&xMin, nullptr, &xMax, nullptr);
    // With no feature the extent keeps its sentinel, a minimum above the maximum, so a caller has
    // to look at the count before using it.
    EXPECT_EQ(xMin, 1.79769313486232e307);
    EXPECT_EQ(xMax, -1.79769313486232e307);
    // The file has a record 0 of its own that is not counted as a feature, so index 0 is already
    // out of range.
    EXPECT_EQ(reader.ReadArcInfo(0, nullptr, nullptr), MapGis::kOutOfRange);
  }
}

TEST(RoundTrip, PointsWithNotesIncludingChineseText) {
  // Keeps code page 936 set for this thread until the test ends, to match the GB2312 bytes in
  // kBeijing.
  ChineseCodePage gb2312;
  TempFile tmp("points.wt");
  // Longer than the 259 characters GetNoteInfo puts in the caller's buffer, so the read has to cut
  // it.
  const std::string longNote(300, 'x');
  const char* notes[] = {kBeijing, "", "plain text", longNote.c_str()};
  MapGis::MAPGIS_PntInfo records[4];
  // x runs from 100.5 to 103.5 and y from 0 down to -60.75, which gives the extent tested at the
  // end. For i = 0 the product is -0.0, and the byte comparison below expects that sign back too.
  for (int i = 0; i < 4; ++i) records[i] = PointRecord(100.5 + i, -20.25 * i);
  MapGis::MAP_PARAstruct projection{};
  projection.projectionType = 5;
  projection.scaleFactor = 0.0005;  // read back as 1.0 (below 0.001)
  projection.factor141 = 2.0;

  MapGis_Reader reader;
  WriteAndOpen(tmp, 1, reader, [&](MapGis_Writer& w) {
    w.WriteProjection(&projection);
    // The geometry may be null for a point, because x and y are taken from the record.
    for (int i = 0; i < 4; ++i) ASSERT_EQ(w.AddPointInfo(records[i], nullptr, notes[i]), MapGis::kSuccess);
  });
  int count = 0;
  int shapeType = 0;
  EXPECT_EQ(reader.GetInfo(&count, &shapeType, nullptr), 4);
  EXPECT_EQ(count, 4);
  EXPECT_EQ(shapeType, 1);
  MapGis::MAP_PARAstruct back;
  EXPECT_EQ(reader.GetProjection(&back), 5);
  // The unary plus passes a copy of the value, so EXPECT_EQ binds no reference to the field
  // itself.
  EXPECT_EQ(+back.scaleFactor, 1.0);
  EXPECT_EQ(+back.factor141, 2.0);

  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    MapGis::MAPGIS_PntInfo stored;
    ReadGeometry g;
    ASSERT_EQ(reader.ReadPointInfo(i, &stored, g.get()), MapGis::kSuccess);
    EXPECT_EQ(PointsOf(g.get()), (Points{{+records[i].x, +records[i].y}}));
    // The host's record, apart from where its note lies.
    MapGis::MAPGIS_PntInfo expected = records[i];
    // Length and offset depend on where the writer put the note, so they are taken from the stored
    // record and the rest is compared byte by byte. The flag is predictable: 1 for an empty note,
    // 0 otherwise.
    expected.noteLength = stored.noteLength;
    expected.noteOffset = stored.noteOffset;
    expected.noteFlag = notes[i][0] != 0 ? 0 : 1;
    EXPECT_TRUE(SameRecord(stored, expected));

    char text[260];
    // An empty note reports success but leaves the buffer as it was, so a caller who does not
    // clear it first sees the old text.
    strcpy(text, "untouched");
    ASSERT_EQ(reader.GetNoteInfo(i, text), MapGis::kSuccess);
    // The note of 300 characters comes back as 259, which with the terminator fill the 260 bytes
    // of the buffer.
    const std::string expectedText = notes[i][0] == 0 ? "untouched" : std::string(notes[i]).substr(0, 259);
    EXPECT_EQ(std::string(text), expectedText);
  }
  double xMin, yMin, xMax, yMax;
  reader.GetExtentInfo(&xMin, &yMin, &xMax, &yMax);
  EXPECT_EQ(xMin, 100.5);
  EXPECT_EQ(yMin, -60.75);
  EXPECT_EQ(xMax, 103.5);
  EXPECT_EQ(yMax, 0.0);
}

TEST(RoundTrip, MultiPartLinesComeBackPartByPart) {
  TempFile tmp("lines.wl");
  const Points all = {{0, 0}, {1, 0.5}, {2, 0}, {10, 10}, {11, 12}, {-3, 4}, {-4, 5}, {-5, 4}, {-6, 5}};
  // The parts cover points 0 to 2, 3 to 4 and 5 to 8; the last one runs to the end of the list.
  HostGeometry threeParts(all, {0, 3, 5});
  HostGeometry single({{7.125, -8.5}, {7.25, -8.75}});
  MapGis::MAPGIS_LineInfo record = LineRecord();

  MapGis_Reader reader;
  WriteAndOpen(tmp, 0, reader, [&](MapGis_Writer& w) {
    for (int part = 0; part < 3; ++part) {
      // A call stores one part as a line of its own, so kPartlyStored means that the geometry has
      // other parts, not that this one was cut. The caller loops over the parts, and three parts
      // plus the single line give 4 features.
      EXPECT_EQ(w.AddArcInfo(record, threeParts.get(), part), MapGis::kPartlyStored);
    }
    EXPECT_EQ(w.AddArcInfo(record, single.get(), 0), MapGis::kSuccess);
  });
  int count = 0;
  int shapeType = 0;
  EXPECT_EQ(reader.GetInfo(&count, &shapeType, nullptr), 4);
  EXPECT_EQ(count, 4);
  EXPECT_EQ(shapeType, 3);
  const Points expected[] = {{all.begin(), all.begin() + 3},
                             {all.begin() + 3, all.begin() + 5},
                             {all.begin() + 5, all.end()},
                             {{7.125, -8.5}, {7.25, -8.75}}};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    MapGis::MAPGIS_LineInfo stored;
    ReadGeometry g;
    ASSERT_EQ(reader.ReadArcInfo(i, &stored, g.get()), MapGis::kSuccess);
    EXPECT_EQ(g->partCount, 1);
    EXPECT_EQ(PointsOf(g.get()), expected[i]);
    MapGis::MAPGIS_LineInfo carried = record;
    // The writer fills in the point count and the data offset; everything else must be the record
    // as it was passed.
    carried.pointCount = stored.pointCount;
    carried.dataOffset = stored.dataOffset;
    EXPECT_TRUE(SameRecord(stored, carried));
  }
  EXPECT_EQ(reader.ReadArcInfo(4, nullptr, nullptr), MapGis::kOutOfRange);
}

TEST(RoundTrip, PolygonsWithHolesComeBackWithExactlyTheirPoints) {
  TempFile tmp("polygons.wp");
  const Points outer = {{0, 0}, {0, 100}, {100, 100}, {100, 0}, {0, 0}};
  const Points hole1 = {{10, 10}, {20, 10}, {20, 20}, {10, 10}};
  const Points hole2 = {{50, 50}, {60, 50}, {60, 60}, {50, 60}, {50, 50}};
  const Points island = {{200, 200}, {200, 210}, {210, 210}, {200, 200}};
  auto join = [](std::initializer_list<Points> rings) {
    Points all;
    for (const Points& r : rings) all.insert(all.end(), r.begin(), r.end());
    return all;
  };
  // The rings have 5, 4 and 5 points, so they start at 0, 5 and 9. Type 2 is an outer ring and 3 a
  // hole.
  HostGeometry withHoles(join({outer, hole1, hole2}), {0, 5, 9}, {2, 3, 3});
  // No part lists are given; the reader returns this one as a single outer ring starting at point
  // 0.
  HostGeometry simple(hole1);
  HostGeometry twoOuter(join({outer, island}), {0, 5}, {2, 2});
  MapGis::MAPGIS_RegInfo record = PolygonRecord();

  MapGis_Reader reader;
  WriteAndOpen(tmp, 2, reader, [&](MapGis_Writer& w) {
    EXPECT_EQ(w.AddPolygonInfo(record, withHoles.get()), MapGis::kSuccess);
    EXPECT_EQ(w.AddPolygonInfo(record, simple.get()), MapGis::kSuccess);
    // No points are lost here despite kPartlyStored: the island is read back in full, but its type
    // 2 returns as 3.
    EXPECT_EQ(w.AddPolygonInfo(record, twoOuter.get()), MapGis::kPartlyStored);
  });
  int count = 0;
  int shapeType = 0;
  EXPECT_EQ(reader.GetInfo(&count, &shapeType, nullptr), 3);
  EXPECT_EQ(count, 3);
  EXPECT_EQ(shapeType, 5);

  const struct {
    Points points;
    std::vector<int32_t> starts;
    std::vector<int32_t> types;
  } expected[] = {{join({outer, hole1, hole2}), {0, 5, 9}, {2, 3, 3}},
                  {hole1, {0}, {2}},
                  // The further outer ring keeps all its points; readers see it as a hole.
                  {join({outer, island}), {0, 5}, {2, 3}}};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    MapGis::MAPGIS_RegInfo stored;
    ReadGeometry g;
    ASSERT_EQ(reader.ReadPolygonInfo(i, &stored, g.get()), MapGis::kSuccess);
    EXPECT_EQ(g->shapeType, 5);
    EXPECT_EQ(PointsOf(g.get()), expected[i].points);
    ASSERT_EQ(g->partCount, static_cast<int32_t>(expected[i].starts.size()));
    EXPECT_EQ(std::vector<int32_t>(g->partStart, g->partStart + g->partCount), expected[i].starts);
    EXPECT_EQ(std::vector<int32_t>(g->partType, g->partType + g->partCount), expected[i].types);
    MapGis::MAPGIS_RegInfo carried = record;
    carried.arcListLength = stored.arcListLength;
    carried.arcListOffset = stored.arcListOffset;
    EXPECT_TRUE(SameRecord(stored, carried));
  }
  // The arcs are features of the file too: one per ring, in order.
  ReadGeometry arc;
  // Counted from 0, the first polygon has arcs 0 to 2, the second arc 3 and the third arcs 4 and
  // 5, so index 5 is the island.
  ASSERT_EQ(reader.ReadArcInfo(5, nullptr, arc.get()), MapGis::kSuccess);  // arcs 1-3, 4, then 5-6
  EXPECT_EQ(PointsOf(arc.get()), island);
  double xMin, yMin, xMax, yMax;
  reader.GetExtentInfo(&xMin, &yMin, &xMax, &yMax);
  EXPECT_EQ(xMin, 0);
  EXPECT_EQ(yMin, 0);
  // The maximum comes from the island, so the second outer ring counts for the extent too.
  EXPECT_EQ(xMax, 210);
  EXPECT_EQ(yMax, 210);
}

TEST(RoundTrip, EveryAttributeTypeThroughTheTypedWritesAndReads) {
  ChineseCodePage gb2312;
  const MapGis::DATE_STRUstruct date = {{0xE8, 0x07, 6, 30}};
  const MapGis::TIME_STRUstruct time = {{23, 59, 58, 0, 1, 2, 3, 4, 5, 6}};
  MapGis::TIMESTAMPstruct stamp;
  for (int k = 0; k < 16; ++k) stamp.bytes[k] = static_cast<uint8_t>(k * 11);
  // The zeros at both ends would expose a copy that treats the value as a string and stops at the
  // first one.
  const uint8_t blob[6] = {0, 1, 0xFF, 0x80, 0x7F, 0};

  // Name, type code, width; the name of field 0 is Chinese.
  const struct {
    const wchar_t* name;
    int type;
    int width;
  } fields[] = {{L"\u540D\u79F0", 0, 16}, {L"byte", 1, 1},   {L"short", 2, 2},   {L"long", 3, 4},
                {L"float", 4, 4},         {L"double", 5, 8}, {L"date", 6, 4},    {L"time", 7, 10},
                {L"flag", 8, 1},          {L"text", 9, 40},  {L"blob", 15, 6},   {L"stamp", 16, 16}};
  const int kFields = sizeof fields / sizeof fields[0];

  // The attribute table lies in a different section for each of these kinds: 0 in a table file, 2
  // in a point file and 9 in a polygon file.
  for (int kind : {7, 1, 2}) {
    SCOPED_TRACE(kind);
    TempFile tmp("attributes.w");
    HostGeometry ring({{0, 0}, {0, 1}, {1, 1}, {0, 0}});
    MapGis_Reader reader;
    WriteAndOpen(tmp, kind, reader, [&](MapGis_Writer& w) {
      for (int f = 0; f < kFields; ++f) {
        // 100 + f and f are the two extra values GetFieldInfo returns, different for each field so
        // that a mix-up shows.
        ASSERT_EQ(w.AddFieldInfo(fields[f].name, fields[f].type, fields[f].width, 100 + f, f), f + 1);
      }
      for (int r = 0; r < 3; ++r) {
        // Points and polygons are added before their attributes. In a table file the attribute
        // writes alone create the rows, and the record count must be 3 in all three cases.
        if (kind == 1) w.AddPointInfo(PointRecord(r, r), nullptr, "");
        if (kind == 2) w.AddPolygonInfo(PolygonRecord(), ring.get());
        // The blanks at both ends are gone when the value is read back as "padded", while those
        // inside the text of field 9 stay.
        EXPECT_TRUE(w.WriteStringAttribute(r, 0, r == 0 ? kChineseValue : "  padded  "));
        // 250 to 252 need all eight bits, so a signed byte on the way would come back negative.
        EXPECT_TRUE(w.WriteByteAttribute(r, 1, static_cast<unsigned char>(250 + r)));
        EXPECT_TRUE(w.WriteShortAttribute(r, 2, static_cast<short>(-30000 + r)));
        EXPECT_TRUE(w.WriteLongAttribute(r, 3, -2000000000 + r));
        EXPECT_TRUE(w.WriteFloatAttribute(r, 4, 1.5f / (r + 1)));
        // Writing and reading use the same expression, so the values can be compared exactly,
        // without a tolerance.
        EXPECT_TRUE(w.WriteDoubleAttribute(r, 5, -1e300 / (r + 1)));
        EXPECT_TRUE(w.WriteDateAttribute(r, 6, reinterpret_cast<const char*>(&date)));
        EXPECT_TRUE(w.WriteTimeAttribute(r, 7, reinterpret_cast<const char*>(&time)));
        EXPECT_TRUE(w.WriteBoolAttribute(r, 8, r != 1));
        EXPECT_TRUE(w.WriteTextAttribute(r, 9, "a longer text, with spaces"));
        EXPECT_TRUE(w.WriteBinareyAttribute(r, 10, blob));
        EXPECT_TRUE(w.WriteBinareyAttribute(r, 11, &stamp));
      }
    });

    ASSERT_EQ(reader.GetFieldCount(), kFields);
    ASSERT_EQ(reader.GetRecordCount(), 3);
    for (int f = 0; f < kFields; ++f) {
      wchar_t name[21];
      int width = 0, extraWord = 0, extraByte = 0;
      EXPECT_EQ(reader.GetFieldInfo(f, name, &width, &extraWord, &extraByte), fields[f].type) << f;
      EXPECT_EQ(std::wstring(name), std::wstring(fields[f].name)) << f;
      EXPECT_EQ(width, fields[f].width);
      EXPECT_EQ(extraWord, 100 + f);
      EXPECT_EQ(extraByte, f);
    }
    EXPECT_EQ(reader.GetFieldIndex(L"\u540D\u79F0"), 0);
    // The field was added as "stamp", so the lookup ignores case.
    EXPECT_EQ(reader.GetFieldIndex(L"STAMP"), 11);

    for (int r = 0; r < 3; ++r) {
      SCOPED_TRACE(r);
      EXPECT_STREQ(reader.ReadStringAttribute(r, 0), r == 0 ? kChineseValue : "padded");
      EXPECT_EQ(reader.ReadByteAttribute(r, 1), 250 + r);
      EXPECT_EQ(reader.ReadShortAttribute(r, 2), -30000 + r);
      EXPECT_EQ(reader.ReadLongAttribute(r, 3), -2000000000 + r);
      EXPECT_EQ(reader.ReadFloatAttribute(r, 4), 1.5f / (r + 1));
      EXPECT_EQ(reader.ReadDoubleAttribute(r, 5), -1e300 / (r + 1));
      EXPECT_TRUE(SameRecord(reader.ReadDateAttribute(r, 6), date));
      EXPECT_TRUE(SameRecord(reader.ReadTimeAttribute(r, 7), time));
      EXPECT_EQ(reader.ReadBoolAttribute(r, 8), r != 1);
      EXPECT_STREQ(reader.ReadTextAttribute(r, 9), "a longer text, with spaces");
      const void* binary = reader.ReadBinareyAttribute(r, 10);
      ASSERT_NE(binary, nullptr);
      EXPECT_EQ(memcmp(binary, blob, sizeof blob), 0);
      EXPECT_TRUE(SameRecord(reader.ReadTimeStampAttribute(r, 11), stamp));
    }
  }
}

// A UTF-8 path and the wide path of the same name reach the same file, for
// the writer and every reader.
TEST(RoundTrip, Utf8PathsNameTheSameFilesAsWidePaths) {
  // This object supplies a temporary path to build on. The file itself gets a longer name and is
  // removed by hand at the end.
  TempFile base("utf8-");
  // "地图.WL" ("map"), in UTF-8 and as wide text.
  const std::string utf8 = base.narrowPath() + "\xE5\x9C\xB0\xE5\x9B\xBE.WL";
  const std::wstring wide = std::wstring(base.path()) + L"\u5730\u56FE.WL";
  MapGis_Writer writer;
  ASSERT_EQ(writer.Create(utf8.c_str(), 0), MapGis::kSuccess);
  HostGeometry line({{0, 0}, {1, 1}});
  ASSERT_EQ(writer.AddArcInfo(LineRecord(), line.get(), 0), MapGis::kSuccess);
  ASSERT_EQ(writer.Flush(), MapGis::kSuccess);
  writer.Close();

  MapGis_Reader plain;
  ASSERT_EQ(plain.Open(wide.c_str()), MapGis::kSuccess);
  int count = 0;
  plain.GetInfo(&count, nullptr, nullptr);
  EXPECT_EQ(count, 1);
  // The reader still has the file open from the wide path; Open may be called again without a
  // Close.
  EXPECT_EQ(plain.Open(utf8.c_str()), MapGis::kSuccess);
  MapGis::MapGis_FastReader fast;
  ASSERT_EQ(fast.Open(utf8.c_str()), MapGis::kSuccess);
  EXPECT_EQ(fast.GetArcCount(nullptr), 1);
  MapGis::MapGis_MemReader mem;
  ASSERT_EQ(mem.Open(utf8.c_str()), MapGis::kSuccess);
  EXPECT_EQ(mem.GetArcCount(nullptr), 1);
  // All readers are closed before the removal, since Windows does not normally delete a file that
  // is open.
  plain.Close();
  fast.Close();
  mem.Close();
#if defined(_WIN32)
  // On Windows the narrow remove does not take UTF-8 by default, so the wide form of the name is
  // used.
  _wremove(wide.c_str());
#else
  remove(utf8.c_str());
#endif
}
