// read-lines: times the plain reader's coordinate reads, which take two 8-byte
// reads per point. Writes a line file of LINES lines of POINTS points (once),
// then reads every line back PASSES times and prints the total length.
//
//   read-lines FILE [LINES POINTS PASSES]

#include <stdio.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "terralith/terralith.h"

using namespace MapGis;

namespace {

std::wstring Wide(const char* s) { return std::wstring(s, s + std::char_traits<char>::length(s)); }

bool WriteFile(const std::wstring& path, int lines, int points) {
  MapGis_Writer w;
  if (w.Create(path.c_str(), kLineFile) != kSuccess) return false;
  std::vector<double> x(points), y(points);
  int start = 0, type = kPartRing;
  Geometry* g = CreateGeometry();
  g->x = x.data();
  g->y = y.data();
  g->pointCount = points;
  g->partStart = &start;
  g->partType = &type;
  g->partCount = 1;
  MAPGIS_LineInfo rec = {};
  rec.status = 1;
  for (int i = 0; i < lines; ++i) {
    for (int k = 0; k < points; ++k) {
      x[k] = i + k * 0.5;
      y[k] = (k % 7) * 0.25;
    }
    w.AddArcInfo(rec, g, 0);
  }
  g->x = g->y = nullptr;
  g->partStart = g->partType = nullptr;
  DestroyGeometry(g);
  MapGisLong rc = w.Flush();
  w.Close();
  return rc == kSuccess;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 && argc != 5) {
    fprintf(stderr, "usage: read-lines FILE [LINES POINTS PASSES]\n");
    return 2;
  }
  int lines = argc == 5 ? atoi(argv[2]) : 2000;
  int points = argc == 5 ? atoi(argv[3]) : 500;
  int passes = argc == 5 ? atoi(argv[4]) : 3;
  std::wstring path = Wide(argv[1]);

  MapGis_Reader reader;
  if (reader.Open(path.c_str()) != kSuccess) {
    if (!WriteFile(path, lines, points) || reader.Open(path.c_str()) != kSuccess) return 1;
  }
  int count = 0;
  reader.GetInfo(&count, nullptr, nullptr);
  Geometry* g = CreateGeometry();
  double total = 0;
  for (int pass = 0; pass < passes; ++pass) {
    for (int i = 0; i < count; ++i) {
      if (reader.ReadArcInfo(i, nullptr, g) == kSuccess) total += GetGeoLength(g);
      EmptyGeometry(g);
    }
  }
  DestroyGeometry(g);
  printf("%d lines, total length %.3f\n", count, total);
  return 0;
}
