// Files that lie about their sizes, and reads and allocations that fail: the
// reader answers with its error codes, allocates nothing a file cannot
// justify, never reads outside a section, and stays usable afterwards.
#include <gtest/gtest.h>

#include <limits.h>
#include <string.h>

#include <sstream>
#include <string>

#include "injected_failures.h"
#include "terralith/errors.h"
#include "reader_test_support.h"

using namespace terralith::testing;
using MapGis::MapGis_Reader;

namespace {

VectorFileImage LineFile() {
  VectorFileImage image(0);
  image.AddLine({{1, 2}, {3, 4}, {5, 6}});
  image.AddLine({{7, 8}, {9, 10}});
  return image;
}

// The first number of the polygon is its vertex total plus one for each ring: 5 + 4 vertices and 2
// rings make 11. The 0 separates the rings, and -2 takes the second arc backwards.
VectorFileImage PolygonFile() {
  VectorFileImage image(2);
  image.AddLine({{0, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 0}});
  image.AddLine({{1, 1}, {2, 1}, {2, 2}, {1, 1}});
  image.AddPolygon({11, 1, 0, -2});
  return image;
}

VectorFileImage PointFile() {
  VectorFileImage image(1);
  image.AddPoint(1, 1, "first note");
  image.AddPoint(2, 2, "second");
  return image;
}

// ---- Counts, sections and records that lie ----

using Read = MapGisLong (*)(MapGis_Reader&, MapGis::Geometry*);

// These adapters give the different reads one signature, so that a table row can name its read.
// They pass no record, which leaves the geometry as the only output to check.
MapGisLong ReadLine(MapGis_Reader& r, MapGis::Geometry* g) { return r.ReadArcInfo(0, nullptr, g); }
MapGisLong ReadPolygon(MapGis_Reader& r, MapGis::Geometry* g) { return r.ReadPolygonInfo(0, nullptr, g); }
MapGisLong ReadPoint(MapGis_Reader& r, MapGis::Geometry* g) { return r.ReadPointInfo(0, nullptr, g); }
// A note has no geometry, so the argument is ignored and the geometry checks of the caller hold
// for these rows in any case.
MapGisLong ReadNote(MapGis_Reader& r, MapGis::Geometry*) {
  char text[260];
  return r.GetNoteInfo(0, text);
}

// A sound file, the lie told in it, and the read that meets the lie.
struct LieCase {
  // The lie is applied to a freshly built image before it is written, so no case inherits the
  // damage of another.
  const char* name;
  VectorFileImage (*file)();
  Read read;
  void (*lie)(VectorFileImage&);
};

using Image = VectorFileImage;
// Overrides replace a directory entry, offset first and then length, while Set patches the stored
// record of feature 0, which follows record 0. Some values are chosen for their products: 1 << 28
// vertices of 16 bytes make 2^32, which is 0 in 32-bit arithmetic and would slip past a narrow
// check. Six vertices need 96 bytes where the data section has 82, and "first note" needs ten
// where the shortened section has five.
const LieCase kLies[] = {
    {"line records beyond the file", LineFile, ReadLine,
     [](Image& i) { i.counts.featureRecords = 50000000; }},
    {"largest line record count", LineFile, ReadLine, [](Image& i) { i.counts.featureRecords = INT_MAX; }},
    {"point records beyond the section", PointFile, ReadPoint,
     [](Image& i) { i.entryOverrides[0] = {817, 93 * 2, -1}; }},
    {"polygon records beyond the file", PolygonFile, ReadPolygon,
     [](Image& i) { i.counts.regionRecords = 40000000; }},
    {"arc record count negative", PolygonFile, ReadPolygon, [](Image& i) { i.counts.featureRecords = -4; }},
    {"record section beyond the file", LineFile, ReadLine,
     [](Image& i) { i.entryOverrides[0] = {100000, 171, -1}; }},
    {"record section at a negative offset", LineFile, ReadLine,
     [](Image& i) { i.entryOverrides[0] = {-100, 171, -1}; }},
    {"record section with a negative length", LineFile, ReadLine,
     [](Image& i) { i.entryOverrides[0] = {817, -171, -1}; }},
    {"no directory", LineFile, ReadLine, [](Image& i) { i.head.directoryCount = 0; }},
    {"no data section", LineFile, ReadLine, [](Image& i) { i.head.directoryCount = 1; }},
    {"data section beyond the file", LineFile, ReadLine,
     [](Image& i) { i.entryOverrides[1] = {2000000000, 82, -1}; }},
    {"huge point count", LineFile, ReadLine, [](Image& i) { i.section(0).Set<int32_t>(57 + 10, 1 << 28); }},
    {"negative point count", LineFile, ReadLine, [](Image& i) { i.section(0).Set<int32_t>(57 + 10, -3); }},
    {"negative data offset", LineFile, ReadLine, [](Image& i) { i.section(0).Set<int32_t>(57 + 14, -16); }},
    {"points past the data section's end", LineFile, ReadLine,
     [](Image& i) { i.section(0).Set<int32_t>(57 + 10, 6); }},
    {"huge arc list", PolygonFile, ReadPolygon, [](Image& i) { i.section(8).Set<int32_t>(41, 1 << 29); }},
    {"arc list at a negative offset", PolygonFile, ReadPolygon,
     [](Image& i) { i.section(8).Set<int32_t>(45, -4); }},
    {"note beyond the data section", PointFile, ReadNote,
     [](Image& i) { i.section(0).Set<int32_t>(93 + 3, 1 << 30); }},
    {"data section too short for the notes", PointFile, ReadNote,
     [](Image& i) { i.entryOverrides[1] = {1003, 5, -1}; }},
};

TEST(LyingFiles, AreRefusedWithoutTouchingTheGeometry) {
  for (const LieCase& c : kLies) {
    VectorFileImage image = c.file();
    c.lie(image);
    OpenedFile f(image);
    // Opening succeeds in every case: these sizes are checked by the read that relies on them, not
    // by Open.
    ASSERT_EQ(f.opened, MapGis::kSuccess) << c.name;
    auto g = NewGeometry();
    // A marker that a reader filling the geometry would overwrite; together with the null x it
    // shows that the refusal came before anything was written or allocated.
    g->shapeType = 42;
    // Without this, the category and message left by the previous case could satisfy the checks
    // below.
    MapGis::ClearLastError();
    EXPECT_EQ(c.read(f.reader, g.get()), MapGis::kOutOfRange) << c.name;
    // Reported as the file's fault, with what did not fit.
    EXPECT_EQ(MapGis::LastErrorCategory(), MapGis::ErrorCategory::kDamagedFile) << c.name;
    EXPECT_STRNE(MapGis::LastErrorMessage(), "") << c.name;
    EXPECT_EQ(g->shapeType, 42) << c.name;
    EXPECT_EQ(g->x, nullptr) << c.name;
    // A lie in one place leaves the rest of the file readable.
    int count = -1;
    // The count starts at -1, so a value of 0 or more also proves that GetInfo wrote it.
    f.reader.GetInfo(&count, nullptr, nullptr);
    EXPECT_GE(count, 0) << c.name;
  }
}

// Unlike the lies above, this one is met halfway: the polygon's own record is sound, so the
// geometry is already sized when the second arc fails. Callers must go by the return code, since a
// failed read can leave a partly filled geometry.
TEST(LyingFiles, AnArcThatLiesStopsTheRingWalk) {
  VectorFileImage image = PolygonFile();
  image.section(0).Set<int32_t>(2 * 57 + 10, -1);  // the hole's arc: a negative point count
  OpenedFile f(image);
  auto g = NewGeometry();
  EXPECT_EQ(f.reader.ReadPolygonInfo(0, nullptr, g.get()), MapGis::kOutOfRange);
  // The outer ring was read; the hole's place stays (0, 0).
  ASSERT_EQ(g->pointCount, 9);
  // The outer ring takes places 0 to 4, so x[1] is its corner (4, 0). The hole would take 5 to 8,
  // and x[8] is its last place.
  EXPECT_EQ(g->x[1], 4);
  EXPECT_EQ(g->x[8], 0);
  EXPECT_EQ(g->partCount, 2);
}

TEST(LyingFiles, ControlPointsBeyondTheDataSectionAreRefused) {
  // The data section holds 82 bytes of lines and then one control point.
  const MapGis::MAPGIS_Tic_Stru lies[] = {{30000, 0, 2}, {1, 0, -32}, {2, 0, 82}};
  // The first lie claims far more control points than there is room for, the second starts before
  // the section, and the third claims two from byte 82, where only one is held. In the third case
  // entry 0 would fit by itself, yet it is refused: the whole run must lie inside the section.
  for (const MapGis::MAPGIS_Tic_Stru& lie : lies) {
    VectorFileImage image = LineFile();
    MapGis::MAPGIS_Tic_Info tic;
    memset(&tic, 1, sizeof tic);
    image.AddControlPoints({tic});
    // This has to follow AddControlPoints, which records the true place and count and would
    // otherwise overwrite the lie.
    image.ticLocator = lie;
    OpenedFile f(image);
    EXPECT_EQ(f.reader.GetTicInfo(0, &tic), MapGis::kOutOfRange) << lie.ticCount << " " << lie.ticOffset;
  }
}

TEST(LyingFiles, LabelsBeyondTheFileAreRefused) {
  VectorFileImage image = PolygonFile();
  image.entryOverrides[0] = {817, 40, -1};  // shorter than the three label entries promised
  OpenedFile f(image);
  EXPECT_EQ(f.reader.GetPolyLab(0, nullptr), MapGis::kOutOfRange);
}

TEST(LyingFiles, AttributeTableHeadsThatLieLoadNoTable) {
  struct TableLie {
    const char* name;
    // The offset is counted from the start of the table, and the width tells whether the patched
    // head field is a 16-bit or a 32-bit integer; only the field count is 16 bits wide.
    size_t offset;
    int64_t value;
    int width;
  };
  const TableLie lies[] = {
      {"negative field count", AttributeTableImage::kFieldCountAt, -1, 2},
      {"more fields than the section holds", AttributeTableImage::kFieldCountAt, 30000, 2},
      {"more records than the section holds", AttributeTableImage::kRecordCountAt, 1 << 30, 4},
      {"negative record count", AttributeTableImage::kRecordCountAt, -2, 4},
      {"record length beyond the section", AttributeTableImage::kRecordLengthAt, INT_MAX, 4},
      {"negative record length", AttributeTableImage::kRecordLengthAt, -9, 4},
      {"records at a negative offset", AttributeTableImage::kRecordsOffsetAt, -400, 4},
      {"records past the section's end", AttributeTableImage::kRecordsOffsetAt, 1000, 4},
  };
  for (const TableLie& lie : lies) {
    AttributeTableImage table;
    table.AddField("A", MapGis::kFieldLong, 4);
    table.AddRecord();
    table.AddRecord();
    Bytes bytes = table.Build();
    // The patch goes into the built bytes because Build writes a truthful head; the table itself
    // stays sound, so only the one head field is wrong.
    if (lie.width == 2) bytes.Set<int16_t>(lie.offset, static_cast<int16_t>(lie.value));
    if (lie.width == 4) bytes.Set<int32_t>(lie.offset, static_cast<int32_t>(lie.value));
    VectorFileImage image = LineFile();
    image.section(2) = bytes;
    OpenedFile f(image);
    MapGis::ClearLastError();
    EXPECT_EQ(f.reader.CheckAttributeTable(), MapGis::kOutOfRange) << lie.name;
    EXPECT_EQ(MapGis::LastErrorCategory(), MapGis::ErrorCategory::kDamagedFile) << lie.name;
    // A refused table answers like one that is not there: no fields, -1 for the records and 0 for
    // a value. The line records do not depend on it and still read.
    EXPECT_EQ(f.reader.GetFieldCount(), 0) << lie.name;
    EXPECT_EQ(f.reader.GetRecordCount(), -1) << lie.name;
    EXPECT_EQ(f.reader.ReadLongAttribute(0, 0), 0) << lie.name;
    EXPECT_EQ(f.reader.ReadArcInfo(0, nullptr, nullptr), MapGis::kSuccess) << lie.name;
  }
  // A record length of zero with no feature records allocates nothing and reads nothing.
  AttributeTableImage empty;
  Bytes bytes = empty.Build();
  bytes.Set<int32_t>(AttributeTableImage::kRecordLengthAt, 0);
  // An empty table also answers -1 for its records, so that answer alone does not tell it from a
  // table that was refused.
  bytes.Set<int32_t>(AttributeTableImage::kRecordCountAt, 0);
  VectorFileImage image = LineFile();
  image.section(2) = bytes;
  OpenedFile f(image);
  EXPECT_EQ(f.reader.GetFieldCount(), 0);
  EXPECT_EQ(f.reader.GetRecordCount(), -1);  // zero records: not even record 0
}

// ---- Injected failures of reads and allocations ----

Outcome OpenAndDescribe(MapGis_Reader& r, const wchar_t* path, MapGis::Geometry*) {
  // This scenario opens the file itself and so is the one that uses the path; the others work on a
  // file the reader already has open.
  MapGisLong rc = r.Open(path);
  int count = -1;
  r.GetInfo(&count, nullptr, nullptr);
  return {rc, std::to_string(count)};
}

Outcome LineGeometry(MapGis_Reader& r, const wchar_t*, MapGis::Geometry* g) {
  MapGis::MAPGIS_LineInfo rec;
  MapGisLong rc = r.ReadArcInfo(1, &rec, g);
  // The digest goes along with the code, so that a read which claims success but delivers other
  // data can be told from a right one.
  return {rc, Digest(*g)};
}

Outcome PolygonGeometry(MapGis_Reader& r, const wchar_t*, MapGis::Geometry* g) {
  // The longest chain of the geometry reads: the polygon's record, its arc list and then both
  // arcs, each a place where a failure can strike.
  MapGisLong rc = r.ReadPolygonInfo(0, nullptr, g);
  return {rc, Digest(*g)};
}

Outcome PointWithNote(MapGis_Reader& r, const wchar_t*, MapGis::Geometry* g) {
  MapGisLong rc = r.ReadPointInfo(1, nullptr, g);
  // The text starts empty because it is appended to the outcome even when the note could not be
  // read.
  char text[260] = "";
  MapGisLong note = r.GetNoteInfo(1, text);
  // The note is read even after a failed point, but the point's code wins, so a failure in either
  // of the two reaches the outcome.
  return {rc != MapGis::kSuccess ? rc : note, Digest(*g) + text};
}

Outcome ControlPoint(MapGis_Reader& r, const wchar_t*, MapGis::Geometry*) {
  MapGis::MAPGIS_Tic_Info tic;
  // Cleared first, so that the byte described below is defined even when the read fails; a right
  // answer gives 7.
  memset(&tic, 0, sizeof tic);
  MapGisLong rc = r.GetTicInfo(1, &tic);
  return {rc, std::to_string(tic.bytes[0])};
}

// Value reads report nothing, so a value that comes back as nothing counts as
// the failure; a value that is neither right nor nothing would be a fault.
Outcome Attributes(MapGis_Reader& r, const wchar_t*, MapGis::Geometry*) {
  MapGisLong fields = r.GetFieldCount();
  wchar_t name[21] = L"";
  r.GetFieldInfo(0, name, nullptr, nullptr, nullptr);
  const char* value = r.ReadStringAttribute(1, 0);
  // A null pointer cannot be turned into a std::string, so it is given a text of its own, which
  // counts as nothing below.
  std::string text = value != nullptr ? value : "(null)";
  MapGisLong a = r.ReadLongAttribute(1, 1);
  MapGisLong b = r.ReadLongAttribute(0, 1);
  // This works only because the file has exactly two fields, and its texts and codes are neither
  // empty nor 0. The right codes are 11 for record 1 and 10 for record 0.
  bool nothing = fields != 2 || text.empty() || text == "(null)" || a == 0 || b == 0;
  std::ostringstream out;
  out << fields << '|' << std::wstring(name).size() << '|' << text << '|' << a << '|' << b;
  return {nothing ? MapGis::kOutOfRange : MapGis::kSuccess, out.str()};
}

VectorFileImage FileWithEverything() {
  VectorFileImage image = PointFile();
  MapGis::MAPGIS_Tic_Info tics[2];
  memset(tics, 7, sizeof tics);
  image.AddControlPoints({tics[0], tics[1]});
  AttributeTableImage table;
  table.AddField("NAME", MapGis::kFieldString, 6);
  table.AddField("CODE", MapGis::kFieldLong, 4);
  for (int r = 0; r < 2; ++r) {
    table.AddRecord();
    table.SetText(r, 0, " row" + std::to_string(r));
    // The codes start at 10 so that none is 0, which Attributes would take for a failed read.
    table.Set<int32_t>(r, 1, 10 + r);
  }
  image.section(2) = table.Build();
  return image;
}

// Each row gives the file, whether the scenario does its own opening, and the steps to run. The
// last three share one file, so points, control points and table are also read in each other's
// presence.
const Scenario<MapGis_Reader> kScenarios[] = {
    {"open", LineFile, true, OpenAndDescribe},
    {"line", LineFile, false, LineGeometry},
    {"polygon", PolygonFile, false, PolygonGeometry},
    {"point and note", FileWithEverything, false, PointWithNote},
    {"control point", FileWithEverything, false, ControlPoint},
    {"attributes", FileWithEverything, false, Attributes},
};

// Makes the n-th read (then the n-th allocation) of each scenario fail, for
// n = 1, 2, ... until the scenario no longer reaches the failure. Each failure
// must be reported, and the same reader must then do the scenario cleanly.
TEST(InjectedFailures, AreReportedAndTheReaderRecovers) {
  for (const Scenario<MapGis_Reader>& s : kScenarios) ExpectFailuresReportedAndRecovered(s);
}

}  // namespace
