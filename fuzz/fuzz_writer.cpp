// Fuzz target: a writer driven by fuzz-chosen calls (features of every kind
// with fuzz-made records and geometries, field declarations, values of every
// type, projections, arc topology, Flush at any point), its output read back by
// the plain reader. The writer must refuse what it cannot store with a
// result code; a file that Flush reports as written must open and read.
#include <stddef.h>
#include <stdint.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "fuzz_support.h"
#include "reader_walk.h"
#include "terralith/terralith.h"

namespace {

constexpr int kCallLimit = 256;
constexpr int kPointLimit = 64;

// A host-made geometry: the arrays come from the C allocator, as the library
// expects of every geometry it may release.
class HostGeometry {
 public:
  explicit HostGeometry(fuzz::Choices& in) : g_(MapGis::CreateGeometry()) {
    if (g_ == nullptr) return;
    const int points = in.Between(0, kPointLimit);
    const int parts = in.Between(0, 5);
    g_->shapeType = in.Between(0, 6);
    g_->pointCount = points;
    g_->partCount = parts;
    g_->x = static_cast<double*>(calloc(static_cast<size_t>(points) + 1, sizeof(double)));
    g_->y = static_cast<double*>(calloc(static_cast<size_t>(points) + 1, sizeof(double)));
    g_->partStart = static_cast<int32_t*>(calloc(static_cast<size_t>(parts) + 1, sizeof(int32_t)));
    g_->partType = static_cast<int32_t*>(calloc(static_cast<size_t>(parts) + 1, sizeof(int32_t)));
    if (g_->x == nullptr || g_->y == nullptr || g_->partStart == nullptr || g_->partType == nullptr) return;
    // Small whole coordinates close rings often; a few raw doubles bring
    // NaN, infinities and extremes.
    for (int i = 0; i < points; ++i) {
      const bool raw = in.Take<uint8_t>() < 16;
      const double x = raw ? in.Take<double>() : in.Between(-8, 8);
      g_->x[i] = x;
      g_->y[i] = raw ? in.Take<double>() : in.Between(-8, 8);
    }
    // Part starts mostly in order and inside, sometimes anywhere.
    for (int k = 0; k < parts; ++k) {
      const bool anywhere = in.Take<uint8_t>() < 32;
      g_->partStart[k] = anywhere ? in.Between(-3, points + 3) : k * points / parts;
      g_->partType[k] = in.Between(0, 6);
    }
  }
  ~HostGeometry() { MapGis::DestroyGeometry(g_); }
  HostGeometry(const HostGeometry&) = delete;
  HostGeometry& operator=(const HostGeometry&) = delete;
  MapGis::Geometry* get() const { return g_; }

 private:
  MapGis::Geometry* g_;
};

// Raw values are read as wide as a field may be.
std::vector<char> RawValue(fuzz::Choices& in) {
  std::vector<char> value(32768, 0);
  const std::string head = in.Text(64);
  value.assign(head.begin(), head.end());
  value.resize(32768, 0);
  return value;
}

void OneCall(MapGis::MapGis_Writer& w, fuzz::Choices& in, const fuzz::ScratchFile& out) {
  const int record = in.Between(-1, 12);
  const int field = in.Between(-1, 8);
  switch (in.Between(0, 21)) {
    case 0: {
      HostGeometry g(in);
      const std::string note = in.Text(48);
      const bool withNote = in.Flip();
      const MapGis::MAPGIS_PntInfo info = in.Take<MapGis::MAPGIS_PntInfo>();
      w.AddPointInfo(info, g.get(), withNote ? note.c_str() : nullptr);
      break;
    }
    case 1: {
      HostGeometry g(in);
      const MapGis::MAPGIS_LineInfo info = in.Take<MapGis::MAPGIS_LineInfo>();
      w.AddArcInfo(info, g.get(), in.Between(-1, 6));
      break;
    }
    case 2: {
      HostGeometry g(in);
      const MapGis::MAPGIS_LineInfo info = in.Take<MapGis::MAPGIS_LineInfo>();
      w.AddPolyArcInfo(info, g.get(), in.Between(-1, 6));
      break;
    }
    case 3: {
      HostGeometry g(in);
      const MapGis::MAPGIS_RegInfo info = in.Take<MapGis::MAPGIS_RegInfo>();
      w.AddPolygonInfo(info, g.get());
      break;
    }
    case 4: {
      const std::wstring name = in.WideText(24);
      const int type = in.Flip() ? in.Between(-2, 20) : in.Between(0, 16);
      const int width = in.Take<uint8_t>() < 8 ? in.Between(-4, 32800) : in.Between(-1, 40);
      const bool named = in.Flip();
      const int extraWord = in.Take<int16_t>();
      const int extraByte = in.Take<int8_t>();
      w.AddFieldInfo(named ? name.c_str() : nullptr, type, width, extraWord, extraByte);
      break;
    }
    case 5: {
      const std::string text = in.Text(48);
      w.WriteStringAttribute(record, field, in.Flip() ? text.c_str() : nullptr);
      break;
    }
    case 6: {
      const std::string text = in.Text(48);
      w.WriteTextAttribute(record, field, text.c_str());
      break;
    }
    case 7: w.WriteDateAttribute(record, field, RawValue(in).data()); break;
    case 8: w.WriteTimeAttribute(record, field, RawValue(in).data()); break;
    case 9: w.WriteBinareyAttribute(record, field, RawValue(in).data()); break;
    case 10: w.WriteByteAttribute(record, field, in.Take<uint8_t>()); break;
    case 11: w.WriteShortAttribute(record, field, in.Take<int16_t>()); break;
    case 12: w.WriteLongAttribute(record, field, in.Take<int32_t>()); break;
    case 13: w.WriteFloatAttribute(record, field, in.Take<float>()); break;
    case 14: w.WriteDoubleAttribute(record, field, in.Take<double>()); break;
    case 15: w.WriteBoolAttribute(record, field, in.Flip()); break;
    case 16: {
      const MapGis::MAP_PARAstruct projection = in.Take<MapGis::MAP_PARAstruct>();
      const bool none = in.Take<uint8_t>() < 16;
      w.WriteProjection(none ? nullptr : &projection);
      break;
    }
    case 17: w.Flush(); break;
    case 18: w.WriteDateAttribute(record, field, nullptr); break;
    case 19: {
      // A fresh start on the same path, sometimes with a kind it refuses.
      const int kinds[] = {0, 1, 2, 7, 3, 4, -1};
      w.Create(out.path(), kinds[in.Between(0, 6)]);
      break;
    }
    case 21: w.SetArcTopology(in.Flip()); break;
    default: {
      // Added features with no geometry at all.
      const MapGis::MAPGIS_LineInfo line = in.Take<MapGis::MAPGIS_LineInfo>();
      const MapGis::MAPGIS_RegInfo polygon = in.Take<MapGis::MAPGIS_RegInfo>();
      w.AddArcInfo(line, nullptr, 0);
      w.AddPolygonInfo(polygon, nullptr);
      break;
    }
  }
}

void ReadBack(const wchar_t* path) {
  fuzz::PlainReader reader;
  // What Flush reported as written is a file the reader takes.
  if (reader.Open(path) != MapGis::kSuccess) abort();
  int count = 0, shape = -1, tics = 0;
  reader.GetInfo(&count, &shape, &tics);
  fuzz::ReadFeatures(reader, count);
  fuzz::ReadAttributes(reader);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const fuzz::ScratchFile out("writer");
  fuzz::Choices in(data, size);
  const int kinds[] = {0, 1, 2, 7};
  MapGis::MapGis_Writer writer;
  if (writer.Create(out.path(), kinds[in.Between(0, 3)]) != MapGis::kSuccess) return 0;
  for (int call = 0; call < kCallLimit && !in.empty(); ++call) OneCall(writer, in, out);
  const MapGisLong flushed = writer.Flush();
  writer.Close();
  if (flushed == MapGis::kSuccess) ReadBack(out.path());
  return 0;
}
