// make-datasets: writes one benchmark dataset as a MapGIS file through
// MapGis_Writer and, from the same features, as a Shapefile and a GeoPackage
// through GDAL/OGR.
//
//   make-datasets DIR polygons|points|lines COUNT [--mapgis-only]
//
// Files: DIR/KIND-COUNT.WP (or .WT, .WL), DIR/KIND-COUNT.shp, DIR/KIND-COUNT.gpkg.

#include <gdal.h>
#include <ogr_api.h>
#include <ogr_srs_api.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>

#include "dataset.h"

namespace {

// WriteOgr also uses this mapping to decide which fields get a width: only those that become
// strings.
OGRFieldType OgrType(int mapgisType) {
  switch (mapgisType) {
    case MapGis::kFieldByte:
    case MapGis::kFieldShort:
    case MapGis::kFieldLong:
    case MapGis::kFieldBool: return OFTInteger;
    case MapGis::kFieldFloat:
    case MapGis::kFieldDouble: return OFTReal;
    case MapGis::kFieldDate: return OFTDate;
    default: return OFTString;  // string, text, and the time (no Shapefile type holds it)
  }
}

// The caller owns the geometry returned and must hand it on or destroy it.
OGRGeometryH OgrGeometry(bench::Kind kind, const bench::Feature& f) {
  if (kind == bench::Kind::kPoints) {
    OGRGeometryH p = OGR_G_CreateGeometry(wkbPoint);
    OGR_G_SetPoint_2D(p, 0, f.x[0], f.y[0]);
    return p;
  }
  if (kind == bench::Kind::kLines) {
    OGRGeometryH l = OGR_G_CreateGeometry(wkbLineString);
    // x and y are separate arrays, so each stride is 8 bytes, the size of one double. The null z
    // array with stride 0 makes the line two-dimensional.
    OGR_G_SetPoints(l, static_cast<int>(f.x.size()), f.x.data(), 8, f.y.data(), 8, nullptr, 0);
    return l;
  }
  OGRGeometryH poly = OGR_G_CreateGeometry(wkbPolygon);
  for (size_t r = 0; r < f.partStart.size(); ++r) {
    size_t start = static_cast<size_t>(f.partStart[r]);
    // A ring ends where the next one starts, and the last ends with the vertex array. With starts
    // 0, 18 and 37 and 57 vertices, the rings take 18, 19 and 20 vertices.
    size_t end = r + 1 < f.partStart.size() ? static_cast<size_t>(f.partStart[r + 1]) : f.x.size();
    OGRGeometryH ring = OGR_G_CreateGeometry(wkbLinearRing);
    OGR_G_SetPoints(ring, static_cast<int>(end - start), f.x.data() + start, 8, f.y.data() + start, 8,
                    nullptr, 0);
    // The polygon takes ownership of the ring, so it is not destroyed here. OGR treats the first
    // ring added as the exterior, which matches the order in which MakeFeature stores them.
    OGR_G_AddGeometryDirectly(poly, ring);
  }
  return poly;
}

void SetValues(OGRFeatureH feature, const bench::Values& v, const bench::Feature& f, bench::Kind kind) {
  OGR_F_SetFieldString(feature, 0, v.name.c_str());
  OGR_F_SetFieldInteger(feature, 1, v.category);
  OGR_F_SetFieldInteger(feature, 2, v.code);
  OGR_F_SetFieldInteger(feature, 3, v.id);
  OGR_F_SetFieldDouble(feature, 4, v.ratio);
  OGR_F_SetFieldDouble(feature, 5, v.area);
  OGR_F_SetFieldDateTime(feature, 6, v.year, v.month, v.day, 0, 0, 0, 0);
  char time[16];
  // MakeValues makes whole seconds only, so the cast loses nothing. The text, such as 14:05:09,
  // takes 8 characters and fits the field's width of 10.
  snprintf(time, sizeof time, "%02d:%02d:%02d", v.hour, v.minute, static_cast<int>(v.seconds));
  OGR_F_SetFieldString(feature, 7, time);
  OGR_F_SetFieldInteger(feature, 8, v.valid ? 1 : 0);
  OGR_F_SetFieldString(feature, 9, v.remark.c_str());
  // The note has index 10, just after the ten common fields, because WriteOgr creates it last and
  // only for points.
  if (kind == bench::Kind::kPoints) OGR_F_SetFieldString(feature, bench::kFieldCount, f.note.c_str());
}

bool WriteOgr(const bench::PreparedFeatures& features, const char* driverName, const std::string& path) {
  GDALDriverH driver = GDALGetDriverByName(driverName);
  if (driver == nullptr) return false;
  // Opening the file serves only as a test that it exists. Deleting through the driver also
  // removes the files that belong with it, such as the .shx and .dbf beside a .shp.
  if (FILE* existing = fopen(path.c_str(), "rb")) {
    fclose(existing);
    GDALDeleteDataset(driver, path.c_str());
  }
  // Zero size, zero bands and an unknown pixel type ask GDAL for a dataset that holds vector
  // layers only.
  GDALDatasetH ds = GDALCreate(driver, path.c_str(), 0, 0, 0, GDT_Unknown, nullptr);
  if (ds == nullptr) return false;
  OGRwkbGeometryType type = features.kind() == bench::Kind::kPolygons ? wkbPolygon
                            : features.kind() == bench::Kind::kPoints ? wkbPoint
                                                                      : wkbLineString;
  OGRLayerH layer = GDALDatasetCreateLayer(ds, bench::KindName(features.kind()), nullptr, type, nullptr);
  if (layer == nullptr) return false;
  for (const bench::FieldLayout& declared : bench::kFields) {
    OGRFieldDefnH field = OGR_Fld_Create(declared.narrowName, OgrType(declared.type));
    if (OgrType(declared.type) == OFTString) OGR_Fld_SetWidth(field, declared.width);
    OGR_L_CreateField(layer, field, TRUE);
    // The layer keeps its own copy of the definition, so this one is released after each field.
    OGR_Fld_Destroy(field);
  }
  if (features.kind() == bench::Kind::kPoints) {
    OGRFieldDefnH field = OGR_Fld_Create("note", OFTString);
    OGR_Fld_SetWidth(field, 64);
    OGR_L_CreateField(layer, field, TRUE);
    OGR_Fld_Destroy(field);
  }
  // One transaction around all inserts spares GeoPackage a commit per feature. FALSE asks for no
  // emulation, so a driver without transactions, such as Shapefile, simply writes without one.
  GDALDatasetStartTransaction(ds, FALSE);
  for (int i = 0; i < features.count(); ++i) {
    OGRFeatureH feature = OGR_F_Create(OGR_L_GetLayerDefn(layer));
    SetValues(feature, features.values(i), features.feature(i), features.kind());
    // The feature takes ownership of the geometry, and OGR_F_Destroy below frees both.
    OGR_F_SetGeometryDirectly(feature, OgrGeometry(features.kind(), features.feature(i)));
    OGRErr err = OGR_L_CreateFeature(layer, feature);
    OGR_F_Destroy(feature);
    if (err != OGRERR_NONE) return false;
  }
  GDALDatasetCommitTransaction(ds);
  GDALClose(ds);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  bench::Kind kind;
  // The order matters: argc is checked before argv[2] and argv[3] are touched. atoi gives 0 for
  // text that does not start with a number, so such a count is refused along with zero and
  // negative ones.
  if ((argc != 4 && argc != 5) || !bench::KindFromName(argv[2], &kind) || atoi(argv[3]) <= 0 ||
      (argc == 5 && strcmp(argv[4], "--mapgis-only") != 0)) {
    fprintf(stderr, "usage: make-datasets DIR polygons|points|lines COUNT [--mapgis-only]\n");
    return 2;
  }
  int count = atoi(argv[3]);
  // The benchmark program finds datasets by this name: it takes the kind from the part before the
  // first hyphen, as in polygons-200000, and then checks the extension.
  std::string base = std::string(argv[1]) + "/" + argv[2] + "-" + argv[3];
  bench::PreparedFeatures features(kind, count);

  std::string mapgis = base + "." + bench::MapGisExtension(kind);
  MapGisLong rc = bench::WriteMapGis(features, std::wstring(mapgis.begin(), mapgis.end()));
  if (rc != MapGis::kSuccess) {
    fprintf(stderr, "make-datasets: writing %s failed (%ld)\n", mapgis.c_str(), static_cast<long>(rc));
    return 1;
  }
  printf("%s\n", mapgis.c_str());
  // A fifth argument can only be --mapgis-only at this point, so GDAL is not even initialised in
  // that case.
  if (argc == 5) return 0;

  // Drivers must be registered before WriteOgr looks them up by name; otherwise it finds none and
  // returns false.
  GDALAllRegister();
  for (const char* driver : {"ESRI Shapefile", "GPKG"}) {
    std::string path = base + (strcmp(driver, "GPKG") == 0 ? ".gpkg" : ".shp");
    if (!WriteOgr(features, driver, path)) {
      fprintf(stderr, "make-datasets: writing %s failed\n", path.c_str());
      return 1;
    }
    printf("%s\n", path.c_str());
  }
  GDALDestroyDriverManager();
  OGRCleanupAll();
  return 0;
}
