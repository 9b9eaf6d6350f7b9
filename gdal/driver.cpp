// The MapGIS vector driver: registration and what the driver declares of
// itself (names, extensions, options, field types).

#include "dataset.h"
#include "gdal_priv.h"

namespace {

// Adjacent literals join into one line of XML with no breaks, so the space that ends or starts
// each piece matters. Descriptions sit in single-quoted attributes, and an apostrophe in one would
// end it early. HELD_LIMIT_MB counts MiB while OpenFeatureSource compares bytes, so a limit of 64
// has to reach it as 67108864.
constexpr const char kOpenOptions[] =
    "<OpenOptionList>"
    "  <Option name='ENCODING' type='string' default='CP936' description='Code page of the texts in the file "
    "(field names, values, notes): CP936 (GBK), GB18030, BIG5, UTF-8, LATIN1 or CPnnn'/>"
    "  <Option name='COORDINATES' type='string-select' default='GROUND' description='GROUND: coordinates on "
    "the ground (metres for projected maps, whose files store millimetres on the map sheet; degrees for "
    "geographic ones); STORED: as the file stores them, without a spatial reference where they differ'>"
    "    <Value>GROUND</Value>"
    "    <Value>STORED</Value>"
    "  </Option>"
    "  <Option name='DAMAGED_TABLE' type='string-select' default='FAIL' description='FAIL: a file whose "
    "attribute table is damaged does not open; IGNORE: it opens with its geometry alone, with a warning'>"
    "    <Value>FAIL</Value>"
    "    <Value>IGNORE</Value>"
    "  </Option>"
    "  <Option name='ELLIPSOID_CODES' type='string' description='Ellipsoid codes of your MapGIS installation "
    "that the driver lacks, as code:system pairs (11:CGCS2000,12:EPSG:7019); also the configuration option "
    "MAPGIS_ELLIPSOID_CODES'/>"
    "  <Option name='HELD_LIMIT_MB' type='float' default='64' description='Files up to this size (MiB) are "
    "read with the file held in memory, the fastest way; larger ones through small windows, so that memory "
    "stays bounded whatever the size'/>"
    "</OpenOptionList>";

constexpr const char kCreationOptions[] =
    "<CreationOptionList>"
    "  <Option name='ENCODING' type='string' default='CP936' description='Code page that field names, values "
    "and notes are written in: CP936 (GBK), GB18030, BIG5, UTF-8, LATIN1 or CPnnn'/>"
    "  <Option name='SCALE' type='float' default='1000' description='Scale denominator of every layer "
    "written (a layer creation option SCALE overrides it)'/>"
    "  <Option name='ELLIPSOID_CODES' type='string' description='Ellipsoid codes of your MapGIS installation "
    "that the driver lacks, as code:system pairs (11:CGCS2000); also the configuration option "
    "MAPGIS_ELLIPSOID_CODES'/>"
    "</CreationOptionList>";

// With SCALE=50000 a stored 20 mm is 20 * 50000 / 1000 = 1000 m on the ground; writing divides by
// the same 50.
constexpr const char kLayerCreationOptions[] =
    "<LayerCreationOptionList>"
    "  <Option name='SCALE' type='float' default='1000' description='Scale denominator of the map: a "
    "projected map stores millimetres on the sheet, so ground metres are stored values times SCALE / 1000 "
    "(1000 stores metres as they are; a 1:50 000 sheet is SCALE=50000); by default the scale of the source layer "
    "scale where it comes from a MapGIS file, else 1000'/>"
    "</LayerCreationOptionList>";

}  // namespace

// GDAL's plugin loader finds this function by its name, so it needs C linkage, which leaves the
// name unmangled, and default visibility, which keeps it exported when the library hides its
// symbols.
extern "C" __attribute__((visibility("default"))) void RegisterOGRMapGIS() {
  // Compares the GDAL version compiled against with the one running. It comes first because the
  // code below relies on the layout of GDAL's C++ classes.
  if (!GDAL_CHECK_VERSION("MapGIS driver")) return;
  // A second call ends here, before another driver object is allocated.
  if (GDALGetDriverByName("MapGIS") != nullptr) return;

  auto* driver = new GDALDriver();
  driver->SetDescription("MapGIS");
  driver->SetMetadataItem(GDAL_DCAP_VECTOR, "YES");
  driver->SetMetadataItem(GDAL_DCAP_VIRTUALIO, "YES");
  driver->SetMetadataItem(GDAL_DMD_LONGNAME,
                          "MapGIS vector files (point, line, polygon, network, table) and project files");
  driver->SetMetadataItem(GDAL_DMD_EXTENSIONS, "wt wl wp wn wb mpj");
  driver->SetMetadataItem(GDAL_DMD_HELPTOPIC, "docs/driver.md");
  // GDAL checks the options a caller passes against this list and warns of names it does not find,
  // so an option that Open learns to read has to be listed too.
  driver->SetMetadataItem(GDAL_DMD_OPENOPTIONLIST, kOpenOptions);
  driver->SetMetadataItem(GDAL_DMD_CREATIONOPTIONLIST, kCreationOptions);
  driver->SetMetadataItem(GDAL_DS_LAYER_CREATIONOPTIONLIST, kLayerCreationOptions);
  driver->SetMetadataItem(GDAL_DCAP_CREATE, "YES");
  driver->SetMetadataItem(GDAL_DCAP_CREATE_LAYER, "YES");
  driver->SetMetadataItem(GDAL_DCAP_CREATE_FIELD, "YES");
  // What can be created, not what comes back: FieldReader describes table fields only as String,
  // Integer, Real, Date, Time or Binary.
  driver->SetMetadataItem(GDAL_DMD_CREATIONFIELDDATATYPES,
                          "Integer Integer64 Real String Date Time DateTime Binary IntegerList Integer64List "
                          "RealList StringList");
  // The same three subtypes that FieldReader sets when it reads a table.
  driver->SetMetadataItem(GDAL_DMD_CREATIONFIELDDATASUBTYPES, "Boolean Int16 Float32");
  // These four are static functions, called before any Dataset exists, so they work from their
  // arguments alone.
  driver->pfnIdentify = mapgis_ogr::Dataset::Identify;
  driver->pfnOpen = mapgis_ogr::Dataset::Open;
  driver->pfnCreate = mapgis_ogr::Dataset::Create;
  driver->pfnDelete = mapgis_ogr::Dataset::Delete;
  // Comes last because the manager takes ownership and derives the open capability from the
  // pointers set above, which is why that one is not declared here.
  GetGDALDriverManager()->RegisterDriver(driver);
}
