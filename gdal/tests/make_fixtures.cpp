// make-gdal-fixtures: writes, byte by byte, the MapGIS files the driver's
// tests read and that the writer does not make.
//
//   make-gdal-fixtures FOLDER
//
//   network.WN   a network: 3 nodes and 2 arcs, with an arc and a node table
//   rings.WP     polygon 0: two areas, each with a hole; polygon 1: an arc
//                list naming an arc the file lacks; polygon 2: deleted;
//                polygon 3: a ring of two points beside a sound one
//   many_rings.WP  one polygon of 2502 rings: an area with 2500 holes and an
//                area beside it, more than rings are sorted pair by pair
//   crs_*.WT     one point each, with a projection block of every projection
//                and ellipsoid code the driver knows, and two it does not

#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include "attribute_table_image.h"
#include "vector_file_image.h"

using namespace terralith::testing;

namespace {

// GB2312 bytes of the texts used here.
const std::string kName = "\xC3\xFB\xB3\xC6";              // 名称
const std::string kLength = "\xB3\xA4\xB6\xC8";            // 长度
const std::string kNumber = "\xB1\xE0\xBA\xC5";            // 编号
const std::string kMainRoad = "\xD6\xF7\xB8\xC9\xB5\xC0";  // 主干道
const std::string kBranch = "\xD6\xA7\xCF\xDF";            // 支线
const std::string kTwoLakes = "\xCB\xAB\xBA\xFE";          // 双湖

bool Save(const VectorFileImage& image, const std::string& path) {
  std::vector<uint8_t> bytes = image.Build().data();
  FILE* f = fopen(path.c_str(), "wb");
  bool ok = f != nullptr && fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  if (f != nullptr) ok = fclose(f) == 0 && ok;
  if (ok) printf("%s\n", path.c_str());
  return ok;
}

bool WriteNetwork(const std::string& folder) {
  VectorFileImage image(4);
  std::vector<uint8_t> style(94, 0);
  image.AddNode(0, 0, style);
  image.AddNode(100, 0, style);
  image.AddNode(100, 50, style);
  image.AddLine({{0, 0}, {50, 10}, {100, 0}});
  image.AddLine({{100, 0}, {100, 50}});
  image.counts.nodeCount = 3;

  AttributeTableImage arcs;
  arcs.AddField(kName, 0, 8);
  arcs.AddField(kLength, 5, 8);
  const std::string names[] = {kMainRoad, kBranch};
  const double lengths[] = {102.0, 50.0};
  for (int i = 0; i < 2; ++i) {
    int r = arcs.AddRecord();
    arcs.SetText(r, 0, names[i]);
    arcs.Set(r, 1, lengths[i]);
  }
  AttributeTableImage nodes;
  nodes.AddField(kNumber, 3, 4);
  for (int i = 0; i < 3; ++i) nodes.Set(nodes.AddRecord(), 0, int32_t(10 + i));
  image.section(2).PutRaw(arcs.Build().data().data(), arcs.Build().data().size());
  image.section(5).PutRaw(nodes.Build().data().data(), nodes.Build().data().size());
  image.extent[0] = 0, image.extent[1] = 0, image.extent[2] = 100, image.extent[3] = 50;
  return Save(image, folder + "/network.WN");
}

std::vector<XY> Box(double x0, double y0, double x1, double y1, bool clockwise) {
  std::vector<XY> ring = {{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}, {x0, y0}};
  if (!clockwise) std::vector<XY>(ring.rbegin(), ring.rend()).swap(ring);
  return ring;
}

bool WriteRings(const std::string& folder) {
  VectorFileImage image(2);
  // Two areas with a hole each, stored as MapGIS keeps them: one list, the
  // first ring outer, every later ring after a 0.
  image.AddLine(Box(0, 0, 10, 10, true));
  image.AddLine(Box(2, 2, 4, 4, false));
  image.AddLine(Box(20, 0, 30, 10, true));
  image.AddLine(Box(22, 2, 24, 4, false));
  // The vertex total counts every point plus one per ring.
  image.AddPolygon({20 + 4, 1, 0, 2, 0, 3, 0, 4});
  image.AddPolygon({5 + 1, 99});
  MapGis::MAPGIS_RegInfo deleted = LivePolygon();
  deleted.status = 0;
  image.AddPolygon({5 + 1, 1}, deleted);
  image.AddLine({{40, 0}, {41, 1}});
  image.AddLine(Box(40, 0, 50, 10, true));
  image.AddPolygon({2 + 5 + 2, 5, 0, 6});

  AttributeTableImage table;
  table.AddField(kName, 0, 8);
  for (int i = 0; i < 4; ++i)
    table.SetText(table.AddRecord(), 0, i == 0 ? kTwoLakes : "P" + std::to_string(i));
  image.section(9).PutRaw(table.Build().data().data(), table.Build().data().size());
  image.extent[0] = 0, image.extent[1] = 0, image.extent[2] = 50, image.extent[3] = 10;
  return Save(image, folder + "/rings.WP");
}

bool WriteManyRings(const std::string& folder) {
  VectorFileImage image(2);
  std::vector<int32_t> list = {0};
  int32_t points = 0;
  auto ring = [&](const std::vector<XY>& box) {
    int32_t arc = image.AddLine(box);
    if (list.size() > 1) list.push_back(0);
    list.push_back(arc);
    points += static_cast<int32_t>(box.size());
  };
  ring(Box(0, 0, 1000, 1000, true));
  for (int k = 0; k < 2500; ++k) {
    double x = 10 + (k % 50) * 19.5, y = 10 + (k / 50) * 19.5;
    ring(Box(x, y, x + 5, y + 5, false));
  }
  ring(Box(2000, 0, 2100, 100, true));
  list[0] = points + 2502;  // every point plus one per ring
  image.AddPolygon(list);
  image.extent[0] = 0, image.extent[1] = 0, image.extent[2] = 2100, image.extent[3] = 1000;
  return Save(image, folder + "/many_rings.WP");
}

// A point file whose projection block holds the given codes and parameters,
// its one point at the stored position (10380.125, 70400.5).
bool WriteCrsFixture(const std::string& path, int projection, int ellipsoid, double scale,
                     std::vector<std::pair<int, double>> values) {
  VectorFileImage image(1);
  uint8_t* block = reinterpret_cast<uint8_t*>(&image.projection);
  block[0] = static_cast<uint8_t>(projection);
  block[18] = static_cast<uint8_t>(projection);
  block[19] = static_cast<uint8_t>(ellipsoid);
  image.projection.scaleFactor = scale;
  for (const auto& v : values) memcpy(block + v.first, &v.second, 8);
  image.AddPoint(10380.125, 70400.5);
  image.extent[0] = image.extent[2] = 10380.125;
  image.extent[1] = image.extent[3] = 70400.5;
  return Save(image, path);
}

bool WriteCrsFixtures(const std::string& folder) {
  // Central meridian, latitude of origin, parallels: DDDMMSS.ss; false origin in metres.
  const std::vector<std::pair<int, double>> gaussKrueger = {{60, 1170000.0}, {108, 500000.0}};
  const std::vector<std::pair<int, double>> conic = {{60, 1053000.0}, {84, 0.0},     {92, 250000.0},
                                                     {100, 470000.0}, {108, 1000.0}, {116, -2000.0}};
  bool ok = true;
  for (int ellipsoid : {1, 2, 7, 9, 16}) {
    ok = ok && WriteCrsFixture(folder + "/crs_gk_" + std::to_string(ellipsoid) + ".WT", 5, ellipsoid, 50000,
                               gaussKrueger);
  }
  // A Gauss-Krueger map that leaves its false easting zero means 500 km.
  ok = ok && WriteCrsFixture(folder + "/crs_gk_2_origin.WT", 5, 2, 50000, {{60, 1170000.0}});
  ok = ok && WriteCrsFixture(folder + "/crs_geo_7.WT", 0, 7, 1000, {});
  ok = ok && WriteCrsFixture(folder + "/crs_albers_2.WT", 2, 2, 10000, conic);
  ok = ok && WriteCrsFixture(folder + "/crs_lambert_7.WT", 3, 7, 10000, conic);
  ok = ok && WriteCrsFixture(folder + "/crs_unknown_ellipsoid.WT", 5, 3, 50000, gaussKrueger);
  ok = ok && WriteCrsFixture(folder + "/crs_unknown_projection.WT", 8, 2, 50000, gaussKrueger);
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    fprintf(stderr, "usage: make-gdal-fixtures FOLDER\n");
    return 2;
  }
  return WriteNetwork(argv[1]) && WriteRings(argv[1]) && WriteManyRings(argv[1]) && WriteCrsFixtures(argv[1])
             ? 0
             : 1;
}
