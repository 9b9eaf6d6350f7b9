// Fuzz target: any bytes, loaded as a colour library, a legend and a project
// file, then queried (and the project saved back into the same bytes). A
// corrupt file must give a result code, never a crash or an out-of-bounds
// access.
#include <stddef.h>
#include <stdint.h>
#include <stdio.h>
#include <unistd.h>

#include <string>

#include "terralith/terralith.h"

namespace {

std::string NarrowPath() { return "/dev/shm/terralith-fuzz-aux-" + std::to_string(getpid()) + ".bin"; }

std::wstring WidePath() {
  std::string narrow = NarrowPath();
  return std::wstring(narrow.begin(), narrow.end());
}

void WriteInput(const uint8_t* data, size_t size) {
  FILE* f = fopen(NarrowPath().c_str(), "wb");
  if (f == nullptr) return;
  fwrite(data, 1, size, f);
  fclose(f);
}

void Colours(const std::wstring& path) {
  MapGis::MapGis_ColorLib lib;
  MapGisLong n = lib.LoadColors(path.c_str());
  for (MapGisLong c = -1; c <= n + 1 && c < 300; ++c) lib.GetRGBColor(c);
}

void Legend(const std::wstring& path) {
  MapGis::MapGis_Legend legend;
  MapGisLong n = legend.Open(path.c_str());
  for (int i = -1; i <= n && i < 64; ++i) {
    MapGis::MAPGIS_LegendItem item;
    MapGis::PNT_INFOstruct point;
    MapGis::LIN_INFOstruct line;
    MapGis::REG_INFOstruct region;
    legend.GetLegendInfo(i, &item, &point, &line, &region);
  }
}

void Project(const std::wstring& path) {
  MapGis::MapGis_Prj prj;
  MapGisLong n = prj.LoadProject(path.c_str());
  MapGis::MAP_PARAstruct projection;
  prj.GetProjection(&projection);
  for (int i = -1; i <= n && i < 64; ++i) {
    wchar_t name[128];
    double a, b;
    prj.GetItemInfo(i, name, &a, &b);
    prj.SetItemInfo(i, L"layer", 1.0, 2.0, 3);
  }
  prj.SaveProject(path.c_str());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::wstring path = WidePath();
  WriteInput(data, size);
  Colours(path);
  Legend(path);
  Project(path);
  return 0;
}
