// make-samples: writes the bundled sample files of samples/ with the writer.
//
//   make-samples FOLDER
//
// A small invented map: three cities with notes, two rivers (one in two
// parts), three land-use polygons (one with a hole) and a table of gauging
// stations. Field names and texts are Chinese, in GB2312 as MapGIS data is.

#include <stdio.h>
#include <string.h>

#include <string>

#include "terralith/terralith.h"
#include "text_output.h"

using namespace MapGis;

namespace {

// GB2312 texts, as bytes.
const char kBeijing[] = "\xB1\xB1\xBE\xA9";
const char kShanghai[] = "\xC9\xCF\xBA\xA3";
const char kGuangzhou[] = "\xB9\xE3\xD6\xDD";
const char kChangjiang[] = "\xB3\xA4\xBD\xAD";
const char kHuanghe[] = "\xBB\xC6\xBA\xD3";
const char kLake[] = "\xBA\xFE\xB2\xB4";
const char kForest[] = "\xC1\xD6\xB5\xD8";
const char kFarmland[] = "\xB8\xFB\xB5\xD8";

// Field names, in UTF-16.
const wchar_t kName[] = L"\u540D\u79F0";        // 名称
// The escapes keep the field names independent of the encoding the compiler assumes for the source
// text.
const wchar_t kPopulation[] = L"\u4EBA\u53E3";  // 人口
const wchar_t kArea[] = L"\u9762\u79EF";        // 面积
const wchar_t kLength[] = L"\u957F\u5EA6";      // 长度
const wchar_t kNumber[] = L"\u7F16\u53F7";      // 编号
const wchar_t kLevel[] = L"\u6C34\u4F4D";       // 水位

// A string value as the field stores it: exactly width bytes, zero-padded.
std::string Padded(const char* text, size_t width) {
  std::string value(text);
  // A shorter text gets zero bytes at its end and a longer one is cut at width. The four bytes of
  // kBeijing, padded to 10, are followed by six zeros.
  value.resize(width, '\0');
  return value;
}

// A geometry over caller-owned arrays; the writer copies what it keeps.
struct Shape {
  // Each Shape owns one geometry object from the library and lends it the arrays given to Set, so
  // the destructor must take the pointers out again before it releases the object.
  Geometry* g = CreateGeometry();
  ~Shape() {
    // The arrays belong to the caller, not to the geometry.
    g->x = g->y = nullptr;
    g->partStart = g->partType = nullptr;
    DestroyGeometry(g);
  }
  // Stores only the pointers, so the arrays must stay alive and unchanged while g is in use. A
  // later call replaces all of them, which lets one Shape serve several records in turn.
  void Set(double* x, double* y, int points, int* starts, int* types, int parts) {
    g->shapeId = -1;
    g->x = x;
    g->y = y;
    g->pointCount = points;
    g->partStart = starts;
    g->partType = types;
    g->partCount = parts;
  }
};

// Ends each of the Write functions. The result of Flush is kept across Close, so the file is
// closed on failure too; only a file that was written in full has its path printed to standard
// output.
bool Finish(MapGis_Writer& w, const std::string& path) {
  MapGisLong rc = w.Flush();
  w.Close();
  if (rc != kSuccess) {
    fprintf(stderr, "make-samples: writing %s failed (result %ld)\n", path.c_str(), static_cast<long>(rc));
    return false;
  }
  printf("%s\n", path.c_str());
  return true;
}

bool WriteCities(const std::string& folder) {
  std::string path = folder + "/cities.WT";
  MapGis_Writer w;
  if (w.Create(example::PathFromArgument(path.c_str()).c_str(), kPointFile) != kSuccess) return false;
  // The cast only drops const to fit the parameter type. Fields are numbered from 0 in the order
  // they are added, and the attribute calls below refer to them by that number.
  w.AddFieldInfo(const_cast<wchar_t*>(kName), kFieldString, 10, 0, 0);
  w.AddFieldInfo(const_cast<wchar_t*>(kPopulation), kFieldLong, 4, 0, 0);
  struct City { const char* name; double x, y; long population; } cities[] = {
      {kBeijing, 116.40, 39.90, 21540000}, {kShanghai, 121.47, 31.23, 24870000},
      {kGuangzhou, 113.26, 23.13, 18680000}};
  for (int i = 0; i < 3; ++i) {
    MAPGIS_PntInfo p;
    // Whatever is not set below stays zero.
    memset(&p, 0, sizeof p);
    p.status = 1;
    p.x = cities[i].x;
    p.y = cities[i].y;
    w.AddPointInfo(p, nullptr, cities[i].name);
    // The point is added first and its attributes follow under the same index, so i must keep step
    // with the order of the AddPointInfo calls.
    w.WriteStringAttribute(i, 0, Padded(cities[i].name, 10).c_str());
    w.WriteLongAttribute(i, 1, cities[i].population);
  }
  return Finish(w, path);
}

// Writes three line records from two rivers: record 0 is the first river, records 1 and 2 are the
// parts of the second.
bool WriteRivers(const std::string& folder) {
  std::string path = folder + "/rivers.WL";
  MapGis_Writer w;
  if (w.Create(example::PathFromArgument(path.c_str()).c_str(), kLineFile) != kSuccess) return false;
  w.AddFieldInfo(const_cast<wchar_t*>(kName), kFieldString, 10, 0, 0);
  w.AddFieldInfo(const_cast<wchar_t*>(kLength), kFieldDouble, 8, 0, 0);
  MAPGIS_LineInfo line;
  memset(&line, 0, sizeof line);
  line.status = 1;
  // Declared before the coordinate arrays, so it is destroyed after them; its destructor drops the
  // pointers without reading through them.
  Shape s;
  double x1[] = {91.0, 100.5, 106.5, 114.3, 121.5};
  double y1[] = {33.0, 28.8, 29.6, 30.6, 31.4};
  int start1[] = {0};
  int type1[] = {kPartRing};
  s.Set(x1, y1, 5, start1, type1, 1);
  w.AddArcInfo(line, s.g, 0);
  w.WriteStringAttribute(0, 0, Padded(kChangjiang, 10).c_str());
  w.WriteDoubleAttribute(0, 1, GetGeoLength(s.g));
  // A river stored in two parts: each part becomes a line record of its own.
  double x2[] = {96.0, 103.8, 106.0, 111.0, 113.6, 118.9};
  double y2[] = {35.0, 36.1, 40.0, 39.5, 34.8, 37.7};
  // Part 0 takes points 0 to 2 and part 1 takes points 3 to 5, the last part running to the end of
  // the arrays.
  int start2[] = {0, 3};
  int type2[] = {kPartRing, kPartRing};
  s.Set(x2, y2, 6, start2, type2, 2);
  for (int part = 0; part < 2; ++part) {
    // The last argument selects the part of the geometry; the record it fills is 1 + part, since
    // record 0 is already taken.
    w.AddArcInfo(line, s.g, part);
    w.WriteStringAttribute(1 + part, 0, Padded(kHuanghe, 10).c_str());
    w.WriteDoubleAttribute(1 + part, 1, GetGeoPerimeter(s.g) / 2);
  }
  return Finish(w, path);
}

bool WriteLandUse(const std::string& folder) {
  std::string path = folder + "/landuse.WP";
  MapGis_Writer w;
  if (w.Create(example::PathFromArgument(path.c_str()).c_str(), kPolygonFile) != kSuccess) return false;
  MAP_PARAstruct projection;
  memset(&projection, 0, sizeof projection);
  projection.projectionType = 5;
  projection.scaleFactor = 0.9996;
  projection.factor141 = projection.factor153 = projection.factor161 = 1.0;
  w.WriteProjection(&projection);
  w.AddFieldInfo(const_cast<wchar_t*>(kName), kFieldString, 10, 0, 0);
  w.AddFieldInfo(const_cast<wchar_t*>(kNumber), kFieldShort, 2, 0, 0);
  w.AddFieldInfo(const_cast<wchar_t*>(kArea), kFieldDouble, 8, 0, 0);
  MAPGIS_RegInfo reg;
  memset(&reg, 0, sizeof reg);
  reg.status = 1;
  Shape s;
  // A forest with a lake inside it: the outer ring clockwise, the hole counter-clockwise.
  double x1[] = {0, 0, 40, 40, 0, 10, 20, 20, 10, 10};
  double y1[] = {0, 30, 30, 0, 0, 10, 10, 20, 20, 10};
  // Each ring repeats its first point to close itself, so a rectangle takes five points and the
  // hole starts at index 5.
  int start1[] = {0, 5};
  int type1[] = {kPartOuterRing, kPartInnerRing};
  s.Set(x1, y1, 10, start1, type1, 2);
  w.AddPolygonInfo(reg, s.g);
  w.WriteStringAttribute(0, 0, Padded(kForest, 10).c_str());
  w.WriteShortAttribute(0, 1, 1);
  // The minus sign makes the value positive, as a clockwise outer ring has a negative area by the
  // usual signed-area rule. Here 40 x 30 less the 10 x 10 hole gives 1100.
  w.WriteDoubleAttribute(0, 2, -GetGeoArea(s.g));
  double x2[] = {40, 40, 70, 70, 40};
  double y2[] = {0, 30, 30, 0, 0};
  int start2[] = {0};
  int type2[] = {kPartOuterRing};
  s.Set(x2, y2, 5, start2, type2, 1);
  w.AddPolygonInfo(reg, s.g);
  w.WriteStringAttribute(1, 0, Padded(kFarmland, 10).c_str());
  w.WriteShortAttribute(1, 1, 2);
  w.WriteDoubleAttribute(1, 2, -GetGeoArea(s.g));
  double x3[] = {10, 10, 20, 20, 10};
  double y3[] = {10, 20, 20, 10, 10};
  // The lake has the same corners as the hole in the forest, so it fills the hole exactly. It
  // reuses start2 and type2, being a single outer ring like the farmland.
  s.Set(x3, y3, 5, start2, type2, 1);
  w.AddPolygonInfo(reg, s.g);
  w.WriteStringAttribute(2, 0, Padded(kLake, 10).c_str());
  w.WriteShortAttribute(2, 1, 3);
  w.WriteDoubleAttribute(2, 2, -GetGeoArea(s.g));
  return Finish(w, path);
}

bool WriteStations(const std::string& folder) {
  std::string path = folder + "/stations.WB";
  MapGis_Writer w;
  // A table has no geometry, so its rows come from the attribute calls alone, with i as the row
  // number.
  if (w.Create(example::PathFromArgument(path.c_str()).c_str(), kTableFile) != kSuccess) return false;
  w.AddFieldInfo(const_cast<wchar_t*>(kName), kFieldString, 10, 0, 0);
  w.AddFieldInfo(const_cast<wchar_t*>(kLevel), kFieldFloat, 4, 0, 0);
  w.AddFieldInfo(const_cast<wchar_t*>(L"ACTIVE"), kFieldBool, 1, 0, 0);
  const char* names[] = {kChangjiang, kHuanghe};
  // Both values are exact in binary, so they are stored without rounding.
  float levels[] = {12.5f, 3.25f};
  for (int i = 0; i < 2; ++i) {
    w.WriteStringAttribute(i, 0, Padded(names[i], 10).c_str());
    w.WriteFloatAttribute(i, 1, levels[i]);
    w.WriteBoolAttribute(i, 2, i == 0);
  }
  return Finish(w, path);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    fprintf(stderr, "usage: make-samples FOLDER\n");
    return 2;
  }
  // Set before the first writer is created, so it is in force for all four files; 936 is the code
  // page of the GB2312 texts above.
  SetThreadCodePage(936);
  std::string folder = argv[1];
  // The chain stops at the first function that fails: later files are not started, files already
  // finished stay in the folder, and the exit code is 1.
  bool ok = WriteCities(folder) && WriteRivers(folder) && WriteLandUse(folder) && WriteStations(folder);
  return ok ? 0 : 1;
}
