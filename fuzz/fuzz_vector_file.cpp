// Fuzz target: any bytes, opened as a MapGIS vector file, read end to end
// through every operation of each of the three readers. A corrupt file must give a
// result code, never a crash, an out-of-bounds access or a hang.
#include <stddef.h>
#include <stdint.h>
#include <stdio.h>
#include <unistd.h>

#include <string>

#include "terralith/terralith.h"

namespace {

std::wstring InputPath() {
  static std::wstring path;
  if (path.empty()) {
    std::string narrow = "/dev/shm/terralith-fuzz-" + std::to_string(getpid()) + ".bin";
    path.assign(narrow.begin(), narrow.end());
  }
  return path;
}

void WriteInput(const uint8_t* data, size_t size) {
  std::wstring wide = InputPath();
  std::string narrow(wide.begin(), wide.end());
  FILE* f = fopen(narrow.c_str(), "wb");
  if (f == nullptr) return;
  fwrite(data, 1, size, f);
  fclose(f);
}

// The attribute reads the three readers share.
template <typename Reader>
void ReadAttributes(Reader& r) {
  int fields = r.GetFieldCount();
  int records = r.GetRecordCount();
  for (int f = -1; f <= fields && f < 32; ++f) {
    wchar_t name[32];
    int width, word, byte;
    r.GetFieldInfo(f, name, &width, &word, &byte);
  }
  r.GetFieldIndex(L"NAME");
  for (int rec = -1; rec <= records && rec < 32; ++rec) {
    for (int f = -1; f <= fields && f < 32; ++f) {
      r.ReadStringAttribute(rec, f);
      r.ReadDoubleAttribute(rec, f);
      r.ReadBinareyAttribute(rec, f);
    }
  }
}

// The feature reads the three readers share, over indexes -1 ... count.
template <typename Reader>
void ReadFeatures(Reader& r, int count) {
  MapGis::Geometry* g = MapGis::CreateGeometry();
  int limit = count < 64 ? count : 64;
  for (int i = -1; i <= limit; ++i) {
    MapGis::MAPGIS_PntInfo p;
    MapGis::MAPGIS_LineInfo l;
    MapGis::MAPGIS_RegInfo reg;
    MapGis::MAPGIS_Tic_Info tic;
    char note[260];
    r.ReadPointInfo(i, &p, g);
    MapGis::EmptyGeometry(g);
    r.GetNoteInfo(i, note);
    r.ReadArcInfo(i, &l, g);
    MapGis::EmptyGeometry(g);
    r.ReadPolygonInfo(i, &reg, g);
    MapGis::EmptyGeometry(g);
    r.GetTicInfo(i, &tic);
  }
  MapGis::DestroyGeometry(g);
}

int Largest(int a, int b, int c) { return a > b ? (a > c ? a : c) : (b > c ? b : c); }

void ReadEverything(MapGis::MapGis_FastReader& r) {
  int points = 0, arcs = 0, polygons = 0;
  r.GetPointCount(&points);
  r.GetArcCount(&arcs);
  r.GetPolygonCount(&polygons);
  ReadFeatures(r, Largest(points, arcs, polygons));
  for (int i = -1; i < 8; ++i) {
    MapGis::MAPGIS_Topology topo;
    r.GetTopoInfo(i, &topo);
  }
  for (int table = 0; table < 4; ++table) {
    r.SetAttributeType(table);
    ReadAttributes(r);
  }
}

void ReadEverything(MapGis::MapGis_MemReader& r) {
  int points = 0, arcs = 0, polygons = 0, nodes = 0;
  r.GetPntCount(&points);
  r.GetArcCount(&arcs);
  r.GetRegCount(&polygons);
  r.GetNetPntCount(&nodes);
  ReadFeatures(r, Largest(points, arcs, polygons));
  MapGis::Geometry* g = MapGis::CreateGeometry();
  for (int i = -1; i <= nodes && i < 64; ++i) {
    MapGis::MAPGIS_PntInfo p;
    r.ReadNetPointInfo(i, &p, g);
    MapGis::EmptyGeometry(g);
  }
  MapGis::DestroyGeometry(g);
  ReadAttributes(r);
  r.ReadAsPolyArc();
  ReadFeatures(r, arcs);
  ReadAttributes(r);
}

void ReadEverything(MapGis::MapGis_Reader& r) {
  int count = 0, shape = -1, tics = 0;
  r.GetInfo(&count, &shape, &tics);
  MapGis::MAP_PARAstruct projection;
  r.GetProjection(&projection);
  ReadFeatures(r, count > tics ? count : tics);
  for (int i = -1; i <= count && i < 64; ++i) {
    MapGis::MAPGIS_RegExt label;
    r.GetPolyLab(i, &label);
  }
  ReadAttributes(r);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  WriteInput(data, size);
  {
    MapGis::MapGis_Reader reader;
    if (reader.Open(InputPath().c_str()) == MapGis::kSuccess) ReadEverything(reader);
  }
  {
    MapGis::MapGis_FastReader reader;
    if (reader.Open(InputPath().c_str()) == MapGis::kSuccess) ReadEverything(reader);
  }
  {
    MapGis::MapGis_MemReader reader;
    if (reader.Open(InputPath().c_str()) == MapGis::kSuccess) ReadEverything(reader);
  }
  return 0;
}
