// mapgis-dump: prints every feature and attribute of a MapGIS vector file.
//
// An example host of Terralith: it uses only the public headers, the way a
// converter or a desktop host would, and writes nothing.
//
//   mapgis-dump FILE [--codepage N]
//
// Texts inside the file (notes, string values) are 8-bit in the data's code
// page (936, GBK, by default); they are shown as UTF-8. The exit status is 0
// when everything was read, 1 when the file, a feature, a value or the
// attribute table could not be (each is reported), 2 for bad arguments.

#include <stdio.h>
#include <string.h>

#include <string>

#include "terralith/terralith.h"
#include "text_output.h"

using namespace MapGis;

namespace {

// Values other than the three shapes, including the -1 that main starts from, count as a table.
const char* KindName(int shapeType) {
  switch (shapeType) {
    case kShapePoint: return "point";
    case kShapeLine: return "line";
    case kShapePolygon: return "polygon";
    default: return "table";
  }
}

// Part p runs from partStart[p] up to the start of the next part, and the last part ends at
// pointCount. With partStart {0, 5} and pointCount 9, the parts are points 0 to 4 and 5 to 8.
void PrintPoints(const Geometry* g) {
  // The second half of the condition gives one pass when partCount is 0, so points without parts
  // still print as a single run from 0 to pointCount.
  for (int p = 0; p < g->partCount || (p == 0 && g->partCount == 0); ++p) {
    int start = g->partCount > 0 ? g->partStart[p] : 0;
    int end = (g->partCount > 0 && p + 1 < g->partCount) ? g->partStart[p + 1] : g->pointCount;
    if (g->shapeType == kShapePolygon) {
      printf("    ring %d (%s):", p, g->partType[p] == kPartOuterRing ? "outer" : "hole");
    } else {
      printf("    points:");
    }
    for (int i = start; i < end; ++i) printf(" (%.6g %.6g)", g->x[i], g->y[i]);
    printf("\n");
  }
}

const char* TypeName(int type) {
  switch (type) {
    case kFieldString: return "string";
    case kFieldByte: return "byte";
    case kFieldShort: return "short";
    case kFieldLong: return "long";
    case kFieldFloat: return "float";
    case kFieldDouble: return "double";
    case kFieldDate: return "date";
    case kFieldTime: return "time";
    case kFieldBool: return "bool";
    case kFieldText: return "text";
    case kFieldBinary: return "binary";
    case kFieldTimestamp: return "timestamp";
    default: return "?";
  }
}

// Prints one value with the read call that fits its type. It doesn't judge success itself: a
// failed read still prints whatever came back, and PrintAttributes then asks the reader for the
// result. Each case therefore makes a single read, so that result belongs to this value.
void PrintValue(MapGis_Reader& reader, int record, int field, int type, int width, unsigned codePage) {
  switch (type) {
    case kFieldString:
    case kFieldText:
      printf("\"%s\"", StoredTextAsUtf8(reader.ReadStringAttribute(record, field), codePage).c_str());
      break;
    case kFieldByte: printf("%u", reader.ReadByteAttribute(record, field)); break;
    case kFieldShort: printf("%d", reader.ReadShortAttribute(record, field)); break;
    case kFieldLong: printf("%ld", static_cast<long>(reader.ReadLongAttribute(record, field))); break;
    case kFieldFloat: printf("%g", reader.ReadFloatAttribute(record, field)); break;
    case kFieldDouble: printf("%.10g", reader.ReadDoubleAttribute(record, field)); break;
    case kFieldBool: printf("%s", reader.ReadBoolAttribute(record, field) ? "true" : "false"); break;
    default: {
      // Dates, times and binary values are shown as their stored bytes.
      const unsigned char* bytes = static_cast<const unsigned char*>(reader.ReadBinareyAttribute(record, field));
      printf("0x");
      // A null pointer ends the loop before the first byte, leaving just "0x". Otherwise width
      // bytes follow in stored order: 01 00 0A FF prints as 0x01000AFF.
      for (int i = 0; bytes != nullptr && i < width; ++i) printf("%02X", bytes[i]);
    }
  }
}

// False when a value could not be read; it is shown as unreadable.
bool PrintAttributes(MapGis_Reader& reader, int record, unsigned codePage) {
  int fields = reader.GetFieldCount();
  // A feature with no attribute record is not a failure, so it returns true and the exit status
  // stays unaffected.
  if (fields <= 0 || record >= reader.GetRecordCount()) return true;
  bool allRead = true;
  for (int f = 0; f < fields; ++f) {
    wchar_t name[64] = {0};
    int width = 0;
    int type = reader.GetFieldInfo(f, name, &width, nullptr, nullptr);
    printf("    %s = ", example::ToUtf8(name).c_str());
    PrintValue(reader, record, f, type, width, codePage);
    // Ask before the next field is read, since the reader reports only on its latest value.
    MapGisLong read = reader.GetLastValueResult();
    if (read != kSuccess) {
      printf(" (unreadable, %s)", example::Result(read).c_str());
      // The loop goes on, so one bad value does not hide the fields after it.
      allRead = false;
    }
    printf("\n");
  }
  return allRead;
}

}  // namespace

// Once the file is open, read failures are collected in allRead instead of ending the run, so one
// damaged feature or table still lets the rest be shown. The flag decides the exit status at the
// end.
int main(int argc, char** argv) {
  if (argc < 2) {
    fprintf(stderr, "usage: mapgis-dump FILE [--codepage N]\n");
    return 2;
  }
  unsigned codePage = 936;
  if (argc >= 3) {
    // The option is accepted only after FILE and with exactly one value; a bare --codepage or an
    // extra argument gets the usage text.
    if (argc != 4 || strcmp(argv[2], "--codepage") != 0) {
      fprintf(stderr, "usage: mapgis-dump FILE [--codepage N]\n");
      return 2;
    }
    if (!example::ParseCodePage("mapgis-dump", argv[3], &codePage)) return 2;
  }
  SetThreadCodePage(codePage);

  example::HostPath path = example::PathFromArgument(argv[1]);
  MapGis_Reader reader;
  MapGisLong rc = reader.Open(path.c_str());
  if (rc != kSuccess) {
    fprintf(stderr, "mapgis-dump: cannot read %s (%s)\n", argv[1], example::Result(rc).c_str());
    return 1;
  }
  bool allRead = true;
  MapGisLong table = reader.CheckAttributeTable();
  // kNoTable passes because a file may have no attributes at all. A damaged table is reported, but
  // the features are still printed.
  if (table != kSuccess && table != kNoTable) {
    fprintf(stderr, "mapgis-dump: %s: the attribute table is damaged (%s)\n", argv[1],
            example::Result(table).c_str());
    allRead = false;
  }

  int count = 0, shapeType = -1, ticCount = 0;
  reader.GetInfo(&count, &shapeType, &ticCount);
  double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
  reader.GetExtentInfo(&xMin, &yMin, &xMax, &yMax);
  MAP_PARAstruct projection;
  // Going through unsigned char keeps the printed type within 0 to 255; a byte of 0xC8 shows as
  // 200, not -56.
  int projectionType = static_cast<unsigned char>(reader.GetProjection(&projection));
  printf("%s: %s file, %d features, %d control points\n", argv[1], KindName(shapeType), count, ticCount);
  printf("extent: %.6g %.6g - %.6g %.6g\n", xMin, yMin, xMax, yMax);
  printf("projection: type %d, scale factor %g\n", projectionType, projection.scaleFactor);

  int fields = reader.GetFieldCount();
  printf("attributes: %d fields, %ld records\n", fields, static_cast<long>(reader.GetRecordCount()));
  for (int f = 0; f < fields; ++f) {
    wchar_t name[64] = {0};
    int width = 0;
    int type = reader.GetFieldInfo(f, name, &width, nullptr, nullptr);
    printf("  field %d: %s %s(%d)\n", f, example::ToUtf8(name).c_str(), TypeName(type), width);
  }

  // One geometry serves all features and is released after the loop.
  Geometry* g = CreateGeometry();
  if (g == nullptr) return 1;
  // A table has no shapes to count, so its records drive the loop instead.
  int features = shapeType == -1 ? reader.GetRecordCount() : count;
  for (int i = 0; i < features; ++i) {
    // Emptied on each pass so that points of the previous feature cannot appear under this one.
    EmptyGeometry(g);
    switch (shapeType) {
      case kShapePoint: {
        MAPGIS_PntInfo rec;
        rc = reader.ReadPointInfo(i, &rec, g);
        char note[260] = {0};
        printf("point %d:", i);
        // Read only after the point itself succeeded, so rc keeps the first failure, or kDeleted,
        // for the checks below.
        if (rc == kSuccess) rc = reader.GetNoteInfo(i, note);
        if (rc == kSuccess && note[0] != 0) printf(" note \"%s\"", StoredTextAsUtf8(note, codePage).c_str());
        break;
      }
      case kShapeLine: {
        MAPGIS_LineInfo rec;
        rc = reader.ReadArcInfo(i, &rec, g);
        printf("line %d:", i);
        break;
      }
      case kShapePolygon: {
        MAPGIS_RegInfo rec;
        rc = reader.ReadPolygonInfo(i, &rec, g);
        printf("polygon %d:", i);
        if (rc == kSuccess) printf(" area %.6g perimeter %.6g", GetGeoArea(g), GetGeoPerimeter(g));
        break;
      }
      default:
        printf("record %d:", i);
        // No shape is read for a table record, so the checks below must see success; bad values
        // are caught by PrintAttributes.
        rc = kSuccess;
    }
    // Deleted features are a normal state of the file and leave allRead alone. This test must come
    // before the general one, which would count them as unreadable.
    if (rc == kDeleted) {
      printf(" deleted\n");
      continue;
    }
    if (rc != kSuccess) {
      printf(" unreadable (%s)\n", example::Result(rc).c_str());
      allRead = false;
      continue;
    }
    printf("\n");
    if (shapeType != -1) PrintPoints(g);
    // Feature i and attribute record i share the same index.
    if (!PrintAttributes(reader, i, codePage)) allRead = false;
  }
  DestroyGeometry(g);
  reader.Close();
  if (!allRead) fprintf(stderr, "mapgis-dump: %s: not everything could be read\n", argv[1]);
  return allRead ? 0 : 1;
}
