/*
 * Prints what MapGIS files contain, without converting them. RunInfo sorts the files by their
 * content and sends vector files and projects to their own printers, which both describe the
 * projection block through PrintProjection and PrintCrs. Descriptions go to standard output and
 * problems to standard error. The printers return whether the file was in order, and RunInfo folds
 * these results into one exit status, going on to the next file after a failure.
 */
#include "info_command.h"

#include <stdio.h>
#include <string.h>

#include <filesystem>
#include <string>

#include "cpl_conv.h"
#include "last_reason.h"
#include "mapgis_files.h"
#include "project_layers.h"
#include "projection.h"
#include "terralith/results.h"
#include "terralith/terralith.h"
#include "text.h"

namespace terralith_cli {
namespace {

using mapgis_ogr::Encoding;

const char* KindName(int kind) {
  switch (kind) {
    case MapGis::kLineFile: return "line file";
    case MapGis::kPointFile: return "point file";
    case MapGis::kPolygonFile: return "polygon file";
    case MapGis::kNetworkFile: return "network file";
    case MapGis::kTableFile: return "table file";
    default: return "unknown kind";
  }
}

// A type outside this list still prints, as unknown, so one odd field does not end the listing.
const char* TypeName(int type) {
  switch (type) {
    case MapGis::kFieldString: return "string";
    case MapGis::kFieldByte: return "byte";
    case MapGis::kFieldShort: return "short";
    case MapGis::kFieldLong: return "long";
    case MapGis::kFieldFloat: return "float";
    case MapGis::kFieldDouble: return "double";
    case MapGis::kFieldDate: return "date";
    case MapGis::kFieldTime: return "time";
    case MapGis::kFieldBool: return "bool";
    case MapGis::kFieldText: return "text";
    case MapGis::kFieldBinary: return "binary";
    case MapGis::kFieldTimestamp: return "timestamp";
    default: return "unknown type";
  }
}

// The coordinate system the projection block names: its name, its EPSG code
// where GDAL knows one, the extent in ground units (and as stored on
// request), and its WKT.
void PrintCrs(const mapgis_ogr::MapCrs& crs, const double* extent, bool stored) {
  // The scale is used only for a known system; otherwise the factor of 1 leaves the extent in
  // stored units.
  const double factor = crs.state == mapgis_ogr::MapCrs::State::kKnown ? crs.scale.factor : 1.0;
  if (crs.state == mapgis_ogr::MapCrs::State::kNone) {
    printf("  crs: none\n");
  } else if (crs.state == mapgis_ogr::MapCrs::State::kUnknown) {
    printf("  crs: unknown (%s)\n", crs.unknown.c_str());
  } else {
    const char* name = crs.srs->GetName();
    const char* authority = crs.srs->GetAuthorityName(nullptr);
    const char* code = crs.srs->GetAuthorityCode(nullptr);
    printf("  crs: %s", name != nullptr ? name : "unnamed");
    // An authority means little without its code, so the pair is printed only when both are there.
    if (authority != nullptr && code != nullptr) printf(" (%s:%s)", authority, code);
    if (crs.registeredEpsg != 0) printf(" (EPSG:%d apart from its shift to WGS 84)", crs.registeredEpsg);
    printf("\n");
  }
  // A minimum above its maximum marks an extent that no feature has set. With a factor of 1000, a
  // stored extent of 0 0 - 100 50 prints as 0 0 - 100000 50000. A null extent prints no line at
  // all.
  if (extent != nullptr && extent[0] <= extent[2] && extent[1] <= extent[3]) {
    printf("  extent: %.10g %.10g - %.10g %.10g\n", extent[0] * factor, extent[1] * factor, extent[2] * factor,
           extent[3] * factor);
    if (stored) printf("  stored extent: %.10g %.10g - %.10g %.10g\n", extent[0], extent[1], extent[2], extent[3]);
  } else if (extent != nullptr) {
    printf("  extent: none (no features)\n");
  }
  // Past this point crs.srs is used again, which only a known system is sure to have.
  if (crs.state != mapgis_ogr::MapCrs::State::kKnown) return;
  if (factor != 1.0) printf("  ground units: stored values x %.10g\n", factor);
  char* wkt = nullptr;
  const char* options[] = {"FORMAT=WKT2_2019", "MULTILINE=YES", nullptr};
  if (crs.srs->exportToWkt(&wkt, options) == OGRERR_NONE && wkt != nullptr) {
    printf("  crs wkt:\n");
    // strtok cuts the text in place, which is fine because exportToWkt allocated this copy for the
    // caller. It also skips empty lines.
    for (char* line = strtok(wkt, "\n"); line != nullptr; line = strtok(nullptr, "\n"))
      printf("    %s\n", line);
  }
  // Runs on failure too: CPLFree accepts null.
  CPLFree(wkt);
}

// The block's projection code and scale, then the system it names (read
// with the ellipsoid codes the configuration adds) with the extent.
void PrintProjection(int code, const MapGis::MAP_PARAstruct& block, const double* extent, bool stored) {
  printf("  projection: code %d, scale %.10g\n", code, block.scaleFactor);
  mapgis_ogr::ExtraEllipsoids extra;
  mapgis_ogr::EllipsoidCodesOption(nullptr, &extra);
  mapgis_ogr::MapCrs crs = mapgis_ogr::ReadCrs(block, extra);
  PrintCrs(crs, extent, stored);
  // The reference is dropped here, after PrintCrs has finished with it; PrintCrs itself only
  // borrows it.
  if (crs.srs != nullptr) crs.srs->Release();
}

void PrintFields(MapGis::MapGis_FastReader& reader, int tableKind, const char* title,
                 const Encoding& encoding) {
  // Selects the table that the field and record calls below refer to, so it must come before them.
  // The choice is set anew on each call, which lets a network file print its two tables through
  // one reader.
  reader.SetAttributeType(tableKind);
  MapGis::SetThreadCodePage(encoding.codePage);
  MapGisLong count = reader.GetFieldCount();
  MapGisLong records = reader.GetRecordCount();
  // A negative count is a result code, printed as the reason there is no table. It does not make
  // the file count as failed.
  if (count < 0) {
    printf("  %s: none (%s)\n", title, MapGis::ResultText(count));
    return;
  }
  printf("  %s: %d fields, %d records\n", title, static_cast<int>(count), static_cast<int>(records));
  for (int f = 0; f < count; ++f) {
    wchar_t name[64] = {0};
    int width = 0, extraWord = 0, extraByte = 0;
    int type = reader.GetFieldInfo(f, name, &width, &extraWord, &extraByte);
    printf("    %s: %s, width %d", mapgis_ogr::WideToUtf8(name).c_str(), TypeName(type), width);
    // Only floating-point fields carry a display format: an extraWord of 10 with an extraByte of 3
    // prints as "shown as 10.3". Without a positive extraWord nothing is added.
    if ((type == MapGis::kFieldFloat || type == MapGis::kFieldDouble) && extraWord > 0) {
      printf(", shown as %d.%d", extraWord, extraByte);
    }
    printf("\n");
  }
}

bool PrintVectorFile(const std::string& path, const Encoding& encoding, bool stored) {
  MapGis::MapGis_FastReader reader;
  // Cleared first so that LastReason below cannot repeat the reason of a file described earlier in
  // the same run.
  MapGis::ClearLastError();
  MapGisLong rc = reader.Open(path.c_str());
  if (rc != MapGis::kSuccess) {
    fprintf(stderr, "terralith: %s: %s%s\n", path.c_str(), MapGis::ResultText(rc), mapgis_ogr::LastReason());
    return false;
  }
  const int kind = reader.GetShapeType();
  printf("%s\n  kind: %s\n", path.c_str(), KindName(kind));
  int n = 0;
  // A negative result from a count call leaves its line out, so n is printed only after a call
  // that succeeded. The same counts go by other names in some kinds: points are nodes in a network
  // file, arcs are lines in a line file.
  if (reader.GetPointCount(&n) >= 0)
    printf("  %s: %d\n", kind == MapGis::kNetworkFile ? "nodes" : "points", n);
  if (reader.GetArcCount(&n) >= 0) printf("  %s: %d\n", kind == MapGis::kLineFile ? "lines" : "arcs", n);
  if (reader.GetPolygonCount(&n) >= 0) printf("  polygons: %d\n", n);
  double extent[4];
  reader.GetExtentInfo(&extent[0], &extent[1], &extent[2], &extent[3]);
  MapGis::MAP_PARAstruct projection;
  // The cast keeps the code within 0 to 255: a signed char of -56 would print as 200.
  int code = static_cast<unsigned char>(reader.GetProjectionInfo(&projection));
  // A table file passes a null extent, so that no extent line is printed for it.
  PrintProjection(code, projection, kind != MapGis::kTableFile ? extent : nullptr, stored);
  printf("  control points: %d\n", reader.GetTicCount());
  // The number picks the attribute table: 0 for lines and arcs, 1 for points and nodes, 2 for
  // polygons, and 7 for the remaining kinds.
  switch (kind) {
    case MapGis::kPolygonFile: PrintFields(reader, 2, "table", encoding); break;
    case MapGis::kNetworkFile:
      PrintFields(reader, 0, "arc table", encoding);
      PrintFields(reader, 1, "node table", encoding);
      break;
    case MapGis::kPointFile: PrintFields(reader, 1, "table", encoding); break;
    case MapGis::kLineFile: PrintFields(reader, 0, "table", encoding); break;
    default: PrintFields(reader, 7, "table", encoding); break;
  }
  return true;
}

// Returns false when the project does not load, but also when a listed layer has no file; in that
// case the listing still runs to its end.
bool PrintProject(const std::string& path, const Encoding& encoding, bool stored) {
  MapGis::MapGis_Prj project;
  MapGis::SetThreadCodePage(encoding.codePage);
  MapGis::ClearLastError();
  MapGisLong items = project.LoadProject(path.c_str());
  // Negative values are error codes; zero is a project without layers and is described like the
  // others.
  if (items < 0) {
    fprintf(stderr, "terralith: %s: %s%s\n", path.c_str(), MapGis::ResultText(items), mapgis_ogr::LastReason());
    return false;
  }
  printf("%s\n  kind: project file\n  layers: %d\n", path.c_str(), static_cast<int>(items));
  double extent[4];
  project.GetExtentInfo(&extent[0], &extent[1], &extent[2], &extent[3]);
  MapGis::MAP_PARAstruct projection;
  int code = static_cast<unsigned char>(project.GetProjection(&projection));
  PrintProjection(code, projection, extent, stored);
  bool complete = true;
  // Layers are looked up from the project's own folder, not the working directory. For a bare file
  // name this folder is empty.
  const std::string folder = std::filesystem::path(path).parent_path().string();
  for (int i = 0; i < items; ++i) {
    wchar_t name[129] = {0};
    MapGisLong kind = project.GetItemInfo(i, name, nullptr, nullptr);
    const char* sort = kind == 1   ? "points"
                       : kind == 3 ? "lines"
                       : kind == 5 ? "polygons"
                       : kind == 7 ? "table"
                                   : "other";
    const std::string item = mapgis_ogr::WideToUtf8(name);
    printf("    %-8s %s\n", sort, item.c_str());
    std::error_code error;
    // A folder with the layer's name counts as missing too, and the error code keeps a path that
    // cannot be examined from throwing.
    if (!std::filesystem::is_regular_file(mapgis_ogr::ProjectLayerPath(folder, item), error)) {
      fprintf(stderr, "terralith: %s: layer %s is missing (no such file beside the project)\n", path.c_str(),
              item.c_str());
      complete = false;
    }
  }
  return complete;
}

}  // namespace

// An unknown encoding returns 2 before any file is touched; problems with files give 1 after all
// of them have been tried.
int RunInfo(const InfoRequest& request) {
  Encoding encoding;
  if (!mapgis_ogr::ParseEncoding(request.encoding.c_str(), &encoding)) {
    fprintf(stderr, "terralith: --encoding %s is not an encoding this command knows\n",
            request.encoding.c_str());
    return 2;
  }
  bool ok = true;
  for (const std::string& file : request.files) {
    switch (SortOf(file)) {
      // The printer stands before "&& ok" on purpose: the other way round, short-circuiting would
      // skip the files that follow a failed one.
      case FileSort::kVector: ok = PrintVectorFile(file, encoding, request.stored) && ok; break;
      case FileSort::kProject: ok = PrintProject(file, encoding, request.stored) && ok; break;
      case FileSort::kUnreadable:
        fprintf(stderr, "terralith: %s: cannot be read (missing, a folder, or shorter than a file head)\n",
                file.c_str());
        ok = false;
        break;
      case FileSort::kOther:
        fprintf(stderr, "terralith: %s: not a MapGIS file (no MapGIS signature at its start)\n",
                file.c_str());
        ok = false;
        break;
    }
  }
  return ok ? 0 : 1;
}

}  // namespace terralith_cli
