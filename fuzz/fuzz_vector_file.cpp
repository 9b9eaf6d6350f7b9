// Fuzz target: any bytes, opened as a MapGIS vector file and read end to end
// through every operation of each of the three readers: every feature,
// polygon, note, control point, label and topology record, every typed read
// of every field, the table switches, ReadAsPolyArc and the buffer releases.
// A corrupt file must give a result code, never a crash, an out-of-bounds
// access, an unbounded allocation or a hang.
#include <stddef.h>
#include <stdint.h>

#include "fuzz_support.h"
#include "reader_walk.h"
#include "terralith/terralith.h"

namespace {

using fuzz::Bounded;
using fuzz::FastReader;
using fuzz::MemReader;
using fuzz::PlainReader;
using fuzz::kFeatureLimit;
using fuzz::ReadAttributes;
using fuzz::ReadFeatures;
using fuzz::TouchGeometry;

int Largest(int a, int b, int c) { return a > b ? (a > c ? a : c) : (b > c ? b : c); }

void Heads(MapGis::MapGis_Reader& r) {
  double box[4];
  r.GetExtentInfo(&box[0], &box[1], &box[2], &box[3]);
  MapGis::MAP_PARAstruct projection;
  r.GetProjection(&projection);
}

template <typename Reader>
void HeldHeads(Reader& r) {
  double box[4];
  r.GetExtentInfo(&box[0], &box[1], &box[2], &box[3]);
  r.GetShapeType();
  r.GetTicCount();
  for (int i = -1; i < 10; ++i) {
    MapGis::MAPGIS_Topology topo;
    r.GetTopoInfo(i, &topo);
  }
}

void ReadEverything(FastReader& r) {
  HeldHeads(r);
  MapGis::MAP_PARAstruct projection;
  r.GetProjectionInfo(&projection);
  int points = 0, arcs = 0, polygons = 0;
  r.GetPointCount(&points);
  r.GetArcCount(&arcs);
  r.GetPolygonCount(&polygons);
  ReadFeatures(r, Largest(points, arcs, polygons));
  // Every table kind, one that no file has, and a switch back after reads.
  for (int table : {-1, 0, 1, 2, 3, 5, 0}) {
    r.SetAttributeType(table);
    ReadAttributes(r);
  }
  r.ClearAttrBuffer();
  r.ReadStringAttribute(0, 0);
  r.ClearGeomBuffer();
  ReadFeatures(r, 2);
}

void ReadEverything(MemReader& r) {
  HeldHeads(r);
  MapGis::MAP_PARAstruct projection;
  r.GetProjection(&projection);
  int points = 0, arcs = 0, polygons = 0, nodes = 0;
  r.GetPntCount(&points);
  r.GetArcCount(&arcs);
  r.GetRegCount(&polygons);
  r.GetNetPntCount(&nodes);
  ReadFeatures(r, Largest(points, arcs, polygons));
  MapGis::Geometry* g = MapGis::CreateGeometry();
  if (g == nullptr) return;
  for (int i = -1; i <= Bounded(nodes, kFeatureLimit); ++i) {
    MapGis::MAPGIS_PntInfo p;
    r.ReadNetPointInfo(i, &p, g);
    TouchGeometry(g);
    MapGis::EmptyGeometry(g);
    r.ReadNetPointInfo(i, &p, nullptr);
  }
  MapGis::DestroyGeometry(g);
  ReadAttributes(r);
  r.ReadAsPolyArc();
  r.GetShapeType();
  ReadFeatures(r, arcs);
  ReadAttributes(r);
}

void ReadEverything(PlainReader& r) {
  Heads(r);
  int count = 0, shape = -1, tics = 0;
  r.GetInfo(&count, &shape, &tics);
  ReadFeatures(r, count > tics ? count : tics);
  for (int i = -1; i <= Bounded(count, kFeatureLimit); ++i) {
    MapGis::MAPGIS_RegExt label;
    r.GetPolyLab(i, &label);
  }
  ReadAttributes(r);
}

// Open, read everything, Close, and read again after a second Open: what
// the first pass loaded must not leak into or break the second.
template <typename Reader>
void Run(const wchar_t* path) {
  Reader reader;
  if (reader.Open(path) != MapGis::kSuccess) return;
  reader.Loaders();
  ReadEverything(reader);
  reader.Close();
  if (reader.Open(path) == MapGis::kSuccess) ReadFeatures(reader, 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const fuzz::ScratchFile input("vector");
  if (!input.Write(data, size)) return 0;
  Run<PlainReader>(input.path());
  Run<FastReader>(input.path());
  Run<MemReader>(input.path());
  return 0;
}
