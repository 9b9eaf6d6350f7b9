/*
 * Gives a layer one interface over three Terralith readers whose calls differ in name and in how
 * they count. OpenFeatureSource picks the reader from the role and the file size, the Open
 * template builds a ReaderSource around it and opens the file, and the layer then reads through
 * virtual calls. The role is fixed at construction and steers the counts, the node reading and the
 * choice of attribute table. A source is handed out only after its reader has opened the file, so
 * the other methods can count on an open reader.
 */
#include "feature_source.h"

#include <type_traits>

#include "cpl_vsi.h"
#include "terralith/fast_reader.h"
#include "terralith/mem_reader.h"
#include "terralith/reader.h"
#include "terralith/results.h"
#include "vsi_file_access.h"

namespace mapgis_ogr {
namespace {

// The attribute table of each role, by the kind of what it describes.
int TableKindOf(LayerRole role) {
  // Used only for the buffered reader, which OpenFeatureSource picks for arcs alone, so the value
  // that reaches SetAttributeType is 0.
  switch (role) {
    case LayerRole::kPoints:
    case LayerRole::kNodes: return 1;
    case LayerRole::kLines:
    case LayerRole::kArcs: return 0;
    case LayerRole::kPolygons: return 2;
    case LayerRole::kTable: return 7;
  }
  return 7;
}

// Branches under if constexpr are dropped for the readers they do not fit, so a call made there
// need exist only in the reader it names. The plain forwarding methods are virtual and compiled
// for each reader, so all three must offer those calls under the same name.
template <typename Reader>
class ReaderSource final : public FeatureSource {
  // The buffered reader is the case where both flags are false; a fourth reader type would fall
  // into its branches unnoticed.
  static constexpr bool kInMemory = std::is_same_v<Reader, MapGis::MapGis_MemReader>;
  static constexpr bool kPlain = std::is_same_v<Reader, MapGis::MapGis_Reader>;

 public:
  explicit ReaderSource(LayerRole role) : role_(role) {}

  MapGisLong Open(const char* path) {
    MapGisLong rc = reader_.Open(path);
    // The in-memory and plain readers' table follows from the file's kind,
    // which is the role's; the buffered one is told.
    if constexpr (!kInMemory && !kPlain) {
      // Done only after a successful open, and before the source is handed out, so that no field
      // or record is read from another table of the network.
      if (rc == MapGis::kSuccess) reader_.SetAttributeType(TableKindOf(role_));
    }
    return rc;
  }

  int Count() override {
    // Starts at zero, so a count call that leaves it untouched gives an empty layer.
    int count = 0;
    // A table has no geometry to count, so its records are its features. A negative result becomes
    // 0 here, whereas RecordCount passes it on and FieldReader::Describe tests for it.
    if (role_ == LayerRole::kTable) {
      MapGisLong records = reader_.GetRecordCount();
      return records > 0 ? records : 0;
    }
    if constexpr (kPlain) {
      reader_.GetInfo(&count, nullptr, nullptr);
    } else if constexpr (kInMemory) {
      switch (role_) {
        case LayerRole::kNodes: reader_.GetNetPntCount(&count); break;
        case LayerRole::kPolygons: reader_.GetRegCount(&count); break;
        default: reader_.GetArcCount(&count); break;  // the points, lines or arcs
      }
    } else {
      switch (role_) {
        case LayerRole::kPoints:
        case LayerRole::kNodes: reader_.GetPointCount(&count); break;
        case LayerRole::kPolygons: reader_.GetPolygonCount(&count); break;
        default: reader_.GetArcCount(&count); break;
      }
    }
    return count;
  }
  MapGisLong ReadPoint(int i, MapGis::MAPGIS_PntInfo* rec, MapGis::Geometry* geom) override {
    // A network's nodes have a call of their own in this reader; points of a point file take the
    // common one below.
    if constexpr (kInMemory) {
      if (role_ == LayerRole::kNodes) return reader_.ReadNetPointInfo(i, rec, geom);
    }
    return reader_.ReadPointInfo(i, rec, geom);
  }
  MapGisLong ReadArc(int i, MapGis::MAPGIS_LineInfo* rec, MapGis::Geometry* geom) override {
    return reader_.ReadArcInfo(i, rec, geom);
  }
  MapGisLong ReadPolygon(int i, MapGis::MAPGIS_RegInfo* rec, MapGis::Geometry* geom) override {
    return reader_.ReadPolygonInfo(i, rec, geom);
  }
  MapGisLong GetNote(int i, char* text) override { return reader_.GetNoteInfo(i, text); }
  void GetExtent(double* x0, double* y0, double* x1, double* y1) override {
    reader_.GetExtentInfo(x0, y0, x1, y1);
  }
  char GetProjection(MapGis::MAP_PARAstruct* p) override {
    if constexpr (kInMemory || kPlain) {
      return reader_.GetProjection(p);
    } else {
      return reader_.GetProjectionInfo(p);
    }
  }

  MapGisLong CheckTable() override { return reader_.CheckAttributeTable(); }
  MapGisLong FieldCount() override { return reader_.GetFieldCount(); }
  MapGisLong RecordCount() override { return reader_.GetRecordCount(); }
  int FieldInfo(int f, wchar_t* name, int* width, int* word, int* byte) override {
    return reader_.GetFieldInfo(f, name, width, word, byte);
  }
  const char* ReadString(int r, int f) override { return reader_.ReadStringAttribute(r, f); }
  unsigned char ReadByte(int r, int f) override { return reader_.ReadByteAttribute(r, f); }
  short ReadShort(int r, int f) override { return reader_.ReadShortAttribute(r, f); }
  MapGisLong ReadLong(int r, int f) override { return reader_.ReadLongAttribute(r, f); }
  float ReadFloat(int r, int f) override { return reader_.ReadFloatAttribute(r, f); }
  double ReadDouble(int r, int f) override { return reader_.ReadDoubleAttribute(r, f); }
  bool ReadBool(int r, int f) override { return reader_.ReadBoolAttribute(r, f); }
  MapGis::DATE_STRUstruct ReadDate(int r, int f) override { return reader_.ReadDateAttribute(r, f); }
  MapGis::TIME_STRUstruct ReadTime(int r, int f) override { return reader_.ReadTimeAttribute(r, f); }
  // The bytes come without a length. FieldReader::Fill takes it from the width FieldInfo gave, and
  // leaves the field unset on null.
  void* ReadBinary(int r, int f) override { return reader_.ReadBinareyAttribute(r, f); }

 private:
  LayerRole role_;
  Reader reader_;
};

template <typename Reader>
std::unique_ptr<FeatureSource> Open(const char* path, LayerRole role, MapGisLong* result) {
  auto source = std::make_unique<ReaderSource<Reader>>(role);
  // Lasts until this function returns, so it has to be built before source->Open runs.
  MapGis::FileAccessScope access(VsiFileAccess());  // any of GDAL's file systems
  *result = source->Open(path);
  // The source and its reader are destroyed on this return; the code in *result is all the caller
  // learns of the failure.
  if (*result != MapGis::kSuccess) return nullptr;
  return source;
}

}  // namespace

std::unique_ptr<FeatureSource> OpenFeatureSource(const char* path, LayerRole role, GIntBig heldLimit,
                                                 MapGisLong* result) {
  // Decided before the size is looked at, since arcs use the buffered reader however large the
  // file is.
  if (role == LayerRole::kArcs) return Open<MapGis::MapGis_FastReader>(path, role, result);
  // The plain reader reads no network; its nodes stay with the held reader.
  VSIStatBufL stat;
  // stat is read only if the call succeeded. A file that cannot be examined counts as not large,
  // and the held reader's Open then reports the failure. The limit itself is still held: with
  // 67108864, a file of that size stays in memory and one byte more makes it large.
  const bool large = VSIStatL(path, &stat) == 0 && static_cast<GIntBig>(stat.st_size) > heldLimit;
  if (large && role != LayerRole::kNodes) return Open<MapGis::MapGis_Reader>(path, role, result);
  return Open<MapGis::MapGis_MemReader>(path, role, result);
}

}  // namespace mapgis_ogr
