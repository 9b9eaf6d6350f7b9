// mapgis-copy: reads a MapGIS vector file and writes it again, feature by
// feature, with its projection and attribute table.
//
// An example host of Terralith that both reads and writes, as a converter does:
//
//   mapgis-copy SOURCE TARGET
//
// Deleted features are left out. Attribute values are copied as their stored
// bytes, whatever their type, so nothing is reformatted on the way. A source
// whose attribute table is damaged is not copied; when a feature or a value
// cannot be read, the half-made target is removed, so that no file that looks
// complete is left behind. Exit status 0 copied, 1 not copied, 2 bad arguments.

#include <stdio.h>

#include <string>
#include <vector>

#include "terralith/terralith.h"
#include "text_output.h"

using namespace MapGis;

namespace {

int KindOf(int shapeType) {
  switch (shapeType) {
    case kShapePoint: return kPointFile;
    case kShapeLine: return kLineFile;
    case kShapePolygon: return kPolygonFile;
    default: return kTableFile;
  }
}

struct Field {
  int width;
};

// Declares the source's fields in the target; returns their widths.
std::vector<Field> CopyFields(MapGis_Reader& reader, MapGis_Writer& writer) {
  std::vector<Field> fields;
  int count = reader.GetFieldCount();
  for (int f = 0; f < count; ++f) {
    wchar_t name[64] = {0};
    int width = 0, extraWord = 0, extraByte = 0;
    int type = reader.GetFieldInfo(f, name, &width, &extraWord, &extraByte);
    writer.AddFieldInfo(name, type, width, extraWord, extraByte);
    fields.push_back({width});
  }
  return fields;
}

// The result of the first value that could not be read or written.
MapGisLong CopyValues(MapGis_Reader& reader, MapGis_Writer& writer, const std::vector<Field>& fields,
                      int from, int to) {
  for (size_t f = 0; f < fields.size(); ++f) {
    // The value buffer holds the field's raw bytes, whatever its type.
    void* bytes = reader.ReadBinareyAttribute(from, static_cast<int>(f));
    MapGisLong read = reader.GetLastValueResult();
    if (read != kSuccess) return read;
    // A value read gives its bytes; the writer refuses them only without memory.
    if (bytes != nullptr && !writer.WriteBinareyAttribute(to, static_cast<int>(f), bytes)) {
      return kOutOfMemory;
    }
  }
  return kSuccess;
}

// Gives up the target: nothing of it is flushed, and the empty file that
// Create made is removed.
int Abandon(MapGis_Writer& writer, const example::HostPath& target, const char* name) {
  writer.Close();
  if (!example::RemoveFile(target)) fprintf(stderr, "mapgis-copy: could not remove %s\n", name);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    fprintf(stderr, "usage: mapgis-copy SOURCE TARGET\n");
    return 2;
  }
  example::HostPath source = example::PathFromArgument(argv[1]);
  example::HostPath target = example::PathFromArgument(argv[2]);

  MapGis_Reader reader;
  MapGisLong rc = reader.Open(source.c_str());
  if (rc != kSuccess) {
    fprintf(stderr, "mapgis-copy: cannot read %s (%s)\n", argv[1], example::Result(rc).c_str());
    return 1;
  }
  MapGisLong table = reader.CheckAttributeTable();
  if (table != kSuccess && table != kNoTable) {
    fprintf(stderr, "mapgis-copy: %s: the attribute table is damaged (%s); nothing copied\n", argv[1],
            example::Result(table).c_str());
    return 1;
  }
  int count = 0, shapeType = -1;
  reader.GetInfo(&count, &shapeType, nullptr);

  MapGis_Writer writer;
  rc = writer.Create(target.c_str(), KindOf(shapeType));
  if (rc != kSuccess) {
    fprintf(stderr, "mapgis-copy: cannot create %s (%s)\n", argv[2], example::Result(rc).c_str());
    return 1;
  }
  MAP_PARAstruct projection;
  reader.GetProjection(&projection);
  writer.WriteProjection(&projection);
  std::vector<Field> fields = CopyFields(reader, writer);
  int records = reader.GetRecordCount();

  Geometry* g = CreateGeometry();
  if (g == nullptr) return Abandon(writer, target, argv[2]);
  int written = 0;
  int features = shapeType == -1 ? records : count;
  for (int i = 0; i < features; ++i) {
    EmptyGeometry(g);
    switch (shapeType) {
      case kShapePoint: {
        MAPGIS_PntInfo rec;
        char note[260] = {0};
        rc = reader.ReadPointInfo(i, &rec, g);
        if (rc == kSuccess) rc = reader.GetNoteInfo(i, note);
        if (rc == kSuccess) rc = writer.AddPointInfo(rec, g, note);
        break;
      }
      case kShapeLine: {
        MAPGIS_LineInfo rec;
        rc = reader.ReadArcInfo(i, &rec, g);
        if (rc == kSuccess) rc = writer.AddArcInfo(rec, g, 0);
        break;
      }
      case kShapePolygon: {
        MAPGIS_RegInfo rec;
        rc = reader.ReadPolygonInfo(i, &rec, g);
        if (rc == kSuccess) rc = writer.AddPolygonInfo(rec, g);
        break;
      }
      default:
        rc = kSuccess;
    }
    if (rc == kDeleted) continue;
    if (rc == kSuccess && i < records) rc = CopyValues(reader, writer, fields, i, written);
    if (rc != kSuccess) {
      fprintf(stderr, "mapgis-copy: feature %d not copied (%s); %s removed\n", i, example::Result(rc).c_str(),
              argv[2]);
      DestroyGeometry(g);
      return Abandon(writer, target, argv[2]);
    }
    ++written;
  }
  DestroyGeometry(g);

  rc = writer.Flush();
  if (rc != kSuccess) {
    fprintf(stderr, "mapgis-copy: writing %s failed (%s); removed\n", argv[2], example::Result(rc).c_str());
    return Abandon(writer, target, argv[2]);
  }
  writer.Close();
  printf("%s: %d features written\n", argv[2], written);
  return 0;
}
