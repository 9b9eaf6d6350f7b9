// Every read, size query and allocation of a full read of each file kind
// through each reader, failing in turn.
#include <gtest/gtest.h>
#include <string.h>

#include <memory>
#include <string>
#include <vector>

#include "fixture.h"
#include "sample_files.h"
#include "sweep.h"
#include "terralith/fast_reader.h"
#include "terralith/mem_reader.h"
#include "terralith/reader.h"

namespace terralith::testing {
namespace {

namespace tp = terralith::platform;
using MapGis::MapGis_FastReader;
using MapGis::MapGis_MemReader;
using MapGis::MapGis_Reader;

// -10000 is what polygon assembly gives when its point array cannot be had.
// Every failure records the category of the fault behind it.
const SweepOptions kReadFaults = {
    {tp::FaultKind::kRead, tp::FaultKind::kSeek, tp::FaultKind::kAlloc},
    {MapGis::kOutOfRange, MapGis::kOutOfMemory, MapGis::kCannotOpen, MapGis::kNoTable, MapGis::kBadHead},
    20000,
    {{tp::FaultKind::kRead, MapGis::ErrorCategory::kFileSystem},
     {tp::FaultKind::kSeek, MapGis::ErrorCategory::kFileSystem},
     {tp::FaultKind::kAlloc, MapGis::ErrorCategory::kMemory}}};

// How many features of each kind the reader reports (the three readers ask
// differently).
struct Counts {
  int points = 0, lines = 0, polygons = 0, nodes = 0;
};
Counts CountsOf(MapGis_Reader& r) {
  Counts c;
  int count = 0, shape = 0, tics = 0;
  r.GetInfo(&count, &shape, &tics);
  (shape == 1 ? c.points : shape == 5 ? c.polygons : c.lines) = count;
  return c;
}
Counts CountsOf(MapGis_FastReader& r) {
  Counts c;
  r.GetPointCount(&c.points);
  r.GetArcCount(&c.lines);
  r.GetPolygonCount(&c.polygons);
  return c;
}
Counts CountsOf(MapGis_MemReader& r) {
  Counts c;
  if (r.GetShapeType() == 1) r.GetPntCount(&c.points);
  if (r.GetShapeType() != 1) r.GetArcCount(&c.lines);
  r.GetRegCount(&c.polygons);
  r.GetNetPntCount(&c.nodes);
  return c;
}

template <typename Reader>
struct Subject {
  Reader reader;
  OwnedGeometry geometry;
  std::wstring path;
};

// One call of every typed read for every field of record r; the values that
// came out as the documented failure value show as the failure form.
template <typename Reader>
CallOutcome RecordValues(Reader& r, int record, int fields) {
  Digest d;
  for (int f = 0; f < fields; ++f) {
    const char* text = r.ReadStringAttribute(record, f);
    d.Value(text == nullptr ? "" : text, text == nullptr || *text == '\0');
    const MapGisLong whole = r.ReadLongAttribute(record, f);
    d.Value(whole, whole == 0);
    const double real = r.ReadDoubleAttribute(record, f);
    d.Value(real, real == 0.0);
    const MapGis::DATE_STRUstruct date = r.ReadDateAttribute(record, f);
    static const MapGis::DATE_STRUstruct kNoDate{};
    d.Value(Digest::Hex(&date, sizeof date), memcmp(&date, &kNoDate, sizeof date) == 0);
    wchar_t name[32] = {};
    int width = 0;
    r.GetFieldInfo(f, name, &width, nullptr, nullptr);
    const void* raw = r.ReadBinareyAttribute(record, f);
    d.Value(raw == nullptr ? std::string() : Digest::Hex(raw, static_cast<size_t>(width)), raw == nullptr);
  }
  return {MapGis::kSuccess, d.str()};
}

// The table in use: its field and record counts and every field's description,
// then each record's values.
template <typename Reader>
void AddTableCalls(Walk& walk, std::shared_ptr<Subject<Reader>> s, const std::string& table, int records,
                   int fields) {
  // Without a result code of its own in the plain reader (a table that
  // cannot be loaded has 0 fields and -1 records there), so failures show as
  // the failure forms: counts of 0 or less, fields the reader has no table for.
  walk.calls.push_back({table + " fields",
                        [s, fields] {
                          Reader& r = s->reader;
                          Digest d;
                          const MapGisLong fieldCount = r.GetFieldCount();
                          d.Value(fieldCount, fieldCount <= 0);
                          const MapGisLong recordCount = r.GetRecordCount();
                          d.Value(recordCount, recordCount < 0);
                          for (int f = 0; f < fields; ++f) {
                            wchar_t name[32] = {};
                            int width = 0, word = 0, byte = 0;
                            const int type = r.GetFieldInfo(f, name, &width, &word, &byte);
                            const std::string info = std::to_string(type) + "," + std::to_string(width) +
                                                     "," + std::to_string(word) + "," + std::to_string(byte);
                            d.Value(info, type == MapGis::kNoTable);
                            const MapGisLong index = r.GetFieldIndex(name);
                            d.Value(index, index == -1);
                          }
                          return CallOutcome{MapGis::kSuccess, d.str()};
                        },
                        true});
  for (int record = -1; record <= records; ++record) {
    walk.calls.push_back({table + " record " + std::to_string(record),
                          [s, record, fields] { return RecordValues(s->reader, record, fields); }, true});
  }
}

// The feature reads of one kind, from index -1 to one past the last.
template <typename Reader>
void AddFeatureCalls(Walk& walk, std::shared_ptr<Subject<Reader>> s, const Counts& c) {
  auto add = [&](const std::string& what, int count, auto read) {
    for (int i = -1; i <= count; ++i) {
      walk.calls.push_back({what + " " + std::to_string(i), [s, i, read] {
                              MapGis::EmptyGeometry(s->geometry.g);
                              Digest d;
                              const MapGisLong result = read(s->reader, i, s->geometry.g, d);
                              d.Geometry(*s->geometry.g);
                              MapGis::EmptyGeometry(s->geometry.g);
                              return CallOutcome{result, d.str()};
                            }});
    }
  };
  add("point", c.points, [](Reader& r, int i, MapGis::Geometry* g, Digest& d) {
    MapGis::MAPGIS_PntInfo rec{};
    const MapGisLong result = r.ReadPointInfo(i, &rec, g);
    d.Record(rec);
    return result;
  });
  add("note", c.points, [](Reader& r, int i, MapGis::Geometry*, Digest& d) {
    char note[260] = {};
    const MapGisLong result = r.GetNoteInfo(i, note);
    d << note;
    return result;
  });
  add("line", c.lines, [](Reader& r, int i, MapGis::Geometry* g, Digest& d) {
    MapGis::MAPGIS_LineInfo rec{};
    const MapGisLong result = r.ReadArcInfo(i, &rec, g);
    d.Record(rec);
    return result;
  });
  add("polygon", c.polygons, [](Reader& r, int i, MapGis::Geometry* g, Digest& d) {
    MapGis::MAPGIS_RegInfo rec{};
    const MapGisLong result = r.ReadPolygonInfo(i, &rec, g);
    d.Record(rec);
    return result;
  });
  add("control point", 2, [](Reader& r, int i, MapGis::Geometry*, Digest& d) {
    MapGis::MAPGIS_Tic_Info tic{};
    const MapGisLong result = r.GetTicInfo(i, &tic);
    d.Record(tic);
    return result;
  });
}

// What each reader reads besides features and its default table.
void AddReaderOwnCalls(Walk& walk, std::shared_ptr<Subject<MapGis_Reader>> s, const Counts& c, int) {
  for (int i = -1; i <= c.polygons; ++i) {
    walk.calls.push_back({"label " + std::to_string(i), [s, i] {
                            MapGis::MAPGIS_RegExt label{};
                            const MapGisLong result = s->reader.GetPolyLab(i, &label);
                            return CallOutcome{result, Digest().Record(label).str()};
                          }});
  }
}

template <typename Reader>
void AddTopologyCalls(Walk& walk, std::shared_ptr<Subject<Reader>> s, int records) {
  for (int n = -1; n <= records; ++n) {
    walk.calls.push_back({"topology " + std::to_string(n), [s, n] {
                            MapGis::MAPGIS_Topology topo{};
                            const MapGisLong result = s->reader.GetTopoInfo(n, &topo);
                            return CallOutcome{result, Digest().Record(topo).str()};
                          }});
  }
}

void AddReaderOwnCalls(Walk& walk, std::shared_ptr<Subject<MapGis_FastReader>> s, const Counts& c, int) {
  AddTopologyCalls(walk, s, c.lines + 1);
  // Every table the buffered reader can switch to, read in turn.
  for (int table = 0; table <= 3; ++table) {
    walk.calls.push_back({"switch to table " + std::to_string(table), [s, table] {
                            s->reader.SetAttributeType(table);
                            return CallOutcome{};
                          }});
    AddTableCalls(walk, s, "table " + std::to_string(table), 4, 12);
  }
}

void AddReaderOwnCalls(Walk& walk, std::shared_ptr<Subject<MapGis_MemReader>> s, const Counts& c, int) {
  AddTopologyCalls(walk, s, c.lines + 1);
  for (int i = -1; i <= c.nodes; ++i) {
    walk.calls.push_back({"node " + std::to_string(i), [s, i] {
                            MapGis::EmptyGeometry(s->geometry.g);
                            MapGis::MAPGIS_PntInfo rec{};
                            const MapGisLong result = s->reader.ReadNetPointInfo(i, &rec, s->geometry.g);
                            const std::string d = Digest().Record(rec).Geometry(*s->geometry.g).str();
                            MapGis::EmptyGeometry(s->geometry.g);
                            return CallOutcome{result, d};
                          }});
  }
}

// After a second Open: the in-memory reader reads a polygon file as a line
// file of its arcs; the others read the features again.
template <typename Reader>
void AddCallsAfterReopen(Walk& walk, std::shared_ptr<Subject<Reader>> s, const Counts& c) {
  AddFeatureCalls(walk, s, c);
}
template <>
void AddCallsAfterReopen(Walk& walk, std::shared_ptr<Subject<MapGis_MemReader>> s, const Counts& c) {
  walk.calls.push_back({"ReadAsPolyArc", [s] {
                          s->reader.ReadAsPolyArc();
                          return CallOutcome{s->reader.GetShapeType(), ""};
                        }});
  Counts arcs;
  arcs.lines = c.lines;
  AddFeatureCalls(walk, s, arcs);
  AddTableCalls(walk, s, "arcs' table", 4, 12);
}

// Open, the feature reads of the file's kind, the reader's own reads, every
// value of the default table; then Close and a second Open.
template <typename Reader>
Walk FullRead(const std::wstring& path) {
  // The counts come from a reader of the same kind, outside the sweep.
  Reader probe;
  EXPECT_EQ(probe.Open(path.c_str()), MapGis::kSuccess);
  const Counts c = CountsOf(probe);
  const MapGisLong records = probe.GetRecordCount();
  const MapGisLong fields = probe.GetFieldCount();
  probe.Close();

  auto s = std::make_shared<Subject<Reader>>();
  s->path = path;
  Walk walk;
  walk.calls.push_back({"Open", [s] { return CallOutcome{s->reader.Open(s->path.c_str()), ""}; }});
  AddFeatureCalls(walk, s, c);
  AddReaderOwnCalls(walk, s, c, 0);
  AddTableCalls(walk, s, "default table", static_cast<int>(records), static_cast<int>(fields));
  walk.calls.push_back({"Close and Open again", [s] {
                          s->reader.Close();
                          return CallOutcome{s->reader.Open(s->path.c_str()), ""};
                        }});
  AddCallsAfterReopen(walk, s, c);
  return walk;
}

template <typename Reader>
void SweepEveryFile(bool readsNetworks) {
  std::vector<SampleFile> files = WrittenSamples();
  for (SampleFile& f : BuiltSamples()) files.push_back(std::move(f));
  for (const SampleFile& f : files) {
    if (!readsNetworks && f.name == "network.wn") continue;
    TempFile tmp("sweep-" + f.name);
    tmp.Write(f.bytes);
    const std::wstring path = tmp.path();
    const unsigned swept = Sweep(
        f.name, [&] { return FullRead<Reader>(path); }, kReadFaults);
    EXPECT_GT(swept, 0u) << f.name;
    if (::testing::Test::HasFailure()) return;
  }
}

TEST(ReaderFaultSweep, PlainReaderSurvivesEveryFailureOfAFullRead) { SweepEveryFile<MapGis_Reader>(false); }
TEST(ReaderFaultSweep, BufferedReaderSurvivesEveryFailureOfAFullRead) {
  SweepEveryFile<MapGis_FastReader>(true);
}
TEST(ReaderFaultSweep, InMemoryReaderSurvivesEveryFailureOfAFullRead) {
  SweepEveryFile<MapGis_MemReader>(true);
}

}  // namespace
}  // namespace terralith::testing
