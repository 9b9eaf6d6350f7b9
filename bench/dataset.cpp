/*
 * Turns a feature index into repeatable geometry and attribute values, and writes a prepared set
 * of them as a MapGIS file. Mix hashes the index plus small offsets and the callers scale the
 * result, so no random state passes between calls and a feature can be made on its own.
 * PreparedFeatures builds a whole dataset up front; WriteMapGis then creates the file, declares
 * the fields, adds the features with their values and flushes.
 */
#include "dataset.h"

#include <math.h>
#include <stdio.h>
#include <string.h>

namespace bench {
namespace {

constexpr double kPi = 3.14159265358979323846;

// A cheap, fixed hash of the index, so that every feature differs a little.
uint32_t Mix(uint32_t v) {
  // The shifts and the odd multipliers can all be undone, so two different inputs cannot give the
  // same result. Zero maps to zero: Unit(0) is 0.
  v ^= v >> 16;
  v *= 0x7feb352dU;
  v ^= v >> 15;
  v *= 0x846ca68bU;
  v ^= v >> 16;
  return v;
}

// Keeps 24 bits and divides by 2^24, so the result is exact and lies in [0, 1).
double Unit(uint32_t v) { return (Mix(v) & 0xFFFFFF) / double(0x1000000); }

// Features lie on a grid of 1000 columns, 100 m apart.
void GridPlace(int i, double* cx, double* cy) {
  *cx = 500000.0 + (i % 1000) * 100.0;
  *cy = 3000000.0 + (i / 1000) * 100.0;
}

// The vertex count includes the closing one: 18 means 17 distinct points and a repeat of the
// first. Radii run from 0.9 to just under 1.0 of the given one, so outer rings of 45 m are at most
// 90 m across and cannot touch their neighbours 100 m away.
void AddRing(Feature* f, double cx, double cy, double radius, int vertices, bool clockwise) {
  f->partStart.push_back(static_cast<int32_t>(f->x.size()));
  // The start was pushed just above, so a size of 1 means the first ring. Callers must therefore
  // add the outer ring before its holes.
  f->partType.push_back(f->partStart.size() == 1 ? MapGis::kPartOuterRing : MapGis::kPartInnerRing);
  for (int k = 0; k < vertices - 1; ++k) {
    double a = 2 * kPi * k / (vertices - 1) * (clockwise ? -1 : 1);
    double r = radius * (0.9 + 0.1 * Unit(static_cast<uint32_t>(k) * 7919u + static_cast<uint32_t>(cx)));
    f->x.push_back(cx + r * cos(a));
    f->y.push_back(cy + r * sin(a));
  }
  // Copying the stored first vertex closes the ring exactly; computing cos and sin at a full turn
  // could differ in the last bits.
  f->x.push_back(f->x[f->partStart.back()]);
  f->y.push_back(f->y[f->partStart.back()]);
}

}  // namespace

// An entry's position is the field number that WriteValues uses, and the GDAL copies follow the
// same order, so reordering or inserting here means changing those numbers too.
const FieldLayout kFields[kFieldCount] = {
    {L"name", "name", MapGis::kFieldString, 24},    {L"category", "category", MapGis::kFieldByte, 1},
    {L"code", "code", MapGis::kFieldShort, 2},      {L"id", "id", MapGis::kFieldLong, 4},
    {L"ratio", "ratio", MapGis::kFieldFloat, 4},    {L"area", "area", MapGis::kFieldDouble, 8},
    {L"surveyed", "surveyed", MapGis::kFieldDate, 4}, {L"observed", "observed", MapGis::kFieldTime, 10},
    {L"valid", "valid", MapGis::kFieldBool, 1},     {L"remark", "remark", MapGis::kFieldText, 40},
};

// Leaves *kind untouched when it returns false.
bool KindFromName(const std::string& name, Kind* kind) {
  for (Kind k : {Kind::kPolygons, Kind::kPoints, Kind::kLines}) {
    if (name == KindName(k)) {
      *kind = k;
      return true;
    }
  }
  return false;
}

const char* KindName(Kind kind) {
  switch (kind) {
    case Kind::kPolygons: return "polygons";
    case Kind::kPoints: return "points";
    default: return "lines";
  }
}

const char* MapGisExtension(Kind kind) {
  switch (kind) {
    case Kind::kPolygons: return "WP";
    case Kind::kPoints: return "WT";
    default: return "WL";
  }
}

int MapGisKind(Kind kind) {
  switch (kind) {
    case Kind::kPolygons: return MapGis::kPolygonFile;
    case Kind::kPoints: return MapGis::kPointFile;
    default: return MapGis::kLineFile;
  }
}

void MakeFeature(Kind kind, int i, Feature* f) {
  f->x.clear();
  f->y.clear();
  f->partStart.clear();
  f->partType.clear();
  f->note.clear();
  double cx, cy;
  GridPlace(i, &cx, &cy);
  uint32_t u = static_cast<uint32_t>(i);
  switch (kind) {
    case Kind::kPolygons: {
      int rings = 1 + static_cast<int>(Mix(u) % 3);
      AddRing(f, cx, cy, 45.0, 18 + static_cast<int>(Mix(u + 1) % 5), false);
      for (int r = 1; r < rings; ++r) {
        // The holes are centred 18 m left and right of the middle with radii up to 10 m, so they
        // cover at most -28 to -8 and 8 to 28. They neither meet each other nor reach the outer
        // ring, whose radius is at least 40.5 m.
        double hx = cx + (r == 1 ? -18.0 : 18.0);
        AddRing(f, hx, cy, 10.0, 18 + static_cast<int>(Mix(u + 1 + r) % 5), true);
      }
      break;
    }
    case Kind::kPoints: {
      f->x.push_back(cx + 100.0 * Unit(u));
      f->y.push_back(cy + 100.0 * Unit(u + 7));
      char note[64];
      int length = snprintf(note, sizeof note, "station %d, level %u", i, Mix(u) % 1000);
      f->note.assign(note, static_cast<size_t>(length));
      break;
    }
    case Kind::kLines: {
      f->partStart.push_back(0);
      f->partType.push_back(MapGis::kPartRing);
      double x = cx, y = cy;
      // x grows by 2 to 4 m a step, so a line cannot cross itself, while y drifts by at most 1 m
      // either way. Since k stays below 64, u * 64 + k gives neighbouring features separate seeds
      // for x.
      for (int k = 0; k < 50; ++k) {
        f->x.push_back(x);
        f->y.push_back(y);
        x += 2.0 + 2.0 * Unit(u * 64 + static_cast<uint32_t>(k));
        y += 2.0 * Unit(u * 64 + static_cast<uint32_t>(k) + 31) - 1.0;
      }
      break;
    }
  }
}

void MakeValues(int i, Values* v) {
  uint32_t u = static_cast<uint32_t>(i);
  char text[64];
  snprintf(text, sizeof text, "parcel %d", i);
  v->name = text;
  v->category = static_cast<uint8_t>(Mix(u) % 12);
  v->code = static_cast<int16_t>(Mix(u + 3) % 30000);
  v->id = i + 1;
  v->ratio = static_cast<float>(Unit(u + 5));
  v->area = 1000.0 + 5000.0 * Unit(u + 9);
  v->year = 1990 + static_cast<int>(Mix(u + 11) % 35);
  v->month = 1 + static_cast<int>(Mix(u + 13) % 12);
  // Stopping at 28 keeps the date valid in every month, February included.
  v->day = 1 + static_cast<int>(Mix(u + 17) % 28);
  v->hour = static_cast<int>(Mix(u + 19) % 24);
  v->minute = static_cast<int>(Mix(u + 23) % 60);
  v->seconds = static_cast<int>(Mix(u + 29) % 60);
  v->valid = (Mix(u + 31) & 1) != 0;
  snprintf(text, sizeof text, "surveyed by team %u", Mix(u + 37) % 50);
  v->remark = text;
}

void DateBytes(const Values& v, uint8_t out[4]) {
  int16_t year = static_cast<int16_t>(v.year);
  memcpy(out, &year, 2);
  out[2] = static_cast<uint8_t>(v.month);
  out[3] = static_cast<uint8_t>(v.day);
}

void TimeBytes(const Values& v, uint8_t out[10]) {
  out[0] = static_cast<uint8_t>(v.hour);
  out[1] = static_cast<uint8_t>(v.minute);
  // The seconds start at offset 2, which need not be aligned for a double, so they are copied as
  // bytes in the machine's own byte order.
  memcpy(out + 2, &v.seconds, 8);
}

PreparedFeatures::PreparedFeatures(Kind kind, int count)
    : kind_(kind), features_(static_cast<size_t>(count)), values_(static_cast<size_t>(count)) {
  for (int i = 0; i < count; ++i) {
    MakeFeature(kind, i, &features_[static_cast<size_t>(i)]);
    MakeValues(i, &values_[static_cast<size_t>(i)]);
  }
}

namespace {

void WriteValues(MapGis::MapGis_Writer& w, int i, const Values& v) {
  uint8_t date[4], time[10];
  DateBytes(v, date);
  TimeBytes(v, time);
  w.WriteStringAttribute(i, 0, v.name.c_str());
  w.WriteByteAttribute(i, 1, v.category);
  w.WriteShortAttribute(i, 2, v.code);
  w.WriteLongAttribute(i, 3, v.id);
  w.WriteFloatAttribute(i, 4, v.ratio);
  w.WriteDoubleAttribute(i, 5, v.area);
  w.WriteDateAttribute(i, 6, reinterpret_cast<const char*>(date));
  w.WriteTimeAttribute(i, 7, reinterpret_cast<const char*>(time));
  w.WriteBoolAttribute(i, 8, v.valid);
  w.WriteTextAttribute(i, 9, v.remark.c_str());
}

}  // namespace

MapGisLong WriteMapGis(const PreparedFeatures& features, const std::wstring& path) {
  using namespace MapGis;
  MapGis_Writer w;
  MapGisLong rc = w.Create(path.c_str(), MapGisKind(features.kind()));
  if (rc != kSuccess) return rc;
  for (const FieldLayout& field : kFields) {
    if (w.AddFieldInfo(field.name, field.type, field.width, 0, 0) < 0) return kOutOfRange;
  }
  // The host's geometry borrows the feature's arrays; nothing is copied here.
  Geometry* g = CreateGeometry();
  MAPGIS_PntInfo point = {};
  point.status = 1;
  MAPGIS_LineInfo line = {};
  line.status = 1;
  MAPGIS_RegInfo polygon = {};
  polygon.status = 1;
  for (int i = 0; i < features.count() && rc == kSuccess; ++i) {
    const Feature& f = features.feature(i);
    g->x = const_cast<double*>(f.x.data());
    g->y = const_cast<double*>(f.y.data());
    g->pointCount = static_cast<int>(f.x.size());
    g->partStart = const_cast<int32_t*>(f.partStart.data());
    g->partType = const_cast<int32_t*>(f.partType.data());
    g->partCount = static_cast<int>(f.partStart.size());
    MapGisLong added = kSuccess;
    switch (features.kind()) {
      case Kind::kPolygons: added = w.AddPolygonInfo(polygon, g); break;
      case Kind::kPoints:
        point.x = f.x[0];
        point.y = f.y[0];
        added = w.AddPointInfo(point, g, f.note.c_str());
        break;
      case Kind::kLines: added = w.AddArcInfo(line, g, 0); break;
    }
    // A failed add ends the loop through its condition, and the function then returns that code
    // without flushing.
    if (added != kSuccess) rc = added;
    WriteValues(w, i, features.values(i));
  }
  // The arrays belong to the vectors in features, so they are detached first; otherwise
  // DestroyGeometry would be handed memory that the geometry does not own.
  g->x = g->y = nullptr;
  g->partStart = g->partType = nullptr;
  DestroyGeometry(g);
  if (rc != kSuccess) return rc;
  rc = w.Flush();
  w.Close();
  return rc;
}

}  // namespace bench
