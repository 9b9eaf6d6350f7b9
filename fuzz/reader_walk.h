// The walk over everything a reader hands out, shared by the targets that
// read files: every feature with and without a geometry and a record, every
// typed read of every field. Handed-out texts, bytes and arrays are read
// through, so that a short buffer shows up under AddressSanitizer.
#ifndef TERRALITH_FUZZ_READER_WALK_H
#define TERRALITH_FUZZ_READER_WALK_H

#include <stddef.h>
#include <stdint.h>

#include "fuzz_support.h"
#include "terralith/terralith.h"

namespace fuzz {

// Indexes beyond these are not visited: a hostile count must not make one
// input run for minutes.
constexpr int kFeatureLimit = 48;
constexpr int kFieldLimit = 24;
constexpr int kRecordLimit = 24;

// The protected piece reads, reached as a derived host class would.
struct PlainReader : MapGis::MapGis_Reader {
  using MapGis::MapGis_Reader::ReadPolyArc;
  // The loaders and the raw value read, as a derived host calls them.
  void Loaders() {
    ReadHeadInfo();
    ReadGeomInfo();
    ReadFieldInfo();
  }
  void* Value(int record, int field, int type) { return ReadAttribute(record, field, type); }
  void CurrentRecord() { ReadCurrentRecord(); }
};
struct FastReader : MapGis::MapGis_FastReader {
  using MapGis::MapGis_FastReader::ClearAttrBuffer;
  using MapGis::MapGis_FastReader::ClearGeomBuffer;
  using MapGis::MapGis_FastReader::ReadPolyArc;
  void Loaders() {
    ReadHeadInfo();
    ReadGeomInfo();
    ReadFieldInfo(2);
    ReadRecordAll();
  }
  void* Value(int record, int field, int type) { return ReadAttribute(record, field, type); }
  void CurrentRecord() { GetCurrentRecord(); }
};
struct MemReader : MapGis::MapGis_MemReader {
  using MapGis::MapGis_MemReader::ReadPolyArc;
  void Loaders() {
    ReadHeadInfo();
    ReadGeomInfo();
    ReadFieldInfo();
    ReadRecordAll();
  }
  void* Value(int record, int field, int type) { return ReadAttribute(record, field, type); }
  void CurrentRecord() { GetCurrentRecord(); }
};

inline int Bounded(int n, int limit) { return n < limit ? n : limit; }

inline void TouchGeometry(const MapGis::Geometry* g) {
  if (g->pointCount > 0) {
    fuzz::TouchBytes(g->x, sizeof(double) * static_cast<size_t>(g->pointCount));
    fuzz::TouchBytes(g->y, sizeof(double) * static_cast<size_t>(g->pointCount));
  }
  if (g->partCount > 0) {
    fuzz::TouchBytes(g->partStart, sizeof(int32_t) * static_cast<size_t>(g->partCount));
    fuzz::TouchBytes(g->partType, sizeof(int32_t) * static_cast<size_t>(g->partCount));
  }
}

// Every typed read of every field of the records -1 ... count (the ends
// are outside the table), and the field queries.
template <typename Reader>
void ReadAttributes(Reader& r) {
  const int fields = static_cast<int>(r.GetFieldCount());
  const int records = static_cast<int>(r.GetRecordCount());
  int widths[kFieldLimit + 2] = {};
  for (int f = -1; f <= Bounded(fields, kFieldLimit); ++f) {
    wchar_t name[32];
    int width = 0, word = 0, byte = 0;
    r.GetFieldInfo(f, name, &width, &word, &byte);
    if (f >= 0) widths[f] = width;
    if (f >= 0 && f < fields) r.GetFieldIndex(name);
  }
  r.GetFieldIndex(L"");
  r.GetFieldIndex(L"  name  ");
  for (int rec = -1; rec <= Bounded(records, kRecordLimit); ++rec) {
    for (int f = -1; f <= Bounded(fields, kFieldLimit); ++f) {
      fuzz::TouchText(r.ReadStringAttribute(rec, f));
      fuzz::TouchText(r.ReadTextAttribute(rec, f));
      r.ReadByteAttribute(rec, f);
      r.ReadShortAttribute(rec, f);
      r.ReadLongAttribute(rec, f);
      r.ReadFloatAttribute(rec, f);
      r.ReadDoubleAttribute(rec, f);
      r.ReadDateAttribute(rec, f);
      r.ReadTimeAttribute(rec, f);
      r.ReadTimeStampAttribute(rec, f);
      r.ReadBoolAttribute(rec, f);
      // The raw bytes of the field and the zero byte behind them, also
      // through the value read behind every typed read.
      const void* raw = r.ReadBinareyAttribute(rec, f);
      const int width = f >= 0 && f <= kFieldLimit ? widths[f] : 0;
      if (raw != nullptr && width >= 0) fuzz::TouchBytes(raw, static_cast<size_t>(width) + 1);
      for (int type : {MapGis::kFieldString, MapGis::kFieldLong, MapGis::kFieldDouble, MapGis::kFieldBinary}) {
        const void* value = r.Value(rec, f, type);
        if (value != nullptr && width >= 0) fuzz::TouchBytes(value, static_cast<size_t>(width) + 1);
      }
      r.CurrentRecord();
    }
  }
}

// The feature reads the three readers share, over indexes -1 ... count, with
// and without a geometry and a record.
template <typename Reader>
void ReadFeatures(Reader& r, int count) {
  MapGis::Geometry* g = MapGis::CreateGeometry();
  if (g == nullptr) return;
  for (int i = -1; i <= Bounded(count, kFeatureLimit); ++i) {
    MapGis::MAPGIS_PntInfo p;
    MapGis::MAPGIS_LineInfo l;
    MapGis::MAPGIS_RegInfo reg;
    MapGis::MAPGIS_Tic_Info tic;
    char note[260];
    r.ReadPointInfo(i, &p, g);
    TouchGeometry(g);
    MapGis::EmptyGeometry(g);
    r.ReadPointInfo(i, nullptr, nullptr);
    if (r.GetNoteInfo(i, note) == MapGis::kSuccess) fuzz::TouchText(note);
    r.ReadArcInfo(i, &l, g);
    TouchGeometry(g);
    MapGis::EmptyGeometry(g);
    r.ReadArcInfo(i, &l, nullptr);
    r.ReadPolygonInfo(i, &reg, g);
    TouchGeometry(g);
    MapGis::FixGeoTopo(g);
    MapGis::GetGeoArea(g);
    MapGis::EmptyGeometry(g);
    r.ReadPolygonInfo(i, &reg, nullptr);
    r.GetTicInfo(i, &tic);
    // The arc reads behind polygon assembly, both directions, with a buffer
    // smaller than most arcs.
    double points[2 * 8];
    MapGisLong n = 0;
    r.ReadPolyArc(i, &n, points, 8);
    r.ReadPolyArc(-i, &n, points, 8);
  }
  MapGis::DestroyGeometry(g);
}

}  // namespace fuzz

#endif
