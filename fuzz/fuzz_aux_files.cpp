// Fuzz target: any bytes, loaded as a colour library, a legend and a project
// file, then queried with every operation; the project is changed and saved
// into a copy of the same bytes, and the copy loaded again. A corrupt file
// must give a result code, never a crash or an out-of-bounds access.
#include <stddef.h>
#include <stdint.h>

#include "fuzz_support.h"
#include "terralith/terralith.h"

namespace {

constexpr int kEntryLimit = 64;

void Colours(const wchar_t* path) {
  MapGis::MapGis_ColorLib lib;
  const MapGisLong n = lib.LoadColors(path);
  lib.GetColorNum();
  for (MapGisLong c = -1; c <= n + 1 && c < 300; ++c) lib.GetRGBColor(c);
}

void Legend(const wchar_t* path) {
  MapGis::MapGis_Legend legend;
  const MapGisLong n = legend.Open(path);
  legend.GetLegendNum();
  for (int i = -1; i <= n && i < kEntryLimit; ++i) {
    MapGis::MAPGIS_LegendItem item;
    MapGis::PNT_INFOstruct point;
    MapGis::LIN_INFOstruct line;
    MapGis::REG_INFOstruct region;
    legend.GetLegendInfo(i, &item, &point, &line, &region);
    legend.GetLegendInfo(i, nullptr, nullptr, nullptr, nullptr);
  }
  // After Close the entries stay and the style reads are refused.
  legend.Close();
  MapGis::PNT_INFOstruct point;
  MapGis::LIN_INFOstruct line;
  MapGis::REG_INFOstruct region;
  legend.GetLegendInfo(0, nullptr, &point, &line, &region);
  legend.Close();
}

void Queries(const MapGis::MapGis_Prj& prj, MapGisLong n) {
  double box[4];
  prj.GetExtentInfo(&box[0], &box[1], &box[2], &box[3]);
  MapGis::MAP_PARAstruct projection;
  prj.GetProjection(&projection);
  prj.GetProjection(nullptr);
  for (int i = -1; i <= n && i < kEntryLimit; ++i) {
    wchar_t name[128];
    double a, b;
    prj.GetItemInfo(i, name, &a, &b);
    prj.GetItemInfo(i, nullptr, nullptr, nullptr);
  }
}

void Project(const fuzz::ScratchFile& input, const fuzz::ScratchFile& copy) {
  MapGis::MapGis_Prj prj;
  const MapGisLong n = prj.LoadProject(input.path());
  Queries(prj, n);
  // A name longer than an item holds, in several scripts.
  static const wchar_t kLongName[] =
      L"\x5730\x5F62 layer \x00E9\x00E8 with a name far longer than the 127 bytes that an item's name "
      L"holds, so that it must be cut at a character boundary \x6CB3\x6D41\x6E56\x6CCA";
  for (int i = -1; i <= n && i < kEntryLimit; ++i) {
    prj.SetItemInfo(i, i % 2 == 0 ? L"layer" : kLongName, 1.0, 2.0, i % 11);
    prj.SetItemInfo(i, nullptr, 0.0, 0.0, 3);
  }
  if (!input.CopyTo(copy)) return;
  prj.SaveProject(copy.path());
  Queries(prj, n);
  MapGis::MapGis_Prj reloaded;
  Queries(reloaded, reloaded.LoadProject(copy.path()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const fuzz::ScratchFile input("aux");
  static const fuzz::ScratchFile copy("aux-copy");
  if (!input.Write(data, size)) return 0;
  Colours(input.path());
  Legend(input.path());
  Project(input, copy);
  return 0;
}
