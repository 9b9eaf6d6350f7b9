// make-sample-map: writes the bundled sample map of samples/map with the writer.
//
//   make-sample-map FOLDER
//
// An invented survey map of a few square kilometres: 300 points of interest,
// 200 roads, 120 land parcels (some with ponds, some ponds with an island)
// and a table of villages, with Chinese field names and values in GB2312, and
// a project file (map.MPJ) that lists the four layers. The map is a
// Gauss-Krueger projection on the Xian 1980 ellipsoid, central meridian 117
// degrees, at 1:10 000, so that coordinates are stored in millimetres on the
// sheet, as survey maps store them. The same seed makes the same files.

#include <math.h>
#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

#include "terralith/terralith.h"
#include "text_output.h"

using namespace MapGis;

namespace {

// The map sheet: 1:10 000, ground metres = stored millimetres x 10.
constexpr double kScale = 10000.0;
constexpr double kGroundX0 = 515000.0, kGroundY0 = 3518000.0;  // south-west corner, metres
constexpr double kWidth = 8000.0, kHeight = 6000.0;

double Stored(double ground) { return ground * 1000.0 / kScale; }

// A small linear congruential generator: the same numbers on every platform.
class Random {
 public:
  double Next() {
    state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<double>(state_ >> 11) / 9007199254740992.0;
  }
  int Below(int n) { return static_cast<int>(Next() * n) % n; }

 private:
  unsigned long long state_ = 20240601ULL;
};

// Chinese words, in UTF-8 here and stored in GB2312 (code page 936).
const char* const kDirections[] = {"东", "西", "南", "北", "中", "新", "老", "上", "下", "前"};
const char* const kLandforms[] = {"山", "河", "湖", "桥", "塘", "岗", "湾", "庄", "坝", "林"};
const char* const kPlaceKinds[] = {"村", "学校", "医院", "水站", "商店", "寺"};
const char* const kPlaceKindNames[] = {"村庄", "学校", "医院", "水站", "商店", "寺庙"};
const char* const kRoadKinds[] = {"县道", "乡道", "村道"};
const char* const kSurfaces[] = {"沥青", "水泥", "砂石"};
const char* const kLandUses[] = {"耕地", "林地", "园地", "草地", "水域", "建设用地"};

std::string Gb(const std::string& utf8) { return Utf8AsStoredText(utf8.c_str(), 936); }

// A string value as the field stores it: exactly width bytes, zero-padded.
std::string Padded(const std::string& text, size_t width) {
  std::string value = text;
  value.resize(width, '\0');
  return value;
}

std::string VillageName(int i) { return std::string(kDirections[i % 10]) + kLandforms[(i / 10) % 10] + "村"; }

// A geometry over caller-owned arrays; the writer copies what it keeps.
struct Shape {
  Geometry* g = CreateGeometry();
  std::vector<double> x, y;
  std::vector<int> starts, types;
  ~Shape() {
    g->x = g->y = nullptr;
    g->partStart = g->partType = nullptr;
    DestroyGeometry(g);
  }
  void Clear() {
    x.clear();
    y.clear();
    starts.clear();
    types.clear();
  }
  // A rectangle in ground metres, clockwise (as MapGIS keeps outer rings) or not.
  void AddBox(double x0, double y0, double x1, double y1, bool clockwise, int type) {
    starts.push_back(static_cast<int>(x.size()));
    types.push_back(type);
    double xs[] = {x0, x0, x1, x1, x0}, ys[] = {y0, y1, y1, y0, y0};
    for (int k = 0; k < 5; ++k) {
      int j = clockwise ? k : 4 - k;
      x.push_back(Stored(xs[j]));
      y.push_back(Stored(ys[j]));
    }
  }
  Geometry* Get() {
    g->shapeId = -1;
    g->x = x.data();
    g->y = y.data();
    g->pointCount = static_cast<int>(x.size());
    g->partStart = starts.data();
    g->partType = types.data();
    g->partCount = static_cast<int>(starts.size());
    return g;
  }
};

// Gauss-Krueger (code 5) on Xian 1980 (code 2), central meridian 117 degrees
// packed as DDDMMSS, false easting 500 km, the map's scale denominator.
MAP_PARAstruct Projection() {
  MAP_PARAstruct p;
  memset(&p, 0, sizeof p);
  uint8_t* bytes = reinterpret_cast<uint8_t*>(&p);
  bytes[0] = 5;
  bytes[18] = 5;
  bytes[19] = 2;
  p.scaleFactor = kScale;
  double centralMeridian = 1170000.0, falseEasting = 500000.0;
  memcpy(bytes + 60, &centralMeridian, 8);
  memcpy(bytes + 108, &falseEasting, 8);
  p.factor141 = p.factor153 = p.factor161 = 1.0;
  return p;
}

bool Start(MapGis_Writer& w, const std::string& path, int kind) {
  if (w.Create(example::PathFromArgument(path.c_str()).c_str(), kind) != kSuccess) {
    fprintf(stderr, "make-sample-map: cannot create %s\n", path.c_str());
    return false;
  }
  MAP_PARAstruct projection = Projection();
  w.WriteProjection(&projection);
  return true;
}

bool Finish(MapGis_Writer& w, const std::string& path) {
  MapGisLong rc = w.Flush();
  w.Close();
  if (rc != kSuccess) {
    fprintf(stderr, "make-sample-map: writing %s failed (result %ld)\n", path.c_str(), static_cast<long>(rc));
    return false;
  }
  printf("%s\n", path.c_str());
  return true;
}

bool WritePlaces(const std::string& path, Random& random) {
  MapGis_Writer w;
  if (!Start(w, path, kPointFile)) return false;
  w.AddFieldInfo(L"\u540D\u79F0", kFieldString, 16, 16, 0);           // 名称
  w.AddFieldInfo(L"\u7C7B\u578B", kFieldString, 8, 8, 0);             // 类型
  w.AddFieldInfo(L"\u4EBA\u53E3", kFieldLong, 4, 10, 0);              // 人口
  w.AddFieldInfo(L"\u9AD8\u7A0B", kFieldDouble, 8, 10, 2);            // 高程
  w.AddFieldInfo(L"\u5EFA\u6210\u65E5\u671F", kFieldDate, 4, 10, 0);  // 建成日期
  for (int i = 0; i < 300; ++i) {
    int kind = random.Below(6);
    std::string name =
        std::string(kDirections[random.Below(10)]) + kLandforms[random.Below(10)] + kPlaceKinds[kind];
    MAPGIS_PntInfo p;
    memset(&p, 0, sizeof p);
    p.status = 1;
    p.x = Stored(kGroundX0 + 100 + random.Next() * (kWidth - 200));
    p.y = Stored(kGroundY0 + 100 + random.Next() * (kHeight - 200));
    // Villages carry their name as the point's note text.
    w.AddPointInfo(p, nullptr, kind == 0 ? Gb(name).c_str() : "");
    w.WriteStringAttribute(i, 0, Padded(Gb(name), 16).c_str());
    w.WriteStringAttribute(i, 1, Padded(Gb(kPlaceKindNames[kind]), 8).c_str());
    w.WriteLongAttribute(i, 2, kind == 0 ? 200 + random.Below(3000) : 0);
    w.WriteDoubleAttribute(i, 3, floor((20.0 + random.Next() * 80.0) * 100.0 + 0.5) / 100.0);
    uint8_t date[4];
    int16_t year = static_cast<int16_t>(1950 + random.Below(70));
    memcpy(date, &year, 2);
    date[2] = static_cast<uint8_t>(1 + random.Below(12));
    date[3] = static_cast<uint8_t>(1 + random.Below(28));
    w.WriteDateAttribute(i, 4, reinterpret_cast<const char*>(date));
  }
  return Finish(w, path);
}

bool WriteRoads(const std::string& path, Random& random) {
  MapGis_Writer w;
  if (!Start(w, path, kLineFile)) return false;
  w.AddFieldInfo(L"\u540D\u79F0", kFieldString, 12, 12, 0);  // 名称
  w.AddFieldInfo(L"\u7B49\u7EA7", kFieldShort, 2, 4, 0);     // 等级
  w.AddFieldInfo(L"\u8DEF\u9762", kFieldString, 4, 4, 0);    // 路面
  w.AddFieldInfo(L"\u957F\u5EA6", kFieldDouble, 8, 12, 1);   // 长度
  MAPGIS_LineInfo line;
  memset(&line, 0, sizeof line);
  line.status = 1;
  Shape s;
  for (int i = 0; i < 200; ++i) {
    s.Clear();
    s.starts.push_back(0);
    s.types.push_back(kPartRing);
    double x = kGroundX0 + random.Next() * kWidth, y = kGroundY0 + random.Next() * kHeight;
    double heading = random.Next() * 6.283185307179586, length = 0;
    int vertices = 3 + random.Below(6);
    for (int k = 0; k < vertices; ++k) {
      if (k > 0) {
        heading += (random.Next() - 0.5) * 1.2;
        double step = 80 + random.Next() * 300;
        double nx = std::min(std::max(x + step * cos(heading), kGroundX0), kGroundX0 + kWidth);
        double ny = std::min(std::max(y + step * sin(heading), kGroundY0), kGroundY0 + kHeight);
        length += hypot(nx - x, ny - y);
        x = nx;
        y = ny;
      }
      s.x.push_back(Stored(x));
      s.y.push_back(Stored(y));
    }
    int grade = random.Below(3);
    w.AddArcInfo(line, s.Get(), 0);
    w.WriteStringAttribute(i, 0,
                           Padded(Gb(std::string(kRoadKinds[grade]) + std::to_string(100 + i)), 12).c_str());
    w.WriteShortAttribute(i, 1, static_cast<short>(grade + 1));
    w.WriteStringAttribute(i, 2, Padded(Gb(kSurfaces[random.Below(3)]), 4).c_str());
    w.WriteDoubleAttribute(i, 3, floor(length * 10 + 0.5) / 10);
  }
  return Finish(w, path);
}

bool WriteParcels(const std::string& path, Random& random) {
  MapGis_Writer w;
  if (!Start(w, path, kPolygonFile)) return false;
  w.AddFieldInfo(L"\u5730\u7C7B", kFieldString, 8, 8, 0);                // 地类
  w.AddFieldInfo(L"\u7F16\u53F7", kFieldLong, 4, 8, 0);                  // 编号
  w.AddFieldInfo(L"\u9762\u79EF", kFieldDouble, 8, 14, 2);               // 面积
  w.AddFieldInfo(L"\u6743\u5C5E\u5355\u4F4D", kFieldString, 10, 10, 0);  // 权属单位
  MAPGIS_RegInfo reg;
  memset(&reg, 0, sizeof reg);
  reg.status = 1;
  Shape s;
  const int columns = 12, rows = 10;
  const double cw = kWidth / columns, ch = kHeight / rows;
  for (int i = 0; i < columns * rows; ++i) {
    double x0 = kGroundX0 + (i % columns) * cw, y0 = kGroundY0 + (i / columns) * ch;
    double x1 = x0 + cw, y1 = y0 + ch;
    s.Clear();
    s.AddBox(x0, y0, x1, y1, true, kPartOuterRing);
    double area = cw * ch;
    // Every third parcel has a pond; every ninth pond has an island, a
    // second area of the same parcel.
    if (i % 3 == 0) {
      double px0 = x0 + cw * 0.3, py0 = y0 + ch * 0.3, px1 = x1 - cw * 0.3, py1 = y1 - ch * 0.3;
      s.AddBox(px0, py0, px1, py1, false, kPartInnerRing);
      area -= (px1 - px0) * (py1 - py0);
      if (i % 9 == 0) {
        double ix0 = px0 + cw * 0.12, iy0 = py0 + ch * 0.12, ix1 = px1 - cw * 0.12, iy1 = py1 - ch * 0.12;
        s.AddBox(ix0, iy0, ix1, iy1, true, kPartOuterRing);
        area += (ix1 - ix0) * (iy1 - iy0);
      }
    }
    w.AddPolygonInfo(reg, s.Get());
    w.WriteStringAttribute(i, 0, Padded(Gb(kLandUses[random.Below(6)]), 8).c_str());
    w.WriteLongAttribute(i, 1, 1001 + i);
    w.WriteDoubleAttribute(i, 2, floor(area * 100 + 0.5) / 100);
    w.WriteStringAttribute(i, 3, Padded(Gb(VillageName(i / 12)), 10).c_str());
  }
  return Finish(w, path);
}

bool WriteVillages(const std::string& path, Random& random) {
  MapGis_Writer w;
  if (!Start(w, path, kTableFile)) return false;
  w.AddFieldInfo(L"\u540D\u79F0", kFieldString, 10, 10, 0);    // 名称
  w.AddFieldInfo(L"\u6237\u6570", kFieldLong, 4, 6, 0);        // 户数
  w.AddFieldInfo(L"\u6709\u5B66\u6821", kFieldBool, 1, 1, 0);  // 有学校
  for (int i = 0; i < 10; ++i) {
    w.WriteStringAttribute(i, 0, Padded(Gb(VillageName(i)), 10).c_str());
    w.WriteLongAttribute(i, 1, 50 + random.Below(600));
    w.WriteBoolAttribute(i, 2, random.Below(2) == 1);
  }
  return Finish(w, path);
}

// The project file: its signature, version 9, the head with the map's
// extent and projection, and one item per layer.
bool WriteProject(const std::string& path) {
  struct Layer {
    uint8_t kind;
    const char* file;
  } layers[] = {{1, "places.WT"}, {0, "roads.WL"}, {2, "parcels.WP"}, {7, "villages.WB"}};
  PROJECTHEAD head;
  memset(&head, 0, sizeof head);
  head.itemCount = 4;
  head.xMin = Stored(kGroundX0);
  head.yMin = Stored(kGroundY0);
  head.xMax = Stored(kGroundX0 + kWidth);
  head.yMax = Stored(kGroundY0 + kHeight);
  head.itemOffset = 8 + 4 + sizeof head;
  head.projection = Projection();
  FILE* f = fopen(path.c_str(), "wb");
  if (f == nullptr) return false;
  int32_t version = 9;
  bool ok = fwrite("WMAP`D2:", 8, 1, f) == 1 && fwrite(&version, 4, 1, f) == 1 &&
            fwrite(&head, sizeof head, 1, f) == 1;
  for (const Layer& layer : layers) {
    PROJECTITEM item;
    memset(&item, 0, sizeof item);
    item.kind = layer.kind;
    strncpy(item.name, layer.file, sizeof item.name - 1);
    ok = ok && fwrite(&item, sizeof item, 1, f) == 1;
  }
  ok = fclose(f) == 0 && ok;
  if (ok) printf("%s\n", path.c_str());
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    fprintf(stderr, "usage: make-sample-map FOLDER\n");
    return 2;
  }
  SetThreadCodePage(936);
  std::string folder = argv[1];
  Random random;
  bool ok = WritePlaces(folder + "/places.WT", random) && WriteRoads(folder + "/roads.WL", random) &&
            WriteParcels(folder + "/parcels.WP", random) && WriteVillages(folder + "/villages.WB", random) &&
            WriteProject(folder + "/map.MPJ");
  return ok ? 0 : 1;
}
