// Fuzz target: any bytes, opened as a MapGIS vector file, read end to end
// through every operation of the plain reader. A corrupt file must give a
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

void ReadEverything(MapGis::MapGis_Reader& r) {
  int count = 0, shape = -1, tics = 0;
  r.GetInfo(&count, &shape, &tics);
  MapGis::MAP_PARAstruct projection;
  r.GetProjection(&projection);
  for (int i = -1; i <= tics && i < 64; ++i) {
    MapGis::MAPGIS_Tic_Info tic;
    r.GetTicInfo(i, &tic);
  }
  MapGis::Geometry* g = MapGis::CreateGeometry();
  int limit = count < 64 ? count : 64;
  for (int i = -1; i <= limit; ++i) {
    MapGis::MAPGIS_PntInfo p;
    MapGis::MAPGIS_LineInfo l;
    MapGis::MAPGIS_RegInfo reg;
    MapGis::MAPGIS_RegExt label;
    char note[260];
    r.ReadPointInfo(i, &p, g);
    MapGis::EmptyGeometry(g);
    r.GetNoteInfo(i, note);
    r.ReadArcInfo(i, &l, g);
    MapGis::EmptyGeometry(g);
    r.ReadPolygonInfo(i, &reg, g);
    MapGis::EmptyGeometry(g);
    r.GetPolyLab(i, &label);
  }
  MapGis::DestroyGeometry(g);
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
      r.ReadTimeStampAttribute(rec, f);
      r.ReadBinareyAttribute(rec, f);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  WriteInput(data, size);
  MapGis::MapGis_Reader reader;
  if (reader.Open(InputPath().c_str()) == MapGis::kSuccess) ReadEverything(reader);
  reader.Close();
  return 0;
}
