/*
 * Reads a whole MapGIS file through one of three readers and folds what comes back into one
 * number. FullRead turns the run-time choice of reader into an instance of the ReadAll template,
 * which relies on the readers sharing the names of their calls, with FeatureCount overloads
 * covering the one difference. ReadAll opens the file, collects the field types once, then reads
 * geometry and attributes feature by feature.
 */
#include "full_read.h"

#include <vector>

namespace bench {
namespace {

using namespace MapGis;

// The unused kind keeps the signature equal to the other overloads, so ReadAll can make the same
// call for each reader.
int FeatureCount(MapGis_Reader& r, Kind) {
  int count = 0;
  r.GetInfo(&count, nullptr, nullptr);
  return count;
}

int FeatureCount(MapGis_FastReader& r, Kind kind) {
  int count = 0;
  if (kind == Kind::kPolygons) r.GetPolygonCount(&count);
  if (kind == Kind::kPoints) r.GetPointCount(&count);
  if (kind == Kind::kLines) r.GetArcCount(&count);
  return count;
}

int FeatureCount(MapGis_MemReader& r, Kind kind) {
  int count = 0;
  if (kind == Kind::kPolygons) r.GetRegCount(&count);
  if (kind == Kind::kPoints) r.GetPntCount(&count);
  if (kind == Kind::kLines) r.GetArcCount(&count);
  return count;
}

// An entry's index in types is its field number. One element or number per value is enough for the
// checksum: a date of 1994-03-15 adds its day byte, 15, and a time of 14:30 adds its minute byte,
// 30.
template <typename Reader>
double ReadAttributes(Reader& r, int i, const std::vector<int>& types) {
  double sum = 0;
  for (size_t f = 0; f < types.size(); ++f) {
    int field = static_cast<int>(f);
    switch (types[f]) {
      case kFieldString: sum += r.ReadStringAttribute(i, field)[0]; break;
      case kFieldText: sum += r.ReadTextAttribute(i, field)[0]; break;
      case kFieldByte: sum += r.ReadByteAttribute(i, field); break;
      case kFieldShort: sum += r.ReadShortAttribute(i, field); break;
      case kFieldLong: sum += r.ReadLongAttribute(i, field); break;
      case kFieldFloat: sum += r.ReadFloatAttribute(i, field); break;
      case kFieldDouble: sum += r.ReadDoubleAttribute(i, field); break;
      case kFieldDate: sum += r.ReadDateAttribute(i, field).bytes[3]; break;
      case kFieldTime: sum += r.ReadTimeAttribute(i, field).bytes[1]; break;
      case kFieldBool: sum += r.ReadBoolAttribute(i, field) ? 1 : 0; break;
      default: sum += r.ReadLongAttribute(i, field); break;
    }
  }
  return sum;
}

template <typename Reader>
double ReadAll(Kind kind, const std::wstring& path, int* features) {
  Reader r;
  // Returns before *features is written, so the caller's value stays as it was.
  if (r.Open(path.c_str()) != kSuccess) return -1;
  int count = FeatureCount(r, kind);
  int fields = static_cast<int>(r.GetFieldCount());
  std::vector<int> types;
  for (int f = 0; f < fields; ++f) types.push_back(r.GetFieldInfo(f, nullptr, nullptr, nullptr, nullptr));

  Geometry* g = CreateGeometry();
  double sum = 0;
  char note[260];
  MAPGIS_PntInfo point;
  MAPGIS_LineInfo line;
  MAPGIS_RegInfo polygon;
  for (int i = 0; i < count; ++i) {
    MapGisLong rc = kSuccess;
    switch (kind) {
      case Kind::kPolygons: rc = r.ReadPolygonInfo(i, &polygon, g); break;
      case Kind::kLines: rc = r.ReadArcInfo(i, &line, g); break;
      case Kind::kPoints:
        rc = r.ReadPointInfo(i, &point, g);
        if (rc == kSuccess) rc = r.GetNoteInfo(i, note);
        sum += note[0];
        break;
    }
    // The partial sum is dropped for -1, the value callers test for. This break leaves the feature
    // loop, so the geometry is still destroyed below.
    if (rc != kSuccess) {
      sum = -1;
      break;
    }
    sum += g->pointCount + g->x[0];
    // One geometry serves all features, so it is emptied before the next read, but only after the
    // checksum has used its x[0].
    EmptyGeometry(g);
    sum += ReadAttributes(r, i, types);
  }
  DestroyGeometry(g);
  *features = count;
  return sum;
}

}  // namespace

const char* ReaderName(ReaderKind reader) {
  switch (reader) {
    case ReaderKind::kPlain: return "MapGis_Reader";
    case ReaderKind::kBuffered: return "MapGis_FastReader";
    default: return "MapGis_MemReader";
  }
}

double FullRead(ReaderKind reader, Kind kind, const std::wstring& path, int* features) {
  switch (reader) {
    case ReaderKind::kPlain: return ReadAll<MapGis_Reader>(kind, path, features);
    case ReaderKind::kBuffered: return ReadAll<MapGis_FastReader>(kind, path, features);
    default: return ReadAll<MapGis_MemReader>(kind, path, features);
  }
}

}  // namespace bench
